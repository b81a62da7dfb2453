// Page 1008: every super income stream and annuity worksheet in one read-only table:
// downloaded ones first, then rolled-over ones, then typed ones, super income streams
// before annuities within each, then by name.
#include "screens/common/BoundGrid.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "screens/common/GridColumns.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/AnnuityScreens.h"

#include "Morvik/XGrid.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace Qn06_08Unit {

// Gathers the worksheets of two kinds into rows of text and loads them into a single grid.
// FormShow opens each worksheet in turn, lets StreamRow or AnnuityRow read its fields, and closes
// it again. The rows are sorted into three groups by the start of their title and joined into one
// flat list of cells. The table is rebuilt at each showing, so it keeps nothing from an earlier
// visit.
constexpr int ColName = 0;
constexpr int ColSource = 1;
constexpr int ColumnCount = 7;

const TGridColumnDef Columns[] = {
    {.header = "Payer's name", .width = 200, .maxLength = 76, .readOnly = true},
    {.header = "Income\nsource", .width = 60, .maxLength = 30, .readOnly = true},
    {.header = "Taxable\ncomponent\nTaxed element", .width = 100, .type = ctNumeric, .totalled = true,
     .readOnly = true},
    {.header = "Taxable\ncomponent\nUntaxed element", .width = 100, .type = ctNumeric, .totalled = true,
     .readOnly = true},
    {.header = "Lump sum in arrears\n\u2013 taxable component\nTaxed element", .width = 130, .type = ctNumeric,
     .totalled = true, .readOnly = true},
    {.header = "Lump sum in arrears\n\u2013 taxable component\nUntaxed element", .width = 130, .type = ctNumeric,
     .totalled = true, .readOnly = true},
    {.header = "Tax\nwithheld", .width = 90, .type = ctNumeric, .totalled = true, .decimals = 2, .readOnly = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Based on the details entered within this item, the following summary is provided for your review."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "AttentionText",
     .text = "The codes for Income source column are:\nSIS \u2013 Superannuation income stream payments\nINB \u2013 "
             "Non-superannuation annuity payments",
     .box = tlkAttention},
};

using TRow = QStringList;

// A field read with the entered zero as 0, as a plain number.
QString Plain(int field)
{
    // Gives the fewest digits that read back as the same number, without an exponent or thousands
    // separators: 1200 stays "1200" and 1200.5 stays "1200.5".
    return QString::number(GetFieldVal(field, true), 'f', QLocale::FloatingPointShortest);
}
QString Cents(int field)
{
    // Two decimals even for whole dollars, 1200 giving "1200.00", in line with the two decimals of
    // the tax column.
    return FormatFloat(QStringLiteral("0.00"), GetFieldVal(field, true));
}

// Reads whichever worksheet is open, so it may be called only between CreateWorksheet and
// FreeWorksheet. The cells follow the order of Columns.
TRow StreamRow()
{
    return {GetFieldStr(710).trimmed(), QStringLiteral("SIS"), Plain(713), Plain(714), Plain(717), Plain(718),
            Cents(712)};
}
// An annuity has one amount to show, its assessable amount, which goes under the untaxed element.
// The empty strings hold the places of the other columns; without them the tax would slide to the
// left.
TRow AnnuityRow()
{
    return {GetFieldStr(710).trimmed(), QStringLiteral("INB"), QString(), Plain(714), QString(), QString(),
            Cents(715)};
}

} // namespace Qn06_08Unit

class TQ06_08 : public TQuestionScreen {
public:
    explicit TQ06_08(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn06_08Unit;
        // The note is a single definition, so it is passed as an array of one.
        BuildForm({&KeyboardShortcutsNote, 1});
        BuildForm(Intro);
        fGrid = NewBoundGrid(this, "XGrid1", Columns, 0, 200);
        AddFullWidthRow(fGrid);
        BuildInto(this, Below);
    }

    void ChildFormCreate(QObject*)
    {
        // Otherwise the note on the codes stays visible and the grid keeps its own handler.
        if (!VisionImpairedActive)
            return;
        fGrid->setFocusPolicy(Qt::StrongFocus);
        auto* attention = Control<TTextLbl>("AttentionText");
        attention->hide();
        // The handler already on the grid is kept and called first, since assigning a new one
        // would otherwise lose it.
        const TXGridCellEvent entered = fGrid->OnEnterCell;
        fGrid->OnEnterCell = [this, entered, attention](QObject* sender, int column, int row) {
            if (entered)
                entered(sender, column, row);
            // The codes are explained only while the current cell is in the income source column.
            attention->setVisible(fGrid->Col() == Qn06_08Unit::ColSource);
        };
    }

    void FormShow(QObject*)
    {
        using namespace Qn06_08Unit;
        Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
        QList<TRow> downloaded, rolledOver, typed;
        // The row reader comes in as a function pointer, so one loop serves both kinds.
        const auto collect = [&](int kind, TRow (*row)()) {
            // A kind without worksheets counts as 0 and the loop does not run.
            const int count = IsWorksheetExist(kind) ? WorkSheetRecCount(kind) : 0;
            for (int number = 1; number <= count; ++number) {
                // Worksheets are numbered from 1. The cells are read before the worksheet is freed
                // and are kept as text, so they outlast it.
                CreateWorksheet(kind, number);
                const TRow cells = row();
                FreeWorksheet(kind, number);
                if (cells[ColName].startsWith(QLatin1String("(PRE-FILL)")))
                    downloaded.append(cells);
                else if (cells[ColName].startsWith(QLatin1String("(ROLLOVER)")))
                    rolledOver.append(cells);
                else
                    typed.append(cells);
            }
        };
        collect(SuperIncomeStreamKind, &StreamRow);
        collect(AnnuityKind, &AnnuityRow);
        QStringList cells;
        for (QList<TRow>* group : {&downloaded, &rolledOver, &typed}) {
            std::stable_sort(group->begin(), group->end(), [](const TRow& a, const TRow& b) {
                // The comparison is reversed so that "SIS" comes before "INB".
                if (a[ColSource] != b[ColSource])
                    return a[ColSource] > b[ColSource];
                // QString compares by character code, so capitals sort before small letters. Rows
                // with equal names keep their worksheet order, because the sort is stable.
                return a[ColName] < b[ColName];
            });
            // Row boundaries are lost here: two rows become 14 cells. Both row readers must
            // therefore return exactly seven, or the rows after a short one would shift.
            for (const TRow& row : *group)
                cells += row;
        }
        // Old rows are removed before loading, so a worksheet deleted since the last visit does
        // not stay in the table.
        fGrid->SetRowCount(1);
        fGrid->Clear();
        fGrid->LoadGrid(&cells);
    }

    void UserYesNo(QObject*) { SetTarget(SuperLumpSumPage); }

private:
    QarnGrid* fGrid = nullptr;
};

QARN_REGISTER_SCREEN(Qn06_08, TQ06_08, QARN_SCREEN_HANDLER(TQ06_08, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ06_08, FormShow), QARN_SCREEN_HANDLER(TQ06_08, UserYesNo))
