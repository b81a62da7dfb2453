/*
 * Fills the register grid and the worksheet grid of one CGT asset and works out its gain under
 * each method and its loss, from the fields of the asset's open worksheet. PrepAssetRegister has
 * to run first: it leaves the base date, cost base figures, event date and proceeds in the shared
 * TCGTAssetRegister, where PrepAssetWsheet picks them up. Both take their cost elements from
 * IncludedElements and write through TRowWriter. PrepAssetWsheet then adds up columns of the grid
 * it has just written, so the column an amount is put in decides which cost base it joins. Both
 * also write fields of the open worksheet.
 */
#include "cgt/CGTAssetRegister.h"

#include "QarnFramework/Common/StrProc.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <vector>

namespace CGTAssetRegisterUnit {

// Fields of the asset's open worksheet.
constexpr int NotEligibleForRolloverField = 721;
constexpr int RelationshipRolloverField = 722;
constexpr int NotRelationshipRolloverField = 723;
constexpr int AcquisitionDateField = 726;
constexpr int AcquiredAfterCutOffTimeField = 727;
constexpr int CostBaseDateField = 729;
constexpr int OriginalAcquisitionDateField = 730;
constexpr int RolloverAfterCutOffTimeField = 732;
constexpr int CostBaseIndexedField = 734;  // 1A
constexpr int CostBaseDiscountField = 735; // 1B
constexpr int ReducedCostBaseField = 736;  // 1C
constexpr int EventDateField = 739;
constexpr int EventBeforeCutOffTimeField = 741;
constexpr int ProceedsField = 742;
constexpr int PercentDisposedField = 743;
constexpr int DaysNotExemptField = 744;
constexpr int TotalDaysField = 745;
constexpr int TotalNotIndexedField = 1106;
constexpr int TotalIndexedField = 1107;
constexpr int TotalReducedField = 1108;
constexpr int NotDeferredField = 1149;
// When one of 1152 to 1154 is above 0, this set takes the place of 734 to 736 in both grids.
constexpr int AdjustedCostBaseDateField = 1151;
constexpr int AdjustedDiscountField = 1152; // 1B
constexpr int AdjustedIndexedField = 1153;  // 1A
constexpr int AdjustedReducedField = 1154;  // 1C
constexpr int DemergerField = 1164;
constexpr int HasProceedsField = 1196;

constexpr int SimpleSharesKind = 1906;
constexpr int SimpleOtherAssetsKind = 1907;

// Event CPI when the event has no date.
constexpr double NoEventDateCPI = 123.4;

const QString DatePattern = QStringLiteral("dd/mm/yyyy");

// The cut-off of indexation and the start of the discount: 21/09/1999.
TDateTime CutOffDate()
{
    return EncodeDate(1999, 9, 21);
}

// A text that is no valid date counts as no date, so a damaged file cannot stop the
// calculation.
bool TextDate(const QString& text, TDateTime& date)
{
    if (IsDateNull(text))
        return false;
    return TryStrToDate(Trim(text), date);
}

// On failure date keeps its value, so a caller can preset a default or try a second field with the
// same variable.
bool FieldDate(int field, TDateTime& date)
{
    TDateTime read = 0;
    if (!TextDate(GetFieldStr(field), read))
        return false;
    date = read;
    return true;
}

// Day 0 stands for no date here; DateText turns it into an empty text and LineCPI into the event's
// CPI.
TDateTime TextDateOrZero(const QString& text)
{
    TDateTime date = 0;
    return TextDate(text, date) ? date : 0;
}

QString DateText(TDateTime date)
{
    return date > 0 ? FormatDateTime(DatePattern, date) : QString();
}

QString Amount(double value)
{
    return MyReal2Str(10, 2, value);
}

QString FactorText(double value)
{
    return MyReal2Str(10, 3, value);
}

// Read without the second argument, a typed zero keeps its marker and is above 0, so it counts as
// an amount supplied.
bool AnyAbove0(int a, int b, int c)
{
    return GetFieldVal(a) > 0 || GetFieldVal(b) > 0 || GetFieldVal(c) > 0;
}

// CPI of a line's date; a line without a date takes the event's CPI.
double LineCPI(TDateTime date, double eventCPI)
{
    // Falling back to the event's CPI gives such a line a factor of 1, and it keeps a CPI of 0
    // from becoming the divisor in IndexationFactor.
    const double cpi = date > 0 ? CPI(date) : 0;
    return cpi == 0 ? eventCPI : cpi;
}

// Writes rows from the grid's first row; an empty row is always kept after the last
// one written.
class TRowWriter {
public:
    // Write takes the row at FCounter without a test, so a row must exist before the first call.
    explicit TRowWriter(TQarnGrid& grid) : FGrid(grid) { EnsureSpareRow(); }

    void Write(const QStringList& cells)
    {
        TQarnGridRow* row = FGrid.Rows.GetItems(FCounter);
        // Columns beyond the given cells are blanked, which wipes what a reused row held there;
        // surplus cells are ignored.
        for (int col = 0; col < row->Cells.Count(); ++col)
            row->Cells.GetItems(col)->SetString(col < cells.size() ? cells[col] : QString());
        ++FCounter;
        EnsureSpareRow();
    }

    // Rows of an older, longer grid beyond the spare row would still be printed.
    void DropOldRows()
    {
        // Deletes from the end, keeping the written rows and one spare: a grid of 10 rows with 4
        // written shrinks to 5.
        while (FGrid.Rows.Count() > FCounter + 1)
            FGrid.Rows.Delete(FGrid.Rows.Count() - 1);
        TQarnGridRow* spare = FGrid.Rows.GetItems(FCounter);
        // The spare row may be a reused one that still holds old text.
        for (int col = 0; col < spare->Cells.Count(); ++col)
            spare->Cells.GetItems(col)->Clear();
    }

private:
    void EnsureSpareRow()
    {
        if (FCounter >= FGrid.Rows.Count())
            FGrid.InsertRow(FGrid.Rows.Count());
    }

    TQarnGrid& FGrid;
    // Index of the next row to write, and so also the number of rows written.
    int FCounter = 0;
};

// One included row of the cost-element grid.
struct TCostElement {
    // The caption as the grid holds it, before a code is put in front.
    QString storedCaption;
    // Decides which cost bases the element enters; see the code tests in PrepAssetWsheet.
    QString code;
    QString dateText;
    TDateTime date = 0;
    QString datePaid;
    QString description;
    QString amountText;
    QString excludeText;
    QString comments;
};

// The included cost elements, in grid order: an element with a caption whose date is
// after the adjusted cost base date (1151) or, without one, on or after the base date.
std::vector<TCostElement> IncludedElements(const TCGTAssetRegister& reg)
{
    const TGridId gridId = reg.FCostElemGridId;
    const bool fullGrid = gridId == TGridId::CGTCostElementGrid;
    auto column = [&](const char* name, bool onlyFull) {
        // -1 marks a column that is looked up in the full grid only; cell() turns it into an empty
        // text.
        if (onlyFull && !fullGrid)
            return -1;
        return TQarnGridColumnDef::GetColumnNum(QLatin1String(name), gridId);
    };
    const int elementCol = column("CostElement", false);
    const int dateCol = column("DateExpenseIncurred", false);
    const int amountCol = column("Amount", false);
    const int excludeCol = column("AmountToExcludeFromCB", false);
    const int datePaidCol = column("DatePaid", true);
    const int descriptionCol = column("DescriptionOfExpense", true);
    const int commentsCol = column("Comments", true);

    TDateTime adjustedDate = 0;
    const bool hasAdjustedDate = FieldDate(AdjustedCostBaseDateField, adjustedDate);
    // Without a base date this is 0, and then no date after day 0 is held back.
    const TDateTime baseDate = TextDateOrZero(reg.FBaseDate);

    std::vector<TCostElement> elements;
    const TQarnGrid& grid = *reg.FCostElementGrid;
    for (int r = 0; r < grid.Rows.Count(); ++r) {
        const TQarnGridRow& row = *grid.Rows.GetItems(r);
        auto cell = [&](int col) {
            return col >= 0 && col < row.Cells.Count() ? row.Cells.GetItems(col)->AsString() : QString();
        };
        TCostElement element;
        element.storedCaption = cell(elementCol);
        if (element.storedCaption.isEmpty())
            continue;
        element.dateText = cell(dateCol);
        // An element with a caption but no readable date is left out of both grids and of the
        // totals.
        if (!TextDate(element.dateText, element.date))
            continue;
        // The two limits treat their own day differently. With an adjusted date of 30/06/2010 a
        // cost of that day is dropped; with only a base date of 30/06/2010 it is kept.
        if (hasAdjustedDate ? element.date <= adjustedDate : element.date < baseDate)
            continue;
        // The code is the first two characters, trimmed: "1D - Instalment payment" gives "1D" and
        // "1 - Acquisition..." gives "1". Without FAppendCostCode the stored caption itself has to
        // start with the code.
        const QString caption = reg.FAppendCostCode ? AppendCostCode(element.storedCaption) : element.storedCaption;
        element.code = Trim(caption.left(2));
        element.datePaid = cell(datePaidCol);
        element.description = cell(descriptionCol);
        element.amountText = cell(amountCol);
        element.excludeText = cell(excludeCol);
        element.comments = cell(commentsCol);
        elements.push_back(element);
    }
    return elements;
}

// IncludedElements dereferences this grid, so it must be generated before each walk through the
// elements.
void MakeCostElementGrid(TCGTAssetRegister& reg)
{
    reg.FCostElementGrid = TQarnGridUtils::GenerateQarnGrid(reg.FCostElemGridId);
}

bool SimpleWorksheetOpen()
{
    // For these two kinds the grids show an element's caption where the others show its typed
    // description.
    return OpenWorksheetKind == SimpleSharesKind || OpenWorksheetKind == SimpleOtherAssetsKind;
}

// Empty or unreadable cells count as 0.
double CellNumber(const QString& text)
{
    return StrToFloatDef(Trim(text), 0);
}

QString GainDeferredCode()
{
    // The tests run in order of precedence: N beats Y and Y beats C when several boxes are ticked.
    // With none the cell stays empty.
    if (FieldChecked(NotEligibleForRolloverField) || FieldChecked(NotDeferredField))
        return QStringLiteral("N");
    if (FieldChecked(RelationshipRolloverField) || GetFieldStr(DemergerField) == QLatin1String("Yes"))
        return QStringLiteral("Y");
    if (FieldChecked(NotRelationshipRolloverField))
        return QStringLiteral("C");
    return QString();
}

// Cost base and proceeds to a gain, marked as an entered zero below 1, then apportioned
// by the days that are not exempt.
double ApportionByDays(const TCGTAssetRegister& reg, double amount)
{
    // Both counts must be at least 1, which also rules out a division by zero. A gain of 1000 with
    // 100 of 400 days not exempt becomes 250.
    if (reg.FDaysNotExempt >= 1 && reg.FTotalDays >= 1)
        return double(MoneyMath::Round(reg.FDaysNotExempt * amount / reg.FTotalDays));
    return amount;
}

double Gain(const TCGTAssetRegister& reg, double proceeds, double costBase)
{
    double gain = double(MoneyMath::Round(proceeds - costBase));
    // A shortfall never shows as a negative gain: proceeds of 800 against a cost base of 1000 give
    // the entered zero.
    if (gain < 1)
        gain = EnteredZero;
    return ApportionByDays(reg, gain);
}

} // namespace CGTAssetRegisterUnit

// The cost-element grid is not generated here; MakeCostElementGrid does that from the grid id in
// use.
TCGTAssetRegister::TCGTAssetRegister()
    : FAssetRegisterGrid(TQarnGridUtils::GenerateQarnGrid(TGridId::CGTAssetRegisterGrid, cGridDef2015)),
      FCGTWorksheetGrid(TQarnGridUtils::GenerateQarnGrid(TGridId::CGTWorksheetsGrid, cGridDef2015))
{
}

TCGTAssetRegister::~TCGTAssetRegister() = default;

// Captions must match exactly. One that already carries its code comes back unchanged, so a second
// call adds nothing.
QString AppendCostCode(const QString& caption)
{
    if (caption == QLatin1String("Acquisition or purchase cost of the CGT asset"))
        return QStringLiteral("1 - ") + caption;
    if (caption == QLatin1String("Instalment payment"))
        return QStringLiteral("1D - ") + caption;
    if (caption == QLatin1String("Incidental costs to acquire the CGT asset"))
        return QStringLiteral("2A - ") + caption;
    if (caption == QLatin1String("Incidental costs that relate to the CGT event"))
        return QStringLiteral("2B - ") + caption;
    return caption;
}

void PrepAssetRegister(TCGTAssetRegister& reg)
{
    using namespace CGTAssetRegisterUnit;
    TDateTime date = 0;
    // The original acquisition date wins, and the acquisition date is read only without a valid
    // original. If neither can be read, FBaseDate keeps the value it had.
    if (FieldDate(OriginalAcquisitionDateField, date) || FieldDate(AcquisitionDateField, date))
        reg.FBaseDate = DateText(date);

    // Reset because both branches below may be skipped, and PrepAssetWsheet reads these figures
    // later.
    reg.FDateAdjCbase = 0;
    reg.FAdjCBInd = 0;
    reg.FAdjCBRed = 0;
    reg.FAdjCBDis = 0;
    TRowWriter writer(*reg.FAssetRegisterGrid);
    // Reads reg at the moment of the call, so each branch must set the date and the three figures
    // first.
    auto costBaseRows = [&](const char* indexed, const char* discount, const char* reduced) {
        const QString dateText = DateText(reg.FDateAdjCbase);
        writer.Write({QString(), dateText, QString(), QLatin1String(indexed), QStringLiteral("1A"), QString(), Amount(reg.FAdjCBInd)});
        writer.Write({QString(), dateText, QString(), QLatin1String(discount), QStringLiteral("1B"), QString(), Amount(reg.FAdjCBDis)});
        writer.Write({QString(), dateText, QString(), QLatin1String(reduced), QStringLiteral("1C"), QString(), Amount(reg.FAdjCBRed)});
    };
    // Adjusted figures take precedence over the calculated ones; the two sets are never listed
    // together.
    if (AnyAbove0(AdjustedDiscountField, AdjustedIndexedField, AdjustedReducedField)) {
        FieldDate(AdjustedCostBaseDateField, reg.FDateAdjCbase);
        reg.FAdjCBInd = GetFieldVal(AdjustedIndexedField);
        reg.FAdjCBDis = GetFieldVal(AdjustedDiscountField);
        reg.FAdjCBRed = GetFieldVal(AdjustedReducedField);
        costBaseRows("Adjusted Cost base - indexed", "Adjusted Cost base - discount/non-indexed", "Adjusted Reduced cost base");
    } else if (AnyAbove0(CostBaseIndexedField, CostBaseDiscountField, ReducedCostBaseField)) {
        // The later of the acquisition date and the date of the calculation.
        TDateTime acquired = 0, calculated = 0;
        const bool hasAcquired = FieldDate(AcquisitionDateField, acquired);
        const bool hasCalculated = FieldDate(CostBaseDateField, calculated);
        // With one valid date, that one is taken. Acquired 01/03/2005 and calculated 15/06/2008
        // gives 15/06/2008.
        if (hasAcquired && (!hasCalculated || acquired > calculated))
            reg.FDateAdjCbase = acquired;
        else if (hasCalculated)
            reg.FDateAdjCbase = calculated;
        reg.FAdjCBInd = GetFieldVal(CostBaseIndexedField);
        reg.FAdjCBDis = GetFieldVal(CostBaseDiscountField);
        reg.FAdjCBRed = GetFieldVal(ReducedCostBaseField);
        costBaseRows("Cost base - indexed", "Cost base - discount/non-indexed", "Reduced cost base");
    }

    MakeCostElementGrid(reg);
    const bool simple = SimpleWorksheetOpen();
    for (const TCostElement& element : IncludedElements(reg)) {
        // The excluded amount is shown only under the cost base the code affects: 3B and 6R
        // concern the reduced cost base, 3A and 6C the other two.
        const bool noCostBaseAdj = element.code == QLatin1String("3B") || element.code == QLatin1String("6R");
        const bool noReducedAdj = element.code == QLatin1String("3A") || element.code == QLatin1String("6C");
        writer.Write({QString(), element.dateText, element.datePaid, simple ? element.storedCaption : element.description,
                      element.code, QString(), element.amountText, noCostBaseAdj ? QString() : element.excludeText,
                      noReducedAdj ? QString() : element.excludeText, QString(), element.comments});
    }

    // Proceeds typed as 0 carry the entered-zero mark and count as entered: the event
    // (worthless shares, a deferred gain or loss) still has its date and its row.
    if (GetFieldVal(ProceedsField) > 0) {
        SetFieldChecked(HasProceedsField);
        // If the field holds no valid date, FCGTEventDate stays as it was.
        FieldDate(EventDateField, reg.FCGTEventDate);
        reg.FProceeds = GetFieldVal(ProceedsField);
        const QString eventText = GetFieldStr(EventDateField);
        writer.Write({eventText, eventText, QString(), QStringLiteral("Capital proceeds"), QStringLiteral("O"),
                      QStringLiteral("O"), Amount(reg.FProceeds), QString(), QString(), GainDeferredCode(), QString()});
    }
    // Has to follow the last Write, because the writer's row count tells which rows are old.
    writer.DropOldRows();
}

void PrepAssetWsheet(TCGTAssetRegister& reg)
{
    using namespace CGTAssetRegisterUnit;
    const TDateTime cutOff = CutOffDate();
    const TDateTime baseDate = TextDateOrZero(reg.FBaseDate);
    TDateTime originalDate = 0;
    // With an original date, that date is measured against the cut-off, and the base date and box
    // 727 are ignored; box 732 closes indexation in either case. An original date of 21/09/1999
    // leaves indexation open, 22/09/1999 closes it.
    const bool hasOriginalDate = FieldDate(OriginalAcquisitionDateField, originalDate);

    // Which methods are open to the asset.
    reg.FNoIndexation = (baseDate > cutOff && !hasOriginalDate) ||
                        (FieldChecked(AcquiredAfterCutOffTimeField) && !hasOriginalDate) ||
                        (hasOriginalDate && originalDate > cutOff) || FieldChecked(RolloverAfterCutOffTimeField);
    // The test above 0 keeps a missing event date from passing as an early one. For an event on
    // the cut-off day itself, box 741 decides.
    reg.FNoDiscount = (reg.FCGTEventDate > 0 && reg.FCGTEventDate < cutOff) || FieldChecked(EventBeforeCutOffTimeField);
    const bool calculatedCostBase = AnyAbove0(CostBaseIndexedField, CostBaseDiscountField, ReducedCostBaseField);
    if (calculatedCostBase) {
        // A calculated cost base without 1A closes indexation, and one without 1B closes the
        // discount.
        if (IsNULL(CostBaseIndexedField))
            reg.FNoIndexation = true;
        if (IsNULL(CostBaseDiscountField))
            reg.FNoDiscount = true;
    }

    // Figures of the event.
    TDateTime eventFieldDate = 0;
    const bool eventHasDate = FieldDate(EventDateField, eventFieldDate);
    const double eventCPI = eventHasDate ? CPI(reg.FCGTEventDate) : NoEventDateCPI;
    reg.FCPIEventQtr = eventCPI;
    if (reg.FProceeds > 0)
        reg.FCapProceeds = double(MoneyMath::Round(reg.FProceeds));
    // A percentage typed as 0 is stored as the entered zero; read as 0 it takes the
    // whole cost base, as an absent percentage does.
    reg.FPercDisposed = GetFieldVal(PercentDisposedField, true);
    reg.FDaysNotExempt = double(MoneyMath::Round(GetFieldVal(DaysNotExemptField)));
    reg.FTotalDays = double(MoneyMath::Round(GetFieldVal(TotalDaysField)));
    // Subtracted from the cost bases further down, where rounding to whole dollars absorbs the
    // small marker.
    reg.FNonAssAdj1 = EnteredZero;
    reg.FNonAssAdj2 = EnteredZero;
    reg.FNonAssAdj3 = EnteredZero;

    // Whole years held; the anniversary itself does not complete a year.
    int eventYear = 0, eventMonth = 0, eventDay = 0, baseYear = 0, baseMonth = 0, baseDay = 0;
    DecodeDate(reg.FCGTEventDate, eventYear, eventMonth, eventDay);
    DecodeDate(baseDate, baseYear, baseMonth, baseDay);
    // Base 15/03/2000 and event 15/03/2001 give 0 years; 16/03/2001 gives 1. A missing event date
    // is day 0, in 1899, so an asset with a later base date comes out negative and counts as not
    // held for twelve months.
    int years = eventYear - baseYear;
    if (eventMonth < baseMonth || (eventMonth == baseMonth && eventDay <= baseDay))
        --years;
    reg.FCGTPeriod = years;
    const bool heldTwelveMonths = reg.FCGTPeriod > 0;

    reg.FCostBase2B = 0;
    reg.FNetAmount2B = 0;
    reg.FRedAmount2B = 0;
    // Starting from no rows, the column sums below see the lines of this run alone, and there are
    // no old rows to drop.
    reg.FCGTWorksheetGrid->Rows.Clear();
    TRowWriter writer(*reg.FCGTWorksheetGrid);

    // Cost base lines.
    const char* captions[3] = {nullptr, nullptr, nullptr};
    // Same order of tests as in PrepAssetRegister, so the captions fit the figures it left in reg.
    if (AnyAbove0(AdjustedDiscountField, AdjustedIndexedField, AdjustedReducedField)) {
        captions[0] = "Adjusted cost base - indexed";
        captions[1] = "Adjusted cost base - discount/non-indexed";
        captions[2] = "Adjusted reduced cost base";
    } else if (calculatedCostBase) {
        captions[0] = "Cost base - indexed";
        captions[1] = "Cost base - discount/non-indexed";
        captions[2] = "Reduced cost base";
    }
    if (captions[0]) {
        // Shown when the asset was not held for twelve months; the factor of 1 is set directly and
        // not worked out from the 100.
        double baseCPI = 100;
        double factor = 1;
        if (heldTwelveMonths) {
            baseCPI = LineCPI(reg.FDateAdjCbase, eventCPI);
            factor = IndexationFactor(eventCPI, baseCPI);
        }
        const QString dateText = DateText(reg.FDateAdjCbase);
        const QString none;
        // Counted from 0, column 4 feeds the discount/non-indexed total, 9 the indexed and 11 the
        // reduced. Each of these three lines fills just one of them: 1A of 1000 with a factor of
        // 1.120 puts 1120 in column 9.
        writer.Write({dateText, QLatin1String(captions[0]), Amount(reg.FAdjCBInd), none, none, Amount(reg.FAdjCBInd),
                      Amount(baseCPI), Amount(eventCPI), FactorText(factor), Amount(double(MoneyMath::Round(reg.FAdjCBInd * factor)))});
        writer.Write({dateText, QLatin1String(captions[1]), Amount(reg.FAdjCBDis), none, Amount(reg.FAdjCBDis)});
        writer.Write({dateText, QLatin1String(captions[2]), Amount(reg.FAdjCBRed), none, none, none, none, none, none, none,
                      none, Amount(reg.FAdjCBRed)});
    }

    // Cost element lines and adjustments.
    MakeCostElementGrid(reg);
    const bool simple = SimpleWorksheetOpen();
    for (const TCostElement& element : IncludedElements(reg)) {
        const double a = CellNumber(element.amountText);
        const double x = CellNumber(element.excludeText);
        const QString& code = element.code;
        if (code == QLatin1String("3B") || code == QLatin1String("6R")) {
            // Writes no line; the amount less its exclusion is added to the reduced cost base
            // after the columns are summed.
            reg.FBalAdj3 = double(MoneyMath::Round(reg.FBalAdj3 + a - x));
            continue;
        }
        if (code == QLatin1String("6C")) {
            // Also without a line. The same balance goes to the non-indexed and the indexed cost
            // base, which is why the second is a copy of the first.
            reg.FBalAdj1 = double(MoneyMath::Round(reg.FBalAdj1 + a - x));
            reg.FBalAdj2 = reg.FBalAdj1;
            continue;
        }
        const QString none;
        if (code == QLatin1String("3A")) {
            // Costs of owning a personal use asset or a collectable never count.
            if (reg.FAssetCode == QLatin1String("P") || reg.FAssetCode == QLatin1String("A"))
                continue;
            // Fills columns 4 and 9 with the same unindexed amount and leaves 11 empty, so a 3A
            // cost stays out of the reduced cost base.
            writer.Write({element.dateText, element.description, Amount(a), Amount(x), Amount(a - x), none, none, none, none,
                          Amount(a - x)});
            continue;
        }
        // With an event CPI of 110 and an element CPI of 100 the factor is 1.100, and a net 500 is
        // indexed to 550.
        const double elementCPI = LineCPI(element.date, eventCPI);
        const double factor = IndexationFactor(eventCPI, elementCPI);
        const double net = double(MoneyMath::Round(a - x));
        const double indexed = double(MoneyMath::Round(net * factor));
        // Keeps its cents, unlike net: 100.60 with nothing excluded gives a net of 101 but a
        // reduced amount of 100.60. FCostbase3 is rounded later.
        const double reduced = a - x;
        writer.Write({element.dateText, simple ? element.storedCaption : element.description, Amount(a), Amount(x),
                      Amount(net), none, Amount(elementCPI), none, FactorText(factor), Amount(indexed), Amount(x),
                      Amount(reduced)});
        // These amounts are in the column totals too; they are gathered apart so that a partial
        // disposal can leave them whole.
        if (code == QLatin1String("2B")) {
            reg.FNetAmount2B = double(MoneyMath::Round(reg.FNetAmount2B + net));
            reg.FCostBase2B += indexed;
            reg.FRedAmount2B += reduced;
        }
    }

    // Totals and results; every rounding is to whole dollars, halves to even.
    const TQarnGrid& grid = *reg.FCGTWorksheetGrid;
    // Must come after the last Write, since the totals are taken from the grid's cells.
    const double notIndexed = grid.ColSum(4, true);
    const double indexed = grid.ColSum(9, true);
    const double reduced = grid.ColSum(11, true);
    // Stored before the balancing amounts of 3B, 6R and 6C are added, so 1106 to 1108 agree with
    // the columns of the grid.
    SetFieldVal(TotalNotIndexedField, notIndexed);
    SetFieldVal(TotalIndexedField, indexed);
    SetFieldVal(TotalReducedField, reduced);
    // In the numbered fields 1 is discount/non-indexed, 2 is indexed and 3 is reduced.
    reg.FCostbase1 = double(MoneyMath::Round(notIndexed + reg.FBalAdj1));
    reg.FCostbase2 = double(MoneyMath::Round(indexed + reg.FBalAdj2));
    reg.FCostbase3 = double(MoneyMath::Round(reduced + reg.FBalAdj3));
    reg.FAdjCostBase1 = double(MoneyMath::Round(reg.FCostbase1 - reg.FNonAssAdj1));
    reg.FAdjCostBase2 = double(MoneyMath::Round(reg.FCostbase2 - reg.FNonAssAdj2));
    reg.FAdjCostBase3 = double(MoneyMath::Round(reg.FCostbase3 - reg.FNonAssAdj3));

    // Part of an asset disposed of: the incidental costs of the event stay whole.
    const double percent = reg.FPercDisposed;
    // An absent percentage reads as 0 and, like 100, takes the whole cost base.
    if (percent != 0 && percent != 100) {
        // For a cost base of 1000 that includes 100 of 2B costs, 50 percent gives 100 + 50 * 900 /
        // 100 = 550.
        reg.FCostbaseIndGain = double(MoneyMath::Round(reg.FCostBase2B + percent * (reg.FAdjCostBase2 - reg.FCostBase2B) / 100));
        reg.FCostbaseDisGain = double(MoneyMath::Round(reg.FNetAmount2B + percent * (reg.FAdjCostBase1 - reg.FNetAmount2B) / 100));
        reg.FCostbaseLoss = double(MoneyMath::Round(reg.FRedAmount2B + percent * (reg.FAdjCostBase3 - reg.FRedAmount2B) / 100));
    } else {
        reg.FCostbaseIndGain = double(MoneyMath::Round(reg.FAdjCostBase2));
        reg.FCostbaseDisGain = double(MoneyMath::Round(reg.FAdjCostBase1));
        reg.FCostbaseLoss = double(MoneyMath::Round(reg.FAdjCostBase3));
    }
    // The other method shares the discount cost base and the proceeds, so FOthGain comes out equal
    // to FDisGain.
    reg.FCostbaseOthGain = double(MoneyMath::Round(reg.FCostbaseDisGain));
    const double proceeds = double(MoneyMath::Round(reg.FCapProceeds));
    reg.FProceedsIndGain = proceeds;
    reg.FProceedsDisGain = proceeds;
    reg.FProceedsOthGain = proceeds;
    reg.FProceedsLoss = proceeds;

    reg.FIndGain = Gain(reg, reg.FProceedsIndGain, reg.FCostbaseIndGain);
    reg.FDisGain = Gain(reg, reg.FProceedsDisGain, reg.FCostbaseDisGain);
    reg.FOthGain = Gain(reg, reg.FProceedsOthGain, reg.FCostbaseOthGain);

    // Reversed against Gain, cost base less proceeds, and without its floor: a reduced cost base
    // of 900 and proceeds of 1000 give -100.
    reg.FLoss = double(MoneyMath::Round(reg.FCostbaseLoss - reg.FProceedsLoss));
    if (reg.FLoss == 0)
        reg.FLoss = EnteredZero;
    // Comes before the test for P, so the entered zero set there is not apportioned and rounded
    // away.
    reg.FLoss = ApportionByDays(reg, reg.FLoss);
    // A personal use asset gives no capital loss.
    if (reg.FLoss > 0 && reg.FAssetCode == QLatin1String("P"))
        reg.FLoss = EnteredZero;

    if (!heldTwelveMonths) {
        // Changes the flags only; the gains worked out above keep their figures.
        reg.FNoIndexation = true;
        reg.FNoDiscount = true;
    }
}

double IndexationFactor(double eventCPI, double baseCPI)
{
    // baseCPI must not be 0, which LineCPI sees to as long as the event's CPI is not 0.
    double factor = eventCPI / baseCPI;
    // A fall in the CPI never reduces a cost.
    if (factor < 1)
        factor = 1;
    // Rounds to the three decimals the grid shows, so the printed factor is the one used: 123.4 /
    // 110 = 1.1218... becomes 1.122. If the text does not convert back, the unrounded factor is
    // returned.
    return StrToFloatDef(FormatFloat(QStringLiteral("0.000"), factor), factor);
}
