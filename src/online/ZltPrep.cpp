/*
 * Turns the current return into tagged text by a single pass over a tag map whose records say, by
 * type letter, how each field is written. PrepZlt fetches the map, PrepZltEI hands it to a new
 * TWalk, and Run sends each record to the handler for its type, which appends to one growing text
 * and, for a grid or worksheet, tells Run where to go on. Field values come from the shared field
 * store, so a worksheet record has to be filled in there before its values are read. The order of
 * the map matters: the earnout grid is written only if worksheet 2975 was written earlier in the
 * same walk.
 */
#include "online/ZltPrep.h"

#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/FormTypes.h"
#include "core/IncomeTestHelpers.h"
#include "core/ItemPredicates.h"
#include "core/WorksheetStore.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/StrProc.h"

namespace ZltPrepUnit {

const QString CrLf = QStringLiteral("\r\n");
// Six literal characters in a display text, not a real line break; Lines and FormatGridData turn
// them into CR LF.
const QString LineBreakMark = QStringLiteral("#13#10");
const QString ContinuationMark = QStringLiteral(" //");
// Equals no tag and no field's text.
const QString NoPreviousTag = QStringLiteral("PPPPPP");

int FormType() { return ReturnFormType == FormTypes::SI ? 1 : 0; }

// Only ASCII digits pass, so "12 345-678" gives "12345678"; digits of other scripts are dropped
// too.
QString DigitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// Pads with zeros but never cuts: "72" to length 4 gives "0072", while "12345" stays whole. Empty
// text becomes all zeros, so a caller that wants it to stay empty must test first.
QString PadLeft(const QString& text, int length)
{
    return text.size() >= length ? text : QString(length - text.size(), QLatin1Char('0')) + text;
}

// An amount as the agency reads it: no thousands separators or blanks, no leading zeros
// (a cell kept as "001" lodges 1).
QString PlainAmount(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    plain.remove(QLatin1Char(' '));
    const int sign = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    // The last digit before a point or the end is kept, and a minus sign is stepped over: "-007"
    // becomes "-7", "000" becomes "0" and "0.50" stays as it is.
    while (plain.size() > sign + 1 && plain.at(sign) == QLatin1Char('0') && plain.at(sign + 1).isDigit())
        plain.remove(sign, 1);
    return plain;
}

// The cents cut off (whole dollars, no rounding); nothing after the point is ever joined
// to the dollars.
QString WholeDollars(const QString& text)
{
    // The cut comes before the cleaning: "-1,234.99" becomes "-1,234" and then "-1234".
    const int dot = text.indexOf(QLatin1Char('.'));
    return PlainAmount(dot < 0 ? text : text.left(dot));
}

QString DdMmYyyy(const QString& text)
{
    TDateTime date = 0;
    // A null date and one that cannot be parsed both give empty text, which Scalar leaves out
    // unless the record is mandatory. 5 March 2015 gives "05032015".
    if (IsDateNull(text) || !TryStrToDate(text.trimmed(), date))
        return {};
    return DateTimeToQDate(date).toString(QStringLiteral("ddMMyyyy"));
}

// Reads the number from the field store, not from a text the caller holds, so it suits fields and
// worksheet values but not grid cells.
QString TwoDecimals(int field, int width)
{
    return MyReal2Str(width, 2, GetFieldVal(field, true)).trimmed();
}

// Display texts come from the tag map, never from the user.
QString Lines(const QString& displayText) { return QString(displayText).replace(LineBreakMark, CrLf); }

QString YesNo(const TExpRecord& record)
{
    if (FieldChecked(record.FieldNumber))
        return record.CheckedValue.isEmpty() ? QStringLiteral("Y") : record.CheckedValue;
    // An unchecked box says nothing unless its record is mandatory; the empty result then keeps
    // Scalar from writing the tag.
    if (record.Mandatory != QLatin1Char('Y'))
        return {};
    return record.UnCheckedValue.isEmpty() ? QStringLiteral("N") : record.UnCheckedValue;
}

// The answer sits in two neighbouring check boxes, field and field + 1 (4 and 5, or 250 and 251).
// The first wins if both are checked, and neither gives empty text.
QString SexCode(int field)
{
    if (FieldChecked(field))
        return QStringLiteral("M");
    if (FieldChecked(field + 1))
        return QStringLiteral("F");
    return {};
}

bool IsAmountType(QChar type)
{
    return type == QLatin1Char('$') || type == QLatin1Char('C') || type == QLatin1Char('L') || type == QLatin1Char('I');
}

// The value cut to the record's length; an amount or digits value is never cut.
QString Cut(const QString& value, const TExpRecord& record, int length)
{
    // A length of zero or less means no limit. With a length of 6, the text "ABCDEFGH" becomes
    // "ABCDEF", but the amount "12345678" throws.
    if (length <= 0 || value.size() <= length)
        return value;
    if (IsAmountType(record.DataType))
        throw EZltValueTooLong(QStringLiteral("The value of tag %1 is longer than its %2 characters.")
                                   .arg(record.TagStr)
                                   .arg(length));
    return value.left(length);
}

// One walk over one map. It keeps a reference, so the map must outlive it, and it only ever
// appends to its text, so a second Run would add to the first result.
class TWalk {
public:
    explicit TWalk(TExpList& spec) : FSpec(spec) {}
    QString Run();

private:
    void Line(const QString& text) { FText += text + CrLf; }
    // Tests neither the range nor for a null entry; the index must point at a real record.
    TExpRecord& At(size_t i) { return *FSpec[i]; }
    size_t ColumnsEnd(size_t grid) const;
    size_t WorksheetEnd(size_t worksheet) const;
    size_t ClosingMarker(size_t opening) const;
    void Scalar(TExpRecord& record);
    bool SpecialBlock(const TExpRecord& record, const QString& value);
    size_t Grid(size_t index);
    void MultiLine(const TExpRecord& record);
    size_t Worksheet(size_t index);

    TExpList& FSpec;
    QString FText;
    // Set when worksheet 2975 is reached and read by the earnout grid; false until then.
    bool FCgtScheduleWritten = false;
    // Tag and unformatted value of the record just before, used by Worksheet to leave out repeated
    // tags.
    QString FPreviousTag;
    QString FPreviousRaw;
};

// A grid's columns are the records right after it with Mandatory 'M'. The result is the first
// record behind them: a grid at 10 with columns 11 to 13 gives 14.
size_t TWalk::ColumnsEnd(size_t grid) const
{
    size_t i = grid + 1;
    while (i < FSpec.size() && FSpec[i] && FSpec[i]->Mandatory == QLatin1Char('M'))
        ++i;
    return i;
}

// Gives the index of the closing 'E' record itself. An 'E' of type 'a' closes another kind of
// block and is passed over. Without a closing record the result is the map's size, which ends the
// walk.
size_t TWalk::WorksheetEnd(size_t worksheet) const
{
    size_t i = worksheet + 1;
    while (i < FSpec.size() && !(FSpec[i]->Mandatory == QLatin1Char('E') && FSpec[i]->DataType != QLatin1Char('a')))
        ++i;
    return i;
}

// If the marker is absent the result is the map's size, so everything after the opening record is
// skipped.
size_t TWalk::ClosingMarker(size_t opening) const
{
    size_t i = opening + 1;
    while (i < FSpec.size()
           && !(FSpec[i]->DataType == QLatin1Char('a') && FSpec[i]->FieldNumber == 9998
                && FSpec[i]->Mandatory == QLatin1Char('E')))
        ++i;
    return i;
}

// Writes a whole group of lines in place of the record's own tag. True tells Scalar that nothing
// is left to write; the value arrives in whole dollars and not empty.
bool TWalk::SpecialBlock(const TExpRecord& record, const QString& value)
{
    const bool formTypeOne = FormType() == 1;
    switch (record.FieldNumber) {
    case 563:
        Line(QStringLiteral("^CZCBalancing Adj on sale of Car"));
        Line(QStringLiteral("^KFS0"));
        Line(QStringLiteral("^KFL0"));
        FText += ZltValueLine(QStringLiteral("KFM"), value);
        FText += ZltValueLine(QStringLiteral("CZD"), value);
        return true;
    case 543:
        Line(QStringLiteral("^CZEEligible Income not shown elsewhere"));
        if (!formTypeOne)
            Line(QStringLiteral("^DHUN"));
        Line(QStringLiteral("^KFN"));
        FText += ZltValueLine(QStringLiteral("KFO"), value);
        FText += ZltValueLine(QStringLiteral("CZF"), value);
        return true;
    case 2066: {
        Line(QStringLiteral("^CZCProfit on disposal of asset or pool"));
        FText += ZltValueLine(QStringLiteral("KFS"), GetFieldAll(2942));
        FText += ZltValueLine(QStringLiteral("KFL"), GetFieldAll(2943));
        // When field 2944 is null the amount itself stands in, so KFM and CZD then carry the same
        // figure.
        FText += ZltValueLine(QStringLiteral("KFM"), IsNULL(2944) ? value : GetFieldAll(2944));
        FText += ZltValueLine(QStringLiteral("CZD"), value);
        return true;
    }
    case 496:
        Line(QStringLiteral("^CZFProfit on disposal of asset or pool"));
        if (!formTypeOne)
            Line(QStringLiteral("^DHUN"));
        FText += ZltValueLine(QStringLiteral("CZF"), value);
        return true;
    default:
        return false;
    }
}

// Formats one field by its type. An empty result writes no line, except for a mandatory record,
// which writes its tag alone.
void TWalk::Scalar(TExpRecord& record)
{
    const int field = record.FieldNumber;
    const QString raw = GetFieldAll(field);
    QString value;
    int length = record.MaxLength;
    switch (record.DataType.toLatin1()) {
    case '$':
        value = raw.trimmed();
        if (field == 2390 && value.isEmpty())
            value = QStringLiteral("0");
        value = WholeDollars(value);
        // An empty amount must not open a special block, so it falls through to the ordinary rule
        // for empty values.
        if (!value.isEmpty() && IsOneOf(field, {563, 543, 2066, 496}) && SpecialBlock(record, value))
            return;
        break;
    case 'C':
        if (!raw.isEmpty())
            value = TwoDecimals(field, record.MaxLength);
        break;
    case 'D':
        value = DdMmYyyy(raw);
        break;
    case 'I':
        value = DigitsOnly(raw);
        // The empty test comes first because padding would turn a missing answer into "0000"; "93"
        // becomes "0093".
        if (field == 38 && !value.isEmpty())
            value = PadLeft(value, 4);
        break;
    case 'L':
        value = raw;
        if (field == 2389 && value.isEmpty())
            value = QStringLiteral("0");
        // The sign moves from the front to a suffix: "-350" becomes "350/L". With a length of 8
        // the limit grows to 10, because Cut would otherwise throw for an eight-digit loss.
        if (value.startsWith(QLatin1Char('-')))
            value.remove(0, 1);
        if (GetFieldVal(field) < 0 && value != QLatin1String("0")) {
            value += QStringLiteral("/L");
            // The mark is never cut off; a tag without a length stays without one.
            if (length > 0)
                length += 2;
        }
        break;
    case 'Q':
        value = YesNo(record);
        break;
    case 'T':
        if (field == 4 || field == 250) {
            value = SexCode(field);
        } else if (field == CGTExemptionCodeField || (field >= 2959 && field <= 2974)) {
            const QString method = GetFieldStr(CGTMethodField).trimmed();
            value = raw.trimmed();
            // Method D empties fields 2959 to 2974 and method E empties the exemption code's own
            // tag. Under E the code goes out through field 2974 instead, provided that field is
            // empty and a code was given.
            if ((method == QLatin1String("D") && field != CGTExemptionCodeField) ||
                (method == QLatin1String("E") && field == CGTExemptionCodeField))
                value.clear();
            if (value.isEmpty() && method == QLatin1String("E") && !IsNULL(CGTExemptionCodeField) && field == 2974)
                value = GetFieldStr(CGTExemptionCodeField).trimmed();
        } else {
            value = raw.trimmed();
        }
        break;
    default:
        return;
    }
    if (!value.isEmpty() || record.Mandatory == QLatin1Char('Y'))
        FText += ZltValueLine(record.TagStr, Cut(value, record, length));
}

// Whether or not the grid is written, the result lies behind its columns, so Run never meets a
// column as a record of its own.
size_t TWalk::Grid(size_t index)
{
    const TExpRecord& grid = At(index);
    const size_t end = ColumnsEnd(index);
    // Tested before any heading is written, so an empty grid leaves no heading behind.
    const QStringList* lines = GetFieldLst(grid.FieldNumber);
    if (!lines || lines->isEmpty())
        return end;
    if (grid.FieldNumber == 540 && GetFieldChr(BonusesCodeField) != QLatin1Char('C'))
        return end;
    // Relies on worksheet 2975 standing earlier in the map; if it comes later or was skipped, this
    // grid is left out.
    if (grid.FieldNumber == EarnoutGrid::Field && !FCgtScheduleWritten)
        return end;
    const bool xxa = grid.TagStr == QLatin1String("XXA");
    if (grid.TagStr == QLatin1String("XPS"))
        Line(QStringLiteral("^XXXPS"));
    if (xxa) {
        if (grid.DisplayText.isEmpty()) {
            Line(QStringLiteral("^XXXA"));
            Line(QStringLiteral("^AEB"));
        } else {
            Line(Lines(grid.DisplayText));
        }
    }
    QString text;
    size_t i = index;
    // Moves i past the columns, to the same index as end.
    FormatGridData(FSpec, i, xxa, text, xxa);
    FText += text;
    return i;
}

void TWalk::MultiLine(const TExpRecord& record)
{
    const QStringList* lines = GetFieldLst(record.FieldNumber);
    if (!lines || lines->isEmpty())
        return;
    const QString mark = record.TagStr == QLatin1String("XXA") ? ContinuationMark : QString();
    if (record.DisplayText.isEmpty()) {
        Line(QStringLiteral("^XXXA"));
        Line(QStringLiteral("^AEB"));
    } else {
        Line(Lines(record.DisplayText));
    }
    // Each list entry becomes an untagged line, and under XXA all but the last end in the mark:
    // "a", "b", "c" give "a //", "b //", "c".
    for (int i = 0; i < lines->size(); ++i)
        FText += ZltValueLine(QString(), lines->at(i), i + 1 < lines->size() ? mark : QString());
}

size_t TWalk::Worksheet(size_t index)
{
    const TExpRecord& sheet = At(index);
    const int g = sheet.FieldNumber;
    // Worksheet kinds are numbered from 751, so field 759 is kind 8.
    const int kind = g - 751;
    const size_t end = WorksheetEnd(index);
    const int count = WorkSheetRecCount(kind);
    // A skipped worksheet writes nothing, not even a heading. Sheets 2433 and 2435 need at least
    // two records, and 759 needs interest deductions of 5000 or more.
    bool skip = count == 0 || (IsOneOf(g, {2433, 2435}) && count == 1) || (g == 759 && GetFieldVal(InterestDeductionsField, true) < 5000)
                || (g == 764 && !ScheduleBLReqd()) || g == 2736;
    // Asked only when the sheet has records, so an empty 2975 leaves the flag false and the
    // earnout grid unwritten.
    if (!skip && g == 2975) {
        FCgtScheduleWritten = ZltServices().BWScheduleRequired();
        skip = !FCgtScheduleWritten;
    }
    if (skip)
        return end;
    if (g == 2433)
        Line(QStringLiteral("^XXXPL"));
    else if (g == 2435)
        Line(QStringLiteral("^XXXPY"));
    else if (sheet.TagStr == QLatin1String("XXA") && !sheet.DisplayText.isEmpty())
        Line(Lines(sheet.DisplayText));
    // Repeated before every record of the sheet, unlike the lines above, which are written once.
    QString header;
    if (IsOneOf(g, {755, 759, 760, 764, 770, 771, 773, 777, 2084, 2975})) {
        if (!sheet.DisplayText.isEmpty())
            header = Lines(sheet.DisplayText) + CrLf;
        switch (g) {
        case 770: header += QStringLiteral("^XXXFB") + CrLf; break;
        case 771: header += QStringLiteral("^XXXFE") + CrLf; break;
        case 773: header += QStringLiteral("^XXXFC") + CrLf; break;
        case 777: header += QStringLiteral("^XXXFD") + CrLf; break;
        case 2084: header += QStringLiteral("^XXXFQ") + CrLf; break;
        default: break;
        }
    }
    for (int j = 1; j <= count; ++j) {
        // Has to come before the reads below, which take the record's values from the field store.
        // Records count from 1.
        FillWorksheet(WorksheetList(kind), j);
        FText += header;
        // A repeated tag is left out only within one record: the next record, or the next
        // worksheet, is another payment or property and lodges every value it holds.
        FPreviousTag = NoPreviousTag;
        FPreviousRaw = NoPreviousTag;
        for (size_t k = index + 1; k < end; ++k) {
            const TExpRecord& record = At(k);
            // A record without a positive field number has no value of its own; it counts as
            // empty.
            const QString raw = record.FieldNumber > 0 ? GetFieldAll(record.FieldNumber) : QString();
            QString value = raw;
            int length = record.MaxLength;
            if (record.FieldNumber > 0 && IsScalarData(record.DataType)) {
                FormatScalarData(value, record, true);
                if (!record.DisplayText.isEmpty())
                    value = Lines(QString(record.DisplayText).replace(QStringLiteral("%s"), CleanZltValue(value)));
                // The limit becomes the value's own size, so Cut below returns it whole, display
                // text included.
                length = int(value.size());
            } else if (length > 0) {
                value = value.left(length);
            }
            const QChar mandatory = record.Mandatory;
            // Unlike in Scalar, 'M' and 'B' also let an empty value through to the repeat test.
            if (!value.isEmpty() || mandatory == QLatin1Char('Y') || mandatory == QLatin1Char('M')
                || mandatory == QLatin1Char('B')) {
                // For neighbours with one tag, a value is dropped when the one before was filled:
                // 10 then 20 writes only 10, unless the second is marked 'S'. A 'Q' record works
                // the other way: with no value it is written only if the one before had the same
                // tag and was empty.
                bool write;
                if (record.DataType == QLatin1Char('Q'))
                    write = !value.isEmpty() || (record.TagStr == FPreviousTag && FPreviousRaw.isEmpty());
                else
                    write = !(!record.TagStr.isEmpty() && record.TagStr == FPreviousTag && !FPreviousRaw.isEmpty())
                            || (mandatory == QLatin1Char('S') && !value.isEmpty());
                // ZltValueLine would strip the line breaks that Lines put into the display text,
                // so this line is built directly.
                if (write && !record.DisplayText.isEmpty() && IsScalarData(record.DataType))
                    // Already cleaned before it went into the display text.
                    FText += QStringLiteral("^") + record.TagStr + value + CrLf;
                else if (write)
                    FText += ZltValueLine(record.TagStr, Cut(value, record, length));
            }
            // Updated even when the record was not written, so only direct neighbours count: 10,
            // empty, 30 under one tag still writes 30.
            FPreviousTag = record.TagStr;
            FPreviousRaw = raw;
        }
    }
    return end;
}

QString TWalk::Run()
{
    const int formType = FormType();
    if (formType == 1)
        Line(QStringLiteral("^AWRSI"));
    else if (formType == 0)
        Line(QStringLiteral("^AWREI"));
    Line(QStringLiteral("^ABB2015"));
    // The home address is lodged as the postal one when the return has none.
    const bool postalForHome = formType == 1 && IsNULL(21);
    size_t i = 0;
    while (i < FSpec.size()) {
        if (!FSpec[i]) {
            ++i;
            continue;
        }
        TExpRecord& record = At(i);
        // Fields 21 to 26 are read from 11 to 16 instead. The record itself is changed, so this
        // must come before the dispatch, and the map should not be used for another return.
        if (postalForHome && record.FieldNumber >= 21 && record.FieldNumber <= 26)
            record.FieldNumber = int16_t(record.FieldNumber - 10);
        const char type = record.DataType.toLatin1();
        switch (type) {
        case '$':
        case 'C':
        case 'D':
        case 'I':
        case 'L':
        case 'Q':
        case 'T':
            Scalar(record);
            ++i;
            break;
        case 'G':
            i = Grid(i);
            break;
        case 'M':
            MultiLine(record);
            ++i;
            break;
        case 'W':
            // Worksheet returns its closing record, which is stepped over here; Grid already
            // returns the next one to handle.
            i = Worksheet(i) + 1;
            break;
        case 'a':
            // With car-expense detail every 'a' record writes ^XXXW and the records between are
            // walked as usual. Without it, an opening record jumps to its closing marker, which
            // the step below then passes.
            if (IsWREExists())
                Line(QStringLiteral("^XXXW"));
            else if (record.Mandatory != QLatin1Char('E'))
                i = ClosingMarker(i);
            ++i;
            break;
        default:
            ++i;
            break;
        }
    }
    // No CR LF follows, so splitting the text in PrepZlt yields no empty last entry.
    FText += QStringLiteral("^ZZZ");
    return FText;
}

} // namespace ZltPrepUnit

// One shared object, made at the first call; a function replaced in it stays replaced for later
// walks.
TZltServices& ZltServices()
{
    static TZltServices services;
    return services;
}

QString CleanZltValue(const QString& value)
{
    // "^" opens a tag and CR LF ends a line, so neither may come from a value: "A^B" becomes "A
    // B", and text on two lines is joined without a blank.
    QString clean = value;
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    clean.replace(QLatin1Char('^'), QLatin1Char(' '));
    return clean;
}

QString ZltValueLine(const QString& tag, const QString& value, const QString& mark)
{
    // The mark is used only on untagged lines; with a tag it is ignored.
    if (tag.isEmpty())
        return CleanZltValue(value) + mark + ZltPrepUnit::CrLf;
    return QLatin1Char('^') + tag + CleanZltValue(value) + ZltPrepUnit::CrLf;
}

bool IsScalarData(QChar dataType)
{
    // Case counts: 'I' is plain digits, 'i' digits padded to the record's length. Run has no case
    // for 'i', so it takes effect only in grids and worksheets.
    return QStringLiteral("$CDILQTi").contains(dataType);
}

bool IsOneOf(const QString& text, const QStringList& list) { return list.contains(text); }

bool IsOneOf(int number, std::initializer_list<int> list)
{
    for (int n : list)
        if (n == number)
            return true;
    return false;
}

bool IsWREExists()
{
    if (!FieldChecked(275))
        return false;
    // The same numbering as in TWalk::Worksheet: field 758 is kind 7.
    if (WorkSheetRecCount(758 - 751) >= 1)
        return true;
    for (int grid : {449, 450, 548, 452}) {
        const QStringList* lines = GetFieldLst(grid);
        if (lines && !lines->isEmpty())
            return true;
    }
    return false;
}

// In a worksheet the record's number names a field, so helpers may read the field store. In a grid
// it is only a column position, so the result must come from the cell's text alone.
void FormatScalarData(QString& value, const TExpRecord& record, bool inWorksheet)
{
    using namespace ZltPrepUnit;
    switch (record.DataType.toLatin1()) {
    case '$':
        value = WholeDollars(value);
        break;
    case 'C':
        if (value.isEmpty())
            break;
        if (inWorksheet) {
            value = TwoDecimals(record.FieldNumber, record.MaxLength);
        } else {
            value = PlainAmount(value);
            // Fills up to two decimals: "12" and "12." become "12.00" and "12.5" becomes "12.50".
            // Longer fractions stay as they are.
            const int dot = value.indexOf(QLatin1Char('.'));
            if (dot < 0)
                value += QStringLiteral(".00");
            else if (dot == value.size() - 1)
                value += QStringLiteral("00");
            else if (dot == value.size() - 2)
                value += QStringLiteral("0");
        }
        break;
    case 'D':
        value = DdMmYyyy(value);
        break;
    case 'I':
        value = DigitsOnly(value);
        break;
    case 'L':
        value = PlainAmount(value);
        if (value.startsWith(QLatin1Char('-')))
            value = value.mid(1) + QStringLiteral("/L");
        break;
    case 'Q':
        value = inWorksheet ? YesNo(record) : QString();
        break;
    case 'T':
        // In a grid, 4 would just be the fourth column, so the sex code is looked up for
        // worksheets only.
        value = inWorksheet && (record.FieldNumber == 4 || record.FieldNumber == 250) ? SexCode(record.FieldNumber)
                                                                                        : value.trimmed();
        break;
    case 'i':
        value = PadLeft(DigitsOnly(value), record.MaxLength);
        break;
    default:
        break;
    }
}

// The list holds the cells row by row, and the grid record's MaxLength is the number of cells in a
// row, not a text length.
void FormatGridData(const TExpList& spec, size_t& index, bool withDisplayTexts, QString& text, bool withContinuationMarks)
{
    using namespace ZltPrepUnit;
    const TExpRecord& grid = *spec[index];
    size_t end = index + 1;
    while (end < spec.size() && spec[end] && spec[end]->Mandatory == QLatin1Char('M'))
        ++end;
    const QStringList* lines = GetFieldLst(grid.FieldNumber);
    const int lineCount = lines ? int(lines->size()) : 0;
    // At least 1, since the next line divides by it. Rows round up: 7 cells in rows of 3 make 3
    // rows, and an empty list makes none.
    const int columns = grid.MaxLength > 0 ? grid.MaxLength : 1;
    const int rows = (lineCount + columns - 1) / columns;
    QString mark = withContinuationMarks ? ContinuationMark : QString();
    int handled = 0;
    const bool formTypeOne = FormType() == 1;
    for (int row = 0; row < rows; ++row) {
        for (size_t c = index + 1; c < end; ++c) {
            const TExpRecord& column = *spec[c];
            const QString& tag = column.TagStr;
            // Column numbers start at 1: in row 2 (the third) of a grid 3 wide, column 2 is cell 2
            // * 3 + 2 - 1 = 7. A short last row leaves its missing cells empty.
            const int cell = row * columns + column.FieldNumber - 1;
            QString value;
            // A failure in one cell empties that cell only; the rest of the grid is still written.
            try {
                if (grid.FieldNumber == Category2OtherIncomeGrid::Field && (tag == QLatin1String("KFN") || tag == QLatin1String("KFO")))
                    value = FloatToStr(GetCategory2IncomeOther(row, tag));
                else if (grid.FieldNumber == OtherDeductionsGrid::Field
                         && (tag == QLatin1String("KFP") || tag == QLatin1String("KFQ") || tag == QLatin1String("KFR")))
                    value = FloatToStr(GetOtherDeduction(row, tag));
                else if ((grid.FieldNumber == LumpSumInArrearsGrid::Field
                          || grid.FieldNumber == Category1OtherIncomeGrid::Field)
                         && (tag == QLatin1String("KFS") || tag == QLatin1String("KFL")))
                    value = QStringLiteral("0");
                else if (column.FieldNumber > 0 && cell < lineCount)
                    value = lines->at(cell);
                FormatScalarData(value, column, false);
            } catch (const std::exception&) {
                value.clear();
            }
            // Cleaned before the display text is added, because the line breaks that text brings
            // must survive.
            value = CleanZltValue(value);
            if (withDisplayTexts) {
                if (grid.FieldNumber == 410 && column.FieldNumber == 2 && value.trimmed() == QLatin1String("Non-resident trust"))
                    value = QStringLiteral("Situation: ") + value
                            + QStringLiteral(" This credit has not been claimed anywhere on the tax return");
                else if (!column.DisplayText.isEmpty())
                    value = QString(column.DisplayText).replace(QStringLiteral("%s"), value);
                // Done before the mark is cleared below, so breaks inside the last cell's display
                // text still carry it.
                value.replace(LineBreakMark, mark + CrLf);
            }
            // The grid's last line carries no mark, also when the grid lodges fewer columns
            // than a row holds.
            if (++handled >= lineCount || (row == rows - 1 && c + 1 == end))
                mark.clear();
            if (!tag.isEmpty()) {
                // Left out only after the cell was counted, so the count of handled cells stays in
                // step.
                if (formTypeOne && (tag == QLatin1String("DHU") || tag == QLatin1String("DHT")))
                    continue;
                // A tagged cell is written even when empty and takes no mark at its end; an
                // untagged one is dropped when empty.
                text += QLatin1Char('^') + tag + value + CrLf;
            } else if (!value.isEmpty()) {
                text += value + mark + CrLf;
            }
        }
    }
    // Set even when there were no rows, so the caller always moves past the columns.
    index = end;
}

void PrepZlt()
{
    // Fetched anew for each run, because the walk may change field numbers in the records.
    TExpList spec = ZltServices().TagMap();
    const QString text = PrepZltEI(spec);
    FreeExpList(spec);
    auto* lines = new QStringList(text.split(ZltPrepUnit::CrLf));
    // The field store takes over the list only when it accepts it; after a refusal it is still
    // ours to delete.
    if (!SetFieldLst(ZltTextField, lines))
        delete lines;
}

QString PrepZltEI(TExpList& spec)
{
    return ZltPrepUnit::TWalk(spec).Run();
}
