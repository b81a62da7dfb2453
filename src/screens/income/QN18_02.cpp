// Page 2502: assessable bonuses, one row each; Next stores the totals and the item's
// one-letter code.
#include "core/FieldCatalogue.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace QN18_02Unit {

constexpr int NextItemPage = 3001;
constexpr int GridField = 429;
constexpr int InsuranceField = 428;
constexpr int FriendlySocietyField = 431;
constexpr int TotalField = 200;
constexpr int AdditionalInformationField = 540;

constexpr int ColDescription = 0;
constexpr int ColAmount = 1;
// Hidden and read-only in Columns, yet still summed by UserYesNo, so values already held in the
// bound grid count towards the total and the code.
constexpr int ColFriendlySociety = 2;

const TGridColumnDef Columns[] = {
    {.header = "Description", .width = 240, .maxLength = 30},
    {.header = "Amount", .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
    {.header = "Bonuses from Friendly Societies", .type = ctNumeric, .maxLength = 8, .hidden = true,
     .totalled = true, .readOnly = true},
};

const TControlDef Intro[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter the details of assessable bonuses received in the table below.\nInclude a bonus only when it "
             "was received within 10 years of the policy starting, the policy matured or was surrendered, and the "
             "bonus is in addition to the premiums paid. A ruling explains partly surrendered policies."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "If the premiums of a year rose by more than 25%, or the policy started between 28 August 1982 and "
             "8 December 1983, special rules apply.",
     .box = tlkAttention},
};

} // namespace QN18_02Unit

// The edit handler keeps each row to one kind of bonus while the user types, so UserYesNo can
// simply add up the two columns without counting a bonus twice.
class TQ18_02 : public TQuestionScreen {
public:
    explicit TQ18_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QN18_02Unit;
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, GridField, 200);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
        // Kept so that a handler already on the grid still runs, and runs before the rules below
        // change any cell.
        const TXGrid1SetEditText previous = fGrid->OnSetEditText;
        fGrid->OnSetEditText = [this, previous](QObject* sender, int column, int row, const QString& text) {
            if (previous)
                previous(sender, column, row, text);
            // No amount without a description; a bonus is of one kind.
            if (Cell(ColDescription, row).isEmpty())
                fGrid->SetCell(column, row, QString());
            // The amount is tested first and so wins: a row with 500 and 200 keeps the 500, and
            // the second test then finds the other cell empty. Swapping the two tests would swap
            // the winner.
            if (!Cell(ColAmount, row).isEmpty())
                fGrid->SetCell(ColFriendlySociety, row, QString());
            if (!Cell(ColFriendlySociety, row).isEmpty())
                fGrid->SetCell(ColAmount, row, QString());
        };
    }

    void FormCreate(QObject*) { Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive); }

    void UserYesNo(QObject*)
    {
        using namespace QN18_02Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        const double insurance = fGrid->GetColumnSum(ColAmount);
        const double friendly = fGrid->GetColumnSum(ColFriendlySociety);
        SetFieldVal(InsuranceField, insurance);
        SetFieldVal(FriendlySocietyField, friendly);
        // The total is derived here from the same two sums that were just stored, so the three
        // fields agree. With 300 and 120 they hold 300, 120 and 420.
        SetFieldVal(TotalField, insurance + friendly);
        const bool a = insurance > 0;
        const bool f = friendly > 0;
        // C stands for both kinds, A for ordinary bonuses alone, F for friendly society bonuses
        // alone. Sums of 300 and 0 give A, 300 and 120 give C, and two zero sums store an empty
        // code, which removes one left by an earlier visit.
        SetFieldStr(BonusesCodeField, a && f ? QStringLiteral("C") : a ? QStringLiteral("A") : f ? QStringLiteral("F")
                                                                                       : QString());
        // Without any bonus the additional information has nothing to belong to.
        if (!a && !f)
            ClearField(AdditionalInformationField);
        SetTarget(NextItemPage);
    }

private:
    QString Cell(int column, int row) const { return fGrid->GetCell(column, row).trimmed(); }

    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(QN18_02, TQ18_02, QARN_SCREEN_HANDLER(TQ18_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQ18_02, UserYesNo))
