// The rules the capital gains sections of one asset share: they read the worksheet
// record the caller has open in the scratch fields, take no ZLT tags, set their values
// directly, and keep amounts as texts in a fixed number pattern.
#pragma once

#include "model/SectionDesc.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TQarnCollection;
class TQarnField;
class TQarnSection;

// The long description of an asset type code, compared whole and with case; "Other"
// for any other text.
QString getFullAssetDescription(const QString& code);

// Today's date for the worksheet without one; tests put their own.
struct TModelClock {
    std::function<TDateTime()> Today = [] { return DateOf(Now()); };
};
TModelClock& ModelClock();

// Rows of a grid list of n lines with the given columns: (n - 1) / columns rounded
// half to even, so a trailing line or a partial row past the half counts.
int CGTGridRowCount(qsizetype lines, int columns);

// Cell patterns of a row value (the Text of its table line): none copies the cell.
namespace CGTCell {
constexpr const char* Money = "0.00";
constexpr const char* Whole = "0";
constexpr const char* Three = "0.000";
// "0.00", but a cell reading "O" is cleared.
constexpr const char* MoneyOrLetterO = "0.00|O";
// Kept when it reads "Yes" or "No", otherwise cleared.
constexpr const char* YesOrNo = "Yes|No";
} // namespace CGTCell

// A row value: column counted from 1, the pattern of CGTCell or nullptr. Double cells
// with soAsNumber read 0 for a text that is no number.
constexpr TValueDesc cCell(TValueKind kind, const char* name, int column, const char* pattern = nullptr,
                           uint8_t options = soNone)
{
    return {name, kind, TSourceWord::Cell, column, options, pattern, nullptr};
}

// What a row does with a cell that does not convert or lies past the last line.
enum class TCGTRowErrors {
    ClearAndLog, // the value is cleared, one log line, the load goes on; missing cells read empty
    EndRows,     // no further value or row is read, nothing is reported
};

// How the rows of a list are counted.
enum class TCGTRowCount {
    Rounded,   // CGTGridRowCount
    WholeRows, // lines / columns: lines after the last whole row are not read
};

// Adds one item per row of list field listField (nothing when it is null). False when
// the rows were ended by an error.
bool AddCGTRows(TQarnCollection& collection, int listField, int columns, TCGTRowCount count, TCGTRowErrors errors);

// The load of a collection whose header only the capital gains pages need: empties it;
// outside those pages, with list field listField null, the header keeps its state;
// otherwise the header values by the table and one item per row of the list.
void LoadCGTModuleCollection(TQarnSection& self, int listField, int columns, TCGTRowCount count);

// A value that did not convert: cleared and one log line naming the section and the
// value (never the text).
void CGTValueNotConverted(const TQarnSection& self, TQarnField& value);

// Text to a date with an optional time, in the fixed settings.
bool CGTTextToDateTime(const QString& text, TDateTime& dateTime);

// Hooks of table lines; the line's field is the field read.
// Display text when the field is not null, else cleared.
void CGTDisplayText(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
// The display text as a number in the pattern (0.00, 0, 0.000) when not null, else cleared.
void CGTAsMoney(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
void CGTAsWhole(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
void CGTAsThree(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
// The display text as a date (and time) when not null, else cleared.
void CGTDate(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
// The long description of open field 714's code, cleared when it is null.
void CGTTypeOfAsset(TQarnSection& self, TQarnField& value, const TZltTagMap* map);

// Table lines of the header values.
constexpr TValueDesc cDisplayText(const char* name, int field)
{
    return vComputed(TValueKind::String, name, CGTDisplayText, field);
}
constexpr TValueDesc cMoney(const char* name, int field)
{
    return vComputed(TValueKind::String, name, CGTAsMoney, field);
}
constexpr TValueDesc cWhole(const char* name, int field)
{
    return vComputed(TValueKind::String, name, CGTAsWhole, field);
}
constexpr TValueDesc cDate(const char* name, int field)
{
    return vComputed(TValueKind::DateTime, name, CGTDate, field);
}
