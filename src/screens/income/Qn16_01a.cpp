// Page 2402: what rental income and expenses include, before the first schedule.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Qn16_01aUnit {

// Shows a page of guidance and takes no input. The table holds its headings and paragraphs in
// display order, and the constructor passes it to BuildForm, which makes the controls. The page
// reads and writes no fields and keeps no state, so new wording or another paragraph is a change
// to the table alone.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblIncome", .text = "<bold>Rental income</bold>"},
    {.kind = TCtl::Text,
     .name = "lblIncomeGuide",
     .text = "Rental income includes rent, bond money you kept, insurance payouts for lost rent and expenses a "
             "tenant paid back to you."},
    {.kind = TCtl::Text, .name = "lblExpenses", .text = "<bold>Rental expenses</bold>"},
    {.kind = TCtl::Text,
     .name = "lblExpensesGuide",
     .text = "You can claim expenses only for the period the property was rented or available for rent. When you "
             "rent out only part of a property, claim only the part of the expenses that belongs to it: see the "
             "KVO's <J58>ruling on rental properties<.>."},
    {.kind = TCtl::Text,
     .name = "lblCoOwners",
     .text = "When you own a property with others, the income and expenses are divided between the owners: see "
             "<J58>dividing rental income and expenses between co-owners<.>."},
    {.kind = TCtl::Text,
     .name = "lblRentalInfo",
     .text = "The KVO has provided special tax information on rental properties. To see information on claiming "
             "expenses, or how to avoid common mistakes, read <C12;T4;J58>Residential rental properties<.>.",
     .box = tlkAttention},
};

} // namespace Qn16_01aUnit

class TQ16_01a : public TQuestionScreen {
public:
    explicit TQ16_01a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn16_01aUnit::Controls); }
};

// Only a name and a class are given, while the schedule page also passes handlers. A page without
// answers to load or check has none to pass.
QARN_REGISTER_SCREEN(Qn16_01a, TQ16_01a)
