// Pages 313 and 8207: a first-time lodger verifies with the details of the tax file
// number advice, and on a match the service issues a Qarn password.
#include "screens/online/VerificationForms.h"

#include "Morvik/QarnComboBox.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace NOA_FirstTimeUnit {

const char* const EmailChars = "A..Z,a..z,0..9, ,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],|,\\,;,:,',\",.,?,/,,";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Enter your details exactly as they appear on the most recent tax file number advice the KVO sent you "
             "(advices issued up to <@LatestTFNNotificationDate> count)."},
    {.kind = TCtl::Text, .name = "TextLbl9", .text = "Tax file number: <V1>\nDate of birth: <V2>"},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "If your tax file number or date of birth is not correct, select <bold>Change</bold>."},
    {.kind = TCtl::Button, .name = "btnChangeDOBTFN", .text = "&Change"},
    {.kind = TCtl::Combo,
     .name = "TitleComboBox1",
     .text = "Title",
     .hint = "Choose your title from the list or type it"},
};

// After the names and the phone.
const TControlDef EmailPart[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "The KVO may use your email address to contact you about your tax affairs."},
    {.kind = TCtl::Edit,
     .name = "edEmail",
     .tag = 2852,
     .field = dtString,
     .text = "Email address",
     .validChars = EmailChars,
     .maxLength = 100},
    {.kind = TCtl::Edit,
     .name = "edtConfirmEmail",
     .tag = 2864,
     .field = dtString,
     .text = "Confirm email address",
     .validChars = EmailChars,
     .maxLength = 100},
    {.kind = TCtl::Text, .name = "TextLbl5", .text = "Select <bold>Next</bold> to verify your identity."},
};

} // namespace NOA_FirstTimeUnit

class TNOA_FirstTime : public TVerificationForm {
public:
    explicit TNOA_FirstTime(QWidget* owner) : TVerificationForm(owner)
    {
        BuildForm(NOA_FirstTimeUnit::Controls);
        BuildForm(NameRows);
        BuildForm(PhoneRows);
        BuildForm(NOA_FirstTimeUnit::EmailPart);
        SetUpNames();
        SetUpEmailPair(true);
        SetUpChange();
    }

    void ChildFormCreate(QObject*) { FillTitles(Control<TQarnComboBox>("TitleComboBox1")); }

    void ChildFormShow(QObject*)
    {
        if (Host()) {
            Host()->SetButtonStates(true, true);
            Host()->btnHelp->hide();
        }
        StartShow();
        LoadEmail();
        LoadIdentity();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingByNext())
            return;
        const TFirstTimeDetails details = IdentityDetails("TitleComboBox1");
        if (Refused(CheckFirstTime(details)))
            return;
        const int page = FormPage();
        ScreenValid = VerifyAfterChecks(
            SavingOrClosing(), [&details] { ApplyFirstTime(details); },
            [&details, page] {
                return VerificationCalls().Register(TNoticeForm::FirstTime, page, FirstTimeRequest(details));
            });
    }
};

QARN_REGISTER_SCREEN(NOA_FirstTime, TNOA_FirstTime, QARN_SCREEN_HANDLER(TNOA_FirstTime, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TNOA_FirstTime, ChildFormShow), QARN_SCREEN_HANDLER(TNOA_FirstTime, UserYesNo),
                     QARN_SCREEN_HANDLER(TNOA_FirstTime, CheckValid))
