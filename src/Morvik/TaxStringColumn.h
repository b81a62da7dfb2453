// The text columns of the return grid: the base string column, the data-source column
// (where a row's data came from), the typed string column and their text cell editor.
#pragma once

#include "Morvik/GridColumn.h"
#include "Morvik/MorvikAccessibility.h"
#include "Morvik/TaxFormatRules.h"
#include "Morvik/XGrid.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>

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
    // Shows the current mark again.
    void RepaintSortImage();
    // A click on the mark: the first sorts descending, the next ascending, and so on.
    void SortImageClick();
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

// The typed text column: amounts, dates, ABNs, tax file numbers and free text. It
// filters the keys typed into its cells, and checks and formats a cell's text when the
// user leaves it.
class TTaxStringColumn : public TCustomStringColumn, public IDataColumn {
    Q_OBJECT

public:
    // The tax file number check; empty (every number passes) until the program installs one.
    using TTFNCheck = std::function<bool(const QString&)>;
    static void SetTFNCheck(TTFNCheck check);

    explicit TTaxStringColumn(QarnGrid* grid);

    int getColumnNumber() const override { return -1; }
    void setColumnNumber(int) override {}

    // A maximum written with text variables; one that resolves to a number becomes MaxValue.
    QString VarMaxVal() const { return fVarMaxVal; }
    void SetVarMaxVal(const QString& value);
    TColumnType ColType() const { return fColType; }
    void SetColType(TColumnType value) { fColType = value; }
    double MinValue() const { return fMinValue; }
    void SetMinValue(double value) { fMinValue = value; }
    double MaxValue() const { return fMaxValue; }
    void SetMaxValue(double value) { fMaxValue = value; }
    // The longest text; 0 or less means no limit.
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int value) { fMaxLength = value; }
    // The characters the user may type ("-,0..9"); empty means any.
    QString ValidChars() const { return fValidChars; }
    void SetValidChars(const QString& value) { fValidChars = value; }
    int Decimals() const { return fDecimals; }
    void SetDecimals(int value) { fDecimals = value; }
    // An amount with decimals whose point the user may type; without it the user types
    // whole dollars and the cell shows them with the decimals.
    bool PointTyped() const { return fPointTyped; }
    void SetPointTyped(bool value) { fPointTyped = value; }
    TEditCharCase CharCase() const { return fCharCase; }
    void SetCharCase(TEditCharCase value) { fCharCase = value; }
    bool EditButton() const { return fEditButton; }
    void SetEditButton(bool value) { fEditButton = value; }
    int HintIndex() const { return fHintIndex; }
    void SetHintIndex(int value) { fHintIndex = value; }
    Qt::Alignment TextAlignment() const { return GetTextAlignment(); }

    void SetColumnAlignment() override;
    void EditorBuilt() override { SetColumnAlignment(); }

    // The key filter of the column's cells; a refused key comes back with key and
    // character cleared.
    void DoStringCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift, int row);
    // Backspace and Delete count as typing.
    void DoStringCellKeyUp(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift, int row);

    // Checks a cell's text as the user leaves it and gives back the text to store; a
    // failed check shows its message and clears valid.
    QString FormatAndValidate(const QString& cellText, bool& valid, bool hasTotals, double columnSum);
    // The shown form of a cell's text, and the form the user edits.
    QString FormatStrText(const QString& text) const;
    QString UnFormatStrText(const QString& text) const;

    // A text a key or a paste would leave in a cell is one the column may hold: its
    // characters, length and sign; a calculated column holds nothing typed.
    bool MayHold(const QString& text) const;
    // The text in the column's letter case.
    QString InColumnCase(const QString& text) const;
    // What a pasted text stands for in the column: an amount rounded to its decimals.
    QString AsPasted(const QString& text) const;
    // Why the column cannot hold a pasted text; empty when only the beep says so.
    QString RefusalOf(const QString& text) const;

    // The range of an amount.
    double GetMaxColVal() const;
    double GetMinColVal() const;
    // The set a valid-characters text names; empty for a malformed text.
    static TValidChars GetValidChar(const QString& text);

protected:
    QWidget* CreateCellControl() override;

private:
    // The key may be typed: in the set ValidChars names, or in its text when that is no list.
    bool IsValidChar(QChar c) const;
    void AddSeparatorToValidChars();
    void RejectKey(int& key, QChar& keyChar) const;
    bool MayHoldDigits(const QString& text, int fixedLength) const;
    bool MayHoldAmount(const QString& text) const;
    // The amount check; text becomes the checked text. clearCell: the text is no number.
    bool CheckAmount(QString& text, bool& valid, bool& clearCell, bool hasTotals, double columnSum);
    bool CheckDate(QString& text, bool& valid) const;
    // The header as one line, for messages.
    QString ColumnName() const;
    QString RangeMessage() const;

    QString fVarMaxVal;
    TColumnType fColType = ctText;
    double fMinValue = 0;
    double fMaxValue = 0;
    int fMaxLength = 0;
    QString fValidChars;
    int fDecimals = 0;
    bool fPointTyped = true;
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
    // A paste's characters are passing the key handling, its whole text judged already.
    bool JudgingPaste() const { return fJudgingPaste; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleValue() const override;
    QString AccessibleDescription() const override;

protected:
    virtual bool ShowContextMenu(const QPoint& position);
    virtual void DoEnter();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Puts the pasted text in place of the selection, whole or not at all: cleaned (blanks,
    // tabs and line ends around a number dropped), put in the column's case, offered to the
    // cell's key handling once (a cell the grid or page keeps from typing takes no paste),
    // judged whole by the column and then taken in one change, which the grid stores.
    // Without keyUpFollows the page's key-release handler hears it as a key released.
    bool PasteText(const QString& pasted, bool keyUpFollows);
    void KeyUpAfterEntry();

    QPointer<TCustomStringColumn> fColumn;
    // The changes of the text told to the grid so far.
    int fEntriesTold = 0;
    bool fJudgingPaste = false;
};
