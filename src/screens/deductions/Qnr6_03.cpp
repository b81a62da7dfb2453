// Page 6104: the contributions paid for the spouse.
#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/MessageDlg.h"
#include "shell/ScreenClasses.h"

namespace Qnr6_03Unit {

// Takes the contributions amount into SpouseSuperContributionsField, which Qnr6_04 reads to work
// out the offset. UserYesNo lets the user go forward only with something in the box.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "So <@qarn> can calculate your tax offset, enter"},
    {.kind = TCtl::Edit, .name = "edtContributions", .tag = SpouseSuperContributionsField, .field = dtCurrency,
     .text = "the total of the contributions you have made", .validChars = "0..9", .maxLength = 8,
     .numeric = ntCurrency, .maxValue = 999999},
};

} // namespace Qnr6_03Unit

class TQr6_03 : public TQuestionScreen {
public:
    explicit TQr6_03(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qnr6_03Unit::Controls); }

    void UserYesNo(QObject*)
    {
        // Tested first, so that a user going back with an empty box is not held up by the message.
        if (LeavingByBack())
            return;
        // Only emptiness is tested, so a typed 0 passes. Spaces alone count as empty.
        if (!Trim(Control<QLineEdit>("edtContributions")->text()).isEmpty()) {
            SetTarget(NextScreen);
            return;
        }
        // No target is set on this path.
        qarnMessageDlg(QStringLiteral("Enter the total contributions you have made.  If it is zero, enter '0'"),
                       mtInformation, mbOK, 0, QarnCaption);
    }
};

QARN_REGISTER_SCREEN(Qnr6_03, TQr6_03, QARN_SCREEN_HANDLER(TQr6_03, UserYesNo))
