/*
 * Builds the table of capital gains and losses on which methods are chosen and losses applied,
 * decides what a view shows of it, and checks the answers. PrepareChoiceTable drives the work:
 * LoadXGrid1 resets and fills the table from two list fields and the stored worksheets, then
 * LoadXGrid2 adds the prior-year and transferred-in losses. Net gains follow, DetermineDisplay
 * ticks the page fields, and applied losses with no loss total behind them are reset before the
 * schedule totals are worked out. Cells are texts whose numbers are parsed on demand and kept, so
 * a write goes through SetCell or must drop what was kept. Rows count from 1, columns from 0.
 */
#include "cgt/CGTChoiceTable.h"

#include "calc/CalcFieldQueries.h"
#include "cgt/CGTFields.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace CGTChoiceTableUnit {

using namespace ChoiceCols;
namespace F = CGTFields;

// A gain holding this value was entered as zero: it passes a test for above 0, so its cell is
// filled, but fails a test for above Marker, so it does not by itself call for a method choice.
constexpr double Marker = 0.0011;

// A whole number of at most 15 digits after an optional minus, as most cells hold: exact
// as a double, read without the general parser; nullopt for any other text.
std::optional<double> PlainWholeNumber(const QString& text)
{
    // A lone "-" leaves no digits and is refused here, so the general parser gets it.
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = text.size() - start;
    // Fifteen digits reach at most 999,999,999,999,999, below 2^53, so the conversion to double
    // loses nothing and the int64_t cannot overflow.
    if (digits < 1 || digits > 15)
        return std::nullopt;
    int64_t value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return start ? -double(value) : double(value);
}

// Empty or unreadable text counts as 0, so callers that must tell a blank from a zero test the
// text itself. Blanks around a number fail the quick path and are trimmed for the general parser,
// which reads " 12.5 " as 12.5 but refuses "1,250", giving 0.
double Number(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (const std::optional<double> whole = PlainWholeNumber(text))
        return *whole;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

double WholeDollars(double value) { return double(MoneyMath::Round(value)); }

// Whole dollars, halves away from zero, of the value's decimals.
QString Dollars(double value)
{
    // The magnitude is rounded and the sign put back afterwards, so -2.5 gives "-3" just as 2.5
    // gives "3". The integer result also keeps -0.4 from printing as "-0".
    const int64_t whole = MoneyMath::RoundHalfUp(std::fabs(value));
    return QString::number(value < 0 ? -whole : whole);
}

// A worksheet amount that passed a test for above 0: the entered-zero marker is "0".
QString Amount(double value)
{
    // Compared with a tolerance, since a stored double need not equal the constant bit for bit.
    if (std::fabs(value - Marker) < 1e-9)
        return QStringLiteral("0");
    // Fifteen significant digits keep the cents but drop the binary tail of a double: a sum of 0.1
    // and 0.2 prints as "0.3".
    return QString::number(value, 'g', 15);
}

// The indexed gain as a percentage of the discount gain: 500 against 800 gives "62.50000". The
// fixed five decimals keep the text uniform, and a zero discount gain gives an empty cell instead
// of a division by zero.
QString Factor(double indexed, double discount)
{
    if (discount == 0)
        return {};
    return QString::number(indexed / discount * 100, 'f', 5);
}

// The slot of an applied-loss column among the kept sums; -1 for other columns.
int AppliedSlot(int column)
{
    // The result indexes fAppliedSums, so a caller must rule out -1 before casting it to size_t.
    switch (column) {
    case CollectableApplied: return 0;
    case OtherApplied: return 1;
    case TransferredInApplied: return 2;
    default: return -1;
    }
}

// Whole and small enough that sums of such numbers are exact.
bool ExactlyAddable(double value)
{
    // Doubles hold whole numbers exactly up to 2^53, so the 2^50 bound leaves room for adding. A
    // NaN fails the first comparison and an infinity the second, so neither gets into a kept sum.
    return value == std::trunc(value) && std::fabs(value) < 0x1p50;
}

QString KindCaption(int kind)
{
    switch (kind) {
    case F::SharesKind:
    case F::SimpleSharesKind:
        return QStringLiteral("Shares");
    case F::TrustEventKind:
        return QStringLiteral("Trusts");
    case F::OtherTrustKind:
        return QStringLiteral("Other trust");
    case F::RealEstateKind:
        return QStringLiteral("Real estate");
    case F::PersonalUseKind:
        return QStringLiteral("Personal use");
    case F::CombinedOtherKind:
        return QStringLiteral("Other assets");
    case F::CreationOfRightsKind:
        return QStringLiteral("Creation of rights");
    case F::DepreciatingKind:
        return QStringLiteral("Depreciating assets");
    case F::SmallBusinessStatusKind:
        return QStringLiteral("SB status");
    case F::BankruptKind:
        return QStringLiteral("Bankrupt");
    case F::ResidencyKind:
        return QStringLiteral("Residency");
    case F::OtherReceiptKind:
        return QStringLiteral("Other cap pay");
    default:
        return QStringLiteral("Not allocated");
    }
}

// One gain category of a trust distribution.
struct TCategory {
    // Appended to the description of the distribution, so that the row tells which gain cell it
    // came from.
    const char* suffix;
    const char* type;
    // The gain column of the choice table that receives the amount.
    int column;
    int factor; // 0: the text as it is
    // Copied to the row's Part column.
    const char* part;
    // Item positions of the losses already applied to this category, in the order of
    // AppliedColumns; a position in the wrong place would put a loss under another kind.
    int applied[3];
    // When true, the row gets "Yes" in FromTrustTable, which GetRowValues hands on as a flag. It
    // is set just for the three "ON" categories of the short table.
    bool plain;
};

// The nine gain cells (1..9) of a row of the trust-distribution table.
const TCategory TrustTableCategories[] = {
    {" - Trust Oth/Ind", "ON", Indexed, 0, "A2", {11, 20, 29}, true},
    {" - Trust Oth/Dis", "ON", Discount, 2, "A5", {12, 21, 30}, true},
    {" - Trust Oth/Oth", "ON", Other, 0, "A8", {13, 22, 31}, true},
    {" - Trust Col/Ind", "A", Indexed, 0, "A1", {14, 23, 32}, false},
    {" - Trust Col/Dis", "A", Discount, 2, "A4", {15, 24, 33}, false},
    {" - Trust Col/Oth", "A", Other, 0, "A7", {16, 25, 34}, false},
    {" - Trust SBAA/Ind", "OA", Indexed, 2, "A3", {17, 26, 35}, false},
    {" - Trust SBAA/Dis", "OA", Discount, 4, "A6", {18, 27, 36}, false},
    {" - Trust SBAA/Oth", "OA", Other, 2, "A9", {19, 28, 37}, false},
};

// Fields 1183..1191 of a trust worksheet, with items of list 1129.
const TCategory WorksheetCategories[] = {
    {" - Trust Col/Ind", "A", Indexed, 1, "A1", {5, 6, 25}, false},
    {" - Trust Oth/Ind", "ON", Indexed, 1, "A2", {7, 8, 26}, false},
    {" - Trust SBAA/Ind", "OA", Indexed, 2, "A3", {9, 10, 27}, false},
    {" - Trust Col/Disc", "A", Discount, 2, "A4", {11, 12, 28}, false},
    {" - Trust Oth/Dis", "ON", Discount, 2, "A5", {13, 14, 29}, false},
    {" - Trust SBAA/Dis", "OA", Discount, 4, "A6", {15, 16, 30}, false},
    {" - Trust Col/Oth", "A", Other, 1, "A7", {17, 18, 31}, false},
    {" - Trust Oth/Oth", "ON", Other, 1, "A8", {19, 20, 32}, false},
    {" - Trust SBAA/Oth", "OA", Other, 2, "A9", {21, 22, 33}, false},
};

// The order is shared with the applied arrays of TCategory and with the index triples passed to
// CopyAppliedItems; change them together.
constexpr int AppliedColumns[3] = {CollectableApplied, OtherApplied, TransferredInApplied};

// One stored worksheet, read where it lies; the open worksheet is left alone.
class TRecord {
public:
    // Nothing is looked up here. Each read goes to the stored cell again, so a record number that
    // has no such cell shows up as 0, an empty text or a null list.
    TRecord(int kind, int number) : fKind(kind), fNumber(number) {}
    // May be null; the readers below test for it and fall back to a neutral value.
    const TDataRecord* At(int field) const { return CalcFieldQueries::WorksheetCell(fKind, fNumber, field); }
    double Val(int field) const
    {
        const TDataRecord* cell = At(field);
        return cell ? GetDataRecVal(*cell) : 0;
    }
    QString Str(int field) const
    {
        const TDataRecord* cell = At(field);
        return cell ? GetDataRecStr(*cell) : QString();
    }
    bool Checked(int field) const { return CalcFieldQueries::CellChecked(At(field)); }
    // The list still belongs to its cell: the caller must not delete it or hold it past a change
    // to that cell.
    const QStringList* List(int field) const
    {
        const TDataRecord* cell = At(field);
        return cell && cell->List ? cell->List.get() : nullptr;
    }
    int Kind() const { return fKind; }
    int Number() const { return fNumber; }

private:
    int fKind;
    int fNumber;
};

// The few words most cells hold, as constants: a copy of such a cell touches no memory
// of its own, and the loss stages copy the row's words at every step.
QString SharedWord(const QString& text)
{
    // Built once, at the first call; the hash is then just read.
    static const QHash<QString, QString> words = [] {
        QHash<QString, QString> all;
        for (const QString& word :
             {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Indexed"), QStringLiteral("Discount"),
              QStringLiteral("None"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P"),
              QStringLiteral("G"), QStringLiteral("UA"), QStringLiteral("UN"), QStringLiteral("SA"),
              QStringLiteral("SN"), QStringLiteral("RA"), QStringLiteral("RN"), QStringLiteral("OA"),
              QStringLiteral("ON"), QStringLiteral("FA"), QStringLiteral("FN")})
            all.insert(word, word);
        return all;
    }();
    // The longest word in the hash, "Discount", has eight characters, so longer texts such as
    // descriptions skip the lookup. A longer word added to the hash would need this limit raised.
    return text.size() > 8 ? text : words.value(text, text);
}

// The row-building state: the next free row.
struct TLoader {
    TChoiceTable& table;
    // A 1-based position, advanced by a loader when its row is finished. A loader that stops early
    // leaves it alone, so the next loader writes into the same row.
    int next = 1;

    // The row at the next free position, the table grown to it.
    int Row()
    {
        // Grows but does not shrink: a position prepared and then not used leaves one spare row,
        // which LoadXGrid1 cuts off at the end.
        if (table.RowCount() < next)
            table.SetRowCount(next);
        return next;
    }
    void Set(int column, const QString& text) { table.SetCell(column, Row(), SharedWord(text)); }
    void Set(int column, const char* text) { Set(column, QString::fromUtf8(text)); }
};

// Positions past the end of a short list and blank items are passed over, leaving the cell as it
// was. An empty applied cell therefore means that no loss was entered, as distinct from a "0".
void CopyAppliedItems(TLoader& loader, const QStringList* items, const int (&indexes)[3])
{
    if (!items || items->isEmpty())
        return;
    for (int i = 0; i < 3; ++i) {
        const int index = indexes[i];
        if (index < items->size() && !items->at(index).trimmed().isEmpty())
            loader.Set(AppliedColumns[i], items->at(index).trimmed());
    }
}

// Each non-empty gain cell of a distribution becomes a table row of its own: a distribution with
// texts in cells 1 and 5 gives two rows with the same name and different suffixes.
void LoadShortFormTrustDist(TLoader& loader)
{
    const QStringList* list = GetFieldLst(F::TrustDistributionTable);
    if (!list)
        return;
    // The list is flat, TrustDistributionCells items to a distribution; the integer division
    // leaves out an incomplete last one, so row.at below stays in range. That constant must exceed
    // 37, the highest position in TrustTableCategories.
    const int rows = int(list->size()) / F::TrustDistributionCells;
    for (int r = 0; r < rows; ++r) {
        const QStringList row = list->mid(qsizetype(r) * F::TrustDistributionCells, F::TrustDistributionCells);
        for (int gain = 1; gain <= 9; ++gain) {
            const QString text = row.at(gain);
            // The text is tested and not its number, so an entered "0" still makes a row.
            if (text.isEmpty())
                continue;
            const TCategory& category = TrustTableCategories[gain - 1];
            SetCGTEventOccurred(true);
            loader.table.ClearRow(loader.Row());
            loader.Set(Section, "Other trust");
            loader.Set(ChoiceRequired, "No");
            loader.Set(DefermentAutomatic, "No");
            loader.Set(Source, "1215");
            // Counts from 0 here and in the manual table, while worksheet rows store their record
            // number, which counts from 1. Source tells which of the two applies.
            loader.Set(SourceIndex, QString::number(r));
            loader.Set(Description, row.at(0) + QLatin1String(category.suffix));
            loader.Set(AssetType, category.type);
            // The cell holds the gain after its reductions and the row needs it before them: 100
            // in the SBAA/Dis cell has factor 4 and becomes "400". With factor 0 the typed text
            // passes through without rounding.
            loader.Set(category.column, category.factor == 0 ? text : Dollars(Number(text) * category.factor));
            loader.Set(Part, category.part);
            for (int i = 0; i < 3; ++i) {
                const QString applied = row.at(category.applied[i]).trimmed();
                if (!applied.isEmpty())
                    loader.Set(AppliedColumns[i], applied);
            }
            if (category.plain)
                loader.Set(FromTrustTable, "Yes");
            ++loader.next;
        }
    }
}

// Cells 0 to 6 go to the columns of the same number, as do most of the later ones, so the list
// layout and ChoiceCols depend on each other. The list must hold at least 18 cells to a row, the
// highest one read being 17.
void LoadShortFormCGTAsset(TLoader& loader)
{
    const QStringList* list = GetFieldLst(F::ManualTable);
    if (!list)
        return;
    const int rows = int(list->size()) / F::ManualTableCells;
    for (int r = 0; r < rows; ++r) {
        const QStringList row = list->mid(qsizetype(r) * F::ManualTableCells, F::ManualTableCells);
        // Such a row is left out entirely and does not count as a CGT event in this loop.
        if (row.at(12) == QLatin1String("Yes"))
            continue;
        SetCGTEventOccurred(true);
        // A row without text in cell 1 still counts as an event, though it adds nothing to the
        // table: the position grown here is not advanced.
        loader.Row();
        if (row.at(1).isEmpty())
            continue;
        loader.table.ClearRow(loader.Row());
        for (int column = 0; column <= 6; ++column)
            loader.Set(column, row.at(column));
        const double i = Number(row.at(5));
        const double d = Number(row.at(6));
        // There is a choice when both gains are filled in and at least one is more than an entered
        // zero. Cells "500" and "800" need one, "0" and "800" also do, but "0" and "0" do not.
        if (!row.at(5).isEmpty() && !row.at(6).isEmpty() && (i > Marker || d > Marker)) {
            loader.Set(IndexFactor, Factor(i, d));
            loader.Set(ChoiceRequired, "Yes");
            loader.Set(Method, row.at(8).trimmed());
        } else {
            loader.Set(ChoiceRequired, "No");
        }
        // Cell 8 is missing because the method is copied above just for rows with a choice; cells
        // 7 and 15 are not taken over at all.
        for (int column : {9, 10, 11, 12, 13, 14, 16, 17})
            loader.Set(column, row.at(column));
        loader.Set(Source, "1201");
        loader.Set(SourceIndex, QString::number(r));
        loader.Set(Part, "C");
        ++loader.next;
    }
}

// Sets the three columns that tell whether a method must be chosen. Both gains must be present, an
// entered zero included, and one must be more than that: gains of 500 and 800 give "Yes" with
// factor "62.50000", while 500 alone gives "No". A method already stored on the worksheet is
// carried over, so earlier choices survive a rebuild of the table.
void SetChoice(TLoader& loader, const TRecord& record, double i, double d)
{
    if (i >= Marker && d >= Marker && (i > Marker || d > Marker)) {
        loader.Set(IndexFactor, Factor(i, d));
        loader.Set(ChoiceRequired, "Yes");
        loader.Set(Method, QString());
        const QString method = record.Str(F::MethodChosen).trimmed();
        if (!method.isEmpty())
            loader.Set(Method, method);
    } else {
        loader.Set(ChoiceRequired, "No");
    }
}

// The caption and source are written before the test for a distribution; without one the position
// is not advanced, and the receipt loader, which runs next for both trust kinds, clears the row
// and starts afresh.
void LoadDistributionFromTrust(TLoader& loader, const TRecord& record)
{
    loader.table.ClearRow(loader.Row());
    loader.Set(Section, KindCaption(record.Kind()));
    loader.Set(ChoiceRequired, "No");
    loader.Set(DefermentAutomatic, "No");
    loader.Set(Source, QString::number(record.Kind()));
    loader.Set(SourceIndex, QString::number(record.Number()));
    if (!record.Checked(F::DistributionPresent))
        return;
    const QStringList* applied = record.List(F::LossesApplied);
    for (int c = 0; c < 9; ++c) {
        const double value = record.Val(F::DistributionFirstCategory + c);
        if (!(value > 0))
            continue;
        const TCategory& category = WorksheetCategories[c];
        loader.Set(Description, record.Str(F::Description) + QLatin1String(category.suffix));
        loader.Set(AssetType, category.type);
        // Factor 1 keeps the cents and turns the entered-zero marker into "0". A larger factor
        // gives whole dollars: 100.30 with factor 2 is 200.60 and becomes "201".
        loader.Set(category.column,
                   category.factor == 1 ? Amount(value) : Dollars(value * category.factor));
        loader.Set(Part, category.part);
        if (c < 8 || (applied && applied->size() > 22))
            CopyAppliedItems(loader, applied, category.applied);
    }
    ++loader.next;
}

// Adds the gain from non-assessable payments. Its row has the asset type "ON" whatever type the
// worksheet holds.
void LoadGainFromCapitalReceipt(TLoader& loader, const TRecord& record)
{
    // Needed because a distribution without content may have left its caption and source in this
    // row.
    loader.table.ClearRow(loader.Row());
    loader.Set(Section, KindCaption(record.Kind()));
    if (!record.Checked(F::GainFromCapitalReceipt))
        return;
    const double i = record.Val(F::PaymentsIndexedGainThisYear);
    const double d = record.Val(F::PaymentsDiscountGainThisYear);
    const double o = record.Val(F::PaymentsOtherGainThisYear);
    loader.Set(Description, record.Str(F::Description) + QStringLiteral(" - Non-ass receipt"));
    loader.Set(AssetType, "ON");
    if (i > 0)
        loader.Set(Indexed, Amount(i));
    if (d > 0)
        loader.Set(Discount, Amount(d));
    // Unlike the two gains above, an entered zero is not shown here; those two keep theirs because
    // a zero beside a real gain still makes a method choice.
    if (o > Marker)
        loader.Set(Other, Amount(o));
    SetChoice(loader, record, i, d);
    loader.Set(Loss, QString());
    loader.Set(DefermentAutomatic, "No");
    loader.Set(CanDefer, QString());
    loader.Set(DeferAnswer, QString());
    // The three groups of positions in this list, for the receipt, the disposal and the trust
    // categories, do not overlap, so one worksheet list serves all its rows.
    CopyAppliedItems(loader, record.List(F::LossesApplied), {3, 4, 24});
    loader.Set(Source, QString::number(record.Kind()));
    loader.Set(SourceIndex, QString::number(record.Number()));
    loader.Set(Part, "B");
    ++loader.next;
}

// Adds the gain or loss from disposing of the asset. The row is not cleared here: if the receipt
// loader stopped after writing its caption, that caption is still in the row and becomes its
// Section.
void LoadGainFromDisposal(TLoader& loader, const TRecord& record)
{
    if (!record.Checked(F::HasCapitalProceeds))
        return;
    const QString type = record.Str(F::AssetType);
    const double i = record.Val(F::IndexationGain);
    const double d = record.Val(F::DiscountGain);
    const double o = record.Val(F::OtherGain);
    const double l = record.Val(F::CapitalLoss);
    loader.Set(Description, record.Str(F::Description) + QStringLiteral(" - Disposal"));
    loader.Set(AssetType, type);
    if (i > 0)
        loader.Set(Indexed, Amount(i));
    if (d > 0)
        loader.Set(Discount, Amount(d));
    if (o > 0)
        loader.Set(Other, Amount(o));
    // A loss goes to its own column as a positive amount; LoadXGrid1 adds these up into the
    // current-year totals.
    if (l > 0)
        loader.Set(Loss, Amount(l));
    SetChoice(loader, record, i, d);
    // Three cases. Without a rollover nothing can be deferred. With a plain rollover the
    // worksheet's own answer is carried over. With a relationship rollover CanDefer is "Yes" and
    // the answer is left blank, so that it remains to be given.
    const bool rollover = record.Checked(F::RolloverYes);
    loader.Set(DefermentAutomatic, rollover ? "Yes" : "No");
    if (rollover && record.Checked(F::RelationshipRolloverYes)) {
        loader.Set(CanDefer, "Yes");
        loader.Set(DeferAnswer, QString());
    } else if (rollover) {
        loader.Set(CanDefer, QString());
        loader.Set(DeferAnswer, record.Str(F::DeferGainYes));
    } else {
        loader.Set(CanDefer, QString());
        loader.Set(DeferAnswer, QString());
    }
    // Copied just for types that need the answer; GetRowValues reads the empty cell of the others
    // as "No".
    if (CGTAssetTypes::NeedsListedAnswer(type))
        loader.Set(Listed, record.Str(F::Listed));
    if (CGTAssetTypes::NeedsRealEstateAnswer(type))
        loader.Set(RealEstate, record.Str(F::RealEstateInAustralia));
    CopyAppliedItems(loader, record.List(F::LossesApplied), {1, 2, 23});
    loader.Set(Source, QString::number(record.Kind()));
    loader.Set(SourceIndex, QString::number(record.Number()));
    loader.Set(Part, "C");
    ++loader.next;
}

// Kinds outside this list go straight to the disposal loader.
bool HasReceiptLoader(int kind)
{
    return kind == F::SharesKind || kind == F::TrustEventKind || kind == F::OtherTrustKind ||
           kind == F::CombinedOtherKind || kind == F::CreationOfRightsKind || kind == F::SimpleSharesKind;
}

// Goes through the kinds in the order of ChoiceTableKinds and through their records from 1. The
// loaders share one position, so a trust worksheet can add a distribution, a receipt and a
// disposal row, in that order.
void LoadWorksheets(TLoader& loader)
{
    for (int kind : F::ChoiceTableKinds) {
        const int count = WorkSheetRecCount(kind);
        for (int number = 1; number <= count; ++number) {
            // Set before the test below, so a worksheet whose gain is deferred still counts as a
            // CGT event.
            SetCGTEventOccurred(true);
            const TRecord record(kind, number);
            // A deferred gain has nothing to choose or to offset. A worksheet with a capital loss
            // stays in even when the deferral is ticked, since the loss must reach the totals.
            if (record.Checked(F::DeferGainYes) && !(record.Val(F::CapitalLoss) > 0))
                continue;
            if (kind == F::TrustEventKind || kind == F::OtherTrustKind)
                LoadDistributionFromTrust(loader, record);
            if (HasReceiptLoader(kind))
                LoadGainFromCapitalReceipt(loader, record);
            LoadGainFromDisposal(loader, record);
        }
    }
}

bool AboveZero(const QString& text) { return Number(text) > 0; }

// Indexed by DetermineDisplay's section less one: losses alone, choices alone, then both. The
// order must follow that numbering.
const struct {
    const char* applyConfirm;
    const char* restartConfirm;
    const char* applyHint;
    const char* restartHint;
} ButtonTexts[3] = {
    {"This step will allow Qarn to apply any qualifying losses against gains present.",
     "This option will clear any applied losses and allow you to start again.\r\n\r\nDo you wish to continue?",
     "Click here to let Qarn apply your capital losses against capital gains.",
     "Click here to reset your applied losses."},
    {"This step will allow Qarn to make the choice between the indexation method and the discount method.",
     "This option will clear all of the method choices and allow you to start again.\r\n\r\nDo you wish to "
     "continue?",
     "Click here to let Qarn make all of your method choices.  ",
     "Click here to reset all of your method choices."},
    {"This step will allow Qarn to make the choice between the indexation method and the discount method and to "
     "apply any qualifying losses against gains present.",
     "This option will clear all of the method choices and any applied losses and allow you to start "
     "again.\r\n\r\nDo you wish to continue?",
     "Click here to let Qarn make all of your method choices and apply your capital losses against capital gains.",
     "Click here to reset all of your method choices and your applied losses."},
};

} // namespace CGTChoiceTableUnit

// TChoiceTable ----------------------------------------------------------------------------

TChoiceTable::TChoiceTable() { SetRowCount(1); }

// Parses a cell at its first use and keeps the result; the read bit tells that the kept number
// matches the text. It fills this cache although it is const, so code that writes to cells
// directly must reset the bit, as FromList does.
double TChoiceTable::TRow::Number(int column) const
{
    if (!read[size_t(column)]) {
        numbers[size_t(column)] = CGTChoiceTableUnit::Number(cells[column]);
        read.set(size_t(column));
    }
    return numbers[size_t(column)];
}

void TChoiceTable::SetRowCount(int rows)
{
    // The table has at least one row, so row 1 can be read without a test; a request for 0 rows
    // gives one.
    rows = std::max(1, rows);
    // Dropped rows may have held applied losses, so the kept sums go. Growing leaves them valid,
    // because new rows are empty and add 0.
    if (RowCount() > rows)
        fAppliedSums.fill(std::nullopt);
    if (RowCount() < rows) {
        TRow empty;
        for (int c = 0; c < ChoiceCols::Count; ++c)
            empty.cells.append(QString());
        // Empty cells count as 0, so the new row is marked as already parsed; this relies on its
        // numbers starting at 0.
        empty.read.set();
        fRows.resize(size_t(rows), empty);
    } else {
        fRows.resize(size_t(rows));
    }
}

// Out-of-range positions read as an empty text, so callers need no bounds test. The reference
// points into the table and must not be kept across a change to it.
const QString& TChoiceTable::Cell(int column, int row) const
{
    // Static because a reference to it is returned.
    static const QString none;
    if (row < 1 || row > RowCount() || column < 0 || column >= ChoiceCols::Count)
        return none;
    return fRows[size_t(row - 1)].cells.at(column);
}

double TChoiceTable::CellNumber(int column, int row) const
{
    if (row < 1 || row > RowCount() || column < 0 || column >= ChoiceCols::Count)
        return 0;
    return fRows[size_t(row - 1)].Number(column);
}

void TChoiceTable::SetCell(int column, int row, const QString& text)
{
    if (row < 1 || column < 0 || column >= ChoiceCols::Count)
        return;
    if (row > RowCount())
        SetRowCount(row);
    // Taken after the growth above, which may move the rows in memory and would leave an earlier
    // reference dangling.
    TRow& cells = fRows[size_t(row - 1)];
    // The same text again changes nothing; left alone, a row shared with a copy of the
    // table is not copied for it.
    if (cells.cells.at(column) == text)
        return;
    // A kept sum is adjusted by the difference instead of being added up again: with a sum of 700,
    // changing a cell from 200 to 500 gives 1000. While a sum is kept, every cell of its column is
    // exactly addable, so the adjusted sum equals a fresh one.
    const int slot = CGTChoiceTableUnit::AppliedSlot(column);
    if (slot >= 0 && fAppliedSums[size_t(slot)]) {
        // Must be read while the old text is still in place; the text is replaced in the last
        // statement.
        const double before = cells.Number(column);
        const double after = CGTChoiceTableUnit::Number(text);
        if (CGTChoiceTableUnit::ExactlyAddable(after))
            *fAppliedSums[size_t(slot)] += after - before;
        else
            fAppliedSums[size_t(slot)].reset();
        cells.numbers[size_t(column)] = after;
        cells.read.set(size_t(column));
    } else if (text.isEmpty()) {
        cells.numbers[size_t(column)] = 0;
        cells.read.set(size_t(column));
    } else {
        // The new text is parsed when its number is first asked for, so text columns cost no
        // parsing.
        cells.read.reset(size_t(column));
    }
    cells.cells[column] = text;
}

// The column's total over the whole table, kept after the first call. Columns other than the three
// applied-loss ones give 0.
double TChoiceTable::AppliedSum(int column) const
{
    using namespace CGTChoiceTableUnit;
    const int slot = AppliedSlot(column);
    if (slot < 0)
        return 0;
    if (fAppliedSums[size_t(slot)])
        return *fAppliedSums[size_t(slot)];
    double sum = 0;
    bool exact = true;
    for (const TRow& row : fRows) {
        const double value = row.Number(column);
        exact = exact && ExactlyAddable(value);
        sum += value;
    }
    // Kept just when every value is whole and small: with cents, repeated adjusting in SetCell
    // could drift from a fresh sum. A column with cents is added up at each call.
    if (exact)
        fAppliedSums[size_t(slot)] = sum;
    return sum;
}

// Goes through SetCell, so the kept sums follow, and a row past the end is created.
void TChoiceTable::ClearRow(int row)
{
    for (int column = 0; column < ChoiceCols::Count; ++column)
        SetCell(column, row, QString());
}

bool TChoiceTable::IsNumberColumn(int column)
{
    using namespace ChoiceCols;
    // The range relies on the columns from CollectableApplied to SourceIndex being numbered
    // without a text column among them. A number column missing here would sort as text, "100"
    // before "20".
    return column == Indexed || column == Discount || column == Other || column == Loss ||
           (column >= CollectableApplied && column <= SourceIndex) || column == IndexFactor || column == SortGroup;
}

// Sorts the rows by the listed columns, the first weighing most. Rows with equal keys keep their
// order, and an empty cell comes after the filled ones. The numbers given must be valid columns,
// as they are not checked. The kept sums stay valid, since moving rows does not change a total.
void TChoiceTable::SortXGrid(const QString& columns)
{
    QList<int> order;
    for (const QString& part : columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
        order.append(part.trimmed().toInt());
    // Each row's sort cells are looked up once, not at every comparison: a number column
    // by its value, a text column by the rank of its text among the column's texts
    // (letter case aside), so that comparing two rows reads numbers only.
    struct TSortCell {
        double key;
        bool empty;
    };
    const size_t width = size_t(order.size());
    // Kept between sorts: a long table sorted again and again needs no fresh pages.
    thread_local std::vector<TSortCell> keys;
    thread_local std::vector<size_t> sorted;
    // One flat block: key k of row r is at r * width + k.
    keys.resize(fRows.size() * width);
    for (size_t k = 0; k < width; ++k) {
        const int column = order[qsizetype(k)];
        if (IsNumberColumn(column)) {
            for (size_t r = 0; r < fRows.size(); ++r)
                keys[r * width + k] = {fRows[r].Number(column), fRows[r].cells.at(column).isEmpty()};
            continue;
        }
        // The column's distinct texts, ranked once; equal but for letter case, equal rank.
        thread_local std::vector<const QString*> texts;
        // For each row the index of its text in texts; an empty cell keeps 0, which is not used
        // because the key is marked empty.
        thread_local std::vector<size_t> textOfRow;
        thread_local std::vector<size_t> byText;
        thread_local std::vector<double> rank;
        QHash<QString, size_t> distinct;
        texts.clear();
        textOfRow.assign(fRows.size(), 0);
        for (size_t r = 0; r < fRows.size(); ++r) {
            const QString& text = fRows[r].cells.at(column);
            if (text.isEmpty())
                continue;
            auto found = distinct.constFind(text);
            if (found == distinct.cend()) {
                found = distinct.insert(text, texts.size());
                // Points into the rows themselves, so no row may move or change until the ranks
                // are worked out. The moves come at the very end.
                texts.push_back(&text);
            }
            textOfRow[r] = found.value();
        }
        byText.resize(texts.size());
        for (size_t i = 0; i < byText.size(); ++i)
            byText[i] = i;
        std::sort(byText.begin(), byText.end(),
                  [](size_t a, size_t b) { return texts[a]->compare(*texts[b], Qt::CaseInsensitive) < 0; });
        rank.resize(texts.size());
        double next = 0;
        for (size_t i = 0; i < byText.size(); ++i) {
            // The rank goes up just where the text differs by more than letter case: "b", "A" and
            // "a" are three distinct texts, of which "A" and "a" get rank 0 and "b" rank 1.
            if (i > 0 && texts[byText[i - 1]]->compare(*texts[byText[i]], Qt::CaseInsensitive) != 0)
                ++next;
            rank[byText[i]] = next;
        }
        for (size_t r = 0; r < fRows.size(); ++r) {
            const bool empty = fRows[r].cells.at(column).isEmpty();
            keys[r * width + k] = {empty ? 0 : rank[textOfRow[r]], empty};
        }
    }
    sorted.resize(fRows.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    // Stability matters: rows that tie on every key stay in loading order, so the table comes out
    // the same each time.
    std::stable_sort(sorted.begin(), sorted.end(), [width](size_t a, size_t b) {
        for (size_t k = 0; k < width; ++k) {
            const TSortCell& x = keys[a * width + k];
            const TSortCell& y = keys[b * width + k];
            if (x.empty || y.empty) {
                if (x.empty && y.empty)
                    continue;
                // Exactly one of the two is empty here, and the filled one goes first.
                return y.empty;
            }
            // Keys that do not order (a "nan" cell) count as equal, as any tie does.
            if (x.key < y.key)
                return true;
            if (y.key < x.key)
                return false;
        }
        return false;
    });
    // Position i takes the row at sorted[i], one cycle of the permutation at a time.
    for (size_t start = 0; start < sorted.size(); ++start) {
        if (sorted[start] == start)
            continue;
        // For sorted = {2, 0, 1}, row 0 is held, row 2 moves to position 0, row 1 to position 2,
        // and the held row goes to position 1. Each row is moved and not copied.
        TRow held = std::move(fRows[start]);
        size_t at = start;
        while (sorted[at] != start) {
            const size_t from = sorted[at];
            fRows[at] = std::move(fRows[from]);
            // Marks the position as done, so the outer loop skips it and does not run the same
            // cycle again.
            sorted[at] = at;
            at = from;
        }
        fRows[at] = std::move(held);
        sorted[at] = at;
    }
}

// Rows without any text are left out, so an untouched table gives an empty list and row numbers
// can shift on a round trip through FromList.
QStringList TChoiceTable::ToList() const
{
    QStringList cells;
    for (const TRow& row : fRows)
        if (std::any_of(row.cells.begin(), row.cells.end(), [](const QString& cell) { return !cell.isEmpty(); }))
            cells += row.cells;
    return cells;
}

void TChoiceTable::FromList(const QStringList& cells)
{
    // Leftover cells that do not fill a row are ignored.
    const int rows = int(cells.size()) / ChoiceCols::Count;
    // The cells below are written past SetCell, so the kept sums must be dropped here and the read
    // bits reset one by one.
    fAppliedSums.fill(std::nullopt);
    SetRowCount(rows);
    // With an empty list SetRowCount still leaves one row, whose old content would otherwise
    // survive.
    ClearRow(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < ChoiceCols::Count; ++c) {
            TRow& row = fRows[size_t(r)];
            row.cells[c] = cells[qsizetype(r) * ChoiceCols::Count + c];
            row.read.reset(size_t(c));
        }
}

QString TChoiceTable::LossCell(int column, int row) const
{
    if (column < 0 || column > 2 || row < 1 || row > 2)
        return {};
    // Two rows of three cells in one array: column 2 of row 2 is at index 5.
    return fLossCells[size_t((row - 1) * 3 + column)];
}

void TChoiceTable::SetLossCell(int column, int row, const QString& text)
{
    if (column >= 0 && column <= 2 && row >= 1 && row <= 2)
        fLossCells[size_t((row - 1) * 3 + column)] = text;
}

void TChoiceTable::ClearLossTable()
{
    for (QString& cell : fLossCells)
        cell.clear();
}

// Building -----------------------------------------------------------------------------------

void LoadXGrid1(TChoiceTable& table)
{
    using namespace CGTChoiceTableUnit;
    // Reset first, because the loaders set it to true when they meet an event.
    SetCGTEventOccurred(false);
    table.totals = {};
    // Cutting down to one row and clearing it removes the content of an earlier build and, with
    // it, the kept sums.
    table.SetRowCount(1);
    table.ClearRow(1);
    TLoader loader{table};
    LoadShortFormTrustDist(loader);
    LoadShortFormCGTAsset(loader);
    LoadWorksheets(loader);
    // A loader that added nothing may have prepared the next row: it is no row.
    table.SetRowCount(loader.next - 1);
    // With no row loaded the table still has row 1, which may hold the half-filled start of one.
    if (loader.next == 1)
        table.ClearRow(1);

    double totalLoss = 0;
    for (int row = 1; row <= table.RowCount(); ++row) {
        const QString type = table.Cell(AssetType, row).trimmed();
        const double loss = Number(table.Cell(Loss, row));
        totalLoss += loss;
        // Just the exact type "A" counts as collectable; rows of any other type, or of none, add
        // their loss to the other total.
        if (type == QLatin1String("A"))
            table.totals.currentCollectable += loss;
        else
            table.totals.currentOther += loss;
        const bool choice = table.Cell(ChoiceRequired, row) == QLatin1String("Yes");
        // Rows that need a choice get the lower groups: non-active and collectable types 1 with a
        // choice or 3 without, active types 2 or 4. A type that fits neither test leaves the cell
        // empty.
        if (CGTAssetTypes::IsNonActive(type) || CGTAssetTypes::IsCollectable(type))
            table.SetCell(SortGroup, row, choice ? QStringLiteral("1") : QStringLiteral("3"));
        else if (CGTAssetTypes::IsActive(type))
            table.SetCell(SortGroup, row, choice ? QStringLiteral("2") : QStringLiteral("4"));
    }
    SetFieldVal(F::CurrentYearLosses, totalLoss);
    // The sort must follow the loop that fills SortGroup. Positions from loading no longer hold
    // afterwards; Source and SourceIndex still tell where a row came from.
    table.SortXGrid(QStringLiteral("10, 23, 1"));
}

// Must run after LoadXGrid1, which resets all the totals and fills the current-year ones shown
// here.
void LoadXGrid2(TChoiceTable& table)
{
    using namespace CGTChoiceTableUnit;
    table.totals.priorCollectable = GetFieldVal(F::PriorCollectableLosses);
    table.totals.priorOther = GetFieldVal(F::PriorOtherLosses);
    table.totals.transferredIn = GetFieldVal(F::LossesTransferredIn);
    table.SetLossCell(0, 1, QStringLiteral("Prior years"));
    table.SetLossCell(0, 2, QStringLiteral("Current year"));
    // Just the displayed texts are rounded to dollars; the totals keep their cents for the later
    // tests.
    table.SetLossCell(1, 1, Dollars(table.totals.priorCollectable));
    table.SetLossCell(2, 1, Dollars(table.totals.priorOther));
    table.SetLossCell(1, 2, Dollars(table.totals.currentCollectable));
    table.SetLossCell(2, 2, Dollars(table.totals.currentOther));
}

// Returns a snapshot that mixes figures of the whole table, the applied and remaining losses, with
// those of one row. Callers that need just the table figures may pass any row; one outside the
// table gives zeros and the fallback texts.
TChoiceRowValues GetRowValues(const TChoiceTable& table, int row)
{
    using namespace CGTChoiceTableUnit;
    TChoiceRowValues values;
    values.collectableApplied = double(MoneyMath::Trunc(table.AppliedSum(CollectableApplied)));
    values.otherApplied = double(MoneyMath::Trunc(table.AppliedSum(OtherApplied)));
    values.transferredInApplied = double(MoneyMath::Trunc(table.AppliedSum(TransferredInApplied)));
    const TChoiceLossTotals& t = table.totals;
    // Goes below zero when more is applied than there is: losses of 300 with 450 applied leave
    // -150.
    values.remainingCollectable = t.currentCollectable + t.priorCollectable - values.collectableApplied;
    values.remainingOther = t.currentOther + t.priorOther - values.otherApplied;

    const auto whole = [&](int column) { return WholeDollars(table.CellNumber(column, row)); };
    values.rowCollectableApplied = whole(CollectableApplied);
    values.rowOtherApplied = whole(OtherApplied);
    values.rowTransferredInApplied = whole(TransferredInApplied);
    values.indexed = whole(Indexed);
    values.discount = whole(Discount);
    values.other = whole(Other);
    values.loss = whole(Loss);
    // Passed on with its cents, unlike the other amounts of the row.
    values.netGain = table.CellNumber(NetGain, row);

    // Empty cells become definite answers, so the users of the snapshot need no test for blanks.
    const auto text = [&](int column, const QString& fallback) {
        const QString& cell = table.Cell(column, row);
        return cell.isEmpty() ? fallback : cell;
    };
    // Literals: a snapshot of a row with empty cells allocates nothing for them.
    const QString no = QStringLiteral("No");
    values.type = text(AssetType, QStringLiteral("Z"));
    values.listed = text(Listed, no);
    values.realEstate = text(RealEstate, no);
    values.section = text(Section, QStringLiteral("Not Allocated"));
    values.choiceRequired = text(ChoiceRequired, no);
    values.method = text(Method, QStringLiteral("None"));
    values.defermentAutomatic = text(DefermentAutomatic, no);
    values.canDefer = text(CanDefer, no);
    values.deferAnswer = text(DeferAnswer, no);
    values.fromTrustTable = table.Cell(FromTrustTable, row) == QLatin1String("Yes");
    return values;
}

// Works out which columns and parts are needed and ticks the page fields on the way. It ticks but
// does not clear them, so the caller must untick them first, as PrepareChoiceTable does.
TChoiceDisplay DetermineDisplay(TChoiceTable& table, IChoiceTableView* view)
{
    using namespace CGTChoiceTableUnit;
    TChoiceDisplay display;
    auto& shown = display.shown;
    for (int column : {Description, AssetType, NetGain})
        shown[size_t(column)] = true;
    bool anyGain = false;
    for (int row = 1; row <= table.RowCount(); ++row) {
        const QString type = table.Cell(AssetType, row).trimmed();
        if (CGTAssetTypes::NeedsListedAnswer(type))
            shown[Listed] = true;
        if (CGTAssetTypes::NeedsRealEstateAnswer(type))
            shown[RealEstate] = true;
        // Any text will do, a "0" included, so an entered zero still brings up the choice and
        // method columns.
        if (!table.Cell(Indexed, row).isEmpty()) {
            shown[Indexed] = shown[ChoiceRequired] = shown[Method] = true;
            display.indexedPresent = true;
        }
        if (!table.Cell(Discount, row).isEmpty())
            shown[Discount] = true;
        if (!table.Cell(Other, row).isEmpty())
            shown[Other] = true;
        anyGain = anyGain || !table.Cell(Indexed, row).isEmpty() || !table.Cell(Discount, row).isEmpty() ||
                  !table.Cell(Other, row).isEmpty();
        if (table.Cell(ChoiceRequired, row) == QLatin1String("Yes")) {
            SetFieldChecked(F::ChoicePageNeeded);
            display.choicesPresent = true;
        }
        const QString loss = table.Cell(Loss, row);
        // A typed "0" is no loss and must not make the page necessary.
        if (!loss.isEmpty() && loss.trimmed() != QLatin1String("0")) {
            SetFieldChecked(F::ChoicePageNeeded);
            SetFieldChecked(F::LossesToApply);
            shown[Loss] = true;
        }
        if (type == QLatin1String("A") && (AboveZero(table.Cell(Indexed, row)) ||
                                           AboveZero(table.Cell(Discount, row)) || AboveZero(table.Cell(Other, row))))
            display.collectableGainPresent = true;
    }
    // Earlier losses matter just when there is a gain to take them: collectable losses need a
    // collectable gain above zero, other losses any gain cell with text in it.
    if ((!IsNULL(F::PriorCollectableLosses) && display.collectableGainPresent) ||
        (!IsNULL(F::PriorOtherLosses) && anyGain)) {
        SetFieldChecked(F::ChoicePageNeeded);
        SetFieldChecked(F::LossesToApply);
    }
    const TChoiceLossTotals& t = table.totals;
    shown[CollectableApplied] = t.currentCollectable > 0 || t.priorCollectable > 0;
    shown[OtherApplied] = t.currentOther > 0 || t.priorOther > 0;
    display.lossesPresent =
        t.currentCollectable > 0 || t.priorCollectable > 0 || t.currentOther > 0 || t.priorOther > 0;

    // The fields are ticked by now, so a run without a view still settles whether the page is
    // needed; the confirmation texts are left unset.
    if (!view)
        return display;
    for (int column = 0; column < Count; ++column)
        view->SetColumnShown(column, shown[size_t(column)]);
    view->SetLossTableVisible(display.lossesPresent);
    view->SetAttentionVisible(display.lossesPresent);
    // The header numbers are not those used for the buttons below: here 1 stands for an indexed
    // gain alone and 2 for losses alone.
    if (display.indexedPresent && !display.lossesPresent)
        view->SetHeaderSection(1);
    else if (display.lossesPresent && !display.indexedPresent)
        view->SetHeaderSection(2);
    else if (display.lossesPresent && display.indexedPresent)
        view->SetHeaderSection(3);
    // Here 1 is losses alone, 2 choices alone and 3 both. With 0 neither the description nor the
    // button texts are touched.
    int section = 0;
    if (display.lossesPresent)
        section = display.choicesPresent ? 3 : 1;
    else if (display.choicesPresent)
        section = 2;
    if (section > 0) {
        const auto& texts = ButtonTexts[section - 1];
        view->SetDescriptionSection(section);
        table.applyConfirmation = QString::fromUtf8(texts.applyConfirm);
        table.restartConfirmation = QString::fromUtf8(texts.restartConfirm);
        view->SetButtonHints(QString::fromUtf8(texts.applyHint), QString::fromUtf8(texts.restartHint));
    }
    return display;
}

TChoiceTableCalcs& ChoiceTableCalcs()
{
    // One object for the whole program, made at the first call, so its state is shared by all
    // callers.
    static TChoiceTableCalcs calcs;
    return calcs;
}

// Returns 0 when the choice page must be shown, otherwise the index of the page to go to instead.
int PrepareChoiceTable(TChoiceTable& table, IChoiceTableView* view)
{
    using namespace CGTChoiceTableUnit;
    TChoiceTableCalcs& calcs = ChoiceTableCalcs();
    table.ClearLossTable();
    LoadXGrid1(table);
    LoadXGrid2(table);
    // Cleared after loading and before DetermineDisplay, which ticks them again if the fresh table
    // calls for it; otherwise a tick from an earlier run would stay.
    SetFieldUnchecked(F::ChoicePageNeeded);
    SetFieldUnchecked(F::LossesToApply);
    calcs.CalculateNetGains(table, view != nullptr);
    DetermineDisplay(table, view);
    // Row 1 is as good as any other, since just the table-wide applied sums are used. The snapshot
    // is taken before the resets, so the second test does not see the effect of the first.
    const TChoiceRowValues values = GetRowValues(table, 1);
    const TChoiceLossTotals& t = table.totals;
    // Collectable losses are applied although none exist any more, for instance after the loss was
    // removed from its worksheet. They are taken back and the results stored at once.
    if (values.collectableApplied > 0 && t.currentCollectable == 0 && t.priorCollectable == 0) {
        calcs.Reset(table, TChoiceReset::Collectable);
        calcs.StoreResults(table);
    }
    if (values.otherApplied > 0 && t.currentOther == 0 && t.priorOther == 0) {
        calcs.Reset(table, TChoiceReset::Other);
        calcs.StoreResults(table);
    }
    // Follows the resets, so the schedule does not count losses that have just been taken back.
    calcs.CalculateScheduleTotals(table);
    calcs.CalculateScheduleWorksheet(table);
    // Tested first, so this page wins even when a choice is also needed.
    if (calcs.IsMfErrorScreenToBeDisplayed())
        return ManagedFundsConflictPage;
    if (!FieldChecked(F::ChoicePageNeeded))
        return CGTSummaryPage;
    return 0;
}

bool ChoiceTableRedirection(int& newPageIndex)
{
    TChoiceTable table;
    table.SetRowCount(15);
    const int page = PrepareChoiceTable(table, nullptr);
    // Stored before the page is tested, so the table is saved whether or not the user is sent
    // elsewhere.
    SetFieldLst(CGTFields::ChoiceTable, new QStringList(table.ToList()));
    // On false newPageIndex keeps the caller's value.
    if (page == 0)
        return false;
    newPageIndex = page;
    return true;
}

// An empty result means the loss may stand there. Transferred-in losses get no message from this
// function.
QString MisappliedLossMessage(const TChoiceTable& table, int row, int column)
{
    using namespace CGTChoiceTableUnit;
    if (column == CollectableApplied && table.Cell(AssetType, row).trimmed() != QLatin1String("A"))
        return QStringLiteral("Collectable losses can only be applied against collectable gains.");
    if ((column == CollectableApplied || column == OtherApplied) && Number(table.Cell(Loss, row)) > 0)
        return QStringLiteral("Losses can only be applied against capital gains.");
    return {};
}

// Returns the first problem found, with the row to go to, or nullopt. The rows are checked first,
// one by one, then the totals of the whole table.
std::optional<TChoiceTableProblem> CheckChoiceTable(const TChoiceTable& table)
{
    using namespace CGTChoiceTableUnit;
    // The gains still left after losses, split by type, are needed for the tests on unapplied
    // losses after the row loop.
    double collectableNet = 0;
    double otherNet = 0;
    for (int row = 1; row <= table.RowCount(); ++row) {
        const QString net = table.Cell(NetGain, row);
        if (net.isEmpty())
            continue;
        if (table.Cell(AssetType, row).trimmed() == QLatin1String("A"))
            collectableNet += Number(net);
        else
            otherNet += Number(net);
    }
    int lastRow = 1;
    for (int row = 1; row <= table.RowCount(); ++row) {
        lastRow = row;
        const QString method = table.Cell(Method, row);
        if (table.Cell(ChoiceRequired, row) == QLatin1String("Yes") && method != QLatin1String("Indexed") &&
            method != QLatin1String("Discount"))
            return TChoiceTableProblem{QStringLiteral("You must choose the method you wish to use."), row};
        const QString net = table.Cell(NetGain, row);
        // The small margin keeps a rounding remainder just below zero from being reported as a
        // negative gain.
        if (!net.isEmpty() && Number(net) < -Marker)
            return TChoiceTableProblem{QStringLiteral("A loss applied cannot result in a negative gain."), row};
        // A loss typed where it cannot apply would lower the net gain unseen.
        for (int column : {CollectableApplied, OtherApplied}) {
            if (!(Number(table.Cell(column, row)) > 0))
                continue;
            const QString message = MisappliedLossMessage(table, row, column);
            if (!message.isEmpty())
                return TChoiceTableProblem{message, row};
        }
    }
    const TChoiceRowValues values = GetRowValues(table, lastRow);
    const TChoiceLossTotals& t = table.totals;
    // Problems of the whole table belong to no single row, so they point to row 1.
    const auto problem = [](const QString& message) { return TChoiceTableProblem{message, 1}; };
    // Losses may remain just when there is no gain left to take them: with 300 available and 200
    // applied, a collectable net gain of 50 gives this message, while one of 0 lets the remaining
    // 100 stand.
    if (values.remainingCollectable > Marker && collectableNet > Marker)
        return problem(QStringLiteral("Collectable losses must be applied until available collectable gains are "
                                      "exhausted."));
    // Other losses can also reduce collectable gains, so a gain left on either side counts here.
    if (values.remainingOther > Marker && (collectableNet > Marker || otherNet > Marker))
        return problem(QStringLiteral("Losses must be applied until available gains are exhausted."));
    // An excess gives a negative remainder, which passes the two tests above and is caught here.
    if (t.currentCollectable + t.priorCollectable < values.collectableApplied)
        return problem(QStringLiteral("Collectable losses applied cannot be more than available."));
    if (t.currentOther + t.priorOther < values.otherApplied)
        return problem(QStringLiteral("Other losses applied cannot be more than available."));
    // The field is read afresh, so a change made since the table was loaded counts. The two tests
    // below together demand that the applied sum equals it exactly.
    const double transferredIn = GetFieldVal(F::LossesTransferredIn);
    if (values.transferredInApplied < transferredIn)
        return problem(QStringLiteral("Check Capital losses transferred in. Losses cannot be transferred in unless "
                                      "they can be applied."));
    if (values.transferredInApplied > transferredIn)
        return problem(QStringLiteral("Check Capital losses transferred in applied. Capital losses transferred in "
                                      "applied cannot be more than available. \r\nIf necessary click Back and adjust "
                                      "the amount of capital losses transferred in. \r\nTotal capital losses "
                                      "transferred in applied are ") +
                       Dollars(values.transferredInApplied));
    return std::nullopt;
}
