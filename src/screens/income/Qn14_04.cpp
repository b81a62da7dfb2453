// Page 2203: the attributed income of each controlled foreign company. The total goes
// to 3039 and 1462 (Back included); item 19's label follows with the return's totals.
#include "screens/income/ForeignIncomeGrid.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn14_04Unit {

// Takes a table of companies and amounts and stores its total in two fields. The leaving handlers
// and StoreControls all end in WriteSums, so the total is worked out in one place however the save
// comes about. The base class builds the grid and runs the saving; this class supplies the
// columns, the rules and the sums.
const TGridColumnDef Columns[] = {
    {.header = "Name of\ncontrolled foreign company\n(Not sent to the KVO)", .width = 260, .maxLength = 30},
    ForeignAmountColumn("Attributed foreign\nincome\namount", 140),
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<.>Enter the details of your attributed foreign income received from any controlled foreign companies "
             "in the table below.\nChapter 1 of the foreign income return form guide explains how to work it out."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionLbl",
     .text = "If you received or were entitled to receive an attributed foreign income from a managed fund, your "
             "statement may indicate this by a reference to 19 K.",
     .box = tlkAttention},
};

} // namespace Qn14_04Unit

class TQ14_04 : public TForeignGridScreen {
public:
    explicit TQ14_04(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace Qn14_04Unit;
        // 839 is also in the list that Qn14_02 clears on No, so the two must keep the same number.
        BuildGridPage(Intro, Columns, 839, Below, true);
        // An amount in a row needs the company name in column 0.
        AmountsNeed({0});
        // Column 1 is the amount, the one column the note speaks about; the name column gives 0.
        FollowColumn("AttentionLbl", [](int column) { return column == 1 ? 1 : 0; });
    }

    void UserYesNo(QObject*)
    {
        RemoveReviewLabelVisible(QStringLiteral("TQ14_04"));
        RemoveReviewLabelVisible(QStringLiteral("TQ14_02"));
        SaveData();
        SetTarget(NextScreen);
    }

    void PrevClicked(QObject*) { SaveData(); }

private:
    // The false must match the one in StoreControls, so that both ways of saving treat the table
    // alike.
    void SaveData() { Save([this] { WriteSums(); }, false); }

    void WriteSums()
    {
        // Both fields get the same figure: rows of 1200 and 300 put 1500 in each.
        SetFieldVal(3039, Sum(1));
        SetFieldVal(1462, Sum(1));
    }

public:
    // The total follows the table by every way off and every save.
    void StoreControls(QObject*) { StoreSums([this] { WriteSums(); }, false); }
};

QARN_REGISTER_SCREEN(Qn14_04, TQ14_04, QARN_SCREEN_HANDLER(TQ14_04, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ14_04, PrevClicked), QARN_SCREEN_HANDLER(TQ14_04, StoreControls))
