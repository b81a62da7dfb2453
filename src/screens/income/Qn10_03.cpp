// Page 1503: partnership income or loss, one row a partnership. Next writes the item
// totals and goes to the non-primary production breakdown when some row has such an
// amount.
#include "screens/income/PartnershipTable.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Qn10_03Unit {

constexpr int BreakdownPage = 1512;
constexpr int DeductionsPage = 1504;
// The two income columns; column 0 holds the partnership's name.
const int NameCheckColumns[] = {1, 2};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>Enter the details of your partnership income or loss in the table below.<.>\nInclude any salary, "
             "wages or allowances paid to you by a partnership in which you were a partner."},
};
// Sections s1 to s3 belong to columns 0 to 2 in that order, so ShowNote takes the column number
// plus one.
const char* const Note = "<s1>Enter the name of the partnership first. It stays with your return and is not sent to "
                         "the KVO.\n<s2>Show your share of the primary production income in whole dollars; put a "
                         "minus sign in front of a loss.\n<s3>Show your share of the non-primary production income in "
                         "whole dollars, a loss with a minus sign in front. Include franked distributions and their "
                         "franking credits but no foreign income.";

} // namespace Qn10_03Unit

// Shares its stored table with page 1504: both pass Partnerships::TableField and differ in the
// columns they show. Column numbers stay those of the whole table, so column 7 on page 1504 is not
// its seventh visible one.
class TQ10_03 : public Item13::TTablePage {
public:
    explicit TQ10_03(QWidget* owner)
        : TTablePage(owner, Qn10_03Unit::Above, Partnerships::Columns({0, 1, 2}), Partnerships::TableField,
                     "AttentionTextLbl", Qn10_03Unit::Note)
    {
        InstallNameGuard(Partnerships::GuardColumns, Partnerships::NameGuardQuestion);
        // An amount typed in a row without a name is wiped at once, which makes the user enter the
        // name first. Empty text is let through, so the wiping itself gives this handler nothing
        // to do.
        fGrid->OnSetEditText = [this](QObject*, int column, int row, const QString& text) {
            if (column != 0 && !text.isEmpty() && fGrid->GetCell(0, row).isEmpty())
                fGrid->SetCell(column, row, QString());
        };
        // Columns 0, 1 and 2 give notes 1, 2 and 3; a column further right gives 0.
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { ShowNote(column <= 2 ? column + 1 : 0); };
    }

    void FormShow(QObject*) { ShowNote(1); }

    void UserYesNo(QObject*)
    {
        using namespace Qn10_03Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        Partnerships::WriteTable();
        // Column 2 is the non-primary production income. One row with an amount there is enough to
        // send the user to the breakdown.
        const bool breakdown = AnyRow({2}, &Item13::HasAmount);
        EmptyColumnsWhere({17, 18, 19}, [this](int row) { return Item13::HasAmount(fGrid->GetCell(2, row)); });
        // Returns before the clearing below, so the breakdown fields keep what they hold when the
        // user goes on to page 1512.
        if (breakdown) {
            SetTarget(BreakdownPage);
            return;
        }
        // With no amount left to break down, these fields would otherwise keep figures from an
        // earlier visit to the breakdown.
        for (int field : {2912, 2913, 2914})
            ClearField(field);
        SetTarget(DeductionsPage);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Set before NameCheck and not after it, so that the outcome of the check is not
        // overwritten.
        ScreenValid = true;
        NameCheck(Qn10_03Unit::NameCheckColumns, Partnerships::NameMessage);
    }

    // The totals follow the table as stored, by every way off and every save.
    void StoreControls(QObject*) { Partnerships::StoreTotals(); }
};

QARN_REGISTER_SCREEN(Qn10_03, TQ10_03, QARN_SCREEN_HANDLER(TQ10_03, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ10_03, FormShow), QARN_SCREEN_HANDLER(TQ10_03, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ10_03, CheckValid), QARN_SCREEN_HANDLER(TQ10_03, StoreControls))
