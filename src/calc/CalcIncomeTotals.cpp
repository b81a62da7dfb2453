/*
 * Turns the income grids and stored worksheets into the income and tax withheld fields of the
 * return. A grid is a flat string list summed by column; a worksheet is either read from its
 * stored records or loaded with CreateWorksheet, read through ordinary fields and released with
 * FreeWorksheet. Many results feed later steps, so order matters: the annuity totals rebuild the
 * income stream grid that CalculateT4SuperIncomeStream sums, and CalculateOtherIncome writes its
 * grid totals before choosing labels from them. The entered zero marks an amount that is present
 * but nil, as against a field with nothing in it.
 */
#include "calc/CalcIncomeTotals.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcAmounts.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "calc/uCalcEmployeeShareScheme.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <memory>
#include <utility>

namespace CalcIncomeTotalsUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr int AnnuityKind = 1675;
constexpr int DeductibleAnnuityKind = 1680;
constexpr int SuperLumpSumKind = 1682;
constexpr int ETPKind = 1684;
constexpr int ESSKind = 1985;

// The return has five triples of ABN, tax withheld and gross, in fields 40 to 54. Further payers
// share the last one.
constexpr int SalaryPayerFields = 5;


// An amount field with the text shown for it when it is the only amount of its category.
struct TLabelledAmount {
    int Field;
    const char* Label;
};

// Category 1 amounts, in the order their label is chosen.
const TLabelledAmount Category1[] = {
    {849, "Lump sum payments in arrears"},
    {852, "Other Category 1 income"},
    {563, "Balancing Adj on sale of Car"},
    {549, "Profit on sale of work related asset"},
    {1375, "Proceeds from D13"},
    {1387, "Assessable amount from Low value pool"},
};

// Category 2 amounts, in the order their label is chosen.
const TLabelledAmount Category2[] = {
    {851, "Lump Sum payments in arrears"},
    {543, "Eligible Income not shown elsewhere"},
    {542, "Other Category 2 Income"},
    {550, "Non Qualifiyng ETP component"},
    {551, "Profit on sale of work related asset (self ed')"},
};

QString Label(const TLabelledAmount& amount) { return QString::fromLatin1(amount.Label); }

// x in whole dollars; an amount above 0 that truncates to nothing stays entered.
void SetWholeOrEnteredZero(int field, TAmount x)
{
    const TAmount whole = A::WholeDollars(x);
    // 0.60 truncates to 0 but was above 0, so the entered zero is written; an x of exactly 0 is
    // written as 0.
    A::SetAmount(field, x > 0 && whole == 0 ? A::EnteredZeroAmount : whole);
}

// A grid's reportable total, the sum of its amount column: nothing is written without the list; with it, the total
// replaces the field when the field held more than the entered zero or the total is
// above 0.
void SetReportableTotal(int listField, int cellsPerRow, int amountColumn, int field)
{
    const QStringList* list = GetFieldLst(listField);
    if (!list)
        return;
    const TAmount sum = A::ColumnTotal(list, cellsPerRow, amountColumn);
    // A field without an amount stays as it is while the grid adds up to 0. A field that held 500
    // is overwritten even by a sum of 0, so that emptying the grid removes the old total.
    if (A::Raw(field) > A::EnteredZeroAmount || sum > 0)
        A::SetAmountOrEnteredZero(field, sum);
}

// Reads the stored record directly, without loading the worksheet. A missing cell or one of a
// non-number type gives 0, and an entered zero comes through as stored, which ElementText and
// OffsetText rely on to tell it from nothing.
TAmount StoredAmount(int kind, int number, int field)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, field);
    if (!cell)
        return TAmount();
    switch (cell->DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        return A::FromDollars(cell->Value());
    default:
        return TAmount();
    }
}

QString StoredText(int kind, int number, int field)
{
    const TDataRecord* cell = CalcFieldQueries::WorksheetCell(kind, number, field);
    return cell ? GetDataRecStr(*cell) : QString();
}

// Field numbers in the 700s have a meaning per worksheet kind: 716 is the tax offset here but the
// payment date in the super lump sum worksheets. These reads are right for the annuity kind only.
TSuperData ReadSuperData(int number)
{
    TSuperData data;
    data.PayerName = StoredText(AnnuityKind, number, WorksheetTitleField);
    data.TaxedEmt = StoredAmount(AnnuityKind, number, 713);
    data.UntaxedEmt = StoredAmount(AnnuityKind, number, 714);
    data.offset = StoredAmount(AnnuityKind, number, 716);
    data.LSTaxedEmt = StoredAmount(AnnuityKind, number, 717);
    data.LsUntaxedEmt = StoredAmount(AnnuityKind, number, 718);
    return data;
}

QString AmountText(TAmount x) { return FloatToStr(A::ToDollars(x)); }

// An element and its lump sum in arrears: empty when both are 0; entered zeros add
// nothing.
QString ElementText(TAmount element, TAmount lumpSum)
{
    if (element == 0 && lumpSum == 0)
        return QString();
    // 1200 and 300 give "1500". An entered zero with a lump sum of 0 passes the test above and
    // gives "0", not an empty cell. Negative amounts add nothing either.
    const auto counted = [](TAmount x) { return x > A::EnteredZeroAmount ? x : TAmount(); };
    return AmountText(counted(element) + counted(lumpSum));
}

QString OffsetText(TAmount offset)
{
    if (offset == 0)
        return QString();
    // Empty for no offset, "0" for an entered zero: CalculateT4SuperIncomeStream skips the first
    // and counts the second as present.
    return offset > A::EnteredZeroAmount ? AmountText(offset) : QStringLiteral("0");
}

void RebuildSuperIncomeStreamSummary()
{
    const QStringList* stored = GetFieldLst(SuperIncomeStreamGrid::Field);
    // The old list is copied before the new one replaces it, because the death or disability
    // column exists only in the grid and has to be carried over. It is matched by row position,
    // row 0 belonging to worksheet 1.
    const QStringList previous = stored ? *stored : QStringList();
    auto list = std::make_unique<QStringList>();
    const int count = WorkSheetRecCount(AnnuityKind);
    for (int number = 1; number <= count; ++number) {
        const TSuperData data = ReadSuperData(number);
        // Worksheets count from 1 and rows from 0. The cells below are appended one after another,
        // so their order must match the grid's column layout.
        const int row = number - 1;
        *list << data.PayerName << ElementText(data.TaxedEmt, data.LSTaxedEmt)
              << ElementText(data.UntaxedEmt, data.LsUntaxedEmt)
              << A::Cell(&previous, row, SuperIncomeStreamGrid::DeathOrDisability, SuperIncomeStreamGrid::Cells) << OffsetText(data.offset);
    }
    A::StoreList(SuperIncomeStreamGrid::Field, std::move(list));
}

// The taxed element of the loaded super lump sum counts: paid before the taxpayer's
// 60th birthday, or a death benefit paid to a non-dependant.
bool TaxedElementCounts()
{
    // Needs the lump sum worksheet to be loaded, since 714, 716 and 719 are read as ordinary
    // fields. A missing payment date reads as 0, that is 30/12/1899, and so falls before the
    // birthday and counts.
    return DateIsBefore60Birthday(GetFieldDateDefault(716, 0)) || (FieldChecked(714) && FieldChecked(719));
}

void SetOrClearText(int field, bool set, const QString& text)
{
    // Clearing in the other case keeps a code from an earlier pass from staying behind.
    if (set)
        SetFieldStr(field, text);
    else
        ClearField(field);
}

} // namespace CalcIncomeTotalsUnit

// Goes through the payer grid once, collecting up to five triples and the totals over all payers,
// then writes the fields. Blank rows are skipped and take up no triple.
void CalculateSalaryandWagesTotals()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;

    // The payer triples: ABN text, tax withheld, gross. Written once at the end, so that
    // a pass over unchanged payers leaves the data-changed flag alone.
    struct TPayer {
        bool used = false;
        QString abn;
        A::TAmount withheld;
        A::TAmount gross;
    };
    TPayer payers[U::SalaryPayerFields];

    A::TAmount gross;
    A::TAmount lumpSumA;
    A::TAmount lumpSumB;
    QString type;
    bool typeR = false;

    const QStringList* list = GetFieldLst(Y1Grid::Field);
    const int rows = A::RowCount(list, Y1Grid::Cells);
    int payer = 0;
    for (int row = 0; row < rows; ++row) {
        const auto cell = [&](int column) { return A::Cell(list, row, column, Y1Grid::Cells); };
        bool empty = true;
        // Only the columns up to LastPayerColumn decide whether a row is blank; the loop ends at
        // the first filled cell.
        for (int column = 0; column <= Y1Grid::LastPayerColumn && empty; ++column)
            empty = cell(column).trimmed().isEmpty();
        if (empty)
            continue;

        // Payers 1 to 5 get a triple each; from the sixth on the index stays at the last. With
        // seven payers the fifth triple holds the sums of payers 5 to 7, and its ABN text gives
        // way to cSeeAttachments.
        TPayer& triple = payers[payer < U::SalaryPayerFields ? payer : U::SalaryPayerFields - 1];
        if (payer < U::SalaryPayerFields) {
            triple.abn = cell(Y1Grid::PayerABN);
            triple.withheld = A::CellAmount(cell(Y1Grid::TaxWithheld));
            triple.gross = A::CellAmount(cell(Y1Grid::GrossSalary));
        } else {
            triple.abn = cSeeAttachments;
            triple.withheld += A::CellAmount(cell(Y1Grid::TaxWithheld));
            triple.gross += A::CellAmount(cell(Y1Grid::GrossSalary));
        }
        triple.used = true;
        // Counts on past five, which is how the next row is known to belong in the shared triple.
        ++payer;

        gross += A::CellAmount(cell(Y1Grid::GrossSalary));
        lumpSumA += A::CellAmount(cell(Y1Grid::LumpSumA));
        lumpSumB += A::CellAmount(cell(Y1Grid::LumpSumB));
        const QString rowType = cell(Y1Grid::LumpSumAType).trimmed();
        // The last type filled in wins, except that an R in any row overrides it at the end.
        if (!rowType.isEmpty())
            type = rowType;
        if (rowType == QLatin1String("R"))
            typeR = true;
    }

    for (int j = 0; j < U::SalaryPayerFields; ++j) {
        const int abnField = 40 + 3 * j;
        // The field must be of a text type before the ABN or the attachment text goes in.
        if (FieldType(abnField) != dtString && FieldType(abnField) != dtSmallStr)
            InitField(abnField, dtString);
        const TPayer& triple = payers[j];
        // An unused triple is cleared, so a payer deleted from the grid leaves no old figures on
        // the return.
        if (!triple.used) {
            ClearField(abnField);
            ClearField(abnField + 1);
            ClearField(abnField + 2);
            continue;
        }
        SetFieldStr(abnField, triple.abn);
        A::SetAmount(abnField + 1, triple.withheld);
        A::SetAmount(abnField + 2, triple.gross);
    }

    // 2986 keeps the full lump sum B and 60 the assessable part: 12,345 gives 617.25, cut to 617.
    A::SetAmount(2986, lumpSumB);
    A::SetAmount(58, lumpSumA);
    // 5 % of lump sum B, whole dollars.
    A::SetAmount(60, MoneyMath::ShareOf(lumpSumB, 5, 100, MoneyMath::TRounding::Trunc));
    // The gross of every payer row, including those beyond the fifth.
    A::SetAmount(2708, gross);
    // Rows typed R and then another code still give R. Without any type an empty text is written.
    SetFieldStr(1435, typeR ? QStringLiteral("R") : type);
}

void CalculateAPSI()
{
    namespace A = CalcAmounts;
    using G = AttributedPersonalServicesIncomeGrid;
    const QStringList* list = GetFieldLst(G::Field);
    // Without the grid both fields keep what they hold; a grid that exists but adds up to nothing
    // overwrites them.
    if (!list)
        return;
    A::SetAmount(385, A::ColumnTotal(list, G::Cells, G::TaxWithheld));
    A::SetAmount(AttributedPsiField, A::ColumnTotal(list, G::Cells, G::AttributedPSI));
}

void CalculateFringeBenefit()
{
    using FB = TotalReportableFringeBenefitsGrid;
    CalcIncomeTotalsUnit::SetReportableTotal(FB::Field, FB::Cells, FB::FringeBenefitsAmount, 126);
}

void CalculateTaxFreeGovtPensions()
{
    namespace A = CalcAmounts;
    using G = TaxFreeGovernmentPensionsGrid;
    const QStringList* list = GetFieldLst(G::Field);
    if (!list)
        return;
    // Unlike SetReportableTotal this writes whenever the list exists, even if the field was empty
    // and the sum is 0.
    A::SetAmountOrEnteredZero(2681, A::ColumnTotal(list, G::Cells, G::PensionAmount));
}

void CalculateSuperContributions()
{
    using G = ReportableEmployerSuperGrid;
    CalcIncomeTotalsUnit::SetReportableTotal(G::Field, G::Cells, G::ContributionAmount, 2680);
}

namespace CalcIncomeTotalsUnit {

// The dividends grid summed by column. A credit cell counts
// only when it reads as something other than emptyCredit: the two routines differ on
// whether an empty cell is a typed 0.
struct TDividendSums {
    CalcAmounts::TAmount unfranked;
    CalcAmounts::TAmount franked;
    CalcAmounts::TAmount credits;
    CalcAmounts::TAmount withheld;
    // Tells credits that add up to 0 from no credit at all; the sum alone cannot.
    bool creditSeen = false;
};

TDividendSums SumDividends(const QStringList* list, double emptyCredit)
{
    namespace A = CalcAmounts;
    using G = DividendsGrid;
    TDividendSums sums;
    const int rows = A::RowCount(list, G::Cells);
    for (int row = 0; row < rows; ++row) {
        sums.unfranked += A::CellAmount(A::Cell(list, row, G::UnfrankedAmt, G::Cells));
        sums.franked += A::CellAmount(A::Cell(list, row, G::FrankedAmt, G::Cells));
        sums.withheld += A::CellAmount(A::Cell(list, row, G::TFNWithheld, G::Cells));
        const QString credit = A::Cell(list, row, G::FrankingCrdt, G::Cells);
        // An empty or unreadable cell takes the value emptyCredit. Passing EnteredZero makes it
        // equal to the mark, so the row is skipped; passing 0 makes it count as a credit of 0 and
        // sets creditSeen.
        if (StrToFloatDef(credit, emptyCredit) != EnteredZero) {
            sums.credits += A::CellAmount(credit);
            sums.creditSeen = true;
        }
    }
    return sums;
}

CalcAmounts::TAmount CreditsField(const TDividendSums& sums, CalcAmounts::TAmount credits)
{
    // No credit seen gives 0, a sum other than 0 is kept, and credits that come to 0 give the
    // entered zero.
    return !sums.creditSeen ? CalcAmounts::TAmount() : credits != 0 ? credits : CalcAmounts::EnteredZeroAmount;
}

} // namespace CalcIncomeTotalsUnit

void CalculateDividends()
{
    namespace A = CalcAmounts;
    namespace U = CalcIncomeTotalsUnit;
    // Without a dividends grid the four fields keep their values and only the total in 445 is
    // worked out again.
    if (const QStringList* list = GetFieldLst(DividendsGrid::Field)) {
        // An empty credit cell is no credit; a typed 0 is one.
        const U::TDividendSums sums = U::SumDividends(list, EnteredZero);
        // Rows are summed before the cents go: two rows of 10.60 give 21, not 20. Tax withheld in
        // 78 keeps its cents.
        A::SetAmount(UnfrankedDividendsField, A::WholeDollars(sums.unfranked));
        A::SetAmount(FrankedDividendsField, A::WholeDollars(sums.franked));
        A::SetAmount(FrankingCreditField, U::CreditsField(sums, A::WholeDollars(sums.credits)));
        A::SetAmount(78, sums.withheld);
    }
    // Must follow the writes above, because it adds the fields and not the grid sums; the total
    // therefore matches the whole dollars shown.
    A::SetAmount(445, A::V(UnfrankedDividendsField) + A::V(FrankedDividendsField) + A::V(FrankingCreditField));
}

// Differs from CalculateDividends in four ways: it keeps the cents, lets an empty credit cell
// count as a credit of 0, writes without first testing for the grid, and leaves 445 alone.
void CalculateDividendTotals()
{
    namespace A = CalcAmounts;
    namespace U = CalcIncomeTotalsUnit;
    const U::TDividendSums sums = U::SumDividends(GetFieldLst(DividendsGrid::Field), 0);
    A::SetAmount(UnfrankedDividendsField, sums.unfranked);
    A::SetAmount(FrankedDividendsField, sums.franked);
    A::SetAmount(FrankingCreditField, U::CreditsField(sums, sums.credits));
    A::SetAmount(78, sums.withheld);
}

void CalculateAllowancesTotals()
{
    namespace A = CalcAmounts;
    const QStringList* list = GetFieldLst(Y2Grid::Field);
    A::SetAmount(56, A::ColumnTotal(list, Y2Grid::Cells, Y2Grid::GrossAmt));
    A::SetAmount(55, A::ColumnTotal(list, Y2Grid::Cells, Y2Grid::TaxWithheld));
}

void CalculateInterestTotals()
{
    namespace A = CalcAmounts;
    const QStringList* list = GetFieldLst(GrossInterestGrid::Field);
    // The interest is cut to whole dollars after summing; the amount withheld keeps its cents.
    A::SetAmount(73, A::WholeDollars(A::ColumnTotal(list, GrossInterestGrid::Cells, GrossInterestGrid::GrossInterestAmt)));
    A::SetAmount(74, A::ColumnTotal(list, GrossInterestGrid::Cells, GrossInterestGrid::TFNAmountWithheld));
}

// Two grids with the same treatment: each gives its tax withheld and its gross amount, cents kept.
void CalculateCentrelinkTotals()
{
    namespace A = CalcAmounts;
    const QStringList* allowances = GetFieldLst(Y5Grid::Field);
    A::SetAmount(64, A::ColumnTotal(allowances, Y5Grid::Cells, Y5Grid::TaxWithheld));
    A::SetAmount(65, A::ColumnTotal(allowances, Y5Grid::Cells, Y5Grid::GrossAmt));
    const QStringList* pensions = GetFieldLst(Y6Grid::Field);
    A::SetAmount(66, A::ColumnTotal(pensions, Y6Grid::Cells, Y6Grid::TaxWithheld));
    A::SetAmount(GovernmentPensionsField, A::ColumnTotal(pensions, Y6Grid::Cells, Y6Grid::GrossAmt));
}

// Combines the annuity worksheets (1675) with the deductible ones (1680), which contribute only an
// untaxed amount and tax withheld. The sums come from the stored records, so no worksheet is
// loaded.
void CalculateOtherAustraliaAnnuitiesandPensionsTotals()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;
    const auto sum = [](int kind, int field) { return A::FromDollars(GetWorksheetColumnSum(kind, field)); };
    const A::TAmount W = sum(U::AnnuityKind, 712);
    const A::TAmount T = sum(U::AnnuityKind, 713);
    const A::TAmount Un = sum(U::AnnuityKind, 714);
    const A::TAmount L = sum(U::AnnuityKind, 717);
    const A::TAmount N = sum(U::AnnuityKind, 718);
    const A::TAmount Aw = sum(U::DeductibleAnnuityKind, 715);
    const A::TAmount S = sum(U::DeductibleAnnuityKind, 714);

    const A::TAmount untaxed = S + Un;
    const A::TAmount income = T + untaxed + L + N;
    const A::TAmount withheld = Aw + W;

    const bool annuities = WorkSheetRecCount(U::AnnuityKind) > 0;
    const bool anyWorksheet = annuities || WorkSheetRecCount(U::DeductibleAnnuityKind) > 0;
    // With a worksheet present but nothing withheld 2436 gets the entered zero; 70 below gets the
    // plain sum.
    A::SetAmount(2436, withheld == 0 && anyWorksheet ? A::EnteredZeroAmount : withheld);
    U::SetWholeOrEnteredZero(2411, T);
    U::SetWholeOrEnteredZero(2417, untaxed);
    U::SetWholeOrEnteredZero(2418, L);
    U::SetWholeOrEnteredZero(2424, N);
    A::SetAmount(70, withheld);
    // The sum is cut once, the parts above one by one, so they can differ: 100.60 and 200.60 give
    // 100 and 200 above but 301 here.
    A::SetAmount(71, A::WholeDollars(income));

    // Without annuity worksheets the summary grid is left as it is, so rows entered there by hand
    // are kept.
    if (annuities)
        U::RebuildSuperIncomeStreamSummary();
}

// One payment is copied to the return in full, several are summed under the type M, and none
// clears the return fields.
void CalculateETPTotals()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;
    const int count = WorkSheetRecCount(U::ETPKind);
    A::TAmount withheld;
    A::TAmount taxable;
    if (count == 0) {
        for (int field : {EtpPayerAbnField, EtpPaymentDateField, EtpTaxWithheldField, EtpTaxableComponentField,
                          EtpPaymentTypeField})
            ClearField(field);
    } else if (count == 1) {
        // Loads the worksheet so that 711 to 722 read its cells. All reads have to come before
        // FreeWorksheet, and each load needs its matching release.
        CreateWorksheet(U::ETPKind, 1);
        SetFieldStr(EtpPayerAbnField, GetFieldStr(720));
        SetFieldStr(EtpPaymentDateField, GetFieldStr(717));
        withheld = A::V(711);
        taxable = A::V(712);
        A::SetAmountOrEnteredZero(EtpTaxWithheldField, withheld);
        A::SetAmountOrEnteredZero(EtpTaxableComponentField, taxable);
        SetFieldStr(EtpPaymentTypeField, GetFieldStr(722));
        FreeWorksheet(U::ETPKind, 1);
    } else {
        // With several payments no single date or ABN applies, so both are cleared and not left
        // from a pass with one payment.
        SetFieldStr(EtpPaymentTypeField, QStringLiteral("M"));
        ClearField(EtpPaymentDateField);
        ClearField(EtpPayerAbnField);
        for (int number = 1; number <= count; ++number) {
            CreateWorksheet(U::ETPKind, number);
            withheld += A::V(711);
            taxable += A::V(712);
            FreeWorksheet(U::ETPKind, number);
        }
        A::SetAmountOrEnteredZero(EtpTaxWithheldField, withheld);
        A::SetAmountOrEnteredZero(EtpTaxableComponentField, taxable);
    }
    // Runs in all three cases; without worksheets both totals are written as 0.
    A::SetAmount(63, withheld);
    A::SetAmount(599, taxable);
}

// Follows the same three cases as CalculateETPTotals, but the taxed element enters the sums only
// for payments that pass TaxedElementCounts.
void CalculateSuperLumpSumTotals()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;
    const int count = WorkSheetRecCount(U::SuperLumpSumKind);
    A::TAmount withheld;
    A::TAmount taxed;
    A::TAmount untaxed;
    bool counted = false;

    const auto writeTotals = [&] {
        A::SetAmountOrEnteredZero(SuperLumpSumTaxWithheldField, withheld);
        // counted separates a taxed element that counts but is 0, shown as an entered zero, from
        // one that does not count, where the field is cleared.
        if (counted)
            A::SetAmountOrEnteredZero(SuperLumpSumTaxedElementField, taxed);
        else
            ClearField(SuperLumpSumTaxedElementField);
        U::SetWholeOrEnteredZero(SuperLumpSumUntaxedElementField, untaxed);
    };

    if (count == 0) {
        for (int field : {SuperLumpSumPayerAbnField, SuperLumpSumPaymentDateField, SuperLumpSumTaxWithheldField,
                          SuperLumpSumTaxedElementField, SuperLumpSumUntaxedElementField, SuperLumpSumCodeField})
            ClearField(field);
    } else if (count == 1) {
        CreateWorksheet(U::SuperLumpSumKind, 1);
        SetFieldStr(SuperLumpSumPayerAbnField, GetFieldStr(715));
        SetFieldStr(SuperLumpSumPaymentDateField, GetFieldStr(716));
        withheld += A::V(711);
        untaxed += A::Raw(713);
        if (U::TaxedElementCounts()) {
            taxed += A::Dollars(GetFieldNum(712));
            counted = true;
        }
        writeTotals();
        // The code N goes with a death benefit paid to a non-dependant, the same pair of boxes
        // that TaxedElementCounts tests.
        U::SetOrClearText(SuperLumpSumCodeField, FieldChecked(714) && FieldChecked(719), QStringLiteral("N"));
        FreeWorksheet(U::SuperLumpSumKind, 1);
    } else {
        SetFieldStr(SuperLumpSumCodeField, QStringLiteral("M"));
        ClearField(SuperLumpSumPaymentDateField);
        ClearField(SuperLumpSumPayerAbnField);
        for (int number = 1; number <= count; ++number) {
            CreateWorksheet(U::SuperLumpSumKind, number);
            withheld += A::V(711);
            untaxed += A::Raw(713);
            if (U::TaxedElementCounts()) {
                taxed += A::V(712);
                counted = true;
                // 723 keeps this worksheet's counted taxed element and is cleared where it does
                // not count. It is a worksheet field, so it is written before the release below.
                A::SetAmount(723, A::V(712));
            } else {
                ClearField(723);
            }
            // A ticked 714 gives Y whatever 718 holds; only without it does 718 give N, and with
            // neither ticked the field is cleared.
            if (FieldChecked(714))
                SetFieldStr(722, QStringLiteral("Y"));
            else
                U::SetOrClearText(722, FieldChecked(718), QStringLiteral("N"));
            FreeWorksheet(U::SuperLumpSumKind, number);
        }
        writeTotals();
    }
    A::SetAmount(2442, withheld);
    // Only the sum is cut: a counted 100.60 and an untaxed 50.60 give 151.
    A::SetAmount(2443, A::WholeDollars(taxed + untaxed));
}

// Sums the offset column of the summary grid, so offsets changed in the worksheets arrive only
// after CalculateOtherAustraliaAnnuitiesandPensionsTotals has rebuilt that grid.
void CalculateT4SuperIncomeStream()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;
    const QStringList* list = GetFieldLst(SuperIncomeStreamGrid::Field);
    const int rows = A::RowCount(list, SuperIncomeStreamGrid::Cells);
    A::TAmount total;
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const QString offset = A::Cell(list, row, SuperIncomeStreamGrid::TaxOffset, SuperIncomeStreamGrid::Cells).trimmed();
        if (offset.isEmpty())
            continue;
        any = true;
        // The column holds whole dollars, but a typed or older cell may carry cents or
        // stray text: whole dollars of what reads as a number, nothing otherwise.
        total += A::WholeDollars(A::CellAmount(offset));
    }
    // A column holding only "0" still writes the field; a column of blanks clears it.
    if (any)
        A::SetAmount(SuperIncomeStreamOffsetField, total);
    else
        ClearField(SuperIncomeStreamOffsetField);
}

// Fills the two categories of other income with their totals and labels. The grid totals 848 to
// 852 and 542 are written first because the category sums and labels below read them back from the
// fields.
void CalculateOtherIncome()
{
    namespace U = CalcIncomeTotalsUnit;
    namespace A = CalcAmounts;

    using LS = LumpSumInArrearsGrid;
    const QStringList* payments = GetFieldLst(LS::Field);
    A::SetAmount(849, A::ColumnTotal(payments, LS::Cells, LS::PaymentAmount));
    A::SetAmount(848, A::ColumnTotal(payments, LS::Cells, LS::TaxWithheld));
    A::SetAmount(852, A::ColumnTotal(GetFieldLst(Category1OtherIncomeGrid::Field), Category1OtherIncomeGrid::Cells,
                                      Category1OtherIncomeGrid::Amount));
    const QStringList* arrears = GetFieldLst(846);
    // Rows of four cells: column 1 goes to 851, and column 2 to 850, which 206 adds to the
    // withheld tax in 848.
    A::SetAmount(851, A::ColumnTotal(arrears, 4, 1));
    A::SetAmount(850, A::ColumnTotal(arrears, 4, 2));

    A::TAmount category2;
    A::TAmount notOther;
    using C2 = Category2OtherIncomeGrid;
    // Without the grid both sums stay 0 and are still written, which removes the totals of an
    // earlier pass.
    if (IsNotNULL(C2::Field)) {
        const QStringList* list = GetFieldLst(C2::Field);
        const int rows = A::RowCount(list, C2::Cells);
        for (int row = 0; row < rows; ++row) {
            const A::TAmount amount = A::CellAmount(A::Cell(list, row, C2::Amount, C2::Cells));
            category2 += amount;
            // A row with a blank type is not O, so it is part of this sum too.
            if (A::Cell(list, row, C2::IncomeType, C2::Cells).trimmed() != QLatin1String("O"))
                notOther += amount;
        }
    }
    A::SetAmount(542, category2);
    A::SetAmount(2946, notOther);

    A::TAmount total1;
    int counted1 = 0;
    QString label1;
    for (const U::TLabelledAmount& amount : U::Category1) {
        // Only amounts above 0 are added and counted. 849 at 500 and 852 at 200 give 700 in 203
        // and the attachment text in 202; 849 alone would give its own label.
        if (!IsGreaterThanZero(amount.Field))
            continue;
        total1 += A::V(amount.Field);
        ++counted1;
        label1 = U::Label(amount);
    }
    A::SetAmount(203, total1);
    SetFieldStr(202, counted1 == 0 ? QString() : counted1 == 1 ? label1 : cSeeAttachments);

    A::SetAmount(2066, A::Raw(549) + A::Raw(1375) + A::Raw(1387));
    A::SetAmount(205, A::V(851) + A::V(542) + A::V(543) + A::V(550) + A::V(551));
    A::SetAmount(496, A::Raw(551));

    int counted2 = 0;
    // Tests for not 0, so a negative amount counts here: 300 in 851 and -50 in 543 make two and
    // give the attachment text.
    for (const U::TLabelledAmount& amount : U::Category2)
        if (GetFieldVal(amount.Field) != 0)
            ++counted2;
    QString label2;
    if (counted2 > 1) {
        label2 = cSeeAttachments;
    } else if (counted2 == 1) {
        // A single negative amount has no label; the field is cleared rather than
        // left with the text of an earlier pass.
        for (const U::TLabelledAmount& amount : U::Category2)
            if (GetFieldVal(amount.Field) > 0) {
                label2 = U::Label(amount);
                break;
            }
    }
    SetFieldStr(OtherIncomeCategory2LabelField, label2);

    A::SetAmount(206, A::Raw(848) + A::Raw(850));
    const A::TAmount special = A::V(412) - A::V(413) + A::V(414) - A::V(415);
    // 1,000 less 1,200 is -200 and becomes the entered zero; a result of exactly 0 is written as
    // 0.
    A::SetAmount(207, special < 0 ? A::EnteredZeroAmount : special);

    // The field must be a currency field before the amount goes in. The sum takes the two arrears
    // payments and the other income amounts, leaving out the sale profits, 550, 563, 1375 and
    // 1387.
    if (FieldType(963) != dtCurrency)
        ReinitialiseField(963, dtCurrency);
    A::SetAmount(963, A::Raw(849) + A::Raw(852) + A::Raw(851) + A::Raw(542) + A::Raw(543));
}

// Builds the employee share scheme summary grid with one row per stored worksheet, saves it and
// then has the discount worked out.
void CalculateESS()
{
    namespace U = CalcIncomeTotalsUnit;
    // The list starts each pass empty, so nothing an earlier pass left in it remains.
    CalcAmounts::StoreList(2737, std::make_unique<QStringList>());
    {
        const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(TGridId::ESSSummaryGrid, cGridDef2015);
        const auto column = [](const char* descriptor) {
            return TQarnGridColumnDef::GetColumnNum(QString::fromLatin1(descriptor), TGridId::ESSSummaryGrid);
        };
        // Columns are looked up by descriptor, so the code does not depend on their positions in
        // the grid definition.
        const int employerName = column("EmployerName");
        const int employerABN = column("EmployerABN");
        const int eligible = column("EligibleReduction");
        const int notEligible = column("NotEligibleReduction");
        const int deferral = column("DeferralDiscount");
        const int assessable = column("AssDiscount");
        const int withheld = column("Withheld");
        const int foreignDiscount = column("ForeignDiscount");
        const int foreignTaxPaid = column("ForeignTaxPaid");

        if (WorksheetExist(U::ESSKind)) {
            const int count = WorkSheetRecCount(U::ESSKind);
            for (int number = 1; number <= count; ++number) {
                CreateWorksheet(U::ESSKind, number);
                // Inserting at the row count appends, so the new row is the last one and is
                // fetched as such.
                grid->InsertRow(grid->Rows.Count());
                TQarnGridRow* row = grid->Rows.GetItems(grid->Rows.Count() - 1);
                const auto cell = [row](int index) -> TQarnGridCell* {
                    // A column the definition lacks, or an index outside the row, gives nullptr
                    // and its value is skipped.
                    return index >= 0 && index < row->Cells.Count() ? row->Cells.GetItems(index) : nullptr;
                };
                if (TQarnGridCell* c = cell(employerName))
                    c->SetString(GetFieldStr(WorksheetTitleField));
                if (TQarnGridCell* c = cell(employerABN))
                    c->SetString(GetFieldStr(711));
                const std::pair<int, int> discounts[] = {
                    {eligible, 712}, {notEligible, 713}, {deferral, 714}, {assessable, 715}};
                for (const auto& [index, field] : discounts)
                    if (TQarnGridCell* c = cell(index))
                        c->SetDouble(true, GetFieldVal(field, false));
                if (TQarnGridCell* c = cell(withheld))
                    c->SetCurrency(GetFieldVal(716, true));
                if (TQarnGridCell* c = cell(foreignDiscount))
                    c->SetInteger(int(GetFieldNum(717)));
                if (TQarnGridCell* c = cell(foreignTaxPaid))
                    c->SetCurrency(GetFieldVal(718, true));
                FreeWorksheet(U::ESSKind, number);
            }
        }
        // Saved even without any worksheet. This has to come before CalculateESSDiscount, and the
        // closing brace also destroys the grid object first.
        grid->SaveToFieldsArray();
    }
    CalculateESSDiscount();
}
