// Page 2308: foreign employment income that is neither exempt nor on a payment summary.
#include "core/FieldCatalogue.h"
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn15_16Unit {

// Runs the table of foreign employment income that belongs on neither of the other two lists, with
// advice that follows the current column. CheckValid applies the row rules, UserYesNo updates the
// review labels, saves and moves on, and PrevClicked saves without moving on. Saving and the store
// step share WriteSums, so the stored totals are worked out in one place.
constexpr int OtherIncomeScreen = 11;

const TGridColumnDef Columns[] = {
    {.header = "Name of foreign employer\n(Not sent to the KVO)", .width = 220, .maxLength = 30},
    ForeignAmountColumn("Foreign employment\nincome", 120),
    ForeignAmountColumn("Deductible\nexpenses"),
    ForeignTaxColumn("Foreign tax\npaid"),
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter in the table below your foreign employment income details for income that is not:\n"
             "- exempt foreign employment income, or\n"
             "- shown on a PAYG payment summary – foreign employment."},
};

const TControlDef Guide[] = {
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s2>Add any foreign tax paid to the income you received.\n"
             "<s3>Deductible expenses do not include debt deductions, which belong at item D15.\n"
             "<s4>Enter the foreign tax in dollars and cents unless you claim a refund of it; <@qarn>'s estimate "
             "works out your foreign income tax offset.",
     .box = tlkAttention},
};

// The two rules differ on zero: deductions are accepted beside a typed income of 0, but foreign
// tax needs an income above 0.
const TForeignRowRules Rules{
    .deductionsWithoutAmount = "An amount must be entered into the 'Foreign employment income' column when an amount "
                               "has been entered into the 'Deductible expenses' column. Enter $0 if there was no "
                               "foreign employment income.",
    .taxWithoutAmount = "An amount greater than $0 must be entered into the 'Foreign employment income' column when an "
                        "amount has been entered into the 'Foreign tax paid' column."};

} // namespace Qn15_16Unit

class TQ15_16 : public TForeignGridScreen {
public:
    explicit TQ15_16(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace Qn15_16Unit;
        BuildGridPage(Intro, Columns, 444, Guide, true);
        // Maps a table column to the numbered section of the Guide text. Column 1 (income) gives
        // 2, column 2 (expenses) 3 and column 3 (tax) 4, matching <s2> to <s4>. Column 0, the
        // name, gives 0, for which the text has no section. A change to the columns or the section
        // numbers must be made in both places.
        FollowColumn("YellowBoxLbl", [](int column) { return column == 0 ? 0 : column + 1; });
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Reset before the rows are checked, so that a refusal from an earlier attempt does not
        // linger. Set afterwards, it would wipe out the new result.
        ScreenValid = true;
        RowsPass(Qn15_16Unit::Rules);
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Mirrors TQ15_14: the shared TQ15_13 label stays for as long as the other page still has
        // its own to show.
        if (!DisplayReviewLabel(QStringLiteral("TQ15_14")))
            RemoveReviewLabelVisible(QStringLiteral("TQ15_13"));
        SaveData();
        // Stays within the current question and picks the screen by its number there, not by a
        // page number.
        Global::SetQuestionAndScreen(CurrentQuestion, Qn15_16Unit::OtherIncomeScreen);
    }

    void PrevClicked(QObject*) { SaveData(); }

private:
    void SaveData()
    {
        Save([this] { WriteSums(); });
    }

    void WriteSums()
    {
        // The net may fall below zero here: income 300 and deductions 500 store -200. The exempt
        // page, by contrast, stops at 0.
        SetFieldVal(OtherNetForeignEmploymentIncomeField, Sum(1) - Sum(2));
        SetFieldVal(437, Sum(1));
        // Tax is column 3 and deductions column 2, so these two fields run against the column
        // order.
        SetFieldVal(439, Sum(3));
        SetFieldVal(964, Sum(2));
    }

public:
    // The sums follow the table by every way off and every save.
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }); }
};

QARN_REGISTER_SCREEN(Qn15_16, TQ15_16, QARN_SCREEN_HANDLER(TQ15_16, CheckValid),
                     QARN_SCREEN_HANDLER(TQ15_16, UserYesNo), QARN_SCREEN_HANDLER(TQ15_16, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ15_16, StoreControls))
