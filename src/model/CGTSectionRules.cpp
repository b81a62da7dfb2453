/*
 * Converts field text and flat grid lists into typed section values. The single-value rules read
 * the field named by their line, whereas LoadCGTModuleCollection has AddCGTRows cut a list into
 * rows and SetCell convert each cell. A blank source clears the value quietly; text that does not
 * convert is cleared and logged, unless the caller asked for the rows to end there.
 */
#include "model/CGTSectionRules.h"

#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"

#include <QtCore/QTime>

#include <cstring>

namespace CGTSectionRulesUnit {

TQarnStringField& Str(TQarnField& value)
{
    // Unchecked cast: the value must have been declared as a string.
    return static_cast<TQarnStringField&>(value);
}

// The text of a number in the pattern; false when the text is no number.
bool Formatted(const QString& text, const char* pattern, QString& out)
{
    double number = 0;
    if (!TryStrToFloat(text, number))
        return false;
    // Written only on success, so a failed conversion leaves out as it was.
    out = FormatFloat(QString::fromLatin1(pattern), number);
    return true;
}

void FieldAs(TQarnSection& self, TQarnField& value, const char* pattern)
{
    const int field = LineOf(self, value).Field;
    // A blank field is a normal case and is cleared without a log entry; only text that fails to
    // convert is logged.
    if (IsNULL(field)) {
        value.Clear();
        return;
    }
    QString text;
    if (Formatted(GetFieldAll(field), pattern, text))
        Str(value).SetValue(text);
    else
        CGTValueNotConverted(self, value);
}

// One cell into its value; false when the cell did not convert.
bool SetCell(TQarnField& value, const TValueDesc& line, const QString& cell)
{
    // An empty cell counts as converted, so it neither logs nor ends the rows.
    if (cell.isEmpty()) {
        value.Clear();
        return true;
    }
    // For a string the pattern selects the rule: none copies the cell as it is, the two CGTCell
    // markers below have their own handling, and anything else is a number format.
    const char* pattern = line.Text;
    switch (line.Kind) {
    case TValueKind::String:
        if (!pattern) {
            Str(value).SetValue(cell);
        } else if (std::strcmp(pattern, CGTCell::YesOrNo) == 0) {
            // The match is exact, and any other text clears the value without counting as a
            // failure.
            if (cell == QLatin1String("Yes") || cell == QLatin1String("No"))
                Str(value).SetValue(cell);
            else
                value.Clear();
        } else if (std::strcmp(pattern, CGTCell::MoneyOrLetterO) == 0 && cell == QLatin1String("O")) {
            value.Clear();
        } else {
            // The marker itself is no number format, so a cell other than "O" is formatted as
            // money.
            const char* numberPattern = std::strcmp(pattern, CGTCell::MoneyOrLetterO) == 0 ? CGTCell::Money : pattern;
            QString text;
            if (!Formatted(cell, numberPattern, text))
                return false;
            Str(value).SetValue(text);
        }
        return true;
    case TValueKind::Double: {
        double number = 0;
        if (!TryStrToFloat(cell, number)) {
            // With soAsNumber, text that is no number is stored as 0 instead of being reported as
            // a failure.
            if (!(line.Options & soAsNumber))
                return false;
            number = 0;
        }
        static_cast<TQarnDoubleField&>(value).SetValue(number);
        return true;
    }
    case TValueKind::DateTime: {
        TDateTime date = 0;
        if (!CGTTextToDateTime(cell, date))
            return false;
        static_cast<TQarnDateTimeField&>(value).SetValue(date);
        return true;
    }
    default:
        // Other kinds are left untouched and count as converted.
        return true;
    }
}

} // namespace CGTSectionRulesUnit

TModelClock& ModelClock()
{
    // Created on first use and shared: a change made through the returned reference is seen by
    // later callers.
    static TModelClock clock;
    return clock;
}

int CGTGridRowCount(qsizetype lines, int columns)
{
    if (lines <= 0 || columns <= 0)
        return 0;
    // One line is taken off before dividing. With 4 columns, 13 lines give 3 rows, 12 give 2.75
    // and so also 3, and 10 give 2.25 and so 2.
    return int(Round(double(lines - 1) / columns));
}

bool CGTTextToDateTime(const QString& text, TDateTime& dateTime)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    TDateTime date = 0;
    // Only the part before the first blank is the date. dateTime is written only when everything
    // converts.
    if (!TryStrToDate(blank < 0 ? trimmed : trimmed.left(blank), date))
        return false;
    if (blank < 0) {
        dateTime = date;
        return true;
    }
    const QString timeText = trimmed.mid(blank + 1).trimmed();
    // A pattern must match the whole text, so "6:00 PM" fails both 24-hour forms and matches the
    // last one.
    for (const char* pattern : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime time = QTime::fromString(timeText, QString::fromLatin1(pattern));
        if (time.isValid()) {
            // The time is added as a fraction of a day: 6:00 PM is 64800000 / 86400000 = 0.75.
            dateTime = date + time.msecsSinceStartOfDay() / 86400000.0;
            return true;
        }
    }
    // A time that cannot be read rejects the whole text; the date alone is not kept.
    return false;
}

void CGTValueNotConverted(const TQarnSection& self, TQarnField& value)
{
    value.Clear();
    // The entry names the section's class and the value, not the text that failed.
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
             self.ClassName() + QStringLiteral(": ") + QString::fromLatin1(LineOf(self, value).Name) +
                 QStringLiteral(" is not a number or date and is left empty"));
}

bool AddCGTRows(TQarnCollection& collection, int listField, int columns, TCGTRowCount count, TCGTRowErrors errors)
{
    const QStringList* list = IsNotNULL(listField) ? GetFieldLst(listField) : nullptr;
    // An unset or absent list is no error: no rows are added and the answer is true.
    if (!list)
        return true;
    // Works on its own copy, so a change to the field's list during the loop cannot disturb the
    // cells.
    const QStringList cells = *list;
    // The unrounded count drops an incomplete last row and divides directly, so columns must not
    // be 0.
    const int rows = count == TCGTRowCount::Rounded ? CGTGridRowCount(cells.size(), columns)
                                                    : int(cells.size() / columns);
    for (int row = 0; row < rows; ++row) {
        TQarnSection& item = collection.Add();
        const TClassDesc& desc = item.Desc();
        for (size_t i = 0; i < desc.ValueCount; ++i) {
            const TValueDesc& line = desc.Values[i];
            if (line.Source != TSourceWord::Cell)
                continue;
            // Field is the 1-based column. Row 2 of a 5-column grid with Field 3 gives 2 * 5 + 3 -
            // 1 = 12, the thirteenth cell.
            const qsizetype at = qsizetype(row) * columns + line.Field - 1;
            // The item already added for this row stays in the collection, filled up to this
            // value.
            if (at >= cells.size() && errors == TCGTRowErrors::EndRows)
                return false;
            TQarnField& value = *item.ValueAt(int(i));
            // value() gives an empty string past the end of the list, so missing cells in a
            // rounded-up last row are simply cleared.
            if (CGTSectionRulesUnit::SetCell(value, line, cells.value(at)))
                continue;
            if (errors == TCGTRowErrors::EndRows)
                return false;
            CGTValueNotConverted(item, value);
        }
    }
    return true;
}

void LoadCGTModuleCollection(TQarnSection& self, int listField, int columns, TCGTRowCount count)
{
    TQarnCollection& collection = *self.AsCollection();
    // Cleared before the early return as well, so rows from a previous load never remain.
    collection.Clear();
    // Either an active module or a filled list is enough to go on.
    if (!CGTModuleActive && IsNULL(listField))
        return;
    LoadTableValues(self, nullptr);
    // The result can be ignored, since AddCGTRows answers false only with EndRows.
    AddCGTRows(collection, listField, columns, count, TCGTRowErrors::ClearAndLog);
}

void CGTDisplayText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    const int field = LineOf(self, value).Field;
    if (IsNotNULL(field))
        CGTSectionRulesUnit::Str(value).SetValue(GetFieldAll(field));
    else
        value.Clear();
}

void CGTAsMoney(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    CGTSectionRulesUnit::FieldAs(self, value, CGTCell::Money);
}

void CGTAsWhole(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    CGTSectionRulesUnit::FieldAs(self, value, CGTCell::Whole);
}

void CGTAsThree(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    CGTSectionRulesUnit::FieldAs(self, value, CGTCell::Three);
}

void CGTDate(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    const int field = LineOf(self, value).Field;
    if (IsNULL(field)) {
        value.Clear();
        return;
    }
    TDateTime date = 0;
    if (CGTTextToDateTime(GetFieldAll(field), date))
        static_cast<TQarnDateTimeField&>(value).SetValue(date);
    else
        CGTValueNotConverted(self, value);
}

void CGTTypeOfAsset(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // Reads field 714 directly instead of the field on the value's line.
    if (IsNotNULL(714))
        CGTSectionRulesUnit::Str(value).SetValue(getFullAssetDescription(GetFieldAll(714)));
    else
        value.Clear();
}
