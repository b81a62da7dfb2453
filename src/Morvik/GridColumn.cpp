/*
 * Carries values between the grid and the one editor widget a column may have. UpdateEditor puts
 * the editor on the selected row and loads the grid's value; DoTextChanged and DoTextExit take the
 * editor's value back to the grid. Both directions share fEditorRow, so a value returns to the row
 * the editor was last set on. This base class builds no editor: a derived column supplies one
 * through CreateCellControl, with its own loading and reading.
 */
#include "Morvik/GridColumn.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/XGrid.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

void TGridCellEvents::TellEntry(QObject* editor, bool keyReleaseFollows)
{
    if (OnTyping)
        OnTyping(editor);
    if (keyReleaseFollows || !OnKeyUp)
        return;
    int key = 0;
    QChar keyChar;
    OnKeyUp(editor, key, keyChar, Qt::NoModifier);
}

TGridColumn::TGridColumn(QarnGrid* grid) : QObject(grid), fGrid(grid)
{
    if (fGrid)
        fGrid->AddColumn(this);
}

TGridColumn::~TGridColumn()
{
    // The editor is a child of the grid's viewport and may have been deleted with it; the guarded
    // pointer is then null and the delete does nothing.
    if (fGrid)
        fGrid->RemoveColumn(this);
    delete fCellControl.data();
}

QString TGridColumn::CellAccessibleName(int row) const
{
    // A heading "Net\r\nincome" on row 3 gives "Net income, row 3"; without a heading it is "row
    // 3".
    const QString heading = AccessibleLine(fHeader).simplified();
    if (row < 0 && fGrid)
        row = fGrid->Row();
    const QString rowText = row >= 0 ? QStringLiteral("row %1").arg(row) : QString();
    if (heading.isEmpty())
        return rowText;
    return rowText.isEmpty() ? heading : heading + QStringLiteral(", ") + rowText;
}

int TGridColumn::Index() const
{
    if (!fGrid)
        return -1;
    // The position is looked up on each call, so it stays right when other columns come or go.
    for (int i = 0; i < fGrid->GetColCount(); ++i) {
        if (fGrid->Columns(i) == this)
            return i;
    }
    return -1;
}

void TGridColumn::SetHeader(const QString& value)
{
    if (fHeader == value)
        return;
    fHeader = value;
    if (fGrid)
        fGrid->HeaderChanged(Index());
}

void TGridColumn::SetWidth(double value)
{
    fWidth = value;
    if (fGrid)
        fGrid->ColumnGeometryChanged(this);
}

void TGridColumn::SetVisible(bool value)
{
    fVisible = value;
    if (fGrid)
        fGrid->ColumnGeometryChanged(this);
}

void TGridColumn::SetReadOnly(bool value)
{
    fReadOnly = value;
    if (fGrid)
        fGrid->PlaceEditors();
}

void TGridColumn::SetEnabled(bool value)
{
    fEnabled = value;
    if (fGrid)
        fGrid->PlaceEditors();
}

void TGridColumn::SetCanFocus(bool value)
{
    fCanFocus = value;
}

QWidget* TGridColumn::CellControl()
{
    if (!fCellControl && fGrid) {
        fCellControl = CreateCellControl();
        if (fCellControl) {
            fCellControl->setParent(fGrid->viewport());
            fCellControl->hide();
            // A new editor holds no row's value yet; -1 also keeps the typing and exit handling
            // from writing to the grid.
            fEditorRow = -1;
            fGrid->SetUpEditor(this);
        }
    }
    return fCellControl;
}

bool TGridColumn::CanShowEditor() const
{
    if (!fGrid)
        return false;
    // Vision-impaired mode overrides the other conditions: read-only, disabled and non-current
    // columns show their editors too.
    return (!fReadOnly && fEnabled && fGrid->AllowEditing() && fGrid->Col() == Index()) ||
           fGrid->GetVisionImpairedMode();
}

void TGridColumn::UpdateEditor()
{
    if (!fGrid)
        return;
    const int row = fGrid->Selected();
    bool show = row >= 0 && fVisible && fWidth > 0 && CanShowEditor();
    // The editor is built when it first stands on a cell.
    QWidget* editor = show ? CellControl() : fCellControl.data();
    if (!editor)
        return;
    if (show) {
        const QRect rect = fGrid->CellRect(Index(), row);
        show = rect.isValid();
        if (show)
            editor->setGeometry(rect);
    }
    // A changed row is loaded even while the editor stays hidden, so its contents and fEditorRow
    // belong together. The row is set first, so that handling set off by the load already sees the
    // new one.
    if (row != fEditorRow || show) {
        fEditorRow = row;
        if (row >= 0)
            LoadEditorValue(fGrid->GetValue(Index(), row));
    }
    if (editor->isVisible() != show)
        editor->setVisible(show);
}

void TGridColumn::LoadEditorValue(const QVariant&) {}

void TGridColumn::EditorBuilt() {}

void TGridColumn::DrawCell(QPainter& painter, const QRect& rect, int, const QVariant& value)
{
    painter.drawText(rect.adjusted(2, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
                     value.toString());
}

void TGridColumn::DoTextChanged(QWidget* editor)
{
    // While a value is being loaded, the editor's change signals must not write it back as an
    // entry.
    if (!fGrid || fLoadingEditor || fEditorRow < 0 || editor != fCellControl)
        return;
    fGrid->SetValue(Index(), fEditorRow, EditorValue(editor));
}

void TGridColumn::DoTextExit(QWidget* editor)
{
    if (!fGrid || fEditorRow < 0 || editor != fCellControl)
        return;
    // A value put into the editor without typing reaches the grid here.
    const QVariant value = EditorValue(editor);
    // Leaving an untouched cell sets nothing in the grid.
    if (value != fGrid->GetValue(Index(), fEditorRow))
        DoTextChanged(editor);
}

void TGridColumn::DoEnter(QWidget*) {}

QWidget* TGridColumn::CreateCellControl()
{
    return nullptr;
}

QVariant TGridColumn::EditorValue(QWidget*) const
{
    return QVariant();
}
