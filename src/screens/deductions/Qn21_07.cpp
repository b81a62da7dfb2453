// Page 3607: the one-third of actual expenses table. A row counts only with more than
// 5,000 business kilometres in a full year; the odometer readings bound the kilometres.
#include "screens/deductions/WorkExpenseTable.h"

#include "shell/ScreenClasses.h"

namespace Qn21_07Unit {

// Keeps the one-third of actual expenses table and its claim, and checks the rows at three
// moments. Entering a cell compares kilometres with the odometer readings, recalculating may warn
// that a car falls short of the distance needed, and a forward leave checks completeness and the
// order of the readings. The fWarned flag is shared between these handlers so that the distance
// warning does not repeat while the cursor stays in one cell.
constexpr int TableField = 558;
constexpr int AmountField = 559;
// These are zero-based positions in Columns, used both for grid cells and for the row lists, so
// reordering the columns means changing them too.
constexpr int KmColumn = 1;
constexpr int StartColumn = 3;
constexpr int EndColumn = 4;
constexpr int DaysColumn = 5;

const TGridColumnDef Columns[] = {
    {.header = "Description of car\n(Not sent to the KVO)", .width = 180, .maxLength = 30},
    {.header = "Business\nkm", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "Total\nexpense", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "Odometer\nstart", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "Odometer\nend", .type = ctNumeric, .maxLength = 6, .validChars = "0..9"},
    {.header = "No. of\ndays", .width = 60, .type = ctNumeric, .maxLength = 3, .validChars = "0..9"},
};

const TControlDef Above[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Enter one row for each car: the business kilometres, the total expenses, the odometer readings "
             "and the days you owned or leased it this year."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text, .name = "lblClaim"},
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Describe the car, for example its make and model.\n"
             "<s2>Enter the business kilometres; the method needs more than 5,000 in a full year.\n"
             "<s3>Enter the total expenses of running the car, including its decline in value.\n"
             "<s4>Enter the odometer reading at the start of the year or when you acquired the car.\n"
             "<s5>Enter the odometer reading at the end of the year or when you disposed of the car.\n"
             "<s6>Enter the number of days in the year you owned or leased the car.",
     .box = tlkAttention},
};

const char* const ShortDistance =
    "The amount is $0 because the data entered shows you have or would have travelled less than 5,000 business "
    "kilometres in a full year and you cannot use this method to claim a deduction for this car.";
const char* const KmOverOdometer = "Business KMs are greater than odometer difference. \r\nBusiness KMs are being "
                                   "reset to zero. \r\nPlease check and enter the correct kilometres. ";

double Number(const QString& text)
{
    // Blank or unreadable text gives 0, so callers that must tell a blank from a zero test the
    // text itself.
    return text.trimmed().toDouble();
}

} // namespace Qn21_07Unit

class TQ21_07 : public TWorkExpenseTable {
public:
    explicit TQ21_07(QWidget* owner)
        : TWorkExpenseTable(owner, Qn21_07Unit::Above, Qn21_07Unit::Columns, Qn21_07Unit::TableField,
                            Qn21_07Unit::Below)
    {
        RecalculateOnEdits([this] { Recalculate(); });
        fGrid->OnEnterCell = [this](QObject*, int column, int row) { CellEntered(column, row); };
        // Each move to another cell, by keys or the mouse, may warn again.
        fGrid->OnCurrentCellChanged = [this](QObject*, int, int) { fWarned = false; };
    }

    void FormShow(QObject*)
    {
        fWarned = false;
        // Set on each showing, before the first calculation, so no more days than DaysInYear can
        // be entered.
        fGrid->SetColMaxValue(Qn21_07Unit::DaysColumn, DaysInYear);
        Recalculate();
        ShowAttentionSection(1);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn21_07Unit;
        if (!LeavingForward())
            return;
        const TTableRows rows = Rows();
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows.at(i);
            if (!RowComplete(row)) {
                int empty = 0;
                // Finds the first blank cell, so the cursor can be put where input is needed.
                while (empty < row.size() && !row.at(empty).trimmed().isEmpty())
                    ++empty;
                RefuseLeave(QStringLiteral("Table must be completed before going to the next screen"), fGrid, mtError);
                // The row list counts from 0 but the grid's data rows count from 1, hence i + 1.
                fGrid->FocusCell(empty, i + 1);
                return;
            }
            // Equal readings pass, and a row without a description is skipped. A start of 20000
            // with an end of 15000 is refused.
            if (!row.at(0).trimmed().isEmpty() && Number(row.at(EndColumn)) < Number(row.at(StartColumn))) {
                fGrid->FocusCell(EndColumn, i + 1);
                RefuseLeave(QStringLiteral("The Odometer start reading cannot be greater than the Odometer end "
                                           "reading."),
                            fGrid, mtError);
                fGrid->FocusCell(EndColumn, i + 1);
                return;
            }
        }
        // Reached only when every row has passed; the cursor goes back to the first cell.
        fGrid->FocusCell(0, 1);
    }

    void UserYesNo(QObject*)
    {
        fWarned = false;
        // Page 3610 asks whether the car was sold or otherwise disposed of, which concerns this
        // method and the logbook method; methods 1 and 2 pass NextQuestion instead.
        CarMethodNext(3, 3610);
    }

    void StoreControls(QObject*) { CarMethodStore(); }

private:
    void CellEntered(int column, int row)
    {
        using namespace Qn21_07Unit;
        // Attention sections count from 1, columns from 0.
        ShowAttentionSection(column + 1);
        const TTableRows rows = Rows();
        // Looks at all rows, not just the one entered, and stops at the first conflict, so one
        // move gives at most one message.
        for (int i = 0; i < rows.size(); ++i) {
            const double start = Number(rows.at(i).value(StartColumn));
            const double end = Number(rows.at(i).value(EndColumn));
            // An end reading of 0 counts as not yet entered, and reversed readings are left to
            // CheckValid. From 10000 to 16000 is 6000 km, so 7000 business kilometres are reset
            // while 6000 are kept.
            if (end != 0 && end >= start && end - start < Number(rows.at(i).value(KmColumn))) {
                ShowMessage(QLatin1String(KmOverOdometer));
                // With 0 kilometres the row cannot meet the condition again, so the message does
                // not come back until a new figure is typed.
                fGrid->SetCell(KmColumn, i + 1, QStringLiteral("0"));
                Recalculate();
                fGrid->FocusCell(KmColumn, row);
                return;
            }
        }
    }

    void Recalculate() override
    {
        using namespace Qn21_07Unit;
        const TTableRows rows = Rows();
        QList<int> shortRows;
        // Collects in shortRows the zero-based rows that fall short; unlike the tables on pages
        // 3603 and 3605, nothing is written back to the grid.
        const double claim = OneThirdClaim(rows, &shortRows);
        SetFieldVal(AmountField, claim);
        ShowClaim(claim);
        const int current = fGrid->Row() - 1;
        // Warns only while the cursor is on the days cell of a short row and that cell is filled,
        // so a half-entered row is not reported early.
        if (!fWarned && fGrid->Col() == DaysColumn && shortRows.contains(current)
            && !rows.at(current).value(DaysColumn).trimmed().isEmpty()) {
            // Set before the message opens, so a recalculation during it cannot show a second one.
            fWarned = true;
            ShowMessage(QLatin1String(ShortDistance));
        }
    }

    // True once the distance warning has been shown; cleared on showing the page, on Next and on
    // each move to another cell.
    bool fWarned = false;
};

QARN_REGISTER_SCREEN(Qn21_07, TQ21_07, QARN_SCREEN_HANDLER(TQ21_07, FormShow), QARN_SCREEN_HANDLER(TQ21_07, CheckValid),
                     QARN_SCREEN_HANDLER(TQ21_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ21_07, StoreControls))
