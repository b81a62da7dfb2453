// Page 5902: the forestry scheme payments. The table takes only the characters the
// lodgment accepts, and a description without an amount holds the page on Back too.
#include "core/FieldCatalogue.h"
#include "core/MoneyMath.h"
#include "screens/deductions/WorkExpenseTable.h"

#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <cmath>

namespace QnFMISDeductionsDetailsUnit {

constexpr int TableField = ForestryDeductionsGrid::Field;
constexpr int DescriptionCol = ForestryDeductionsGrid::Description;
constexpr int AmountCol = ForestryDeductionsGrid::Amount;
constexpr int OtherDeductionsPage = 5001;

// The amount takes digits alone, so neither cents nor a minus sign can be typed.
const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 300, .maxLength = 50},
    {.header = "Amount claimed", .width = 110, .type = ctNumeric, .maxLength = 8, .validChars = "0..9", .totalled = true},
};

const TControlDef Above[] = {
    KeyboardShortcutsNote,
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter each forestry managed investment scheme and the payments you made to it under the scheme."},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Enter the name of the FMIS.\n<s2>Enter the amounts of payments made under an FMIS. Do not show cents.",
     .box = tlkAttention},
};

// Decides by the character's code. The apostrophe, space and hyphen are allowed beside letters and
// digits, as scheme names may need them; an ampersand (38) passes both range checks and is refused
// by the last line.
bool AllowedKey(QChar key)
{
    const ushort code = key.unicode();
    // Keys that give no character, such as the arrows, arrive with code 0 and must pass here, or
    // moving about the grid would stop working.
    if (code < 32 || code == 127)
        return true; // backspace and other control keys
    // Needed because isLetterOrNumber knows all of Unicode: without this limit a letter such as é
    // (233) would be accepted.
    if (code > 126)
        return false;
    return key.isLetterOrNumber() || key == QLatin1Char(' ') || key == QLatin1Char('\'') || key == QLatin1Char('-');
}

} // namespace QnFMISDeductionsDetailsUnit

class TQFMISDeductionsDetails : public TWorkExpenseTable {
public:
    explicit TQFMISDeductionsDetails(QWidget* owner)
        : TWorkExpenseTable(owner, QnFMISDeductionsDetailsUnit::Above, QnFMISDeductionsDetailsUnit::Columns,
                            QnFMISDeductionsDetailsUnit::TableField, {})
    {
        fGrid->OnKeyDown = [](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
            // Both the key and its character are set to zero, so that the grid has nothing left to
            // act on.
            if (!QnFMISDeductionsDetailsUnit::AllowedKey(keyChar)) {
                key = 0;
                keyChar = QChar(0);
            }
        };
        // Columns count from 0 and the label's sections from 1: entering column 0 shows section 1
        // about the name, and column 1 shows section 2 about the payments.
        fGrid->OnEnterCell = [this](QObject*, int column, int) { ShowAttentionSection(column + 1); };
    }

    void FormCreate(QObject*) { ShowF9NoteWhenVisionImpaired(); }

    // Starts with the advice on the name, before a cell has been entered.
    void FormShow(QObject*) { ShowAttentionSection(1); }

    // Holds on Back too: an amount left out would be lost with the row's description.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace QnFMISDeductionsDetailsUnit;
        // Grid rows count from 1, so the loop includes RowCount itself.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            // Blanks alone count as empty in both cells. An amount without a description is let
            // through, as is a fully empty row.
            if (!fGrid->GetCell(DescriptionCol, row).trimmed().isEmpty() && fGrid->GetCell(AmountCol, row).trimmed().isEmpty()) {
                RefuseLeave(QStringLiteral("You must enter an Amount claimed for each Description entered."), fGrid);
                // Puts the cursor where the amount is missing. The check stops at the first such
                // row, so several gaps are reported one at a time.
                fGrid->FocusCell(AmountCol, row);
                return;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace QnFMISDeductionsDetailsUnit;
        // Two labels may stand for this item, one under a fixed name and one under the screen's
        // own identifier, so both are removed before going on to the other deductions.
        RemoveReviewLabelVisible(QStringLiteral("TFMISDeductionsCheck"));
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(OtherDeductionsPage);
    }

    // The item's deduction from the table as left, by every way off.
    void StoreControls(QObject*)
    {
        using namespace QnFMISDeductionsDetailsUnit;
        // Rounds the sum of the column once, not row by row, and stores the result as the item's
        // amount.
        SetFieldVal(ForestryMisDeductionField, double(MoneyMath::Round(fGrid->ColSum(AmountCol))));
    }
};

QARN_REGISTER_SCREEN(QnFMISDeductionsDetails, TQFMISDeductionsDetails,
                     QARN_SCREEN_HANDLER(TQFMISDeductionsDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TQFMISDeductionsDetails, FormShow),
                     QARN_SCREEN_HANDLER(TQFMISDeductionsDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TQFMISDeductionsDetails, UserYesNo),
                     QARN_SCREEN_HANDLER(TQFMISDeductionsDetails, StoreControls))
