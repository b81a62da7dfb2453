/*
 * Fills typed field objects from the field store and turns their values into text. The filling
 * routines share one path: a field that is not null hands its value to Take, a null one clears the
 * object, and SetTag then sets the tag in either case. SetDoubleValue can be told to take the
 * value from a null field as well. The yes/no pair holds no value of its own, only two field
 * numbers, so its answers are read from and written to the store at each call.
 */
#include "core/QarnField.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

namespace QarnFieldUnit {


// The local tag starts empty and the lookup leaves it so without a list, so a filling routine
// called with nullptr also wipes a default tag given to the object's constructor.
void SetTag(const QStringList* tagList, TQarnField& field, int fieldNumber)
{
    QString tag;
    GetZltTagFromFieldNumber(tagList, fieldNumber, tag);
    field.SetZLTTag(tag);
}

// Both calls are needed: SetValue leaves the null mark alone, so an object cleared by an earlier
// fill would otherwise hold a new value and still report null.
template <typename Field, typename Value>
void Take(Field& field, const Value& value)
{
    field.SetValue(value);
    field.MarkNotNull();
}

// The field's text read as a date in the fixed settings, else the default.
TDateTime FieldDateDefault(int fieldNumber, TDateTime defaultDate)
{
    return StrToDateDef(GetFieldStr(fieldNumber).trimmed(), defaultDate);
}

} // namespace QarnFieldUnit

// Objects --------------------------------------------------------------------------------

void TQarnField::Clear()
{
    FIsNull = true;
}

// This override, like those of the other kinds, sets the null mark through the base and resets the
// value, so a reader who skips IsNull gets an empty or zero value and not the one from the
// previous fill.
void TQarnStringField::Clear()
{
    TQarnField::Clear();
    FValue.clear();
}

QString TQarnStringField::ToString() const
{
    return FValue;
}

void TQarnIntegerField::Clear()
{
    TQarnField::Clear();
    FValue = 0;
}

// The null mark is not consulted here or in the other ToString methods: a cleared integer gives
// "0" and a cleared Boolean "False". A caller that must tell null from zero has to ask IsNull
// first.
QString TQarnIntegerField::ToString() const
{
    return IntToStr(FValue);
}

void TQarnBooleanField::Clear()
{
    TQarnField::Clear();
    FValue = false;
}

QString TQarnBooleanField::ToString() const
{
    return FValue ? QStringLiteral("True") : QStringLiteral("False");
}

void TQarnDoubleField::Clear()
{
    TQarnField::Clear();
    FValue = 0;
}

QString TQarnDoubleField::ToString() const
{
    return FloatToStr(FValue);
}

void TQarnDateTimeField::Clear()
{
    TQarnField::Clear();
    FValue = 0;
}

QString TQarnDateTimeField::ToString() const
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), FValue);
}

// Filling from the store ---------------------------------------------------------------------

void SetStringValue(const QStringList* tagList, TQarnStringField& field, int fieldNumber, bool displayText)
{
    if (IsNotNULL(fieldNumber)) {
        // The title is handled before displayText is looked at, so for that field the flag has no
        // effect.
        if (fieldNumber == TitleField)
            QarnFieldUnit::Take(field, ConvertFirstLetterToUpperCase(GetFieldStr(fieldNumber)));
        else
            QarnFieldUnit::Take(field, displayText ? GetFieldAll(fieldNumber) : GetFieldStr(fieldNumber));
    } else {
        field.Clear();
    }
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

void SetIntegerValue(const QStringList* tagList, TQarnIntegerField& field, int fieldNumber)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, int32_t(GetFieldNum(fieldNumber)));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

// False can mean two things after this call: a null field, with IsNull true, or a field that has a
// value but is not checked, with IsNull false.
void SetBoolValue(const QStringList* tagList, TQarnBooleanField& field, int fieldNumber)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, FieldChecked(fieldNumber));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

// Gives the same result as SetDoubleValue with zeroSmallValues and alsoWhenNull both false.
void SetCurrencyValue(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, GetFieldVal(fieldNumber, false));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

void SetDoubleValue(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber, bool zeroSmallValues,
                    bool alsoWhenNull)
{
    // With alsoWhenNull the store's null state is not even asked, so the object ends up not null
    // whatever the field holds.
    if (alsoWhenNull || IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, GetFieldVal(fieldNumber, zeroSmallValues));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

// zeroSmallValues acts while the value is read, before the rounding. The whole number is turned
// back into a double: 2.5 gives 2 and 3.5 gives 4.
void SetDoubleValueRounded(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber, bool zeroSmallValues)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, double(MoneyMath::Round(GetFieldVal(fieldNumber, zeroSmallValues))));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

void SetDoubleValueTruncated(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber,
                             bool zeroSmallValues)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, double(MoneyMath::Trunc(GetFieldVal(fieldNumber, zeroSmallValues))));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

// The default covers only a field that has text which is no date. A null field clears the object
// instead, and defaultDate is not used.
void SetDateTimeValueDefault(const QStringList* tagList, TQarnDateTimeField& field, int fieldNumber,
                             TDateTime defaultDate)
{
    if (IsNotNULL(fieldNumber))
        QarnFieldUnit::Take(field, QarnFieldUnit::FieldDateDefault(fieldNumber, defaultDate));
    else
        field.Clear();
    QarnFieldUnit::SetTag(tagList, field, fieldNumber);
}

void GetZltTagFromFieldNumber(const QStringList* tagList, int fieldNumber, QString& tag)
{
    if (!tagList)
        return;
    const QString name = IntToStr(fieldNumber);
    // The whole text before the first "=" has to match, so 12 does not find "120=ABC", and a tag
    // may itself contain "=". Lines without "=" are passed over, and the first match ends the
    // search.
    for (const QString& line : *tagList) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (separator >= 0 && line.left(separator).compare(name, Qt::CaseInsensitive) == 0) {
            // A name with an empty value has no tag, as a name that is not there.
            tag = separator + 1 < line.size() ? line.mid(separator + 1) : QStringLiteral("XXX");
            return;
        }
    }
    tag = QStringLiteral("XXX");
}

QString ConvertFirstLetterToUpperCase(const QString& text)
{
    // Everything is lowered first, so only the first letter of the whole text can be a capital:
    // "MARY ANN" gives "Mary ann". The empty check must come before at(0), as blank text is empty
    // once trimmed.
    QString result = text.toLower().trimmed();
    if (!result.isEmpty() && result.at(0) >= QLatin1Char('a') && result.at(0) <= QLatin1Char('z'))
        result[0] = result.at(0).toUpper();
    return result;
}

// Yes/no pair --------------------------------------------------------------------------------

bool TNullableBoolean::GetIsTrue() const
{
    return FieldChecked(fFieldId_Yes) && !FieldChecked(fFieldId_No);
}

bool TNullableBoolean::GetIsFalse() const
{
    return FieldChecked(fFieldId_No) && !FieldChecked(fFieldId_Yes);
}

// Judged by the check marks alone, not by IsNotNULL: a field that has a value but is not checked
// counts as unanswered here.
bool TNullableBoolean::GetIsNull() const
{
    return !FieldChecked(fFieldId_No) && !FieldChecked(fFieldId_Yes);
}

// Each Assign method writes both fields, whatever they held, so it also resolves a pair in which
// both boxes were checked.
void TNullableBoolean::AssignTrue()
{
    SetFieldUnchecked(fFieldId_No);
    SetFieldChecked(fFieldId_Yes);
}

void TNullableBoolean::AssignFalse()
{
    SetFieldChecked(fFieldId_No);
    SetFieldUnchecked(fFieldId_Yes);
}

void TNullableBoolean::AssignNull()
{
    SetFieldUnchecked(fFieldId_No);
    SetFieldUnchecked(fFieldId_Yes);
}
