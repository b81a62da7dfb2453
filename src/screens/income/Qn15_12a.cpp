// Page 2305: foreign pensions and annuities with a deductible amount of an undeducted purchase price.
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn15_12aUnit {

// Turns the shared foreign pension screen into this page by giving it texts, field numbers and
// column sums. The constructor hands Page to the base class, which brings the registered handlers
// with it. WriteSums is the one method overridden here, and it puts the table's column totals into
// their own fields.
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>To work out how much of your foreign pension is taxable, complete the table below."},
};

const TControlDef Guide[] = {
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s1>Show only foreign pensions and annuities that have or had a deductible amount of an undeducted "
             "purchase price.\n"
             "<s3>Add any foreign tax withheld to the amount you received. Lump sums in arrears belong at item 24.\n"
             "<s4>Deductible expenses do not include debt deductions, which belong at item D15, or the deductible "
             "amount of the purchase price, which belongs at item D11.\n"
             "<s5>Enter the foreign tax in dollars and cents unless you claim a refund of it; <@qarn>'s estimate "
             "works out your foreign income tax offset.",
     .box = tlkAttention},
};

// Holds the field numbers of two pages: 442 and 2766 are this page's table and box, 441 and 2765
// those of the other page. The two pairs must not be mixed.
const TForeignPensionPage Page{.gridField = 442,
                               .doneBox = 2766,
                               .otherGridField = 441,
                               .otherDoneBox = 2765,
                               .questionLabel = "TQ15_10a",
                               .purchasePrice = true,
                               .tableNote = false,
                               .intro = Intro,
                               .guide = Guide};

} // namespace Qn15_12aUnit

class TQ15_12a : public TForeignPensionScreen {
public:
    explicit TQ15_12a(QWidget* owner) : TForeignPensionScreen(owner, Qn15_12aUnit::Page) {}

protected:
    // Columns and fields do not run in the same order: column 4 goes to 836 and column 3 to 837.
    // Column 5 goes to the field for the deductible amount.
    void WriteSums() override
    {
        SetFieldVal(835, Sum(2));
        SetFieldVal(836, Sum(4));
        SetFieldVal(837, Sum(3));
        SetFieldVal(ForeignPensionDeductibleUppField, Sum(5));
    }
};

// None of these four handlers is declared in the class, so they come from the base and must stay
// reachable through TQ15_12a.
QARN_REGISTER_SCREEN(Qn15_12a, TQ15_12a, QARN_SCREEN_HANDLER(TQ15_12a, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_12a, UserYesNo), QARN_SCREEN_HANDLER(TQ15_12a, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ15_12a, StoreControls))
