/*
 * Turns the foreign income grids into return fields and works out the foreign income tax offset
 * from them. SetAmountsIntoFieldsArray drives the work: it writes the net incomes, has
 * GetFITOAmount compute the offset on a fresh calculator, then stores the total foreign tax
 * available. The calculator reads those same fields back through the field store, so the order of
 * the writes matters. Its working amounts are filled by CalculateFITOAmount, and GetUpperLimit and
 * DetermineFITO then work purely from them. The limit compares tax and Medicare with and without
 * the foreign income, using the levy routines of the surcharge unit.
 */
#include "calc/uCalcForeignIncome.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcManagedFunds.h"
#include "calc/Calculat.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "calc/uNonCommercialBusinessLoss.h"
#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace uCalcForeignIncomeUnit {

// Ticked while the offset is worked out: the single surcharge rate is then tested on
// the income handed to it.
constexpr int SurchargeOnGivenIncomeBox = 2995;
constexpr int ForeignIncomeWorksheetKind = 1985;
constexpr double DeMinimusCap = 1000;

// One of these being non-null is enough for the offset to be worked out; see
// Section19AndFGAHaveAmounts.
constexpr int ForeignAmountFields[] = {180,  183,  186,  839,  840, 841,  1330, 1462,
                                       1463, 1464, 1602, 1603, 970, 1396, 2747};

double V(int field) { return GetFieldVal(field, true); }

using MoneyMath::Amount4;

double Total(TGridId grid, const char* column)
{
    return TCalcForeignIncome::GetCurrentYearGridTotal(grid, QString::fromLatin1(column));
}

double Whole(double x) { return double(TruncDouble(x)); }

// The foreign business losses of the deferred loss activities; a loss with cents or a
// text that is no number is read as far as it is a number (0 when none).
double DeferredForeignBusinessLosses()
{
    TNonCommercialBusinessLossCalculation losses;
    losses.CalculateBusinessLosses(false);
    double total = 0;
    for (const auto& activity : losses.NonCommercialBusinessLosses())
        if (activity->TypeOfLoss == cNCLDeferredLoss)
            total += StrToFloatDef(activity->ForeignBusinessLoss.trimmed(), 0);
    return total;
}

// Scope guard: the box is ticked for as long as the object lives and unticked by the destructor,
// also on an early return or an exception. Copying is deleted because a copy's destructor would
// untick the box too early. The destructor does not restore an earlier state; it leaves the box
// unticked.
struct TSurchargeOnGivenIncome {
    TSurchargeOnGivenIncome() { SetFieldChecked(SurchargeOnGivenIncomeBox); }
    ~TSurchargeOnGivenIncome() { SetFieldUnchecked(SurchargeOnGivenIncomeBox); }
    TSurchargeOnGivenIncome(const TSurchargeOnGivenIncome&) = delete;
    TSurchargeOnGivenIncome& operator=(const TSurchargeOnGivenIncome&) = delete;
};

} // namespace uCalcForeignIncomeUnit

double TCalcForeignIncome::GetCurrentYearGridTotal(TGridId grid, const QString& column)
{
    return uCalcForeignIncomeUnit::Amount4(TQarnGridUtils::GetSumOfColumn(grid, cGridDef2015, column));
}

void TCalcForeignIncome::SetAmountsIntoFieldsArray()
{
    namespace U = uCalcForeignIncomeUnit;
    using U::Amount4;
    using U::Total;
    using U::V;
    using U::Whole;
    using G = TGridId;

    // The net amounts from here down to 2006 are inputs of the offset as well:
    // GetForeignIncomeExclForeignCGT reads them back, and CalculateFITOAmount reads 191. They have
    // to stay ahead of the GetFITOAmount call.
    SetFieldVal(OtherNetForeignEmploymentIncomeField, Amount4(Total(G::ForeignEmploymentGrid2308, "Income") -
                                                              Total(G::ForeignEmploymentGrid2308, "Deductions")));
    SetFieldVal(NetForeignPensionIncomeField, Amount4(Total(G::ForeignPensionGrid2303, "BeforeTax") -
                                                      Total(G::ForeignPensionGrid2303, "Deductions")));
    SetFieldVal(NetForeignPensionWithUppField, Amount4(Total(G::ForeignPensionGrid2305, "BeforeTax") -
                             Total(G::ForeignPensionGrid2305, "Deductions")));
    // Cents are dropped once, from the combined result: parts of 10.60 and 5.60 make 16.20 and
    // store 16, where cutting each part would give 15.
    SetFieldVal(190, Whole(Amount4(Total(G::ForeignLumpSumSuperGrid2312, "GrossAmount") -
                                   Total(G::ForeignLumpSumSuperGrid2312, "AllowableDeductions") +
                                   Total(G::ForeignOtherIncomeGrid2314, "AmountReceived") -
                                   Total(G::ForeignOtherIncomeGrid2314, "AllowableDeductions") + V(1560))));
    // Here only the managed fund part loses its cents; the grid part keeps them. A fund sum of
    // 100.90 and a net rent of 50.50 store 150.50.
    SetFieldVal(NetForeignRentField, Amount4(Whole(GetWorksheetColumnSum(ManagedFundWorksheetKind, 742)) +
                                             Total(G::ForeignRentalIncomeGrid2313, "GrossAmount") -
                                             Total(G::ForeignRentalIncomeGrid2313, "Deductible")));
    SetFieldVal(191, Amount4(Total(G::ForeignEmploymentGrid2307, "Income") -
                             Total(G::ForeignEmploymentGrid2307, "Deductions")));
    SetFieldVal(2006, Amount4(Total(G::ForeignOtherIncomeGrid2314, "FrankingCredits") + V(2070)));
    // The offset reads these two, so they are written before it.
    SetFieldVal(NetForeignEmploymentIncomePaymentSummaryField,
                Amount4(Total(G::ForeignGrid2310, "Income") - Total(G::ForeignGrid2310, "Deductions")));
    // Gross amounts, without deductions. 970 is also one of ForeignAmountFields, so it is written
    // before the offset looks at them.
    SetFieldVal(970, Whole(Amount4(Total(G::ForeignPensionGrid2303, "BeforeTax") +
                                   Total(G::ForeignPensionGrid2305, "BeforeTax") +
                                   Total(G::ForeignEmploymentGrid2308, "Income") +
                                   Total(G::ForeignLumpSumSuperGrid2312, "GrossAmount") +
                                   Total(G::ForeignRentalIncomeGrid2313, "GrossAmount") +
                                   Total(G::ForeignOtherIncomeGrid2314, "AmountReceived") + V(1559))));
    SetFieldVal(ForeignIncomeTaxOffsetField, GetFITOAmount());
    // The tax before any limit: the amounts A, B and C of the offset plus the tax of grid 2207 and
    // field 2632. The list is kept separately from GetOtherForeignIncomeTotals, so a change to a
    // source of foreign tax may concern both.
    SetFieldVal(ForeignIncomeTaxCreditsAvailableField, Amount4(V(2743) + Total(G::ForeignPensionGrid2303, "TaxWithheld") +
                              Total(G::ForeignPensionGrid2305, "TaxWithheld") +
                              Total(G::ForeignEmploymentGrid2308, "TaxWithheld") +
                              Total(G::ForeignLumpSumSuperGrid2312, "TaxPaid") +
                              Total(G::ForeignRentalIncomeGrid2313, "TaxPaid") +
                              Total(G::ForeignOtherIncomeGrid2314, "TaxPaid") + V(1397) + V(1561) +
                              Total(G::FIFOrFLPGrid2207, "TaxPaid") + V(2632) +
                              Total(G::ForeignOtherIncomeGrid2314, "TaxPaidOnPrevIncome") +
                              Total(G::ForeignGrid2310, "TaxPaid")));
}

double TCalcForeignIncome::GetFITOAmount()
{
    TCalcForeignIncome calculator;
    // Has to be a named local: an unnamed temporary would be destroyed at the end of its own
    // statement, before the computation runs.
    const uCalcForeignIncomeUnit::TSurchargeOnGivenIncome surchargeOnGivenIncome;
    return calculator.CalculateFITOAmount();
}

bool TCalcForeignIncome::Section19AndFGAHaveAmounts() const
{
    for (int field : uCalcForeignIncomeUnit::ForeignAmountFields)
        if (!IsNULL(field))
            return true;
    return WorksheetHasData(uCalcForeignIncomeUnit::ForeignIncomeWorksheetKind);
}

double TCalcForeignIncome::CalculateFITOAmount()
{
    namespace U = uCalcForeignIncomeUnit;
    using U::V;
    // Leaves the working amounts at their initial 0.
    if (!Section19AndFGAHaveAmounts())
        return 0;

    FForeignTaxPaidOnNetForeignCapitalAmountA = V(1397);
    FForeignTaxPaidOnPreviouslyAttributedIncomeB = U::Total(TGridId::ForeignOtherIncomeGrid2314, "TaxPaidOnPrevIncome");
    FForeignTaxPaidOnOtherForeignIncomeC = GetOtherForeignIncomeTotals();
    FNetForeignIncomeExcludingForeignCapitalGainE = GetForeignIncomeExclForeignCGT();
    FNetForeignCapitalGainF = V(1396);
    FTaxableIncomeG = V(96);
    // The same difference that SetAmountsIntoFieldsArray stores in 191. H selects the branch in
    // GetUpperLimit, while M and N below take the amount from the field.
    FNetExemptForeignEmploymentIncomeH = U::Amount4(U::Total(TGridId::ForeignEmploymentGrid2307, "Income") -
                                                    U::Total(TGridId::ForeignEmploymentGrid2307, "Deductions"));
    FDeminimusCapI = U::DeMinimusCap;

    const double g = FTaxableIncomeG;
    // K uses the days not liable already stored for the taxpayer, while L below has them worked
    // out again for the reduced income.
    FTaxOnTaxableIncomeK = GetTaxOnTaxableIncome(g) + GetMedicareOnForeignIncome(g, 0);
    // Taxable income as if there were no foreign income: 80,000 with E at 15,000 and F at 5,000
    // gives 60,000. It can reach 0 or less, for which the Medicare helpers return 0.
    const double x = U::Amount4(g - (FNetForeignCapitalGainF + FNetForeignIncomeExcludingForeignCapitalGainE));
    FTaxOnTaxableIncomeMinusNetForeignGainPlusIncomeExcludingForeignGainL =
        GetTaxOnTaxableIncome(x) + GetMedicareOnLocalIncome(x);
    FTaxMedicareOnTaxableIncomeM = GetMedicareOnForeignIncomeUsings23AG(g, V(191));
    FTaxMedicareOnTaxableIncomeMinusForeignIncomeN = GetMedicareOnForeignIncomeUsings23AG(x, V(191));

    // Comes last because it reads the amounts set above; DetermineFITO in turn needs its result.
    FUpperLimitO = GetUpperLimit();
    return DetermineFITO();
}

double TCalcForeignIncome::GetOtherForeignIncomeTotals() const
{
    namespace U = uCalcForeignIncomeUnit;
    using G = TGridId;
    return U::Amount4(U::Total(G::ForeignPensionGrid2303, "TaxWithheld") +
                      U::Total(G::ForeignPensionGrid2305, "TaxWithheld") +
                      U::Total(G::ForeignEmploymentGrid2308, "TaxWithheld") + U::Total(G::ForeignGrid2310, "TaxPaid") +
                      U::Total(G::ForeignLumpSumSuperGrid2312, "TaxPaid") +
                      U::Total(G::ForeignRentalIncomeGrid2313, "TaxPaid") +
                      U::Total(G::ForeignOtherIncomeGrid2314, "TaxPaid") + U::V(1561) + U::V(2743));
}

double TCalcForeignIncome::GetForeignIncomeExclForeignCGT() const
{
    namespace U = uCalcForeignIncomeUnit;
    using U::V;
    // The deductible amount reduces only the pension income with that deduction (grid 2305), not
    // the other pension income.
    return U::Amount4(V(2707) + U::DeferredForeignBusinessLosses() + V(180) + V(183) +
                      V(OtherNetForeignEmploymentIncomeField) + V(NetForeignPensionIncomeField) +
                      V(NetForeignEmploymentIncomePaymentSummaryField) + (V(NetForeignPensionWithUppField) - V(ForeignPensionDeductibleUppField)) + V(NetForeignRentField) +
                      V(190) + V(2006));
}

double TCalcForeignIncome::GetUpperLimit() const
{
    using uCalcForeignIncomeUnit::Amount4;
    const double a = FForeignTaxPaidOnNetForeignCapitalAmountA;
    const double b = FForeignTaxPaidOnPreviouslyAttributedIncomeB;
    const double c = FForeignTaxPaidOnOtherForeignIncomeC;
    const double i = FDeminimusCapI;
    // Small claims skip the tax comparison, and the limit equals the tax paid. B is left out of
    // the test but not of the result: A 200, C 700 and B 300 test as 900 and give 1,200.
    if (Amount4(a + c) <= i)
        return Amount4(a + b + c);
    // Without net foreign income there is no extra Australian tax to compare, so the cap itself
    // serves as the limit.
    if (Amount4(FNetForeignIncomeExcludingForeignCapitalGainE + FNetForeignCapitalGainF) <= 0)
        return i + b;
    const double h = FNetExemptForeignEmploymentIncomeH;
    if (h == 0) {
        const double difference =
            FTaxOnTaxableIncomeK - FTaxOnTaxableIncomeMinusNetForeignGainPlusIncomeExcludingForeignGainL;
        // The cap works as a floor for the difference: 800 gives 1,000 + B, and 2,500 gives 2,500
        // + B.
        return difference <= i ? i + b : difference + b;
    }
    if (h > 0) {
        // With exempt employment income the same comparison uses M and N, which are taken at an
        // average rate that counts the exempt income.
        const double difference = FTaxMedicareOnTaxableIncomeM - FTaxMedicareOnTaxableIncomeMinusForeignIncomeN;
        return difference <= i ? i + b : difference + b;
    }
    // Reached when H is negative, that is, when deductions exceed the exempt income.
    return 0;
}

double TCalcForeignIncome::DetermineFITO() const
{
    const double paid = uCalcForeignIncomeUnit::Amount4(FForeignTaxPaidOnNetForeignCapitalAmountA +
                                                        FForeignTaxPaidOnPreviouslyAttributedIncomeB +
                                                        FForeignTaxPaidOnOtherForeignIncomeC);
    return paid < FUpperLimitO ? paid : FUpperLimitO;
}

double TCalcForeignIncome::GetMedicareOnForeignIncome(double P, double X) const
{
    if (P <= 0)
        return 0;
    double levy = 0;
    double surcharge = 0;
    GetMedicareOnTaxableIncome(levy, surcharge, P + X, ZeroRateLumpSums);
    return levy + surcharge;
}

double TCalcForeignIncome::GetMedicareOnLocalIncome(double P) const
{
    if (P <= 0)
        return 0;
    double levy = 0;
    double surcharge = 0;
    // The days are worked out for P because a lower income can fall under a surcharge threshold
    // that the full income exceeds.
    GetMedicareOnTaxableIncome(levy, surcharge, CalculateDaysNotLiable(P), P, ZeroRateLumpSums);
    return levy + surcharge;
}

double TCalcForeignIncome::GetMedicareOnForeignIncomeUsings23AG(double P, double X) const
{
    using uCalcForeignIncomeUnit::V;
    const double income = SumOfAmounts({P, X});
    // Negative exempt income can leave nothing to average over.
    if (P <= 0 || income <= 0)
        return 0;
    const double gifts = MoneyMath::ToDollars(MoneyMath::NotBelowZero(FieldAmount(90) - FieldAmount(1399)));
    // The divisor is above 0, since income is positive here and gifts are floored at 0. With P
    // 60,000, X 20,000, gifts of 1,000 and 40,500 in field 2389, the deduction is 1,000 * 40,500 /
    // 81,000 = 500 and the share 59,500.
    const double share = P - gifts * V(2389) / (income + gifts);
    const double tax = GetTaxOnTaxableIncome(income);
    double levy = 0;
    double surcharge = 0;
    GetMedicareOnTaxableIncome(levy, surcharge, income, ZeroRateLumpSums);
    // Cents are dropped before the rate is formed: 16,000.75 on an income of 80,000 becomes 16,000
    // / 80,000 = 0.2, and a share of 59,500 then yields 11,900.
    return double(TruncDouble(tax + levy + surcharge)) / income * share;
}
