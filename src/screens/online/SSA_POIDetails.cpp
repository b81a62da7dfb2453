// Pages 327 and 8222: step 1 of verification by questions specific to the taxpayer. The
// service matches the identity and answers which questions it can ask in step 2.
#include "screens/online/VerificationForms.h"

#include "Morvik/QarnComboBox.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <exception>

namespace SSA_POIDetailsUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "These details come from your personal details screens. Correct them here if they are not as the KVO "
             "knows them."},
    {.kind = TCtl::Text, .name = "tlTFN_DOB", .text = "Tax file number: <V1>\nDate of birth: <V2>"},
    {.kind = TCtl::Button, .name = "btnChangeDOBTFN", .text = "&Change"},
    {.kind = TCtl::Combo, .name = "ddlTitle", .text = "Title"},
};

// After the names.
const TControlDef ContactPart[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Enter your email address and mobile phone number. The KVO may use your contact details to contact you "
             "about your tax affairs."},
};

// After the contact details.
const TControlDef Closing[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "When this information is correct, select <bold>Next</bold> to go on to step 2."},
};

} // namespace SSA_POIDetailsUnit

class TSSA_POIDetails : public TVerificationForm {
public:
    explicit TSSA_POIDetails(QWidget* owner) : TVerificationForm(owner)
    {
        namespace U = SSA_POIDetailsUnit;
        BuildForm(U::Controls);
        BuildForm(NameRows);
        BuildForm(U::ContactPart);
        BuildForm(MobileRow);
        BuildForm(PhoneRows);
        BuildForm(EmailRows);
        BuildForm(U::Closing);
        SetUpNames();
        SetUpEmailPair(false);
        SetUpMobile();
        SetUpChange();
    }

    void ChildFormCreate(QObject*) { FillTitles(Control<TQarnComboBox>("ddlTitle")); }

    void FormShow(QObject*)
    {
        StartShow();
        LoadIdentity();
        LoadEmail();
        SetAllowTabOrderChange(!VisionImpairedActive);
    }

    void ChildFormClose(QObject*, TCloseAction&)
    {
        if (!LeavingByNext())
            return;
        const TFirstTimeDetails details = IdentityDetails("ddlTitle");
        if (Refused(CheckRecordOwnership(details)))
            return;
        const int page = FormPage();
        try {
            ScreenValid = VerifyRecordOwnership(SavingOrClosing(), details, [&details, page] {
                return VerificationCalls().MatchRecord(page, RecordOwnershipRequest(details));
            });
        } catch (const std::exception& e) {
            WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::VERIFICATION, QString::fromLocal8Bit(e.what()));
            // The attempt failed before any outcome: the fields go back as they were.
            RestoreSavedVerificationData();
            ScreenValid = false;
        }
    }
};

QARN_REGISTER_SCREEN(SSA_POIDetails, TSSA_POIDetails, QARN_SCREEN_HANDLER(TSSA_POIDetails, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TSSA_POIDetails, FormShow), QARN_SCREEN_HANDLER(TSSA_POIDetails, UserYesNo),
                     QARN_SCREEN_HANDLER(TSSA_POIDetails, ChildFormClose),
                     QARN_SCREEN_HANDLER(TSSA_POIDetails, PrevClicked))
