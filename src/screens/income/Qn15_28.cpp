// Page 2319: gifts to the listed bodies, kept only for the foreign income tax offset.
#include "screens/common/QuestionScreen.h"
#include "screens/income/ForeignIncome.h"

#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn15_28Unit {

// Collects one amount, stores it and recalculates the foreign income with it. TQ15_26 leads here
// only when exempt employment income or its expenses were entered, and otherwise goes straight to
// the assets page, which is also where this page leads.
constexpr int AssetsPage = 2320;

// The edit box is tied to field 1399 by its tag. It takes digits only and at most eight of them,
// so the largest entry is 99999999 and cents can't be typed.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "If you made gifts or donations to any of the following:\n"
             "- the Australiana Fund;\n"
             "- a public library, museum or art gallery in Australia;\n"
             "- Artbank;\n"
             "- a branch of the National Trust of Australia;\n"
             "- a registered political party or individual independent candidate or member,\n"
             "enter the total amount of the above gifts and donations."},
    {.kind = TCtl::Edit,
     .name = "edtPassiveInc",
     .tag = 1399,
     .field = dtCurrency,
     .text = "Total gifts and donations",
     .validChars = "0..9",
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "This information is collected here for the purposes of calculating your foreign income tax offset "
             "entitlement. It is not sent to the KVO. If you enter an amount here you will still have to enter this "
             "amount at item <T1>D9<T0>."},
};

} // namespace Qn15_28Unit

class TQ15_28 : public TQuestionScreen {
public:
    explicit TQ15_28(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn15_28Unit::Controls); }

    void UserYesNo(QObject*)
    {
        // The offset reads the amount from its field.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // Must follow the update above. Run earlier, it would work from the amount stored before
        // this visit.
        CalcForeignIncome();
        SetTarget(Qn15_28Unit::AssetsPage);
    }
};

QARN_REGISTER_SCREEN(Qn15_28, TQ15_28, QARN_SCREEN_HANDLER(TQ15_28, UserYesNo))
