/*
 * Builds a question page around a grid bound to a list field, and keeps its rows consistent while
 * they are typed and when the page is left. The constructor makes the grid first, since the row
 * scans, the guard and the name check all read its cells through fGrid. InstallNameGuard acts as a
 * name cell is left, while NameCheck scans the whole grid and lowers ScreenValid. HasAmount and
 * AboveZero are cell tests of the shape that AnyRow takes.
 */
#include "screens/income/Item13Tables.h"

#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "screens/common/BoundGrid.h"
#include "shell/InterviewForm.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace Item13 {

bool HasAmount(const QString& cell)
{
    // The comparison is on the text, so "0.00" or a single space counts as an amount.
    return !cell.isEmpty() && cell != QLatin1String("0");
}

bool AboveZero(const QString& cell)
{
    QString text = cell;
    // Commas go before the conversion: "1,250" becomes "1250" and is above 0, while an empty cell
    // falls back to 0 and is not.
    text.remove(QLatin1Char(','));
    return StrToFloatDef(text.trimmed(), 0) > 0;
}

TTablePage::TTablePage(QWidget* owner, std::span<const TControlDef> above, std::span<const TGridColumnDef> columns,
                       int listField, const char* noteName, const char* noteText)
    : TQuestionScreen(owner), fListField(listField), fNoteName(noteName)
{
    BuildForm(above);
    fGrid = NewBoundGrid(this, "XGrid", columns, listField, 240);
    fGrid->SetRowAutoInc(true);
    // A short list is padded to 8 rows; a longer one keeps its count.
    if (fGrid->RowCount() < 8)
        fGrid->SetRowCount(8);
    AddFullWidthRow(fGrid);
    const TControlDef note[] = {{.kind = TCtl::Text, .name = noteName, .text = "", .box = tlkAttention}};
    BuildForm(note);
    // Splitting at line breaks turns each line of noteText into one entry of the list, so a new
    // line in the text shifts the section numbers after it.
    Control<TTextLbl>(noteName)->FMSetText(QString::fromUtf8(noteText).split(QLatin1Char('\n')));
}

void TTablePage::ChildFormCreate(QObject*)
{
    // A page without this control is left alone.
    if (auto* note = Control<TTextLbl>("stxF9Msg"))
        note->setVisible(VisionImpairedActive);
}

bool TTablePage::AnyRow(std::initializer_list<int> columns, bool (*test)(const QString&)) const
{
    for (int row = 1; row <= fGrid->RowCount(); ++row)
        for (int column : columns)
            if (test(fGrid->GetCell(column, row)))
                return true;
    return false;
}

void TTablePage::EmptyColumnsWhere(std::initializer_list<int> columns, const std::function<bool(int row)>& keep)
{
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        if (keep(row))
            continue;
        // Cells that are already empty are not written again.
        for (int column : columns)
            if (!fGrid->GetCell(column, row).isEmpty())
                fGrid->SetCell(column, row, QString());
    }
}

bool TTablePage::NameCheck(std::span<const int> columns, const QString& message)
{
    for (int row = 1; row <= fGrid->RowCount(); ++row) {
        const QString name = fGrid->GetCell(0, row);
        // An empty name and a real name both pass here; only a name such as "  " goes on to the
        // data test.
        if (name.isEmpty() || !name.trimmed().isEmpty())
            continue;
        bool data = false;
        for (int column : columns)
            data = data || !fGrid->GetCell(column, row).isEmpty();
        if (!data)
            continue;
        qarnMessageDlg(message, mtInformation, mbOK, 0, QarnCaption);
        ScreenValid = false;
        fGrid->FocusCell(0, row);
        return false;
    }
    return true;
}

void TTablePage::InstallNameGuard(std::vector<int> dataColumns, const QString& question)
{
    // The handler already set is captured before it is replaced and is called at the end, so what
    // it did on entering a cell still happens. OnCanExitCell below is replaced outright.
    fGrid->OnEnterCell = [this, enter = fGrid->OnEnterCell](QObject* sender, int column, int row) {
        if (column == 0) {
            fNameOnEntry = fGrid->GetCell(0, row);
            fNameRemembered = true;
        }
        if (enter)
            enter(sender, column, row);
    };
    fGrid->OnCanExitCell = [this, dataColumns = std::move(dataColumns), question](QObject*, int column, int row, int&,
                                                                                     int&, bool& canExit) {
        if (column != 0 || !fNameRemembered)
            return;
        // Dropped before the question, so another exit from the cell while the dialog is open
        // returns at the test above.
        fNameRemembered = false;
        // A name of spaces is not empty here and is left to NameCheck.
        if (fNameOnEntry.isEmpty() || !fGrid->GetCell(0, row).isEmpty())
            return;
        bool data = false;
        for (int c : dataColumns)
            data = data || !fGrid->GetCell(c, row).isEmpty();
        if (!data)
            return;
        if (qarnMessageDlg(question, mtWarning, mbYesNo, 0, QarnCaption) == mrYes) {
            // The row goes once the cell has been left.
            const QPointer<QarnGrid> grid(fGrid);
            // The zero timer waits for the event loop, by which time the grid may be gone or
            // shorter, hence the pointer and row tests.
            QTimer::singleShot(0, fGrid, [grid, row] {
                if (grid && row <= grid->RowCount())
                    grid->DeleteRow(row);
            });
            return;
        }
        // The focus stays in the cell, so no new entry need follow; the flag is set again by hand
        // so that the next exit is guarded too.
        fGrid->SetCell(0, row, fNameOnEntry);
        fNameRemembered = true;
        canExit = false;
    };
}

void TTablePage::ShowNote(int section)
{
    auto* note = Control<TTextLbl>(fNoteName);
    note->setVisible(section > 0);
    if (section > 0)
        note->SetCurrentSection(section);
}

} // namespace Item13
