// The pick-list column of the return grid: each cell takes one value from a fixed list
// (a code with its meaning, a state, an asset type). The column may keep the stored
// values (Items, "A", "B", ...) apart from the longer texts the list shows
// (ListDisplayValues); with a code length a chosen line leaves only its code.
#pragma once

#include "Morvik/GridColumn.h"
#include "Morvik/MorvikAccessibility.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/XGrid.h"

#include <QtCore/QStringList>

class TTaxPickListColumn : public TGridColumn, public IQarnColumn, public IDataColumn {
    Q_OBJECT

public:
    explicit TTaxPickListColumn(QarnGrid* grid);
    ~TTaxPickListColumn() override;

    // IQarnColumn: the text is kept as it is.
    void SetColumnEvents() override;
    void EditorBuilt() override { SetColumnAlignment(); }
    QString InternalStoreToDisplay(const TCellValue& value) const override;
    TCellValue DisplayToInternalStore(const QString& text) const override;
    bool GetRealReadOnlyValue() const override { return FRealReadOnlyValue; }
    void SetRealReadOnlyValue(bool value) override { FRealReadOnlyValue = value; }

    // IDataColumn
    int getColumnNumber() const override { return fColumnNumber; }
    void setColumnNumber(int value) override { fColumnNumber = value; }

    // The stored values.
    const QStringList& Items() const { return fItems; }
    void SetItems(const QStringList& value) { fItems = value; }
    // The texts the list shows, in the order of Items; they take effect when the editor
    // is next created.
    const QStringList& ListDisplayValues() const { return fListDisplayValues; }
    void SetListDisplayValues(const QStringList& value) { fListDisplayValues = value; }
    // Above 0: the width of the open list.
    int DropListExtraWidth() const { return fDropListExtraWidthCol; }
    void SetDropListExtraWidth(int value) { fDropListExtraWidthCol = value; }
    // The code length; -1 for none.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool MaxLengthAffectsDisplay() const { return FMaxLengthAffectsDisplay; }
    void SetMaxLengthAffectsDisplay(bool value);

    bool EditButton() const { return fEditButton; }
    void SetEditButton(bool value) { fEditButton = value; }
    int HintIndex() const { return fHintIndex; }
    void SetHintIndex(int value) { fHintIndex = value; }
    bool Calculated() const { return fCalculated; }
    void SetCalculated(bool value) { fCalculated = value; }
    bool NoTotal() const { return fNoTotal; }
    void SetNoTotal(bool value) { fNoTotal = value; }
    bool Sortable() const { return fSortable; }
    void SetSortable(bool value) { fSortable = value; }
    int ColumnNumber() const { return fColumnNumber; }
    void SetColumnNumber(int value) { fColumnNumber = value; }

    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value) { fAlignment = value; }
    // Hands the alignment to the editor's text while the column is shown.
    void SetColumnAlignment();
    void SetColumnFont(const QString& fontName, int fontSize);

    // A screen's change handler of the editor.
    TNotifyEvent OnCellValueChange;

    // Fills the list at run time: the editor then shows the stored values themselves.
    void SetDropdownItems(const QStringList& items);
    void FinalizeDropdownItems();
    // Hooks the editor's key and change handling again.
    void ResetColumnItems();

    // The item the trimmed text names, as the list has it: the item itself or its display
    // text, in any case; empty text when it names none.
    QString ClearInvalidCellValue(const QString& cellText) const;
    // What the cell keeps of the editor's text: the item of a display text, else the text.
    QString CellValueOf(const QString& shown) const;
    // Hands the editor's text to the grid and runs the grid's cell exit.
    void DoPickListExit(QObject* sender);
    // The column's own key handling: what the reader reads follows the keys.
    void DoTaxPickListCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift, int row);

    void LoadEditorValue(const QVariant& value) override;
    bool InLoadingEditor() const { return fLoadingEditor; }

protected:
    QWidget* CreateCellControl() override;
    QVariant EditorValue(QWidget* editor) const override;

private:
    bool FRealReadOnlyValue = false;
    QStringList fItems;
    QStringList fListDisplayValues;
    int fDropListExtraWidthCol = 0;
    int FMaxLength = -1;
    bool FMaxLengthAffectsDisplay = false;
    QString fFontName;
    int fFontSize = -1;
    bool fEditButton = false;
    int fHintIndex = 0;
    bool fCalculated = false;
    bool fNoTotal = false;
    bool fSortable = false;
    TAlignment fAlignment = taCenter;
    int fColumnNumber = 0;
};

// The editor of a pick-list column: the typing-match combo box placed in a cell.
class TqarnLookUpComboCell : public TQarnComboBoxBase, public TGridCellEvents, public IMorvikAccessible {
    Q_OBJECT

public:
    explicit TqarnLookUpComboCell(TTaxPickListColumn* column);

    TTaxPickListColumn* Column() const { return fColumn; }
    // Sets the shown text (cut to its code where only codes are shown) and selects the
    // line of the stored value it names.
    void SetText(const QString& value);
    // The editor may act: in a grid that wants the first column filled first, only once
    // the row's first cell holds something.
    bool CanProcessCell() const;
    // The stored values, while the list shows the display texts; nullptr otherwise.
    const QStringList* ItemsListPointer() const { return fItemsListPointer; }
    void SetItemsListPointer(const QStringList* value) { fItemsListPointer = value; }
    void showPopup() override;
    // A line chosen from the list.
    void ListBoxMouseUp();
    // The grid's value is shown: nothing shown so far is the user's.
    void ShownLoaded();

    // The handler of a changed value (the column's OnCellValueChange).
    TNotifyEvent OnChange;

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleValue() const override;
    QString AccessibleDescription() const override;

protected:
    void KeyDown(QKeyEvent* event) override;
    void DoTyping() override;
    void DoEnter() override;
    void DoExit() override;
    void Change() override;

    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The position of the value among the stored values; -1 when absent.
    int StoredIndexOf(const QString& value) const;
    // The key handling itself, inside KeyDown's entry.
    void HandleKey(QKeyEvent* event);
    // The cell's one routine of an entry: whatever changed what the editor shows since it
    // was loaded or last told (typed, pasted, cut, deleted, picked by the arrows or the
    // wheel, typed into the open list, chosen with Enter or the mouse) is told to the grid
    // once, which takes the value and holds the cell as one to check before the page is
    // left; the page hears it as a key released unless a key's release follows.
    void TellShown(bool keyReleaseFollows);

    bool fSettingEditValue = false;
    // A key of the cell's own is being handled: its release tells the page.
    bool fInKeyPress = false;
    // What the grid was last told the editor shows.
    QString fToldText;
    int fToldIndex = -1;
    const QStringList* fItemsListPointer = nullptr;
    QPointer<QarnGrid> fParentGrid;
    QPointer<TTaxPickListColumn> fColumn;
};
