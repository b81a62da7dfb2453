// The text columns of the return grid: the base string column, the data-source column
// (where a row's data came from), the typed string column and their text cell editor.
#pragma once

#include "Morvik/GridColumn.h"
#include "Morvik/MorvikAccessibility.h"
#include "Morvik/XGrid.h"

#include <QtWidgets/QLineEdit>

#include <cstdint>

enum TSortState : uint8_t { ssNone = 0, ssUp = 1, ssDown = 2 };

enum TEditCharCase : uint8_t { ecNormal = 0, ecUpperCase = 1, ecLowerCase = 2 };

class TCustomStringColumn : public TGridColumn, public IQarnColumn {
    Q_OBJECT

public:
    explicit TCustomStringColumn(QarnGrid* grid);

    // IQarnColumn
    void SetColumnEvents() override;
    QString InternalStoreToDisplay(const TCellValue& value) const override;
    TCellValue DisplayToInternalStore(const QString& text) const override;
    bool GetRealReadOnlyValue() const override { return FRealReadOnlyValue; }
    void SetRealReadOnlyValue(bool value) override { FRealReadOnlyValue = value; }

    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment value);
    virtual void SetColumnAlignment();
    // The alignment of the cell texts.
    virtual Qt::Alignment GetTextAlignment() const;

    bool Sortable() const { return fSortable; }
    void SetSortable(bool value) { fSortable = value; }
    bool NoTotal() const { return fNoTotal; }
    void SetNoTotal(bool value) { fNoTotal = value; }
    // The program fills the column; the user may not type into it.
    bool Calculated() const { return fCalculated; }
    void SetCalculated(bool value) { fCalculated = value; }

    // The font the grid gives the editor when it loads.
    void setColumnFont(const QString& fontName, int fontSize);
    QString ColumnFontName() const { return fFontName; }
    int ColumnFontSize() const { return fFontSize; }

    void SetVisible(bool value) override;
    void LoadEditorValue(const QVariant& value) override;

    // The sort mark of the column's header.
    TSortState SortImageState() const { return fSortImageState; }
    void ResetSortImage();
    int HeaderColumnNo() const { return fHeaderColumnNo; }

protected:
    QWidget* CreateCellControl() override;
    QVariant EditorValue(QWidget* editor) const override;
    // Creates the text cell editor with the column's typing and exit handling.
    QWidget* CreateTextCell();

    QString fFontName;
    int fFontSize = -1;
    TSortState fSortImageState = ssNone;
    int fHeaderColumnNo = -1;
    bool FRealReadOnlyValue = false;
    TAlignment fAlignment = taLeftJustify;
    bool fSortable = false;
    bool fNoTotal = false;
    bool fCalculated = false;
};

// Shows where a row's data came from; the store keeps a small code.
class TTaxSourceStrColumn : public TCustomStringColumn {
    Q_OBJECT

public:
    explicit TTaxSourceStrColumn(QarnGrid* grid);

    // The code of a shown text; -1 for any other text.
    static int SortOrderValue(const QString& text);

    QString InternalStoreToDisplay(const TCellValue& value) const override;
    TCellValue DisplayToInternalStore(const QString& text) const override;
    Qt::Alignment GetTextAlignment() const override;

protected:
    QWidget* CreateCellControl() override;
};

// The typed text column: amounts, dates, ABNs, tax file numbers and free text.
class TTaxStringColumn : public TCustomStringColumn, public IDataColumn {
    Q_OBJECT

public:
    explicit TTaxStringColumn(QarnGrid* grid);

    int getColumnNumber() const override { return -1; }
    void setColumnNumber(int) override {}

    QString VarMaxVal() const { return fVarMaxVal; }
    void SetVarMaxVal(const QString& value) { fVarMaxVal = value; }
    TColumnType ColType() const { return fColType; }
    void SetColType(TColumnType value) { fColType = value; }
    double MinValue() const { return fMinValue; }
    void SetMinValue(double value) { fMinValue = value; }
    double MaxValue() const { return fMaxValue; }
    void SetMaxValue(double value) { fMaxValue = value; }
    // The longest text; 0 or less means no limit.
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int value) { fMaxLength = value; }
    QString ValidChars() const { return fValidChars; }
    void SetValidChars(const QString& value) { fValidChars = value; }
    int Decimals() const { return fDecimals; }
    void SetDecimals(int value) { fDecimals = value; }
    TEditCharCase CharCase() const { return fCharCase; }
    void SetCharCase(TEditCharCase value) { fCharCase = value; }
    bool EditButton() const { return fEditButton; }
    void SetEditButton(bool value) { fEditButton = value; }
    int HintIndex() const { return fHintIndex; }
    void SetHintIndex(int value) { fHintIndex = value; }

    void SetColumnAlignment() override;

protected:
    QWidget* CreateCellControl() override;

private:
    QString fVarMaxVal;
    TColumnType fColType = ctText;
    double fMinValue = 0;
    double fMaxValue = 0;
    int fMaxLength = 0;
    QString fValidChars;
    int fDecimals = 0;
    TEditCharCase fCharCase = ecNormal;
    bool fEditButton = false;
    int fHintIndex = 0;
};

// The editor of every string column.
class TTaxTextCell : public QLineEdit, public TGridCellEvents, public IMorvikAccessible {
    Q_OBJECT

public:
    explicit TTaxTextCell(TCustomStringColumn* column);

    TCustomStringColumn* Column() const { return fColumn; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;

protected:
    virtual bool ShowContextMenu(const QPoint& position);
    virtual void DoEnter();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointer<TCustomStringColumn> fColumn;
};
