// Page 2303: foreign pensions and annuities that never had an undeducted purchase price.
#include "core/FieldCatalogue.h"
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace Qn15_12Unit {

// Supplies the texts, field numbers and sums for one of the two foreign pension tables, while the
// base class builds the page and provides its handlers. The Page record configures the base class
// at construction, and the WriteSums override hands the column totals back to the field store.
const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>To work out how much of your foreign pension is taxable, complete the following table."},
};

// Section numbers run one ahead of the grid columns used in WriteSums: s3 speaks of the amount in
// column 2, s4 of the expenses in column 3 and s5 of the tax in column 4.
const TControlDef Guide[] = {
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s1>Show only foreign pensions and annuities that never had an undeducted purchase price.\n"
             "<s3>Add any foreign tax withheld to the amount you received. Lump sums in arrears belong at item 24.\n"
             "<s4>Deductible expenses do not include debt deductions, which belong at item D15.\n"
             "<s5>Enter the foreign tax in dollars and cents unless you claim a refund of it; <@qarn>'s estimate "
             "works out your foreign income tax offset.",
     .box = tlkAttention},
};

// Names the sister table as well as its own: 442 is the field that Qn15_10a clears.
const TForeignPensionPage Page{.gridField = 441,
                               .doneBox = 2765,
                               .otherGridField = 442,
                               .otherDoneBox = 2766,
                               .questionLabel = "TQ15_10",
                               .purchasePrice = false,
                               .tableNote = true,
                               .intro = Intro,
                               .guide = Guide};

} // namespace Qn15_12Unit

class TQ15_12 : public TForeignPensionScreen {
public:
    explicit TQ15_12(QWidget* owner) : TForeignPensionScreen(owner, Qn15_12Unit::Page) {}

protected:
    void WriteSums() override
    {
        // Income of 10000 with expenses of 1500 gives 8500. Foreign tax in column 4 is not
        // subtracted, and nothing stops the result going below zero when expenses are larger.
        SetFieldVal(NetForeignPensionIncomeField, Sum(2) - Sum(3));
        SetFieldVal(434, Sum(2));
        SetFieldVal(435, Sum(4));
        SetFieldVal(436, Sum(3));
    }
};

// The four handlers come from the base class, so a change to them there reaches this page too.
QARN_REGISTER_SCREEN(Qn15_12, TQ15_12, QARN_SCREEN_HANDLER(TQ15_12, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_12, UserYesNo), QARN_SCREEN_HANDLER(TQ15_12, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ15_12, StoreControls))
