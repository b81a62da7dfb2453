// Page 2312: lump sums from, and amounts transferred out of, a foreign superannuation
// fund.
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn15_24Unit {

// Runs the table of foreign superannuation lump sums and transfers. The constructor binds it to
// field 844, CheckValid applies the row rules, and UserYesNo drops this page's review label, saves
// and goes on to the next screen. Going back saves too, and the store step rewrites the same
// totals through WriteSums.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    ForeignAmountColumn("Gross amount\nreceived", 110),
    ForeignAmountColumn("Allowable\ndeductions"),
    ForeignTaxColumn("Foreign tax\npaid"),
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter in the table below any taxable lump sum you received from a foreign superannuation fund, "
             "and any amount transferred from a foreign superannuation fund to an Australian superannuation fund "
             "that is assessable to you."},
};

// Deductions may stand beside a received amount of 0, but foreign tax needs one above 0, as tax
// implies that something was received.
const TForeignRowRules Rules{
    .deductionsWithoutAmount = "An amount must be entered into the 'Gross amount received' column when an amount has "
                               "been entered into the 'Allowable deductions' column. Enter $0 if there was no gross "
                               "amount received.",
    .taxWithoutAmount = "An amount greater than $0 must be entered into the 'Gross amount received' column when an "
                        "amount has been entered into the 'Foreign tax paid' column.",
    .wholeNumberZero = true};

} // namespace Qn15_24Unit

class TQ15_24 : public TForeignGridScreen {
public:
    explicit TQ15_24(QWidget* owner) : TForeignGridScreen(owner)
    {
        BuildGridPage(Qn15_24Unit::Intro, Qn15_24Unit::Columns, 844);
        // Column 0 is the description, so the amounts in a row are tied to its having one.
        AmountsNeed({0});
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Cleared of any earlier refusal first, so that the row check below has the last word.
        ScreenValid = true;
        RowsPass(Qn15_24Unit::Rules, 1);
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SaveData();
        SetTarget(NextScreen);
    }

    void PrevClicked(QObject*) { SaveData(); }

private:
    void SaveData()
    {
        Save([this] { WriteSums(); });
    }

    void WriteSums()
    {
        // Received, tax and deductions are stored gross, with no net worked out here. These three
        // fields and the table's 844 are on the list that TQ15_21 clears on No, so a further total
        // written here needs a place there as well, or it would outlive its table.
        SetFieldVal(865, Sum(1));
        SetFieldVal(866, Sum(3));
        SetFieldVal(2825, Sum(2));
    }

public:
    // The sums follow the table by every way off and every save.
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }); }
};

QARN_REGISTER_SCREEN(Qn15_24, TQ15_24, QARN_SCREEN_HANDLER(TQ15_24, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_24, UserYesNo), QARN_SCREEN_HANDLER(TQ15_24, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ15_24, StoreControls))
