// Page 3605: the 12% of original value table. A cost above the car limit is announced
// and cut, also when Enter or Tab leaves the cost cell, which then keeps the cursor.
#include "screens/deductions/WorkExpenseTable.h"

#include "QarnFramework/Common/RunTime.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace Qn21_05Unit {

// Keeps the 12% of original value table and its claim, and holds the cost price to CarCostLimit in
// two places. CostKeyDown catches a high cost as Enter or Tab leaves the cell, and Recalculate
// caps whatever reaches the rows by another way. Both show the same message, and the announce flag
// keeps one entry from being reported twice.
constexpr int TableField = 556;
constexpr int AmountField = 557;
// Zero-based index of the cost price in Columns; it must move with that column.
constexpr int CostColumn = 1;

const TGridColumnDef Columns[] = {
    {.header = "Description of car\n(Not sent to the KVO)", .width = 200, .maxLength = 30},
    {.header = "Cost\nprice", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "No. of\ndays", .width = 60, .type = ctNumeric, .maxLength = 3, .validChars = "0..9"},
    {.header = "Business\nkm", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter one row for each car: its cost price, the days you owned or leased it this year and the "
             "business kilometres you travelled in it."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblClaim"},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Describe the car, for example its make and model.\n"
             "<s2>Enter the original cost of the car, or its market value when you leased it.\n"
             "<s3>Enter the number of days in the year you owned or leased the car.\n"
             "<s4>Enter the business kilometres travelled; the method needs more than 5,000 in a full year.",
     .box = tlkAttention},
};

QString CostLimitMessage()
{
    return QStringLiteral("Cost price cannot be more than ") + FormatCurr(CarCostLimit, 0) + QStringLiteral(".");
}

} // namespace Qn21_05Unit

class TQ21_05 : public TWorkExpenseTable {
public:
    explicit TQ21_05(QWidget* owner)
        : TWorkExpenseTable(owner, Qn21_05Unit::Above, Qn21_05Unit::Columns, Qn21_05Unit::TableField,
                            Qn21_05Unit::Below)
    {
        RecalculateOnEdits([this] { Recalculate(); });
        // The key arrives by reference, which lets CostKeyDown cancel it.
        fGrid->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
            CostKeyDown(key, keyChar, shift);
        };
    }

    void FormShow(QObject*) { Recalculate(); }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (LeavingForward())
            TableComplete("The table must be completed before going to the next screen.");
    }

    void UserYesNo(QObject*) { CarMethodNext(2, NextQuestion); }

    void StoreControls(QObject*) { CarMethodStore(); }

private:
    void CostKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
    {
        using namespace Qn21_05Unit;
        // Other keys, Shift combinations and other columns pass through untouched.
        if ((key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab) || (shift & Qt::ShiftModifier)
            || fGrid->Col() != CostColumn)
            return;
        // While a cell is being edited the typed text is in the focused line edit; otherwise the
        // cell itself is read.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString text = editor ? editor->text() : fGrid->GetCell(CostColumn, fGrid->Row());
        // Blank or unreadable text converts to 0 and passes, as does a cost equal to the limit.
        // With a limit of 57466, a cost of 60000 goes on to be cut.
        if (text.trimmed().toDouble() <= CarCostLimit)
            return;
        // Cancelling the key keeps the cursor in the cost cell.
        key = 0;
        keyChar = QChar();
        const QString limit = QString::number(CarCostLimit);
        // Both the open editor and the cell get the limit, as the editor would otherwise still
        // hold the typed figure.
        if (editor)
            editor->setText(limit);
        fGrid->SetCell(CostColumn, fGrid->Row(), limit);
        ShowMessage(CostLimitMessage());
        // The message has just been shown, so this pass stays silent.
        Recalculate(false);
    }

    void Recalculate() override { Recalculate(true); }
    void Recalculate(bool announce)
    {
        using namespace Qn21_05Unit;
        TTableRows rows = Rows();
        bool capped = false;
        // Reports through capped whether a cost was cut; the rows are then put back so the grid
        // agrees with the claim.
        const double claim = OriginalValueClaim(rows, &capped);
        PutRows(rows);
        SetFieldVal(AmountField, claim);
        ShowClaim(claim);
        if (capped && announce)
            ShowMessage(CostLimitMessage());
    }
};

QARN_REGISTER_SCREEN(Qn21_05, TQ21_05, QARN_SCREEN_HANDLER(TQ21_05, FormShow), QARN_SCREEN_HANDLER(TQ21_05, CheckValid),
                     QARN_SCREEN_HANDLER(TQ21_05, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ21_05, StoreControls))
