// The tick-box column of the return grid: yes/no answers per row and the marker column
// with which the user picks rows to delete. The row store keeps a boolean per cell.
#pragma once

#include "Morvik/GridColumn.h"
#include "Morvik/MorvikAccessibility.h"
#include "Morvik/XGrid.h"

#include <QtWidgets/QCheckBox>

class TTaxCheckColumn : public TGridColumn, public IQarnColumn, public IDataColumn {
    Q_OBJECT

public:
    explicit TTaxCheckColumn(QarnGrid* grid);

    // IQarnColumn
    void SetColumnEvents() override;
    void EditorBuilt() override { SetColumnAlignment(); }
    // "True" or "False" for a boolean.
    QString InternalStoreToDisplay(const TCellValue& value) const override;
    // True when the text starts with "1", "T" or "t".
    TCellValue DisplayToInternalStore(const QString& text) const override;
    bool GetRealReadOnlyValue() const override { return FRealReadOnlyValue; }
    void SetRealReadOnlyValue(bool value) override { FRealReadOnlyValue = value; }

    // IDataColumn
    int getColumnNumber() const override { return fColumnNumber; }
    void setColumnNumber(int value) override { fColumnNumber = value; }

    bool EditButton() const { return fEditButton; }
    void SetEditButton(bool value) { fEditButton = value; }
    int HintIndex() const { return fHintIndex; }
    void SetHintIndex(int value) { fHintIndex = value; }
    bool Sortable() const { return fSortable; }
    void SetSortable(bool value) { fSortable = value; }
    int ColumnNumber() const { return fColumnNumber; }
    void SetColumnNumber(int value) { fColumnNumber = value; }

    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    // Hands the alignment to the editor while the column is shown.
    void SetColumnAlignment();

    // The left edge at which the tick box was last drawn.
    float BoundsLeft() const { return fBoundsLeft; }
    bool BoundsLeftSet() const { return fBoundsLeftSet; }

    // Draws the tick box as a square of the row's height in the middle of the cell.
    void DrawCell(QPainter& painter, const QRect& rect, int platformRow, const QVariant& value) override;
    void LoadEditorValue(const QVariant& value) override;

    // The column's own key handling: the state is part of what the screen reader reads.
    void DoCheckBoxCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift, int row);

protected:
    QWidget* CreateCellControl() override;
    QVariant EditorValue(QWidget* editor) const override;

private:
    bool FRealReadOnlyValue = false;
    bool fEditButton = false;
    int fHintIndex = 0;
    bool fSortable = false;
    int fColumnNumber = 0;
    TAlignment fAlignment = taLeftJustify;
    float fBoundsLeft = 0;
    bool fBoundsLeftSet = false;
};

// The editor of a check column: Enter toggles it as Space does.
class TTaxCheckCell : public QCheckBox, public TGridCellEvents, public IMorvikAccessible {
    Q_OBJECT

public:
    explicit TTaxCheckCell(TTaxCheckColumn* column);

    TTaxCheckColumn* Column() const { return fColumn; }
    TAlignment CellAlign() const { return fCellAlign; }
    void SetCellAlign(TAlignment value);
    // From entering the cell until the user first toggles it.
    bool InInitialFocus() const { return fInInitialFocus; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleDescription() const override;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    // Where the tick box stands in the cell.
    QRect IndicatorRect() const;

    QPointer<TTaxCheckColumn> fColumn;
    TAlignment fCellAlign = taCenter;
    bool fInInitialFocus = false;
};
