/*
 * The insurance grid is turned into plain text rows, which the validation checks and the rebate
 * calculation then walk. PolicyRows rebuilds these rows on each call, so no state is shared
 * between the checks and a row index is valid just for an unchanged grid. For the rebate, the
 * claim code picks the single or family rate, the income picks the tier, and the outcome is
 * compared with the rebate received, row by row. Rates are whole hundred-thousandths and
 * differences whole cents, which keeps floating point out of the sums.
 */
#include "calc/uCalcPHIPolicyDetails.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcAmounts.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <memory>
#include <vector>

namespace uCalcPHIPolicyDetailsUnit {

namespace A = CalcAmounts;
using A::TAmount;

constexpr TGridId Grid = TGridId::PrivateHealthInsuranceGrid;

// One statement line, its cells as text.
struct TPolicyRow {
    QString InsurerID;
    QString MembershipNumber;
    QString RebatableComponent;
    QString RebateReceived;
    QString BenefitCode;
    QString TaxClaimCode;

    // The claim code: the first character of its text, a blank when there is none.
    QChar Code() const { return TaxClaimCode.isEmpty() ? QLatin1Char(' ') : TaxClaimCode.at(0); }
    // Compares the first character of the claim code, whereas the checks that use TaxClaimCode
    // directly compare the whole text. A missing code is a blank and matches none of the letter
    // lists used here.
    bool CodeIn(const char* codes) const
    {
        for (const char* c = codes; *c; ++c)
            if (Code() == QLatin1Char(*c))
                return true;
        return false;
    }
};

// Text of spaces alone counts as empty too.
bool Empty(const QString& text) { return Trim(text).isEmpty(); }

// Amount cells hold whole dollars; anything else counts 0.
int WholeNumber(const QString& text) { return StrToIntDef(text, 0); }

// Columns are found by descriptor, so their order in the grid does not matter here.
std::vector<TPolicyRow> PolicyRows()
{
    const std::unique_ptr<TQarnGrid> grid = TQarnGridUtils::GenerateQarnGrid(Grid, cGridDef2015);
    const auto column = [](const char* descriptor) {
        return TQarnGridColumnDef::GetColumnNum(QString::fromLatin1(descriptor), Grid);
    };
    const int insurer = column("HealthInsurerID");
    const int membership = column("MembershipNumber");
    const int rebatable = column("YourRebatableComponent");
    const int received = column("YourShareGovtRebate");
    const int benefit = column("BenefitCode");
    const int claim = column("TaxClaimCode");

    std::vector<TPolicyRow> rows;
    rows.reserve(size_t(grid->Rows.Count()));
    for (int r = 0; r < grid->Rows.Count(); ++r) {
        const TQarnGridRow* row = grid->Rows.GetItems(r);
        const auto cell = [row](int index) {
            // An index outside the row gives empty text, so a short row still yields a full
            // TPolicyRow.
            return index >= 0 && index < row->Cells.Count() ? row->Cells.GetItems(index)->AsString() : QString();
        };
        // The values fill TPolicyRow by position, so this order must follow the order of its
        // members.
        rows.push_back({cell(insurer), cell(membership), cell(rebatable), cell(received), cell(benefit), cell(claim)});
    }
    return rows;
}

// Counts the C and D rows of one policy, leaving out rowIndex. For a C row and a D row, asked from
// the D row, the counts are 1 and 0 and the result is true. With two of each they are 2 and 1,
// again true.
bool Matches(const std::vector<TPolicyRow>& rows, int rowIndex, const QString& insurer, const QString& membership)
{
    int codeC = 0;
    int codeD = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const TPolicyRow& row = rows[size_t(r)];
        if (r == rowIndex || row.TaxClaimCode.size() != 1 || row.InsurerID != insurer ||
            row.MembershipNumber != membership)
            continue;
        if (row.Code() == QLatin1Char('C'))
            ++codeC;
        else if (row.Code() == QLatin1Char('D'))
            ++codeD;
    }
    return codeC == codeD + 1;
}

// Box 266; or a spouse period (268 to 269) that starts by and ends on or after
// 30/06/2015; otherwise a spouse who died during the year (box 1312).
bool IsSpouseThereOn30JuneOrPassedAway()
{
    if (FieldChecked(SpouseFullYearField))
        return true;
    const TDateTime yearEnd = EncodeDate(2015, 6, 30);
    TDateTime from = 0;
    TDateTime to = 0;
    // Both dates must be entered and readable; a period without an end date does not count here.
    if (!GetFieldStr(SpouseFromField).isEmpty() && !GetFieldStr(SpouseToField).isEmpty() && TryStrToDate(GetFieldStr(SpouseFromField), from) &&
        TryStrToDate(GetFieldStr(SpouseToField), to) && from <= yearEnd && to >= yearEnd)
        return true;
    return FieldChecked(1312);
}

// Rebate percentages in hundred-thousandths by income tier (base, 1, 2; tier 3 has none).
struct TRebateRates {
    int BenefitCode;
    int64_t Tier[3];
};
// A rate of 29040 stands for 29.04 %. The three values belong to the base tier, tier 1 and tier 2,
// in that order, as RateUnitsFor indexes them by tier.
constexpr TRebateRates RebateRates[] = {
    {30, {29040, 19360, 9680}},  {31, {27820, 18547, 9273}},  {35, {33880, 24200, 14520}},
    {36, {32457, 23184, 13910}}, {40, {38720, 29040, 19360}}, {41, {37094, 27820, 18547}},
};
constexpr int64_t RateUnits = 100000;

// Upper limits of the single tiers in dollars; a family's are twice these.
constexpr int64_t SingleTierLimits[3] = {90000, 105000, 140000};

// Finds the tier by income, then the rate by benefit code. The multiple is 1 for a single and 2
// for a family, and the increment raises each limit by the same amount.
int64_t RateUnitsFor(int benefitCode, TAmount income, TAmount increment, int64_t multiple)
{
    int tier = 0;
    // An income equal to a limit stays in the lower tier. For a family with two children the first
    // limit is 90000 * 2 + 1500 = 181500.
    while (tier < 3 && income > A::Dollars(SingleTierLimits[tier] * multiple) + increment)
        ++tier;
    // Tier 3 has no entry in the table, so this return must come before Tier is indexed.
    if (tier == 3)
        return 0;
    for (const TRebateRates& rates : RebateRates)
        if (rates.BenefitCode == benefitCode)
            return rates.Tier[tier];
    return 0;
}

int64_t SingleRateUnits(int benefitCode)
{
    return RateUnitsFor(benefitCode, A::FromDollars(CalculateTaxPayerIncomeForSurchargePHIR()), TAmount(), 1);
}

int64_t FamilyRateUnits(int benefitCode)
{
    // Without a spouse on that day, or one who died, the taxpayer's own income is measured against
    // the family limits.
    const double income = IsSpouseThereOn30JuneOrPassedAway() ? CalculateCombinedIncomeForSurchargePHIR()
                                                              : CalculateTaxPayerIncomeForSurchargePHIR();
    const double children = GetFieldVal(DependentChildrenField, true);
    // Three children raise the limits by (3 - 1) * 1500 = 3000; none or one leaves them as they
    // are.
    const TAmount increment = children > 1 ? A::FromDollars((children - 1) * 1500) : TAmount();
    return RateUnitsFor(benefitCode, A::FromDollars(income), increment, 2);
}

} // namespace uCalcPHIPolicyDetailsUnit

bool IsPHIPolicyDetailsCorrect()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    // A single incomplete row fails the check, and a grid without rows passes.
    for (const U::TPolicyRow& row : U::PolicyRows())
        if (row.CodeIn("EF") && (U::Empty(row.InsurerID) || U::Empty(row.MembershipNumber)))
            return false;
    return true;
}

bool IsSpouseClaimValid()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    const std::vector<U::TPolicyRow> rows = U::PolicyRows();
    for (int r = 0; r < int(rows.size()); ++r) {
        const U::TPolicyRow& row = rows[size_t(r)];
        if (row.TaxClaimCode != QLatin1String("D"))
            continue;
        // An incomplete D row is passed over here, so it cannot make the claim invalid.
        if (U::Empty(row.InsurerID) || U::Empty(row.MembershipNumber) || U::Empty(row.RebatableComponent) ||
            U::Empty(row.RebateReceived) || U::Empty(row.BenefitCode))
            continue;
        // The row's own index is left out of the count. If it were counted, one C and one D would
        // stand at 1 and 1 and the claim would fail.
        if (!U::Matches(rows, r, row.InsurerID, row.MembershipNumber))
            return false;
    }
    return true;
}

bool HasMatchingRowWithTaxClaimCodeD(int RowIndex, const QString& HealthInsurerID, const QString& MembershipNumber)
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    // RowIndex counts from 0 in grid order; an index outside the rows leaves no row out.
    return U::Matches(U::PolicyRows(), RowIndex, HealthInsurerID, MembershipNumber);
}

bool IsTaxClaimCodeCorDorE()
{
    return CheckIfTaxClaimCodeContains({QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
}

bool CheckIfTaxClaimCodeContains(const QStringList& Codes)
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    // The whole text must be equal, so a code followed by further characters is not found.
    for (const U::TPolicyRow& row : U::PolicyRows())
        if (Codes.contains(row.TaxClaimCode))
            return true;
    return false;
}

bool IsSpouseDateValid()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    bool codeD = false;
    for (const U::TPolicyRow& row : U::PolicyRows())
        codeD = codeD || row.Code() == QLatin1Char('D');
    if (!codeD || FieldChecked(SpouseFullYearField))
        return true;
    // The date is compared as text, so it has to be stored in exactly this form.
    return GetFieldStr(SpouseToField) == QLatin1String("30/06/2015") || FieldChecked(1312);
}

bool IsPHIClaimCodesValid()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    const std::vector<U::TPolicyRow> rows = U::PolicyRows();
    const auto exempt = [](const QString& code) { return code == QLatin1String("D") || code == QLatin1String("F"); };
    // The inner loop starts after i, so each pair is compared once and no row with itself.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
            const U::TPolicyRow& a = rows[i];
            const U::TPolicyRow& b = rows[j];
            if (a.InsurerID == b.InsurerID && a.MembershipNumber == b.MembershipNumber &&
                a.TaxClaimCode != b.TaxClaimCode && !exempt(a.TaxClaimCode) && !exempt(b.TaxClaimCode))
                return false;
        }
    return true;
}

bool IsRebateAmountValid()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    for (const U::TPolicyRow& row : U::PolicyRows()) {
        if (!row.CodeIn("ABCD") || U::Empty(row.RebateReceived) || U::Empty(row.RebatableComponent))
            continue;
        const int received = U::WholeNumber(row.RebateReceived);
        // A received rebate of 0 passes even when the rebatable component is 0 as well; 300
        // received on a component of 300 fails.
        if (received > 0 && received >= U::WholeNumber(row.RebatableComponent))
            return false;
    }
    return true;
}

double CalculateTaxPayerIncomeForSurchargePHIR()
{
    // The argument false is what sets this income apart from the one the surcharge uses, which
    // passes true.
    return CalculateTaxPayerTotalIncomeForSurcharge(false);
}

double CalculateSpouseIncomeForSurchargePHIR()
{
    return CalculateSpouseTotalIncomeForSurcharge(false);
}

double CalculateCombinedIncomeForSurchargePHIR()
{
    return CalculateTaxPayerIncomeForSurchargePHIR() + CalculateSpouseIncomeForSurchargePHIR();
}

double GetRebatePercentageSingle(int BenefitCode)
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    // 29040 / 100000 gives 0.2904.
    return double(U::SingleRateUnits(BenefitCode)) / double(U::RateUnits);
}

double GetRebatePercentageFamily(int BenefitCode)
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    return double(U::FamilyRateUnits(BenefitCode)) / double(U::RateUnits);
}

void CalculatePHIRebateEntitlement()
{
    namespace U = uCalcPHIPolicyDetailsUnit;
    // Cleared before the rows are read, so an earlier result cannot remain when no difference
    // reaches a dollar.
    ClearField(2910);
    ClearField(2911);
    // In cents; the entitlement is the rebatable component times the percentage with
    // the fractions of a cent dropped.
    int64_t owed = 0;
    // Rows owed and rows in excess are kept apart and never netted, so both fields can be set by
    // one run.
    int64_t excess = 0;
    for (const U::TPolicyRow& row : U::PolicyRows()) {
        if (U::Empty(row.InsurerID) || U::Empty(row.MembershipNumber))
            continue;
        int64_t rate = 0;
        const int benefitCode = U::WholeNumber(row.BenefitCode);
        // Code A takes the single rate and B, C and D the family rate; a row with another code has
        // no part in the result.
        if (row.Code() == QLatin1Char('A'))
            rate = U::SingleRateUnits(benefitCode);
        else if (row.CodeIn("BCD"))
            rate = U::FamilyRateUnits(benefitCode);
        else
            continue;
        // Dollars times hundred-thousandths, divided by 1000, gives cents: 1001 * 29040 / 1000 =
        // 29069, with 0.04 cent dropped. The product is taken first to keep the cents, and in 64
        // bits because 100000 * 29040 already exceeds 32.
        const int64_t entitlement = int64_t(U::WholeNumber(row.RebatableComponent)) * rate / (U::RateUnits / 100);
        const int64_t difference = entitlement - int64_t(U::WholeNumber(row.RebateReceived)) * 100;
        // The dollar limit applies to each row. Against 29069 cents, 290 dollars received leaves
        // 69 and is ignored, while 280 leaves 1069 and adds 10.69 to the amount owed. Small
        // differences therefore never add up over several rows.
        if (difference >= 100)
            owed += difference;
        else if (difference <= -100)
            excess -= difference;
    }
    // A row adds at least 100 or nothing, so this in effect asks whether any row had an excess.
    if (excess >= 100)
        SetFieldVal(2911, double(excess) / 100);
    if (owed >= 100)
        SetFieldVal(2910, double(owed) / 100);
}
