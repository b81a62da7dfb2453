// Page 3121: IT2, whether the employer made reportable employer superannuation
// contributions. Yes opens the table; No writes the item off as zero.
#include "screens/deductions/IncomeTestScreens.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnEmployerSuperContributions_01Unit {

// Pre-fill put contributions into IT2.
constexpr int PrefilledFields[] = {2835, 2836};

// The direction label is built with the others on each return, and FormShow decides whether it can
// be seen.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did your employer make reportable employer superannuation contributions on your "
             "behalf?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Reportable employer superannuation contributions are shown on your payment summary. They do not "
             "include the super guarantee."},
    {.kind = TCtl::Text,
     .name = "lblDirection",
     .text = "Downloaded information has been put into the income tests. <J1222>When to complete items IT1 to "
             "IT7<.> tells you more.",
     .box = tlkAttention},
};

} // namespace QnEmployerSuperContributions_01Unit

// Adds just the note about downloaded information to the shared income test question. The handling
// of Yes and No is inherited and works on the EmployerSuper item passed to the constructor.
class TQEmployerSuperContributions_01 : public TIncomeTestQuestion {
public:
    explicit TQEmployerSuperContributions_01(QWidget* owner)
        : TIncomeTestQuestion(owner, IncomeTestItems::EmployerSuper, QnEmployerSuperContributions_01Unit::Controls)
    {
    }

    // Sets the note's visibility both ways on each show, so it appears or disappears when the
    // pre-fill flags have changed since the last visit.
    void FormShow(QObject*)
    {
        using QnEmployerSuperContributions_01Unit::PrefilledFields;
        // Either flag is enough: with 2835 unchecked and 2836 checked the note is shown, and with
        // both unchecked it is hidden.
        Control<TTextLbl>("lblDirection")
            ->setVisible(FieldChecked(PrefilledFields[0]) || FieldChecked(PrefilledFields[1]));
    }
};

QARN_REGISTER_SCREEN(QnEmployerSuperContributions_01, TQEmployerSuperContributions_01,
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_01, FormShow),
                     QARN_SCREEN_HANDLER(TQEmployerSuperContributions_01, UserYesNo))
