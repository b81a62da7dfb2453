#include "Morvik/TaxStringColumn.h"

#include "Morvik/CommonControlHelpers.h"
#include "Morvik/MorvikFocus.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TypedText.h"
#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldQueries.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/VariableManager.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <utility>

namespace TaxStringColumnUnit {

QFont CellFont(const QString& name, int size)
{
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(false);
    return font;
}

} // namespace TaxStringColumnUnit

// TCustomStringColumn ------------------------------------------------------------------------

TCustomStringColumn::TCustomStringColumn(QarnGrid* grid) : TGridColumn(grid) {}

void TCustomStringColumn::SetColumnEvents()
{
    if (Grid())
        QarnGrid::CommonSetColumnEvents(Grid(), CellControlIfCreated());
    fHeaderColumnNo = Index();
    ResetSortImage();
    FRealReadOnlyValue = ReadOnly();
}

QString TCustomStringColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    return value.AsText();
}

TCellValue TCustomStringColumn::DisplayToInternalStore(const QString& text) const
{
    return TCellValue(text);
}

void TCustomStringColumn::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    SetColumnAlignment();
}

void TCustomStringColumn::SetColumnAlignment() {}

Qt::Alignment TCustomStringColumn::GetTextAlignment() const
{
    switch (fAlignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void TCustomStringColumn::setColumnFont(const QString& fontName, int fontSize)
{
    fFontName = fontName;
    fFontSize = fontSize;
    if (QWidget* editor = CellControlIfCreated())
        editor->setFont(TaxStringColumnUnit::CellFont(fontName, fontSize));
}

void TCustomStringColumn::SetVisible(bool value)
{
    TGridColumn::SetVisible(value);
    if (!value)
        SetWidth(0);
}

void TCustomStringColumn::LoadEditorValue(const QVariant& value)
{
    auto* edit = qobject_cast<QLineEdit*>(CellControlIfCreated());
    if (!edit)
        return;
    const QString text = value.toString();
    if (edit->text() == text)
        return;
    fLoadingEditor = true;
    edit->setText(text);
    fLoadingEditor = false;
}

void TCustomStringColumn::ResetSortImage()
{
    fSortImageState = ssNone;
    RepaintSortImage();
}

void TCustomStringColumn::RepaintSortImage()
{
    if (Grid())
        Grid()->horizontalHeader()->viewport()->update();
}

void TCustomStringColumn::SortImageClick()
{
    fSortImageState = fSortImageState == ssDown ? ssUp : ssDown;
    RepaintSortImage();
    if (Grid())
        Grid()->SortXGridColumn(Index(), fSortImageState == ssUp);
}

QWidget* TCustomStringColumn::CreateCellControl()
{
    return CreateTextCell();
}

QVariant TCustomStringColumn::EditorValue(QWidget* editor) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    return edit ? QVariant(edit->text()) : QVariant();
}

QWidget* TCustomStringColumn::CreateTextCell()
{
    auto* cell = new TTaxTextCell(this);
    cell->setFont(TaxStringColumnUnit::CellFont(fFontName, fFontSize));
    return cell;
}

// TTaxSourceStrColumn ------------------------------------------------------------------------

TTaxSourceStrColumn::TTaxSourceStrColumn(QarnGrid* grid) : TCustomStringColumn(grid)
{
    SetReadOnly(true);
    SetWidth(90);
    SetHeader(QStringLiteral("Source"));
    fAlignment = taLeftJustify;
    fNoTotal = true;
    fSortable = true;
    FRealReadOnlyValue = true;
}

int TTaxSourceStrColumn::SortOrderValue(const QString& text)
{
    for (const TImportType type : {itPrePop, itRollover, itManual, itInformationOnly}) {
        if (text == GetSourceTypeString(type))
            return int(type);
    }
    return -1;
}

QString TTaxSourceStrColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    const int code = StrToIntDef(value.AsText(), -99);
    if (code < int(itPrePop) || code > int(itInformationOnly))
        return QString();
    return GetSourceTypeString(TImportType(code));
}

TCellValue TTaxSourceStrColumn::DisplayToInternalStore(const QString& text) const
{
    const int code = SortOrderValue(text);
    return code < 0 ? TCellValue(QString()) : TCellValue(int32_t(code));
}

Qt::Alignment TTaxSourceStrColumn::GetTextAlignment() const
{
    return Qt::AlignLeft;
}

QWidget* TTaxSourceStrColumn::CreateCellControl()
{
    QWidget* cell = CreateTextCell();
    // Only a screen reader's user visits the source of a row.
    const bool focusable = Grid() && Grid()->GetVisionImpairedMode() && Visible() && Width() > 0;
    cell->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    return cell;
}

// TTaxStringColumn ---------------------------------------------------------------------------

namespace TaxStringColumnUnit {

TTaxStringColumn::TTFNCheck tfnCheck;

QChar DecimalSeparator()
{
    return FormatSettings().DecimalSeparator;
}

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool IsDeletionKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

using MorvikKeys::CarriesCharacter;

void ShowError(const QString& message)
{
    qarnMessageDlg(message, mtError, mbOK, false, false, QarnCaption, 0);
}

// The editor's text without its selected part, and where typing goes in.
void EditState(const QLineEdit* edit, QString& text, int& caret)
{
    text = edit ? edit->text() : QString();
    caret = edit ? edit->cursorPosition() : 0;
    if (edit && edit->hasSelectedText()) {
        caret = edit->selectionStart();
        text.remove(caret, edit->selectedText().size());
    }
}

// Puts a flag back as it was when the scope ends, also by an exception.
struct TFlagRestore {
    bool& flag;
    bool was;
    ~TFlagRestore() { flag = was; }
};

// Position from 1 of c in text; 0 when absent.
int Pos(QChar c, const QString& text)
{
    return int(text.indexOf(c)) + 1;
}

} // namespace TaxStringColumnUnit

void TTaxStringColumn::SetTFNCheck(TTFNCheck check)
{
    TaxStringColumnUnit::tfnCheck = std::move(check);
}

TTaxStringColumn::TTaxStringColumn(QarnGrid* grid) : TCustomStringColumn(grid) {}

void TTaxStringColumn::SetVarMaxVal(const QString& value)
{
    fVarMaxVal = value;
    if (value.isEmpty())
        return;
    double resolved = 0;
    if (TryStrToFloat(TVariableManager::ReplaceVariables(value), resolved))
        fMaxValue = resolved;
}

void TTaxStringColumn::SetColumnAlignment()
{
    if (!Visible())
        return;
    auto* edit = qobject_cast<QLineEdit*>(CellControlIfCreated());
    switch (fColType) {
    case ctNumeric:
        fAlignment = taRightJustify;
        if (edit)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case ctSource:
        break;
    default:
        fAlignment = taLeftJustify;
        if (edit)
            edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

QWidget* TTaxStringColumn::CreateCellControl()
{
    auto* cell = static_cast<TTaxTextCell*>(CreateTextCell());
    const bool focusable = Visible() && Width() > 0 && (!Calculated() || (Grid() && Grid()->GetVisionImpairedMode()));
    cell->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    // The column's own key handling, which the grid's cell key handling also runs.
    const QPointer<TTaxStringColumn> owner(this);
    cell->OnKeyDown = [owner](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (owner)
            owner->DoStringCellKeyDown(sender, key, keyChar, shift, owner->EditorRow());
    };
    cell->OnKeyUp = [owner](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (owner)
            owner->DoStringCellKeyUp(sender, key, keyChar, shift, owner->EditorRow());
    };
    return cell;
}

// Range and valid characters ------------------------------------------------------------------

double TTaxStringColumn::GetMaxColVal() const
{
    if (fMinValue != fMaxValue)
        return fMaxValue;
    // Whole digits: the length less the decimals and their point, in one byte (a column
    // without a length wraps round to no practical limit). Powers in single precision,
    // so that the maxima match the column designs (11 with 2 decimals: 99999999.99).
    const auto wholeDigits = uint8_t(fMaxLength - (fDecimals > 0 ? fDecimals + 1 : 0));
    const float whole = std::pow(10.0f, float(wholeDigits));
    const float step = std::pow(10.0f, -float(fDecimals));
    return double(static_cast<long double>(whole) - static_cast<long double>(step));
}

double TTaxStringColumn::GetMinColVal() const
{
    if (fMinValue != fMaxValue)
        return fMinValue;
    return fValidChars.contains(QLatin1Char('-')) ? -GetMaxColVal() : 0;
}

TValidChars TTaxStringColumn::GetValidChar(const QString& text)
{
    TValidChars set;
    TaxFormatRules::ParseValidChars(text, set);
    return set;
}

bool TTaxStringColumn::IsValidChar(QChar c) const
{
    // A list ("0..9", "-,0..9") admits its set only: the points of a range and the
    // commas between items are no characters of it. A text that is no list
    // ("0123456789") admits its characters as written.
    TValidChars set;
    if (TaxFormatRules::ParseValidChars(fValidChars, set))
        return TaxFormatRules::InSet(set, c);
    return fValidChars.contains(c);
}

void TTaxStringColumn::AddSeparatorToValidChars()
{
    const QChar separator = TaxStringColumnUnit::DecimalSeparator();
    if (fDecimals == 0 || fValidChars.isEmpty() || IsValidChar(separator))
        return;
    // As an item of its own, so that a list stays a list.
    TValidChars set;
    fValidChars += TaxFormatRules::ParseValidChars(fValidChars, set) ? QStringLiteral(",") + separator
                                                                     : QString(separator);
}

// Key filter ----------------------------------------------------------------------------------

void TTaxStringColumn::RejectKey(int& key, QChar& keyChar) const
{
    // A refused key beeps, as in the typed edit: a point dropped without a sound would make
    // 150.50 a 15050 unnoticed.
    key = 0;
    keyChar = QChar(0);
    QApplication::beep();
}

void TTaxStringColumn::DoStringCellKeyDown(QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift,
                                           int)
{
    using namespace TaxStringColumnUnit;
    if (IsNavigationKey(key)) {
        const bool plain = (shift & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (fCalculated && IsDeletionKey(key) && plain)
            RejectKey(key, keyChar);
        return;
    }
    if (!CarriesCharacter(keyChar) || FRealReadOnlyValue)
        return;

    // A paste is judged whole by the cell; its characters pass here for the grid and page.
    if (const auto* cell = dynamic_cast<const TTaxTextCell*>(sender); cell && cell->JudgingPaste())
        return;
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        edit = qobject_cast<QLineEdit*>(CellControlIfCreated());
    QString text;
    int caret = 0;
    EditState(edit, text, caret);
    // The key is judged by the text it leaves, in the column's case.
    const QChar typed = InColumnCase(QString(keyChar)).at(0);
    if (MayHold(text.left(caret) + typed + text.mid(caret)))
        keyChar = typed;
    else
        RejectKey(key, keyChar);
}

void TTaxStringColumn::DoStringCellKeyUp(QObject* sender, int& key, QChar&, Qt::KeyboardModifiers, int)
{
    if (!TaxStringColumnUnit::IsDeletionKey(key) || fCalculated)
        return;
    auto* cell = dynamic_cast<TTaxTextCell*>(sender);
    if (!cell)
        cell = dynamic_cast<TTaxTextCell*>(CellControlIfCreated());
    if (cell && cell->OnTyping)
        cell->OnTyping(cell);
}

QString TTaxStringColumn::InColumnCase(const QString& text) const
{
    QString cased = text;
    for (QChar& c : cased) {
        if (fCharCase == ecUpperCase && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
        else if (fCharCase == ecLowerCase && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    }
    return cased;
}

bool TTaxStringColumn::MayHold(const QString& text) const
{
    using TaxStringColumnUnit::CarriesCharacter;
    if (fCalculated)
        return false;
    if (!std::all_of(text.begin(), text.end(), CarriesCharacter))
        return false;
    const auto listed = [this](const QString& t) {
        return fValidChars.isEmpty() || std::all_of(t.begin(), t.end(), [this](QChar c) { return IsValidChar(c); });
    };
    switch (fColType) {
    case ctText:
        return (fMaxLength <= 0 || text.size() <= fMaxLength) && listed(text);
    case ctDate:
        return (fMaxLength <= 0 || text.size() <= fMaxLength) && text.size() <= 10 && listed(text) &&
               std::all_of(text.begin(), text.end(),
                           [](QChar c) { return IsDigit(c) || c == FormatSettings().DateSeparator; });
    case ctAbn:
        return MayHoldDigits(text, 11);
    case ctTFN:
        return MayHoldDigits(text, 9);
    case ctNumeric:
        return MayHoldAmount(text);
    case ctSource:
        break;
    }
    return true;
}

bool TTaxStringColumn::MayHoldDigits(const QString& text, int fixedLength) const
{
    // The user edits the bare digits (the cell drops the groups' blanks on entering).
    if ((fMaxLength > 0 && text.size() > fMaxLength) || text.size() > fixedLength)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [this](QChar c) { return IsDigit(c) && (fValidChars.isEmpty() || IsValidChar(c)); });
}

bool TTaxStringColumn::MayHoldAmount(const QString& text) const
{
    // What typing can build, key by key: a minus sign in front, once, where the range goes
    // below 0; digits the column lists; with decimals one point, no more decimals than the
    // column keeps and no more whole digits than the length leaves beside them (8 with 2
    // decimals: 12345.67). A thousands separator or a dollar sign is no key of an amount.
    const QChar minus = QLatin1Char('-');
    const QChar point = TaxStringColumnUnit::DecimalSeparator();
    QString rest = text;
    if (rest.startsWith(minus)) {
        if (GetMinColVal() >= 0)
            return false;
        rest.remove(0, 1);
    }
    const qsizetype pointAt = rest.indexOf(point);
    if (pointAt >= 0 && (fDecimals <= 0 || !fPointTyped || rest.indexOf(point, pointAt + 1) >= 0))
        return false;
    for (const QChar c : rest) {
        if (c != point && (!IsDigit(c) || (!fValidChars.isEmpty() && !IsValidChar(c))))
            return false;
    }
    if (pointAt >= 0 && rest.size() - pointAt - 1 > fDecimals)
        return false;
    if (fMaxLength > 0) {
        const qsizetype whole = pointAt < 0 ? rest.size() : pointAt;
        if (rest.size() > fMaxLength || (fDecimals > 0 && whole > fMaxLength - fDecimals - 1))
            return false;
    }
    return true;
}

QString TTaxStringColumn::AsPasted(const QString& text) const
{
    // A copied amount with more decimals than the column keeps is the amount rounded, as
    // leaving the cell would round it; a whole-number column takes no decimals at all, and
    // one typed in whole dollars takes a copied cell's zero cents as the dollars.
    if (fColType != ctNumeric || fDecimals <= 0)
        return text;
    QString written;
    if (TaxFormatRules::ReadTypedAmount(text, false, written) != TaxFormatRules::TTypedAmount::Amount)
        return text;
    const int pointAt = TaxStringColumnUnit::Pos(TaxStringColumnUnit::DecimalSeparator(), written);
    if (pointAt == 0)
        return text;
    if (!fPointTyped) {
        QString dollars;
        return TaxFormatRules::ReadTypedAmount(written, true, dollars) == TaxFormatRules::TTypedAmount::Amount ? dollars
                                                                                                              : text;
    }
    if (written.size() - pointAt <= fDecimals)
        return text;
    return FormatStrText(written);
}

QString TTaxStringColumn::RefusalOf(const QString& text) const
{
    // Why the column cannot hold a pasted text, in the words leaving the cell would use;
    // a sign or a point out of place is refused with the beep alone, as its key is.
    const bool foreign = std::any_of(text.begin(), text.end(), [this](QChar c) {
        const bool mark = fColType == ctNumeric &&
                          (c == QLatin1Char('-') || c == TaxStringColumnUnit::DecimalSeparator());
        return !mark && !MayHold(QString(c));
    });
    if (foreign)
        return TypedText::InvalidCharsMessage();
    if (fColType != ctNumeric)
        return QString();
    const QChar point = TaxStringColumnUnit::DecimalSeparator();
    const QChar minus = QLatin1Char('-');
    const bool negative = text.startsWith(minus);
    if (text.count(minus) > (negative ? 1 : 0) || text.count(point) > 1)
        return QString();
    if (text.contains(point) && (fDecimals <= 0 || !fPointTyped))
        return TaxFormatRules::DecimalsMessage(ColumnName(), 0);
    if (negative && GetMinColVal() >= 0)
        return RangeMessage();
    const qsizetype pointAt = text.indexOf(point);
    const qsizetype whole = (pointAt < 0 ? text.size() : pointAt) - (negative ? 1 : 0);
    const int wholeLimit = fDecimals > 0 ? fMaxLength - fDecimals - 1 : fMaxLength;
    if (fMaxLength > 0 && whole > wholeLimit)
        return QLatin1Char('"') + ColumnName() + QStringLiteral("\" exceeds allowed number of digits (") +
               IntToStr(fMaxLength) + QStringLiteral(").");
    return QString();
}

// Checks and formatting -----------------------------------------------------------------------

QString TTaxStringColumn::ColumnName() const
{
    QString name = Header();
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (int pass = 0; pass < 2; ++pass)
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    return name;
}

QString TTaxStringColumn::RangeMessage() const
{
    const QString pattern = QStringLiteral("%.") + IntToStr(std::clamp(fDecimals, 0, 18)) + QLatin1Char('f');
    return QStringLiteral("Value must be between ") + Format(pattern, {GetMinColVal()}) + QStringLiteral(" and ") +
           Format(pattern, {GetMaxColVal()}) + QLatin1Char('.');
}

QString TTaxStringColumn::FormatAndValidate(const QString& cellText, bool& valid, bool hasTotals, double columnSum)
{
    // The cell's list item is one line of the return file.
    QString result = TypedText::OneLine(cellText);
    valid = true;
    if (Grid() && Grid()->GetVisionImpairedMode() && FRealReadOnlyValue)
        return result;
    switch (fColType) {
    case ctText:
        // The file keeps one byte of each character: what it cannot keep is refused.
        result = TypedText::PlainPunctuation(result);
        if (!TypedText::IsSingleByte(result)) {
            valid = false;
            TaxStringColumnUnit::ShowError(TypedText::InvalidCharsMessage());
        } else if (!result.isEmpty()) {
            result = FormatStrText(result);
        }
        break;
    case ctNumeric:
        if (!result.isEmpty()) {
            // A failed check keeps the cell's text, except a text that is no number at all.
            QString checked = result;
            bool clearCell = false;
            if (CheckAmount(checked, valid, clearCell, hasTotals, columnSum))
                result = FormatStrText(checked);
            else if (clearCell)
                result.clear();
        }
        break;
    case ctDate: {
        QString checked = result;
        if (CheckDate(checked, valid))
            result = FormatStrText(checked);
        break;
    }
    case ctAbn:
        if (ValidABNNo(result, false, false)) {
            result = FormatStrText(result);
        } else {
            valid = false;
            TaxStringColumnUnit::ShowError(QStringLiteral("Invalid Australian business number (ABN)"));
        }
        break;
    case ctTFN:
        if (!TaxStringColumnUnit::tfnCheck || TaxStringColumnUnit::tfnCheck(result)) {
            result = FormatStrText(result);
        } else {
            valid = false;
            TaxStringColumnUnit::ShowError(QStringLiteral("Invalid tax file number (TFN)"));
        }
        break;
    case ctSource:
        break;
    }
    return result;
}

bool TTaxStringColumn::CheckAmount(QString& text, bool& valid, bool& clearCell, bool hasTotals, double columnSum)
{
    using TaxStringColumnUnit::Pos;
    using TaxStringColumnUnit::ShowError;
    const QChar separator = TaxStringColumnUnit::DecimalSeparator();
    const int m = fMaxLength;
    const int d = fDecimals;
    const int a = Pos(QLatin1Char('-'), text);
    const QString name = ColumnName();
    const QString digitsAllowed = QStringLiteral("exceeds allowed number of digits (") + IntToStr(m) +
                                  QStringLiteral(").");
    const auto fail = [&valid](const QString& message) {
        valid = false;
        ShowError(message);
        return false;
    };

    AddSeparatorToValidChars();
    // A whole-number column takes no decimals: "150.000" is no 150. An amount with more
    // decimals than the column keeps passes and is rounded as it is formatted.
    if (d <= 0) {
        QString written;
        if (TaxFormatRules::ReadTypedAmount(text, false, written) == TaxFormatRules::TTypedAmount::Amount &&
            Pos(separator, written) > 0)
            return fail(TaxFormatRules::DecimalsMessage(name, d));
    }
    // Thousands separators are no digits.
    const QString trimmed = Trim(text).remove(FormatSettings().ThousandSeparator);
    if (trimmed.size() > m + a)
        return fail(QLatin1Char('"') + name + QStringLiteral("\" ") + digitsAllowed);

    const double minimum = GetMinColVal();
    const double maximum = GetMaxColVal();
    const double number = StrToFloatDef(text, 0);
    if (number < minimum || number > maximum)
        return fail(RangeMessage());

    if (d > 0 && Pos(separator, trimmed) > a + m - d) {
        // Only a warning: the value is rounded to its decimals when it is formatted.
        ShowError(QStringLiteral("Value of '") + text + QStringLiteral("' with two decimal places\r") +
                  digitsAllowed);
    } else if (hasTotals && !fNoTotal) {
        const double sum = std::abs(columnSum);
        const QString sumText = FloatToStr(sum);
        const int separatorAt = Pos(separator, sumText);
        // Without decimals there is no point to make room for.
        const int wholeDigits = d > 0 ? m - d - 1 : m;
        if (IntToStr(MoneyMath::Round(sum)).size() > m || (d > 0 && separatorAt > m - d) ||
            (separatorAt == 0 && sumText.size() > wholeDigits))
            return fail(QStringLiteral("Column total of '") + name + QStringLiteral("' \r") + digitsAllowed);
    }

    if (!fValidChars.isEmpty() &&
        std::any_of(text.begin(), text.end(), [this](QChar c) { return IsDigit(c) && !IsValidChar(c); }))
        return fail(TypedText::InvalidCharsMessage());
    if (!fValidChars.isEmpty()) {
        // The characters typing admits: "0..9" keeps every digit, not only 0 and 9. The
        // marks that place the digits stay, so that dropping them never shifts a value.
        QString kept;
        for (const QChar c : text) {
            if (IsValidChar(c) || TaxFormatRules::IsAmountChar(c) || c == QLatin1Char('-'))
                kept += c;
        }
        text = kept;
    }

    QString canonical;
    switch (TaxFormatRules::ReadTypedAmount(text, d <= 0, canonical)) {
    case TaxFormatRules::TTypedAmount::Cents:
        return fail(TaxFormatRules::DecimalsMessage(name, d));
    case TaxFormatRules::TTypedAmount::NoNumber:
        clearCell = true;
        return fail(TaxFormatRules::NoNumberMessage(text));
    case TaxFormatRules::TTypedAmount::Empty:
    case TaxFormatRules::TTypedAmount::Amount:
        break;
    }
    text = canonical;
    const double value = StrToFloatDef(text, 0);
    if (value < minimum || value > maximum)
        return fail(QStringLiteral("Invalid numeric entry."));
    return true;
}

bool TTaxStringColumn::CheckDate(QString& text, bool& valid) const
{
    if (text.isEmpty())
        return true;
    if (text.size() == 6 || text.size() == 8) {
        int number = 0;
        if (TryStrToInt(text, number) && number >= 10100 && number <= 31122299) {
            const QChar separator = FormatSettings().DateSeparator;
            text = text.left(2) + separator + text.mid(2, 2) + separator + text.mid(4);
        }
    }
    TDateTime date = 0;
    if (TryStrToDate(text, date, TaxFormatRules::DateFormat) && date != 0) {
        text = DateToStr(date, TaxFormatRules::DateFormat);
        return true;
    }
    valid = false;
    TaxStringColumnUnit::ShowError(QStringLiteral("Enter the date in dd/mm/yyyy format."));
    return false;
}

QString TTaxStringColumn::FormatStrText(const QString& text) const
{
    switch (fColType) {
    case ctText:
        return text;
    case ctNumeric: {
        double value = StrToFloatDef(text, 0);
        // Rounded to the decimals, halves to even, as the decimal the text holds: 1.015
        // is a tie although its double lies a hair below. From 10^15 on a double holds
        // no decimals.
        if (fDecimals > 0 && value != 0 && std::fabs(value) < 1e15)
            value = MoneyMath::ToPlaces(value, fDecimals, MoneyMath::TRounding::Round);
        return TaxFormatRules::FixedNotation(value, fMaxLength > 0 ? fMaxLength : 15, fDecimals);
    }
    case ctDate: {
        const TDateTime date = StrToDateDef(text, 0, TaxFormatRules::DateFormat);
        return date <= 0.01 ? QString() : DateToStr(date, TaxFormatRules::DateFormat);
    }
    case ctAbn:
        return FormatABN(text);
    case ctTFN:
        return FormatTFN(text);
    case ctSource:
        return QString();
    }
    return text;
}

QString TTaxStringColumn::UnFormatStrText(const QString& text) const
{
    if (fColType != ctAbn && fColType != ctTFN)
        return text;
    QString digits;
    for (const QChar c : text) {
        if (IsDigit(c))
            digits += c;
    }
    return digits;
}

// TTaxTextCell -------------------------------------------------------------------------------

TTaxTextCell::TTaxTextCell(TCustomStringColumn* column) : fColumn(column)
{
    InstallMorvikAccessibility();
    setFrame(false);
    // A drop is judged as a paste is (dropEvent).
    setAcceptDrops(true);
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    SetControlColour(this, QPalette::Text, MorvikColours::Text);
    // The platform's own handling until the grid hooks the cell to itself.
    const QPointer<TCustomStringColumn> owner(column);
    OnTyping = [owner](QObject* sender) {
        if (owner)
            owner->DoTextChanged(qobject_cast<QWidget*>(sender));
    };
    OnExit = [owner](QObject* sender) {
        if (owner)
            owner->DoTextExit(qobject_cast<QWidget*>(sender));
    };
    // Every change of the text the user makes (a key, a paste, a cut, a deletion, a drop, a
    // composed text, the menu's commands) reaches the grid here, once.
    connect(this, &QLineEdit::textEdited, this, [this] {
        ++fEntriesTold;
        if (OnTyping)
            OnTyping(this);
    });
}

QString TTaxTextCell::GetControlText() const
{
    if (!fColumn || !fColumn->Grid())
        return QString();
    return fColumn->Grid()->GetIsGridEnteringText() + text();
}

TAccessibleRole TTaxTextCell::GetRole() const
{
    return TAccessibleRole::Cell;
}

QString TTaxTextCell::AccessibleName() const
{
    return fColumn ? fColumn->CellAccessibleName() : QString();
}

QString TTaxTextCell::AccessibleValue() const
{
    return text();
}

QString TTaxTextCell::AccessibleDescription() const
{
    return fColumn && fColumn->Grid() ? AccessibleLine(fColumn->Grid()->GetIsGridEnteringText()) : QString();
}

bool TTaxTextCell::ShowContextMenu(const QPoint& position)
{
    // No cut or paste into a cell the user may not change.
    if (fColumn && (fColumn->ReadOnly() || fColumn->Calculated()))
        return true;
    const QString before = text();
    const int told = fEntriesTold;
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Cut and Delete pass the cell's key handling as the Delete key does (a row the grid or
    // page keeps from typing keeps its text).
    const auto removeSelection = [this](bool copy) {
        if (!hasSelectedText())
            return;
        if (copy)
            QGuiApplication::clipboard()->setText(selectedText());
        if (OnKeyDown) {
            int key = Qt::Key_Delete;
            QChar keyChar;
            OnKeyDown(this, key, keyChar, Qt::NoModifier);
            if (key == 0 && keyChar.isNull()) {
                QApplication::beep();
                return;
            }
        }
        del();
    };
    RedirectMenuEdits(
        menu, this, [this] { PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard), true); },
        [removeSelection] { removeSelection(true); }, [removeSelection] { removeSelection(false); });
    menu->exec(position);
    // A cut, a deletion or a paste from the menu: the grid has it (or takes it now) and the
    // page hears it, once.
    if (text() != before) {
        if (fEntriesTold == told)
            TellEntry(this, false);
        else
            KeyUpAfterEntry();
    }
    return true;
}

void TTaxTextCell::DoEnter()
{
    const auto* typed = qobject_cast<const TTaxStringColumn*>(fColumn.data());
    if (typed && !typed->GetRealReadOnlyValue()) {
        selectAll();
    } else {
        deselect();
        setCursorPosition(0);
    }
}

void TTaxTextCell::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    SetControlColour(this, QPalette::Base, MorvikColours::Focused);
    // The grid shows the cell's editing form first; then the text is selected.
    if (OnEnter)
        OnEnter(this);
    DoEnter();
    AnnounceFocus(this);
}

void TTaxTextCell::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    if (OnExit)
        OnExit(this);
}

bool TTaxTextCell::PasteText(const QString& pasted, bool keyUpFollows)
{
    using TypedText::TPasteKind;
    if (isReadOnly())
        return false;
    const auto* typed = qobject_cast<const TTaxStringColumn*>(fColumn.data());
    const TColumnType type = typed ? typed->ColType() : ctText;
    QString entered = TypedText::CleanPaste(pasted, type == ctAbn || type == ctTFN ? TPasteKind::Digits
                                                    : type == ctNumeric            ? TPasteKind::Amount
                                                    : type == ctText               ? TPasteKind::Text
                                                                                   : TPasteKind::Number);
    // The cell's list item is one line of the return file.
    if (type == ctText)
        entered = TypedText::OneLine(entered);
    if (typed)
        entered = typed->AsPasted(typed->InColumnCase(entered));
    if (entered.isEmpty())
        return false;
    // The column judges the whole text by the rules of typing first, and says why it
    // refuses it.
    if (typed && !typed->Calculated()) {
        const QString candidate = WithSelectionReplaced(this, entered);
        if (!typed->MayHold(candidate)) {
            RefuseEnteredText(typed->RefusalOf(candidate));
            return false;
        }
    }
    if (OnKeyDown) {
        // The grid and the page may keep the cell from typing (read-only, a downloaded row)
        // or refuse characters (a page taking only what the lodgment accepts): each
        // character passes their key handling as typing it would, or none goes in. The
        // column has judged the whole text; one character at a time it would not fit.
        const TaxStringColumnUnit::TFlagRestore judging{fJudgingPaste, std::exchange(fJudgingPaste, typed != nullptr)};
        for (const QChar c : entered) {
            if (!TaxStringColumnUnit::CarriesCharacter(c))
                continue;
            QChar keyChar = c;
            int key = MorvikKeys::KeyOf(keyChar);
            OnKeyDown(this, key, keyChar, Qt::NoModifier);
            if (key == 0 && keyChar.isNull()) {
                QApplication::beep();
                return false;
            }
        }
    }
    if (typed && !typed->MayHold(WithSelectionReplaced(this, entered))) {
        QApplication::beep();
        return false;
    }
    // One change, undone alone, which the grid stores through the text-edited signal.
    EndUndoStep(this);
    insert(entered);
    EndUndoStep(this);
    if (!keyUpFollows)
        KeyUpAfterEntry();
    return true;
}

void TTaxTextCell::KeyUpAfterEntry()
{
    if (!OnKeyUp)
        return;
    int key = 0;
    QChar keyChar;
    OnKeyUp(this, key, keyChar, Qt::NoModifier);
}

void TTaxTextCell::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard), true);
        return;
    }
    if (OnKeyDown) {
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        const QChar typedChar = keyChar;
        OnKeyDown(this, key, keyChar, MorvikKeys::ShiftState(event));
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
        if (keyChar != typedChar && !keyChar.isNull()) {
            // The handler changed the character (upper or lower case): that one is typed.
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                              event->nativeVirtualKey(), event->nativeModifiers(), QString(keyChar),
                              event->isAutoRepeat(), quint16(event->count()));
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TTaxTextCell::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (OnKeyUp) {
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        OnKeyUp(this, key, keyChar, MorvikKeys::ShiftState(event));
    }
}

void TTaxTextCell::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (OnClick)
        OnClick(this);
}

void TTaxTextCell::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TTaxTextCell::dropEvent(QDropEvent* event)
{
    const QString dropped = DroppedText(this, event);
    if (!dropped.isEmpty())
        PasteText(dropped, false);
}

void TTaxTextCell::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed text goes in as a paste does, judged whole; composing itself is the platform's.
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    // A composed character is typed: one the column refuses beeps, as its key does.
    const auto* typed = qobject_cast<const TTaxStringColumn*>(fColumn.data());
    if (typed && !typed->MayHold(WithSelectionReplaced(this, typed->InColumnCase(event->commitString())))) {
        QApplication::beep();
        return;
    }
    PasteText(event->commitString(), false);
}

void TTaxTextCell::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->globalPos());
    event->accept();
}
