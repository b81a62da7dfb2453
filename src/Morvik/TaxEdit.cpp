#include "Morvik/TaxEdit.h"

#include "Morvik/CommonControlHelpers.h"
#include "Morvik/HintPanelSingleton.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikFocus.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TypedText.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/VariableManager.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>

namespace TaxEditUnit {

TTaxEdit::TTFNCheck tfnCheck;

using TaxFormatRules::DateFormat;
using TaxFormatRules::FixedDecimals;
using TaxFormatRules::FixedNotation;
using TaxFormatRules::InSet;
using TaxFormatRules::ParseValidChars;

const QString MandatoryMessage = QStringLiteral("This field is mandatory and MUST be completed");
const QString InvalidCharsMessage = TypedText::InvalidCharsMessage();

// Character lists too long for a table row.
const QString ListA = QStringLiteral("A..Z,a..z,0..9, ,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],|,\\,;,:,',\",.,?,/,,");
const QString ListB = QStringLiteral("A..Z,a..z,0..9, ,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\\,;,:,',\",.,?,/");
const QString ListC = QStringLiteral("A..Z,a..z,0..9, ,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?,/");
const QString ListD =
    QStringLiteral("A..Z,a..z,0..9,~,`,!,@,#,$,%,^,&,*,(,),_,-,+,=,{,},[,],|,\\,:,;,<,>,/,?,,,.,\",'");

constexpr int Unchanged = -1;

enum class TAlign { Left, Right, Unchanged };

struct TNumericTypeRow {
    const QString* validChars; // nullptr: unchanged
    int decimals;
    int maxLength;
};

struct TKindRow {
    const QString* validChars; // nullptr: the kind changes nothing (atNone)
    int decimals;
    TAlignment alignment;
    int maxLength;
};

const QString CurrencyChars = QStringLiteral("-,0..9");
const QString CurrencyCntChars = QStringLiteral("-,0..9,.");
const QString PercentageChars = QStringLiteral("-,0..9,.,%");
const QString DateChars = QStringLiteral("0..9,/");
const QString DigitChars = QStringLiteral("0..9");
const QString DecimalChars = QStringLiteral("0..9,.");
const QString MedicareChars = QStringLiteral("0..9, ");
const QString AddressChars = QStringLiteral("A..Z,a..z,0..9,&,',/,-,(, ,)");
const QString CentsChars = QStringLiteral(".,0..9");
const QString NegativeCentsChars = QStringLiteral(".,-,0..9");
const QString QuestionChars = QStringLiteral("Y, ,N");
const QString RestrictedNameChars = QStringLiteral("A..Z,a..z,0..9,-, ,'");

// Indexed by TNumericType.
const TNumericTypeRow NumericTypeRows[] = {
    {&ListA, 0, Unchanged},               // ntNone
    {&CurrencyChars, 0, Unchanged},       // ntCurrency
    {&CurrencyCntChars, 2, Unchanged},    // ntCurrencyCnt
    {&PercentageChars, Unchanged, Unchanged}, // ntPercentage
    {&DateChars, Unchanged, 10},          // ntDate
    {nullptr, 0, Unchanged},              // ntSpecial
    {&DigitChars, 0, Unchanged},          // ntNumeric
    {&DigitChars, Unchanged, Unchanged},  // ntPhone
    {&DecimalChars, Unchanged, Unchanged}, // ntCPI
    {&DigitChars, 0, Unchanged},          // ntTFN
    {&DigitChars, 0, Unchanged},          // ntABN
    {&DigitChars, 0, Unchanged},          // ntACN
    {&DigitChars, 0, Unchanged},          // ntSFN
    {&DigitChars, 0, Unchanged},          // ntDIN
    {&DigitChars, 0, Unchanged},          // ntEGN
    {&DigitChars, 0, Unchanged},          // ntPCode
    {&DecimalChars, 2, 6},                // ntDec2
    {&MedicareChars, 0, 12},              // ntMedicare
    {&DecimalChars, 4, Unchanged},        // ntDecimals4
};

// Indexed by TKVODataType.
const TKindRow KindRows[] = {
    {&AddressChars, 0, taLeftJustify, Unchanged},        // atAddressText
    {&DigitChars, 0, taLeftJustify, 8},                  // atDate
    {&DateChars, 0, taLeftJustify, 10},                  // atDate8
    {&DigitChars, 0, taRightJustify, Unchanged},         // atDollar
    {&CentsChars, 2, taRightJustify, Unchanged},         // atDollarCents
    {&CurrencyChars, 0, taRightJustify, Unchanged},      // atDollarNegative
    {&NegativeCentsChars, 2, taRightJustify, Unchanged}, // atDollarNegativeCents
    {&DigitChars, 0, taLeftJustify, Unchanged},          // atInteger
    {&ListB, 0, taLeftJustify, Unchanged},               // atNameText
    {nullptr, 0, taLeftJustify, Unchanged},              // atNone
    {&QuestionChars, 0, taLeftJustify, 1},               // atQuestion
    {&RestrictedNameChars, 0, taLeftJustify, Unchanged}, // atRestrictedNameText
    {&ListC, 0, taLeftJustify, Unchanged},               // atText
    {&ListD, 0, taLeftJustify, Unchanged},               // atMyGovPassword
};

TAlign AlignmentOf(TNumericType type)
{
    switch (type) {
    case ntCurrency:
    case ntCurrencyCnt:
    case ntPercentage:
    case ntCPI:
    case ntDec2:
        return TAlign::Right;
    case ntSpecial:
    case ntNumeric:
    case ntDecimals4:
        return TAlign::Unchanged;
    default:
        return TAlign::Left;
    }
}

// Number types whose value is read from the text.
bool IsParsedNumber(TNumericType type)
{
    switch (type) {
    case ntCurrency:
    case ntCurrencyCnt:
    case ntPercentage:
    case ntNumeric:
    case ntCPI:
    case ntDec2:
    case ntDecimals4:
        return true;
    default:
        return false;
    }
}

// Number types whose typing guards the minus sign, the point and the whole digits.
bool IsTypedNumber(TNumericType type)
{
    return IsParsedNumber(type) && type != ntDec2;
}

// Amount types: typing takes every mark of a number as typed and leaving reads it whole.
bool IsMoney(TNumericType type)
{
    return type == ntCurrency || type == ntCurrencyCnt;
}

// Types whose text is formatted on leaving, so the user edits the bare digits.
bool IsUnformattedOnEnter(TNumericType type)
{
    return type == ntCurrency || type == ntCurrencyCnt || type == ntPercentage || (type >= ntTFN && type <= ntEGN);
}

// Types that show their value in a form of their own.
bool HasOwnForm(TNumericType type)
{
    switch (type) {
    case ntCurrency:
    case ntCurrencyCnt:
    case ntPercentage:
    case ntDate:
    case ntNumeric:
    case ntCPI:
    case ntDec2:
    case ntDecimals4:
    case ntTFN:
    case ntABN:
    case ntMedicare:
        return true;
    default:
        return false;
    }
}

// Types whose exit runs Valid.
bool IsValidatedOnExit(TNumericType type)
{
    return IsParsedNumber(type) || type == ntTFN || type == ntABN;
}

// Types whose value FormatText rounds to the edit's decimals.
bool IsRounded(TNumericType type)
{
    return IsParsedNumber(type) && type != ntNumeric;
}

bool IsFormattedFromText(TNumericType type)
{
    return IsParsedNumber(type) && type != ntDec2;
}

QChar DecimalSeparator()
{
    return FormatSettings().DecimalSeparator;
}

// "-", the digits and the decimal separator of the text.
QString KeepNumberChars(const QString& text, bool keepMinus = true)
{
    QString kept;
    for (const QChar c : text) {
        if (IsDigit(c) || c == DecimalSeparator() || (keepMinus && c == QLatin1Char('-')))
            kept += c;
    }
    return kept;
}

// The keys an amount takes: its listed characters, a point where it keeps cents, and the
// thousands separator, which leaving reads as one (refused, it would join "52.000,50").
bool IsAmountKey(QChar c, const TValidChars& set, int decimals)
{
    if (c == DecimalSeparator())
        return decimals > 0 || InSet(set, c);
    return c == FormatSettings().ThousandSeparator || InSet(set, c);
}

using MorvikKeys::ShiftState;
using MorvikKeys::TypedChar;

bool IsCopyPasteKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers shift = ShiftState(event);
    const int key = event->key();
    const bool cvx = key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
    if (shift == Qt::ControlModifier && (cvx || key == Qt::Key_Insert))
        return true;
    if (shift == Qt::ShiftModifier && key == Qt::Key_Insert)
        return true;
    if (shift == Qt::MetaModifier && cvx)
        return true;
    // The platform's own bindings (Shift+Delete cuts here).
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste);
}

// A two-digit year falls in the hundred years that begin 98 years before this year.
QString ExpandTwoDigitYear(const QString& text)
{
    const QChar separator = FormatSettings().DateSeparator;
    QStringList parts = text.split(separator);
    if (parts.size() != 3)
        return text;
    const QString year = parts.at(2).trimmed();
    if (year.isEmpty() || year.size() > 2 || !std::all_of(year.begin(), year.end(), IsDigit))
        return text;
    const int windowStart = QDate::currentDate().year() - 98;
    int y = StrToInt(year) + windowStart / 100 * 100;
    if (y < windowStart)
        y += 100;
    parts[2] = IntToStr(y);
    return parts.join(separator);
}

// The whole digits an amount edit holds: its length, less the point and the cents.
int WholeDigitLimit(int decimals, int maxLength)
{
    return decimals > 0 ? maxLength - decimals - 1 : maxLength;
}

QString AmountTooLongMessage(int decimals, int maxLength)
{
    return QStringLiteral("This amount can have at most %1 digits in whole dollars.")
        .arg(WholeDigitLimit(decimals, maxLength));
}

void Beep()
{
    QApplication::beep();
}

void ErrorBox(const QString& message)
{
    qarnMessageDlg(message, mtError, mbOK, false, false, QarnCaption, 0);
}

} // namespace TaxEditUnit

// ---------------------------------------------------------------------------------------

void TTaxEdit::SetTFNCheck(TTFNCheck check)
{
    TaxEditUnit::tfnCheck = std::move(check);
}

TTaxEdit::TTaxEdit(QWidget* parent) : QLineEdit(parent)
{
    InstallMorvikAccessibility();
    setFont(ControlFont(12, true));
    setMouseTracking(true);
    // A drop is judged as a paste is (dropEvent).
    setAcceptDrops(true);
    SetAlignment(taRightJustify);
    ApplyStyle();
    // What the user types or pastes is checked before the page is left another way.
    connect(this, &QLineEdit::textEdited, this, [this] { FEdited = true; });
    connect(this, &QLineEdit::textChanged, this, [this] { FRelaidAfterLeaveStep = false; });
}

TTaxEdit::~TTaxEdit() = default;

TTaxEdit* TTaxEdit::LocateByNameOn(const QString& name, const QObject* parent, bool processChildren)
{
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* edit = qobject_cast<TTaxEdit*>(child);
        if (edit && edit->objectName() == name)
            return edit;
        if (processChildren) {
            if (TTaxEdit* found = LocateByNameOn(name, child, true))
                return found;
        }
    }
    return nullptr;
}

// Typed value ------------------------------------------------------------------------------

bool TTaxEdit::TryReadNumber(double& value)
{
    using namespace TaxEditUnit;
    QString current = text();
    if (current.lastIndexOf(QLatin1Char('-')) > 0) {
        current = QLatin1Char('-') + KeepNumberChars(current, false);
        setText(current);
    }
    const QString kept = KeepNumberChars(current);
    bool isNumber = true;
    if (FNumericType != ntDecimals4 &&
        (kept == QLatin1String("0") || kept == QLatin1String("0.00") || kept == QLatin1String("000.00") ||
         kept == QLatin1String("0.000"))) {
        value = EnteredZero;
    } else if (kept.isEmpty() || kept == QLatin1String("-")) {
        value = 0;
    } else if (!TryStrToFloat(kept, value)) {
        // A lone point, or a minus sign and a point without a digit.
        value = 0;
        isNumber = false;
    }
    FNumValue = value;
    return isNumber;
}

double TTaxEdit::NumValue()
{
    if (!TaxEditUnit::IsParsedNumber(FNumericType))
        return FNumValue;
    double value = 0;
    TryReadNumber(value);
    return value;
}

void TTaxEdit::SetNumValue(double value)
{
    FNumValue = value;
    FormatText();
}

void TTaxEdit::FormatText()
{
    using namespace TaxEditUnit;
    if (IsRounded(FNumericType) && FDecimals > 0) {
        const double whole = double(MoneyMath::Trunc(FNumValue));
        const double scale = std::pow(10.0, FDecimals);
        const double fraction = FUseRounding ? double(MoneyMath::Round((FNumValue - whole) * scale)) / scale : 0.0;
        if (FNumValue > 0.005)
            FNumValue = whole + fraction;
    }
    if (HasOwnForm(FNumericType))
        SetOwnText(FormattedText());
}

QString TTaxEdit::FormattedText() const
{
    using namespace TaxEditUnit;
    const double value = FNumValue;
    const bool isNull = std::abs(value) <= 0.001;
    switch (FNumericType) {
    case ntCurrency:
        return isNull ? QString() : FormatFloat(QStringLiteral("0"), value);
    case ntCurrencyCnt:
        return isNull ? QString() : FormatFloat(QStringLiteral("0.00"), value);
    case ntPercentage:
        if (value == EnteredZero)
            return FixedDecimals(0, FDecimals) + QLatin1Char('%');
        return isNull ? QString() : FormatFloat(QStringLiteral("0.00"), value) + QLatin1Char('%');
    case ntDate:
        return FDate > -9999 ? DateToStr(FDate, DateFormat) : QString();
    case ntNumeric:
    case ntCPI:
        return isNull ? QString() : FixedNotation(value, TypingLimit(), FDecimals);
    case ntDec2: {
        QString shown;
        if (!isNull) {
            shown = FixedNotation(value, TypingLimit(), FDecimals);
            if (shown.size() < TypingLimit())
                shown.prepend(QString(TypingLimit() - shown.size(), QLatin1Char('0')));
        }
        return shown;
    }
    case ntDecimals4:
        return std::abs(value) < 0.0001 ? QString() : FixedNotation(value, TypingLimit(), FDecimals);
    case ntTFN:
        return FormatTFN(text());
    case ntABN:
        return FormatABN(text());
    case ntMedicare:
        return FormatMedicare(text());
    default:
        return text();
    }
}

QString TTaxEdit::StoredText() const
{
    return FRelaidAfterLeaveStep && FEntered ? FormattedText() : text();
}

void TTaxEdit::UnFormatText()
{
    if (FNumericType != ntNone)
        SetOwnText(TaxEditUnit::KeepNumberChars(text()));
}

void TTaxEdit::FormatNumerics(const QString& value)
{
    SetOwnText(value);
    if (TaxEditUnit::IsFormattedFromText(FNumericType)) {
        NumValue();
        FormatText();
    }
}

void TTaxEdit::SetOwnText(const QString& value)
{
    // The platform cuts any text at the length, which limits only what is typed: the
    // edit's own form of its value (groups, a percent sign, decimals) is shown whole, and
    // typing keeps the length again once the text fits it.
    const int limit = TypingLimit();
    const bool longer = value.size() > limit;
    FTypingLimit = longer ? limit : -1;
    FLiftedLimit = longer ? int(value.size()) : -1;
    setMaxLength(longer ? FLiftedLimit : limit);
    setText(value);
}

int TTaxEdit::TypingLimit() const
{
    // A length set since the text was shown whole is the length.
    return FTypingLimit >= 0 && maxLength() == FLiftedLimit ? FTypingLimit : maxLength();
}

// Settings ---------------------------------------------------------------------------------

void TTaxEdit::SetNumericType(TNumericType value)
{
    using namespace TaxEditUnit;
    if (value == FNumericType || value > ntDecimals4)
        return;
    FNumericType = value;
    const TNumericTypeRow& row = NumericTypeRows[value];
    if (row.validChars)
        SetValidChars(*row.validChars);
    if (row.decimals != Unchanged)
        FDecimals = row.decimals;
    if (row.maxLength != Unchanged)
        setMaxLength(row.maxLength);
    if (value == ntTFN || value == ntABN)
        SetKVODataType(atInteger);
    // The input kind has the last word on characters, decimals, alignment and length.
    if (FKVODataType != atNone && FKVODataType != atAddressText) {
        const TKVODataType kind = FKVODataType;
        FKVODataType = atNone;
        SetKVODataType(kind);
    }
    ApplyTypeAlignment();
}

void TTaxEdit::SetKVODataType(TKVODataType value)
{
    using namespace TaxEditUnit;
    if (value == FKVODataType || value > atMyGovPassword)
        return;
    FKVODataType = value;
    const TKindRow& row = KindRows[value];
    if (!row.validChars)
        return;
    SetValidChars(*row.validChars);
    FDecimals = row.decimals;
    SetAlignment(row.alignment);
    if (row.maxLength != Unchanged)
        setMaxLength(row.maxLength);
    if (value == atMyGovPassword)
        setEchoMode(QLineEdit::Password);
}

void TTaxEdit::SetValidChars(const QString& value)
{
    FCharString = value;
    if (!TaxEditUnit::ParseValidChars(value, FValidChars))
        TaxEditUnit::ErrorBox(QStringLiteral("Bad ValidChars property ") + value + QStringLiteral(" !"));
}

void TTaxEdit::SetDecimals(int value)
{
    FDecimals = std::clamp(value, 0, 0xFFFF);
    FormatText();
}

void TTaxEdit::SetAlignment(TAlignment value)
{
    FAlignment = value;
    switch (value) {
    case taLeftJustify:
        setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        break;
    case taRightJustify:
        setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        break;
    case taCenter:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    }
}

void TTaxEdit::ApplyTypeAlignment()
{
    switch (TaxEditUnit::AlignmentOf(FNumericType)) {
    case TaxEditUnit::TAlign::Left:
        SetAlignment(taLeftJustify);
        break;
    case TaxEditUnit::TAlign::Right:
        SetAlignment(taRightJustify);
        break;
    case TaxEditUnit::TAlign::Unchanged:
        break;
    }
}

void TTaxEdit::SetValidate(bool value)
{
    const bool turnedOn = value && !FValidate;
    FValidate = value;
    if (turnedOn) {
        const double number = NumValue();
        if (number < FMin || number > FMax)
            FormatText();
    }
}

void TTaxEdit::SetRequiredField(bool value)
{
    FRequiredField = value;
    if (FChangeFocusColor && isEnabled() && !hasFocus())
        SetBackGroundColor(value ? MorvikColours::Required : MorvikColours::Normal);
}

void TTaxEdit::SetStyleLookup(const QString& value)
{
    FStyleLookup = value;
    RefreshStyles();
}

bool TTaxEdit::IsPasswordEdit() const
{
    return echoMode() != QLineEdit::Normal || FKVODataType == atMyGovPassword;
}

// Checks -----------------------------------------------------------------------------------

bool TTaxEdit::ShowError(const QString& message)
{
    TaxEditUnit::ErrorBox(message);
    SetAlignment(FOldAlignment);
    return false;
}

bool TTaxEdit::Valid(double)
{
    using namespace TaxEditUnit;
    bool ok = true;
    const QString trimmed = text().trimmed();
    if (FMandatory && trimmed.isEmpty()) {
        ok = ShowError(MandatoryMessage);
    } else if (FValidate && !trimmed.isEmpty()) {
        const double number = NumValue();
        if ((number < FMin || number > FMax) && number != EnteredZero)
            ok = ShowError(Format(QStringLiteral("Value must be between %g and %g"), {FMin, FMax}));
    }
    if (ok && !trimmed.isEmpty() && FValidChars.any()) {
        for (const QChar c : trimmed) {
            if (!InSet(FValidChars, c) && !(FNumericType == ntPercentage && c == QLatin1Char('%'))) {
                ok = ShowError(InvalidCharsMessage);
                break;
            }
        }
    }
    if (FValidateDate && !trimmed.isEmpty() && trimmed != QLatin1String("/  /") &&
        (FDateValue < FMinDate || FDateValue > FMaxDate)) {
        ok = ShowError(QStringLiteral("Date must be between ") + DateToStr(FMinDate, DateFormat) +
                       QStringLiteral(" and ") + DateToStr(FMaxDate, DateFormat));
    }
    return ok;
}

bool TTaxEdit::HandleExit()
{
    FIsExitValidated = true;
    if (FAlignmentSaved)
        SetAlignment(FOldAlignment);
    FAlignmentSaved = false;
    bool ok = true;
    switch (FNumericType) {
    case ntDate:
        ok = IsValidDate();
        break;
    case ntTFN:
        ok = IsValidTFN();
        break;
    case ntABN:
        ok = IsValidABN();
        break;
    case ntMedicare:
        ok = IsValidMedicare();
        break;
    default:
        ok = IsValidOther();
        break;
    }
    if (!ok)
        FIsExitValidated = false;
    return ok;
}

bool TTaxEdit::IsWholeAmount()
{
    using namespace TaxEditUnit;
    // A minus sign further on belongs in front, as when the number is read.
    if (text().lastIndexOf(QLatin1Char('-')) > 0)
        setText(QLatin1Char('-') + KeepNumberChars(text(), false));
    QString canonical;
    switch (TaxFormatRules::ReadTypedAmount(text(), FDecimals == 0, canonical)) {
    case TaxFormatRules::TTypedAmount::Empty:
        return true;
    case TaxFormatRules::TTypedAmount::Cents:
        return ShowError(TaxFormatRules::WholeDollarsMessage(QString()));
    case TaxFormatRules::TTypedAmount::NoNumber: {
        // A pasted letter is a character the edit never takes; marks in the wrong places
        // make no number.
        const QString trimmed = text().trimmed();
        const bool onlyMarks = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
            return TaxFormatRules::IsAmountChar(c) || c == QLatin1Char('-') || c == QLatin1Char(' ');
        });
        return ShowError(onlyMarks ? TaxFormatRules::NoNumberMessage(trimmed) : InvalidCharsMessage);
    }
    case TaxFormatRules::TTypedAmount::Amount:
        break;
    }
    if (TaxFormatRules::WholeDigits(canonical) > WholeDigitLimit(FDecimals, maxLength()))
        return ShowError(AmountTooLongMessage(FDecimals, maxLength()));
    // The plain form: the character checks and the number read what the user meant.
    setText(canonical);
    return true;
}

bool TTaxEdit::IsValidOther()
{
    using namespace TaxEditUnit;
    const QString trimmed = text().trimmed();
    if ((FNumericType != ntNone && FNumericType != ntPCode && FNumericType != ntPhone) || trimmed.isEmpty() ||
        FValidChars.none())
        return true;
    bool ok = true;
    for (const QChar c : trimmed) {
        if (!InSet(FValidChars, c)) {
            Beep();
            ErrorBox(InvalidCharsMessage);
            ok = false;
        }
    }
    return ok;
}

bool TTaxEdit::IsValidTFN()
{
    if (text().trimmed().isEmpty() || !TaxEditUnit::tfnCheck || TaxEditUnit::tfnCheck(text()))
        return true;
    TaxEditUnit::Beep();
    TaxEditUnit::ErrorBox(QStringLiteral("Invalid tax file number"));
    return false;
}

bool TTaxEdit::IsValidABN()
{
    // Leading zeros count, and blanks between the groups are allowed.
    if (text().trimmed().isEmpty() || ValidABNNo(text(), false, true))
        return true;
    TaxEditUnit::Beep();
    TaxEditUnit::ErrorBox(QStringLiteral("Invalid Australian Business Number (ABN)"));
    return false;
}

bool TTaxEdit::IsValidMedicare()
{
    if (text().trimmed().isEmpty() || ValidMedicare(text()))
        return true;
    TaxEditUnit::Beep();
    TaxEditUnit::ErrorBox(QStringLiteral("Invalid Medicare Card Number"));
    return false;
}

bool TTaxEdit::IsValidDate()
{
    using namespace TaxEditUnit;
    const QString trimmed = text().trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("/  /")) {
        if (!FMandatory)
            return true;
        ErrorBox(MandatoryMessage);
        return false;
    }
    QString dateText = trimmed;
    if (std::all_of(dateText.begin(), dateText.end(), IsDigit)) {
        const QChar separator = FormatSettings().DateSeparator;
        if (dateText.size() == 6 || dateText.size() == 8)
            dateText = dateText.left(2) + separator + dateText.mid(2, 2) + separator + dateText.mid(4);
    }
    TDateTime date = 0;
    if (TryStrToDate(ExpandTwoDigitYear(dateText), date, DateFormat)) {
        FDate = date;
        FormatText();
        return true;
    }
    Beep();
    ErrorBox(QStringLiteral("The date must be in ") + DateFormat + QStringLiteral(" format."));
    return false;
}

void TTaxEdit::AbortExit()
{
    FExitRefused = true;
    TFocusKeeper::KeepFocus(this);
    throw EAbort();
}

void TTaxEdit::EnterAgain()
{
    inPreventExit = true;
    const auto spoken = qScopeGuard([this] { inPreventExit = false; });
    DoEnter();
}

void TTaxEdit::PreventExit()
{
    EnterAgain();
    // Outside an exit there is no focus change to undo: only the silent abort remains.
    if (TFocusKeeper::ExitUnderWay()) {
        FExitRefused = true;
        TFocusKeeper::KeepFocus(this);
    }
    throw EAbort();
}

// Typing -----------------------------------------------------------------------------------

void TTaxEdit::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxEdit::KeyDown(QKeyEvent* event)
{
    using namespace TaxEditUnit;
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
    int key = event->key();
    QChar keyChar = TypedChar(event);
    if (IQarnCtrlCommonInterfaceMethods::VIKeyDown(key, keyChar, ShiftState(event))) {
        SpeakSelf(fHint);
        event->accept();
        return;
    }
    if (!FCanCopyPaste && IsCopyPasteKey(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteFrom(QClipboard::Clipboard, TEntry::Key);
        return;
    }
    if (event->matches(QKeySequence::Cut) && !isReadOnly()) {
        event->accept();
        RemoveSelection(true, TEntry::Key);
        return;
    }
    if (keyChar.unicode() < 27) {
        PassKeyOn(event);
        return;
    }
    // A read-only edit keeps its text: the sign handling and the checks of typing stay
    // out of it; a screen's handler still hears the key, and the platform ignores it.
    if (isReadOnly()) {
        PassKeyOn(event);
        return;
    }
    const bool acceptsAny = FNumericType == ntNone && FValidChars.none();
    if (!acceptsAny && !MorvikKeys::CarriesCharacter(keyChar)) {
        Refuse(event);
        return;
    }
    // The key replaces the selection: a number typed over a selected one replaces it.
    int from = 0;
    const QString rest = WithSelectionReplaced(this, QString(), &from);
    const QChar minus = QLatin1Char('-');
    QChar typed = keyChar;
    if ((FNumericType == ntNone || FNumericType == ntSpecial) && FCapitaliseWords && typed.isLetter() &&
        (rest.isEmpty() || rest.endsWith(QLatin1Char(' '))))
        typed = typed.toUpper();
    // A minus sign typed into a number goes in front of it.
    const bool signInFront = IsTypedNumber(FNumericType) && typed == minus && !rest.isEmpty();
    if (signInFront && rest.contains(minus)) {
        Refuse(event);
        return;
    }
    const QString plain = rest.left(from) + typed + rest.mid(from);
    QString candidate = signInFront ? minus + rest : plain;
    if (!Judge(candidate)) {
        event->accept();
        return;
    }
    FChanged = true;
    if (signInFront || candidate != plain) {
        TakeText(candidate, QString(), false, signInFront ? int(candidate.size()) : from + 1);
        event->accept();
        return;
    }
    if (typed != keyChar) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), QString(typed), event->isAutoRepeat(),
                        quint16(event->count()));
        PassKeyOn(&upper);
        event->setAccepted(upper.isAccepted());
    } else {
        PassKeyOn(event);
    }
}

bool TTaxEdit::MayHold(const QString& text, QString* message) const
{
    using namespace TaxEditUnit;
    const auto refuse = [message](const QString& why) {
        if (message)
            *message = why;
        return false;
    };
    if (text.isEmpty())
        return true;
    const bool money = IsMoney(FNumericType);
    const QChar point = DecimalSeparator();
    const QChar minus = QLatin1Char('-');
    for (const QChar c : text) {
        if (TakesCharacter(c))
            continue;
        // Dropped without a word, the point would join the cents to the dollars.
        return refuse(money && c == point ? TaxFormatRules::WholeDollarsMessage(QString()) : QString());
    }
    const int limit = TypingLimit();
    // Numbers: one sign, in front; one point; no more whole digits than the edit keeps; an
    // edit that does not round its number holds no more decimals than it keeps.
    const bool unrounded = FNumericType == ntNone && FDecimals > 0;
    if (IsTypedNumber(FNumericType) || unrounded) {
        if (text.count(minus) > 1 || text.lastIndexOf(minus) > 0 || text.count(point) > 1)
            return refuse(QString());
        const qsizetype pointAt = text.indexOf(point);
        const QString whole = pointAt < 0 ? text : text.left(pointAt);
        const auto digits = std::count_if(whole.begin(), whole.end(), IsDigit);
        if ((FDecimals > 0 || money) && digits > WholeDigitLimit(FDecimals, limit))
            return refuse(money ? AmountTooLongMessage(FDecimals, limit) : QString());
        if (unrounded && pointAt >= 0 && text.size() - pointAt - 1 > FDecimals)
            return refuse(QString());
    }
    if (text.size() > limit)
        return refuse(QString());
    return true;
}

bool TTaxEdit::TakesCharacter(QChar c) const
{
    using namespace TaxEditUnit;
    // A one-line entry holds no tab or line break.
    if (!MorvikKeys::CarriesCharacter(c))
        return false;
    if (FNumericType == ntNone && FValidChars.none())
        return true;
    return InSet(FValidChars, c) || (IsMoney(FNumericType) && IsAmountKey(c, FValidChars, FDecimals));
}

bool TTaxEdit::Judge(QString& text, bool pasted, bool tell) const
{
    using namespace TaxEditUnit;
    QString message;
    bool ok = MayHold(text, &message);
    // A pasted text the edit cannot hold for a character it never takes is refused with
    // the reason.
    if (!ok && pasted && message.isEmpty() &&
        !std::all_of(text.begin(), text.end(), [this](QChar c) { return TakesCharacter(c); }))
        message = InvalidCharsMessage;
    // The page's own check, then the edit's rules again for a text the page rewrote.
    if (ok && OnCheckText) {
        const QString before = text;
        ok = OnCheckText(text) && (text == before || MayHold(text, &message));
    }
    if (ok)
        return true;
    // A refused key (a cut by its key, a composed character) only beeps: a box in the
    // middle of typing would take the keys that follow. A paste, a drop or a menu's cut
    // says why.
    RefuseEnteredText(pasted || tell ? message : QString());
    return false;
}

void TTaxEdit::TakeText(const QString& whole, const QString& inserted, bool asInserted, int caret)
{
    // Through the platform's insertion: one step to undo, and the edit's text-edited signal.
    EndUndoStep(this);
    if (!asInserted)
        selectAll();
    insert(asInserted ? inserted : whole);
    if (!asInserted)
        setCursorPosition(std::clamp(caret, 0, int(text().size())));
    EndUndoStep(this);
}

bool TTaxEdit::EnterText(const QString& pasted, TEntry way)
{
    using namespace TaxEditUnit;
    if (isReadOnly() || !FCanCopyPaste)
        return false;
    const QString entered = TypedText::CleanPaste(pasted, PasteKind());
    if (entered.isEmpty())
        return false;
    int from = 0;
    const QString plain = WithSelectionReplaced(this, entered, &from);
    QString candidate = plain;
    if (!Judge(candidate, true))
        return false;
    FChanged = true;
    TakeText(candidate, entered, candidate == plain, from + int(entered.size()) + int(candidate.size() - plain.size()));
    if (way == TEntry::Other)
        KeyUpAfterEntry();
    return true;
}

TypedText::TPasteKind TTaxEdit::PasteKind() const
{
    using TypedText::TPasteKind;
    // An identifier comes grouped as the edit shows it; the user edits its bare digits.
    if (FNumericType >= ntTFN && FNumericType <= ntEGN)
        return TPasteKind::Digits;
    const bool amountKind = FKVODataType >= atDollar && FKVODataType <= atDollarNegativeCents;
    if (TaxEditUnit::IsMoney(FNumericType) || (amountKind && TaxEditUnit::IsParsedNumber(FNumericType)))
        return TPasteKind::Amount;
    const bool number = FNumericType != ntNone && FNumericType != ntSpecial;
    const bool numberKind = FKVODataType != atNone && FKVODataType != atAddressText && FKVODataType != atNameText &&
                            FKVODataType != atRestrictedNameText && FKVODataType != atText &&
                            FKVODataType != atMyGovPassword && FKVODataType != atQuestion;
    // An edit that takes no blank (a postcode, a number) cannot hold the blanks around it.
    const bool takesBlank = FValidChars.none() || TaxEditUnit::InSet(FValidChars, QLatin1Char(' '));
    return number || numberKind || !takesBlank ? TPasteKind::Number : TPasteKind::Text;
}

void TTaxEdit::PasteFrom(QClipboard::Mode mode, TEntry way)
{
    EnterText(QGuiApplication::clipboard()->text(mode), way);
}

void TTaxEdit::RemoveSelection(bool copy, TEntry way)
{
    if (!hasSelectedText())
        return;
    if (copy && !IsPasswordEdit())
        QGuiApplication::clipboard()->setText(selectedText());
    if (isReadOnly() || !FCanCopyPaste)
        return;
    QString candidate = WithSelectionReplaced(this, QString());
    if (!Judge(candidate, false, way == TEntry::Other))
        return;
    FChanged = true;
    del();
    if (way == TEntry::Other)
        KeyUpAfterEntry();
}

void TTaxEdit::KeyUpAfterEntry()
{
    if (!OnKeyUp)
        return;
    const bool inKeyUp = FIsInKeyUp;
    FIsInKeyUp = true;
    int key = 0;
    QChar keyChar;
    try {
        OnKeyUp(this, key, keyChar, Qt::NoModifier);
    } catch (...) {
        FIsInKeyUp = inKeyUp;
        throw;
    }
    FIsInKeyUp = inKeyUp;
}

void TTaxEdit::PassKeyOn(QKeyEvent* event)
{
    if (OnKeyDown) {
        int key = event->key();
        QChar keyChar = TaxEditUnit::TypedChar(event);
        OnKeyDown(this, key, keyChar, TaxEditUnit::ShiftState(event));
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TTaxEdit::Refuse(QKeyEvent* event)
{
    event->accept();
    TaxEditUnit::Beep();
}

void TTaxEdit::keyReleaseEvent(QKeyEvent* event)
{
    // A screen's key-up handler may move the focus on; that exit is not checked.
    struct TKeyUpScope {
        bool& flag;
        explicit TKeyUpScope(bool& f) : flag(f) { flag = true; }
        ~TKeyUpScope() { flag = false; }
    } scope(FIsInKeyUp);
    QLineEdit::keyReleaseEvent(event);
    if (OnKeyUp) {
        int key = event->key();
        QChar keyChar = TaxEditUnit::TypedChar(event);
        OnKeyUp(this, key, keyChar, TaxEditUnit::ShiftState(event));
    }
}

void TTaxEdit::SpeakSelf(const QString& hint) const
{
    TMorvikSpeech::Say(QStringLiteral("Edit"), QStringLiteral("Type in text"), TVariableManager::ReplaceVariables(fVIText),
                       IsPasswordEdit() ? QString() : text(), hint);
}

// Entering and leaving ---------------------------------------------------------------------

void TTaxEdit::focusInEvent(QFocusEvent* event)
{
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::PassThrough || move == TFocusMove::Return ||
        (move == TFocusMove::WindowSwitch && FEntered)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // The platform's own handling runs inside DoEnter, after the text is unformatted,
    // so that a Tab selects the bare text for typing over.
    struct TEnterScope {
        QFocusEvent*& slot;
        TEnterScope(QFocusEvent*& s, QFocusEvent* e) : slot(s) { slot = e; }
        ~TEnterScope() { slot = nullptr; }
    } scope(FEnterEvent, event);
    DoEnter();
}

void TTaxEdit::DoEnter()
{
    if (FChangeFocusColor)
        SetBackGroundColor(MorvikColours::Focused);
    FChanged = false;
    FEdited = false;
    FRelaidAfterLeaveStep = false;
    if (TaxEditUnit::IsUnformattedOnEnter(FNumericType))
        UnFormatText();
    if (!FAlignmentSaved) {
        FOldAlignment = FAlignment;
        SetAlignment(taLeftJustify);
        FAlignmentSaved = true;
    }
    FEntered = true;
    if (FEnterEvent)
        QLineEdit::focusInEvent(FEnterEvent);
    if (OnEnter)
        OnEnter(this);
    if (!inPreventExit) {
        SpeakSelf(QString());
        AnnounceFocus(this);
    }
}

void TTaxEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (TFocusKeeper::Classify(this, event->reason()) != TFocusMove::Real)
        return;
    // A hidden or disabled edit cannot take the focus back: it only returns to rest.
    if (!isVisible() || !isEnabled()) {
        LeaveWithoutChecks();
        return;
    }
    TFocusKeeper::TExitScope scope;
    try {
        DoExit();
    } catch (const EAbort&) {
        TFocusKeeper::KeepFocus(this);
    }
}

void TTaxEdit::DoExit()
{
    using namespace TaxEditUnit;
    if (FIsInKeyUp)
        return;
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
    FExitRefused = false;
    if (!FIsExitValidated) {
        if (!PassesExitChecks())
            AbortExit();
        if (IsValidatedOnExit(FNumericType))
            FormatText();
    }
    FIsExitValidated = false;
    const bool edited = FEdited;
    FEdited = false;
    if (FChangeFocusColor)
        SetBackGroundColor(FRequiredField ? MorvikColours::Required : MorvikColours::Normal);
    if (isReadOnly())
        SetBackGroundColor(ReadOnlyBackground());
    if (OnExit) {
        try {
            OnExit(this);
        } catch (const EAbort&) {
            // Refused by the screen as by the edit's own checks: every later way off asks
            // again, so that the refused entry is never stored.
            FEdited = edited;
            throw;
        }
    }
    FAlignmentSaved = false;
    ApplyTypeAlignment();
    RefreshStyles();
    FEntered = false;
}

bool TTaxEdit::PassesExitChecks()
{
    using namespace TaxEditUnit;
    if (!HandleExit())
        return false;
    if (!IsValidatedOnExit(FNumericType))
        return true;
    double number = 0;
    bool ok = false;
    if (IsMoney(FNumericType) && !IsWholeAmount())
        ok = false;
    else if (IsParsedNumber(FNumericType) && !TryReadNumber(number))
        ok = ShowError(InvalidCharsMessage);
    else
        ok = Valid(NumValue());
    if (!ok) {
        FIsExitValidated = false;
        if (FAlignment == taRightJustify)
            end(false);
    }
    return ok;
}

bool TTaxEdit::MayLeavePage(bool silently)
{
    // The focus is on its way back after a refusal the user has just been told of.
    if (FExitRefused && TFocusKeeper::IsReturning(this))
        return false;
    if (!HasUncheckedEntry() || FIsInKeyUp)
        return true;
    // The leave step moving the focus runs: the checks with their message, the formatting
    // and the screen's exit handler, whose refusal keeps the page as the edit's own does.
    const auto leaveStep = [this] {
        try {
            DoExit();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    };
    bool left = true;
    if (silently) {
        left = leaveStep();
    } else {
        // As in the exit of a focus change, so that the focus ends where the handler holds
        // it (PreventExit of this edit or of another), as after Tab.
        const TFocusKeeper::TExitScope exit;
        left = leaveStep();
    }
    // Unless the handler sent the focus elsewhere, the edit keeps it: it is entered again,
    // without speaking, so that a later exit checks again and the entry stays laid out
    // for typing.
    if (left && hasFocus() && !TFocusKeeper::IsPassingThrough(this)) {
        EnterAgain();
        FRelaidAfterLeaveStep = TaxEditUnit::IsUnformattedOnEnter(FNumericType);
    }
    return left;
}

TTaxEdit::TTypedEntry TTaxEdit::TypedEntry() const
{
    return {text(), cursorPosition(), selectionStart(), selectionLength()};
}

void TTaxEdit::RestoreTypedEntry(const TTypedEntry& entry)
{
    if (text() != entry.text)
        SetOwnText(entry.text);
    if (entry.selectionStart >= 0)
        setSelection(entry.selectionStart, entry.selectionLength);
    else
        setCursorPosition(entry.cursor);
    FEdited = true;
    FRelaidAfterLeaveStep = false;
    FExitRefused = false;
}

bool TTaxEdit::HasUncheckedEntry() const
{
    return FEdited && hasFocus() && isVisible() && isEnabled() && !isReadOnly();
}

bool TTaxEdit::EditKeptFocusFrom(const QWidget* control)
{
    if (!TFocusKeeper::FocusKeptFrom(control))
        return false;
    const QWidget* keeper = TFocusKeeper::Returning();
    const auto* edit = qobject_cast<const TTaxEdit*>(keeper ? keeper : QApplication::focusWidget());
    return edit && edit->FExitRefused;
}

void TTaxEdit::LeaveWithoutChecks()
{
    FIsExitValidated = false;
    if (FAlignmentSaved)
        SetAlignment(FOldAlignment);
    FAlignmentSaved = false;
    ApplyTypeAlignment();
    RefreshStyles();
    FEntered = false;
}

// Hint and context menu --------------------------------------------------------------------

void TTaxEdit::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    if (!fHint.isEmpty()) {
        const QPointF at = event->position();
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, fHint, float(at.x()), float(at.y()));
    }
}

void TTaxEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
}

void TTaxEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        PasteFrom(QClipboard::Selection, TEntry::Other);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TTaxEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // A screen's own pop-up menu (a custom context-menu policy) never arrives here.
    event->accept();
    if (!FCanCopyPaste)
        return;
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    RedirectMenuEdits(
        menu, this, [this] { PasteFrom(QClipboard::Clipboard, TEntry::Other); },
        [this] { RemoveSelection(true, TEntry::Other); }, [this] { RemoveSelection(false, TEntry::Other); },
        [this] { UndoFromMenu(false); }, [this] { UndoFromMenu(true); });
    menu->exec(event->globalPos());
}

void TTaxEdit::UndoFromMenu(bool redoIt)
{
    // The text the undo gives back is one the edit held; the page hears it as a key released.
    const QString before = text();
    if (redoIt)
        redo();
    else
        undo();
    if (text() == before)
        return;
    FChanged = true;
    KeyUpAfterEntry();
}

void TTaxEdit::dropEvent(QDropEvent* event)
{
    if (!FCanCopyPaste) {
        event->ignore();
        return;
    }
    const QString dropped = DroppedText(this, event);
    if (!dropped.isEmpty())
        EnterText(dropped, TEntry::Other);
}

void TTaxEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed text is typed as a whole; composing itself is the platform's.
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    QString candidate = WithSelectionReplaced(this, event->commitString());
    if (isReadOnly() || !Judge(candidate))
        return;
    FChanged = true;
    insert(event->commitString());
    // No key is released for a composed text: the page hears it as it hears a paste.
    KeyUpAfterEntry();
}

// State and colours ------------------------------------------------------------------------

void TTaxEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        SetEnabledStyle(isEnabled());
    else if (event->type() == QEvent::StyleChange)
        ApplyStyle();
}

void TTaxEdit::DoSetEnabled(bool enableCtrl, bool clearText)
{
    if (clearText)
        clear();
    setEnabled(enableCtrl);
    SetEnabledStyle(enableCtrl);
}

void TTaxEdit::DoSetReadOnly(bool isReadOnly, bool clearText)
{
    if (clearText)
        clear();
    setReadOnly(isReadOnly);
    SetBackGroundColor(isReadOnly ? ReadOnlyBackground() : MorvikColours::Normal);
}

QRgb TTaxEdit::ReadOnlyBackground() const
{
    return FReadOnlyColour != 0 ? FReadOnlyColour : MorvikColours::Disabled;
}

QRgb TTaxEdit::EnabledBackground() const
{
    if (FChangeFocusColor && hasFocus())
        return MorvikColours::Focused;
    if (FChangeFocusColor && FRequiredField)
        return MorvikColours::Required;
    return MorvikColours::Normal;
}

void TTaxEdit::SetEnabledStyle(bool enableCtrl)
{
    QFont shown = font();
    shown.setBold(enableCtrl);
    setFont(shown);
    SetForeGroundColor(MorvikColours::Text);
    SetBackGroundColor(enableCtrl ? EnabledBackground() : MorvikColours::Disabled);
}

void TTaxEdit::SetBackGroundColor(QRgb colour)
{
    SetControlColour(this, QPalette::Base, colour);
}

void TTaxEdit::SetForeGroundColor(QRgb colour)
{
    SetControlColour(this, QPalette::Text, colour);
}

QRgb TTaxEdit::BackGroundColor() const
{
    return ControlColour(this, QPalette::Base);
}

void TTaxEdit::ApplyStyle()
{
    SetEnabledStyle(isEnabled());
    if (isReadOnly())
        SetBackGroundColor(ReadOnlyBackground());
}

void TTaxEdit::RefreshStyles()
{
    ApplyStyle();
    update();
}

// Accessibility ----------------------------------------------------------------------------

QString TTaxEdit::GetControlText() const
{
    QString controlText = TVariableManager::ReplaceVariables(fVIText) + QStringLiteral("\r\n");
    if (!IsPasswordEdit())
        controlText += text();
    return controlText;
}

QString TTaxEdit::AccessibleName() const
{
    return CaptionOf(this, TVariableManager::ReplaceVariables(fVIText));
}

QString TTaxEdit::AccessibleValue() const
{
    return text();
}

TAccessibleRole TTaxEdit::GetRole() const
{
    return isReadOnly() ? TAccessibleRole::StaticText : TAccessibleRole::Text;
}
