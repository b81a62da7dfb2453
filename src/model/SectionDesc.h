// How a section class of the return snapshot is described: its values once, in the
// order they are written, each with its kind and where its load takes it from. Loading
// and writing both walk the same table, so a class is a table and, where a value is
// worked out, a hook.
#pragma once

#include <cstddef>
#include <cstdint>

class TQarnSection;
class TZltTagMap;

enum class TValueKind : uint8_t { String, Double, Boolean, Integer, DateTime, Object };

// The words a value's source is given in.
enum class TSourceWord : uint8_t {
    NotLoaded,         // never set: keeps its creation state
    Field,             // field N through the setter of its kind
    DisplayText,       // String: the field's display text
    Rounded,           // Double: halves to even
    Truncated,         // Double: toward zero
    Date,              // DateTime: the field's text as "d/MM/yyyy", 0 when no date
    CheckBoxMinus1,    // String "-1"/"0", set directly
    CheckBoxTrueFalse, // String "True"/"False", set directly
    Fixed,             // String: the constant Text, set directly
    LossSign,          // String "L" when the value named Text was negative (made absolute)
    Computed,          // set by the class's hook
    Cleared,           // Clear is called
    SameAs,            // the very object of the value named Text
    Cell,              // item from a grid: column N's text (AsNumber: converted), set directly
    Nested,            // a nested plain object of class Nested
    Downloaded,        // from an element of a stored pre-fill message: Text names it, Conversion says how
};

// How a downloaded value becomes a print-ready one (ModelPrefill.h).
enum class TDownload : uint8_t {
    None,
    Copy,        // the text as it stands; null when absent
    CopyOrEmpty, // the same, but absent gives empty text
    Cut,         // the first Field characters of the text
    Money,       // "###,###,##0.00"
    PositiveMoney, // the same when the amount is above zero; null otherwise
    Date,        // the calendar date, no time of day
    Number,      // a whole number into a Double or Integer value
    ZeroPadded,  // "00" and the number's digits
    EmptyText,   // always empty text, never null
};

enum TSourceOption : uint8_t {
    soNone = 0,
    soMarkerAsZero = 1, // a number above 0 and below 0.005 is copied as 0
    soEvenIfNull = 2,   // copied even from a null field, never cleared
    soAsNumber = 4,     // a grid cell converted in the fixed number format, 0 when none
};

struct TClassDesc;
class TQarnField;

// Works out one computed value; runs at the value's place in the walk.
using TValueHook = void (*)(TQarnSection& self, TQarnField& value, const TZltTagMap* map);

struct TValueDesc {
    const char* Name;
    TValueKind Kind;
    TSourceWord Source;
    int Field; // field number, or the grid column counted from 1
    uint8_t Options;
    const char* Text;
    const TClassDesc* Nested;
    TValueHook Hook = nullptr;
    TDownload Conversion = TDownload::None;
};

// Table builders: one line of a class's table each.
constexpr TValueDesc vField(TValueKind kind, const char* name, int field, uint8_t options = soNone)
{
    return {name, kind, TSourceWord::Field, field, options, nullptr, nullptr};
}
constexpr TValueDesc vString(const char* name, int field) { return vField(TValueKind::String, name, field); }
constexpr TValueDesc vDouble(const char* name, int field, uint8_t options = soNone)
{
    return vField(TValueKind::Double, name, field, options);
}
constexpr TValueDesc vBoolean(const char* name, int field) { return vField(TValueKind::Boolean, name, field); }
constexpr TValueDesc vInteger(const char* name, int field) { return vField(TValueKind::Integer, name, field); }
constexpr TValueDesc vDisplayText(const char* name, int field)
{
    return {name, TValueKind::String, TSourceWord::DisplayText, field, soNone, nullptr, nullptr};
}
constexpr TValueDesc vRounded(const char* name, int field, uint8_t options = soNone)
{
    return {name, TValueKind::Double, TSourceWord::Rounded, field, options, nullptr, nullptr};
}
constexpr TValueDesc vTruncated(const char* name, int field, uint8_t options = soNone)
{
    return {name, TValueKind::Double, TSourceWord::Truncated, field, options, nullptr, nullptr};
}
constexpr TValueDesc vDate(const char* name, int field)
{
    return {name, TValueKind::DateTime, TSourceWord::Date, field, soNone, nullptr, nullptr};
}
constexpr TValueDesc vCheckMinus1(const char* name, int field)
{
    return {name, TValueKind::String, TSourceWord::CheckBoxMinus1, field, soNone, nullptr, nullptr};
}
constexpr TValueDesc vCheckTrueFalse(const char* name, int field)
{
    return {name, TValueKind::String, TSourceWord::CheckBoxTrueFalse, field, soNone, nullptr, nullptr};
}
constexpr TValueDesc vFixed(const char* name, const char* text)
{
    return {name, TValueKind::String, TSourceWord::Fixed, 0, soNone, text, nullptr};
}
constexpr TValueDesc vLossSign(const char* name, const char* ofValue)
{
    return {name, TValueKind::String, TSourceWord::LossSign, 0, soNone, ofValue, nullptr};
}
// A value worked out by its hook (or by the class's AfterLoad when it has none). field
// names the return field when the value comes from one field, for the outline.
constexpr TValueDesc vComputed(TValueKind kind, const char* name, TValueHook hook = nullptr, int field = 0)
{
    return {name, kind, TSourceWord::Computed, field, soNone, nullptr, nullptr, hook};
}
constexpr TValueDesc vCleared(TValueKind kind, const char* name)
{
    return {name, kind, TSourceWord::Cleared, 0, soNone, nullptr, nullptr};
}
constexpr TValueDesc vNotLoaded(TValueKind kind, const char* name)
{
    return {name, kind, TSourceWord::NotLoaded, 0, soNone, nullptr, nullptr};
}
// The kind is the shared value's; it must come earlier in the table.
constexpr TValueDesc vSameAs(const char* name, const char* sharedWith)
{
    return {name, TValueKind::String, TSourceWord::SameAs, 0, soNone, sharedWith, nullptr};
}
constexpr TValueDesc vCell(TValueKind kind, const char* name, int column, uint8_t options = soNone)
{
    return {name, kind, TSourceWord::Cell, column, options, nullptr, nullptr};
}
constexpr TValueDesc vNested(const char* name, const TClassDesc& nested)
{
    return {name, TValueKind::Object, TSourceWord::Nested, 0, soNone, nullptr, &nested};
}

// A value taken from the element named source of a downloaded entry (a path inside
// it: "BankDetail/AccountName"); n is the length of a cut.
constexpr TValueDesc vDownloaded(TValueKind kind, const char* name, TDownload conversion, const char* source,
                                 int n = 0)
{
    return {name, kind, TSourceWord::Downloaded, n, soNone, source, nullptr, nullptr, conversion};
}
constexpr TValueDesc vCopy(const char* name, const char* source)
{
    return vDownloaded(TValueKind::String, name, TDownload::Copy, source);
}
constexpr TValueDesc vMoney(const char* name, const char* source)
{
    return vDownloaded(TValueKind::String, name, TDownload::Money, source);
}
constexpr TValueDesc vDownloadedDate(const char* name, const char* source)
{
    return vDownloaded(TValueKind::DateTime, name, TDownload::Date, source);
}

enum class TShape : uint8_t { Section, Collection, Item };

// Where a collection's items come from.
enum class TItemSourceKind : uint8_t {
    None,      // the class's own load hook makes them
    Grid,      // list field Field, Columns lines a row; rows whose tested cells are empty skipped
    Worksheet, // one item per record number of worksheet kind Field
    Memo,      // one item per non-empty line of list field Field
};

struct TItemSource {
    TItemSourceKind Kind = TItemSourceKind::None;
    int Field = 0;
    int Columns = 0;
    // Bit k - 1 for tested column k; 0 tests column 1.
    uint32_t TestedColumns = 0;
    // 0 for no limit.
    int MaxItems = 0;
};

// A load: the map (nullptr for loads that take none) and the flag of loads that take one.
using TLoadHook = void (*)(TQarnSection& self, const TZltTagMap* map, bool flag);

// The load operations the converter calls by name.
enum class TLoadOp : uint8_t {
    Load,
    LoadPrefillData,
    LoadData,
    LoadDepreciationBusiness,
    LoadDepreciationDeduction,
};
constexpr int LoadOpCount = 5;
const char* LoadOpName(TLoadOp op);

struct TClassDesc {
    const char* ClassName;
    TShape Shape;
    const TValueDesc* Values;
    size_t ValueCount;
    // Collections: the item class, found in the registry by this name.
    const char* ItemClassName;
    TItemSource Items;
    // One per TLoadOp; nullptr where the class has no such load. StandardLoad walks
    // the table (and the item rule of a collection).
    TLoadHook Loads[LoadOpCount];
    // Run by StandardLoad after the table: computed values, extra item rules.
    TLoadHook AfterLoad;
};

// The table walk: every value by its source word, loss signs last, then AfterLoad.
// A collection empties itself first and adds its items by its item rule.
void StandardLoad(TQarnSection& self, const TZltTagMap* map, bool flag);

template <size_t N>
constexpr size_t CountOf(const TValueDesc (&)[N])
{
    return N;
}
