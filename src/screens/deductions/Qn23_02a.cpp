// Page 3803: the written evidence a clothing and laundry claim needs.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn23_02aUnit {

// Displays fixed text on record keeping and takes no input.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblTitle", .text = "<bold>Records you need</bold>"},
    {.kind = TCtl::Text,
     .name = "lblEvidence",
     .text = "Keep written evidence, such as receipts, invoices or diary records, for your clothing and dry-cleaning "
             "expenses.\n"
             "If your laundry claim is more than $150 and your total work-related claims are more than $300, you need "
             "written evidence for the laundry too.\n"
             "Otherwise work out your laundry claim on a reasonable basis, such as $1 a load of work clothing only, "
             "or 50 cents a load of mixed laundry that includes work clothing.\n"
             "Do not include expenses you incurred in earning foreign employment income."},
};

} // namespace Qn23_02aUnit

// The amounts are wording only, and no claim is tested against them here. Both laundry conditions
// must hold: $160 of laundry within $280 of total claims meets the first but not the second, so
// the text does not ask for laundry evidence.
class TQ23_02a : public TQuestionScreen {
public:
    explicit TQ23_02a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn23_02aUnit::Controls); }
};

// No handlers are listed, as the class declares none.
QARN_REGISTER_SCREEN(Qn23_02a, TQ23_02a)
