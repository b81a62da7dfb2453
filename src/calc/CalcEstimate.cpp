/*
 * Works out the estimated assessment: tax, levies and repayments on one side, credits and offsets
 * on the other, with the difference stored as an amount owing or a refund. EstimateTaxRet runs the
 * steps in a fixed order because they pass results through numbered fields and shared variables
 * such as the flags, TaxOnIncome and the averaging adjustments. The tax in 661 is first set in a
 * provisional pass and usually replaced once averaging, lump sums and Medicare have run. Sums are
 * kept in ten-thousandths of a dollar so that cents do not drift. The two income totals in 2977
 * and 2978 are worked out after the result is stored.
 */
#include "calc/CalcEstimate.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcAmounts.h"
#include "calc/CalcAveraging.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcLumpSums.h"
#include "calc/CalcMedicare.h"
#include "calc/CalcOffsets.h"
#include "calc/CalcStudyLoans.h"
#include "calc/CalcTaxpayerQueries.h"
#include "calc/CalcTotals.h"
#include "calc/CalcZoneOffsets.h"
#include "calc/Calculat.h"
#include "calc/uCalcEmployeeShareScheme.h"
#include "calc/uCalcForeignIncome.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "calc/uCalcTSLRepayment.h"
#include "calc/uCalcTempBudgetRepairLevy.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "core/MoneyMath.h"
#include "core/ReturnPredicates.h"
#include "core/TaxpayerPredicates.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QString>

#include <algorithm>
#include <initializer_list>

namespace CalcEstimateUnit {

using CalcAmounts::TAmount;

const QString AmountOwingText = QStringLiteral("Your estimated amount owing to the KVO");
const QString RefundText = QStringLiteral("Your estimated refund");
// Colour marks of the marked-up label.
const QString AmountOwingMark = QStringLiteral("<C10>");
const QString RefundMark = QStringLiteral("<C3>");

// Serves both as the full threshold and as the upper limit of a part-year one.
constexpr double FullTaxFreeThreshold = 18200;
constexpr int MaxAveragingYears = 60;
constexpr double FringeBenefitsMinimum = 3773;

// Forms 0 and 3 run the item totals and take the averaging inputs of earlier years.
constexpr bool FormTakesAveragingInputs = ReturnFormType == 0 || ReturnFormType == 3;

// Reads an entered zero as a plain 0, which sums need. Raw below leaves the mark in place, for
// tests that must tell an entered zero from an empty field.
double V(int field) { return GetFieldVal(field, true); }

double Raw(int field) { return GetFieldVal(field, false); }

// A running total in ten-thousandths: the term is scaled and the new total rounded, so
// that cent amounts add without drift.
void AddTerm(TAmount& total, double term) { total += MoneyMath::FromDollars(term); }

// The fields that are not null, each read with the entered zero as 0.
TAmount SumOfNonNull(std::initializer_list<int> fields)
{
    TAmount total;
    for (int field : fields)
        if (IsNotNULL(field))
            AddTerm(total, V(field));
    return total;
}

void SetSum(int field, std::initializer_list<int> fields) { CalcAmounts::SetAmount(field, SumOfNonNull(fields)); }

double NearestTenThousandth(double x) { return CalcAmounts::ToDollars(CalcAmounts::FromDollars(x)); }

// Averaging inputs of earlier years; returns whether professional income averaging runs.
bool LoadAveragingInputs()
{
    if (!FormTakesAveragingInputs) {
        AveragingYears = 0;
        return false;
    }
    // Must come before the loop, which reads 1016 to 1020: the fifth prior income therefore always
    // starts at 0.
    SetFieldVal(1020, 0);
    for (int i = 0; i < 5; ++i) {
        PPPriorIncomes[size_t(i)] = V(1016 + i);
        ProfessionalPriorIncomes[size_t(i)] = V(1022 + i);
    }
    AveragingYears = std::min(int(GetFieldNum(1021)), MaxAveragingYears);
    ProfessionalIncome = V(207);
    ProfessionalYears = int(GetFieldNum(1027));
    ProfessionalAveragingMark1029 = FieldChecked(1029);
    ProfessionalAveragingMark1028 = FieldChecked(1028);
    // Three prior-income fields are not needed for this: one filled field of the four, or box 1028
    // alone, is enough.
    return AnyFieldIsNotNull({1022, 1023, 1024, 1025}) || FieldChecked(1028);
}

// The averaging amounts back into their fields, or zeros for an averaging that did not run.
void StoreAveragingResults(bool ppRan, bool professionalRan)
{
    if (!FormTakesAveragingInputs)
        return;
    double total = 0;
    for (int i = 0; i < 5; ++i) {
        // The averaging routines may have changed the shared arrays, so the fields are written
        // from them and not from the inputs. Without a run the fields become zeros, so no older
        // figures remain.
        const double amount = ppRan ? PPPriorIncomes[size_t(i)] : 0;
        SetFieldVal(1016 + i, amount);
        total += amount;
    }
    SetFieldVal(1021, ppRan ? AveragingYears : 0);
    SetFieldVal(1060, total);
    // The extra 1 counts one more year than AveragingYears holds and keeps the divisor above zero.
    // A total of 100000 with 4 years gives 20000.
    SetFieldVal(1061, ppRan ? total / (AveragingYears + 1) : 0);

    total = 0;
    for (int i = 0; i < 5; ++i) {
        const double amount = professionalRan ? ProfessionalPriorIncomes[size_t(i)] : 0;
        SetFieldVal(1022 + i, amount);
        total += amount;
    }
    SetFieldVal(1027, professionalRan ? ProfessionalYears : 0);
    SetFieldVal(1062, total);
    SetFieldVal(1063, professionalRan ? total / (ProfessionalYears + 1) : 0);
}

void InitialiseAssessmentFields()
{
    if (FieldType(EstimatedAmountOwingField) != dtCurrencyCnt)
        ReinitialiseField(EstimatedAmountOwingField, dtCurrencyCnt);
    SetFieldVal(883, FullTaxFreeThreshold);
    // Wipes the results of an earlier run. Anything stored in 661 to 698 or 1401 to 1420 must
    // therefore be written after this, as EstimateTaxRet does with 695.
    for (int field = 661; field <= 698; ++field)
        ReinitialiseField(field, dtCurrencyCnt);
    ClearField(EstimateCaptionField);
    for (int field = 1401; field <= 1420; ++field)
        ReinitialiseField(field, dtCurrencyCnt);
}

void WriteNames()
{
    const QChar space = QLatin1Char(' ');
    SetFieldStr(EstimateDateField, DateToStr(Date()));
    SetFieldStr(PrintNameField, GetFieldStr(GivenAndOtherNamesField) + space + GetFieldStr(FamilyNameField));
    SetFieldStr(FullNameField, GetFieldStr(TitleField) + space + GetFieldStr(GivenAndOtherNamesField) + space +
                                   GetFieldStr(FamilyNameField));
}

void SetFlags()
{
    ResidentFlag = FieldChecked(2);
    // The senior test writes field 922, so it runs first.
    const bool senior = CalcTaxpayerQueries::IsSeniorAustralian(1311);
    // CalculateSAPTO is called only when the first test fails, because of the short circuit.
    SeniorFlag = senior || CalculateSAPTO() > 0;
    SpouseSeniorFlag = IsSpouseSeniorAustralian(1311) || IsSpouseSeniorAustralian(2319);
    PensionerFlag = IsPensioner();
    MinorFlag = TaxpayerIsAMinor();
}

// A number of months in 123 decides first, whatever the resident flag says. Without one, residents
// and those taxed as residents get the full threshold and others get 0. Needs ResidentFlag, so
// SetFlags must have run.
void SetTaxFreeThreshold()
{
    double threshold = 0;
    const double months = V(123);
    if (months != 0)
        threshold = PartYearResidentCalc(int(MoneyMath::Round(months)));
    else if (ResidentFlag || NonResidentTaxedAsResident())
        threshold = FullTaxFreeThreshold;
    threshold = std::min(threshold, FullTaxFreeThreshold);
    TaxFreeThreshold = threshold;
    SetFieldVal(883, threshold);
}

void SetCredits()
{
    SetSum(665, {72, 206});
    SetSum(668, {388, 166});
    SetSum(672, {156, 389, 165});
    SetSum(677, {390, 168});
    SetSum(667, {74, 78, 159, 2698, 2845});
    SetSum(685, {77, 158});
    SetSum(669, {1392});
    SetSum(1401, {1391});
    InitField(1562, dtCurrencyCnt);
    SetSum(1562, {1583, 2043});
}

// Fills the offset fields that OffsetsUsed then pools. The averaging adjustments must already be
// final, since they are copied to 697 and 698 here; 688 is not set here but by EstimateTaxRet
// beforehand.
void SetOffsets()
{
    SetFieldVal(683, NearestTenThousandth(CalculateBeneficiaryTaxOffset()));
    SetFieldVal(676, V(DependantOffsetField));
    SetFieldVal(678, V(222));
    SetFieldVal(679, CalculateLowIncomeTaxOffset());
    SetFieldVal(680, V(2902));
    SetSum(681, {109, 219});
    SetFieldVal(674, V(2910));
    SetFieldVal(682, NearestTenThousandth(V(506)));
    SetFieldVal(686, CalculateLifeInsuranceBonusOffset());
    SetFieldVal(689, V(220));
    SetFieldVal(690, V(502));
    SetFieldVal(1403, V(1701));

    // The beneficiary and the seniors offset exclude each other: the larger stays.
    SetFieldVal(684, CalculateSAPTO());
    if (Raw(683) != 0 || Raw(684) != 0) {
        // On a tie 684 stays: 300 in both fields clears 683. Leaving both would count two offsets
        // in the pool.
        if (Raw(684) >= Raw(683))
            ClearField(683);
        else
            ClearField(684);
    }

    SetFieldVal(ForeignIncomeTaxOffsetField, NearestTenThousandth(TCalcForeignIncome::GetFITOAmount()));
    SetSum(694, {887, 955});
    SetFieldVal(697, PPAveragingAdjustment);
    SetFieldVal(698, ProfessionalAveragingAdjustment);
}

// The offsets used against the tax and the levies (field 670).
TAmount OffsetsUsed()
{
    namespace A = CalcAmounts;
    // The pool is stored in 692 before any limit, so that field shows the offsets available, not
    // those used.
    TAmount pool = SumOfNonNull({676, 678, 679, 680, 681, 682, 683, 684, 686, 688, 689, 690, 694, 674, 697, 698,
                                 2073, 1401, 1403, 2586, 2897, 192});
    A::SetAmount(692, pool);

    // A minor's low income offset counts only up to the tax on the excepted net income.
    if (GetFieldStr(Under18CodeField).trimmed() == QLatin1String("M") && V(2872) < V(679))
        pool = pool - A::V(679) + A::V(2872);

    // Runs before 2586 and 2897 are read again below.
    CalculateCCR_TaxOffset_Components();

    // The refundable amounts come back after the tax has taken the others.
    pool -= SumOfNonNull({674, 1401, 2586, 2897});

    const TAmount tax = A::V(661);
    TAmount remainingTax;
    TAmount excess;
    if (pool < tax) {
        remainingTax = tax - pool;
    } else {
        if (IsNotNULL(ForeignIncomeTaxOffsetField)) {
            const TAmount foreignOffset = A::V(ForeignIncomeTaxOffsetField);
            // Only the foreign offset can become excess; other unused offsets are lost. With tax
            // 4000 and a foreign offset of 1500, a pool of 5000 leaves 1000, and a pool of 6000
            // leaves 1500 because the others already cover the tax.
            excess = pool - foreignOffset > tax ? foreignOffset : pool - tax;
        }
        pool = tax;
    }

    // An unused foreign income tax offset pays the levies; what they cannot take is
    // kept in 2891. Without one nothing is kept from an earlier run.
    const TAmount levies = A::V(662) + A::V(666);
    if (excess > 0 && excess > levies) {
        // With an excess of 1000 and levies of 600, the pool grows by 600 and 400 goes to 2891.
        pool += levies;
        A::SetAmount(2891, excess - levies);
    } else {
        pool += excess;
        SetFieldVal(2891, 0);
    }

    remainingTax += levies;
    const TAmount trusteeCredit = A::V(1401);
    // With 1000 of tax left and levies of 600, a credit of 2000 counts as 1600 and one of 500
    // counts in full.
    pool += trusteeCredit < remainingTax ? trusteeCredit : remainingTax;
    pool += SumOfNonNull({674, 2586, 2897});
    return pool;
}

} // namespace CalcEstimateUnit

void EstimateTaxRet()
{
    namespace U = CalcEstimateUnit;
    namespace A = CalcAmounts;

    // The item totals come first because the steps below read their fields, among them 96 and the
    // deductions.
    if (U::FormTakesAveragingInputs)
        CalcTotals();
    const bool professionalAveragingRuns = U::LoadAveragingInputs();
    // Zeroed because an averaging that does not run would otherwise leave the previous run's
    // adjustment to be copied into 697 or 698.
    PPAveragingAdjustment = 0;
    ProfessionalAveragingAdjustment = 0;

    U::InitialiseAssessmentFields();
    U::WriteNames();
    SetFieldVal(695, U::Raw(96));
    if (TaxPayerOrCombinedATIGreaterThanThreshold(false))
        ClearTaxOffsetData();

    U::SetFlags();
    U::SetTaxFreeThreshold();
    ApportionableDeductions = SumOfFields({90, 214, 92, 93, 217});
    PrimaryProductionIncome = SumOfFields({150, 163, 167});
    // Averaging also runs without primary production income this year, as long as earlier
    // averaging years are on record.
    const bool ppAveragingRuns = PrimaryProductionIncome != 0 || AveragingYears > 0;

    // First pass; the lump sums below tax the income again.
    if (IsNonResidentMinorEligibleIncomeNotExceedingThreshold1())
        SetFieldVal(661, GetTotalTaxPayable(ResidentFlag, MinorFlag, U::V(96)));
    else
        SetFieldVal(661, GetTaxOnTaxableIncome(U::V(96)));

    if (ppAveragingRuns)
        PrimaryProductionAveraging(CalculateTaxOnTaxableIncome, true);
    if (professionalAveragingRuns)
        SportsmansAveraging(CalculateTaxOnTaxableIncome);

    ZeroRateLumpSums = 0;
    // Kept in a local so that LumpSumRebate surely runs first; in a single sum the order of the
    // two calls would be unspecified.
    const double lumpSumOffset = LumpSumRebate();
    SetFieldVal(688, lumpSumOffset + GetTempBudgetRepairLevyETPOffset());

    EstimateMedicareStep();
    // Replaces the first-pass tax with the shared TaxOnIncome, cut down to whole cents. In the
    // excepted case for non-resident minors, the first-pass figure stands.
    if (!IsNonResidentMinorEligibleIncomeNotExceedingThreshold1())
        SetFieldVal(661, RoundDownToDecimal(2, TaxOnIncome));

    SetFieldVal(662, MedicareLevy);
    SetFieldVal(666, MedicareLevySurcharge);
    SetFieldVal(3026, GetTempBudgetRepairLevy());
    SetFieldVal(1402, CalculateHELPRepayment());
    SetFieldVal(3025, CalculateTSLRepayment());
    SetFieldVal(663, CalculateSFSSRepayment(FamilyIncomeWithinReductionRange, FamilyIncomeAtOrBelowFamilyThreshold,
                                            FamilyReductionAmount, MedicareLevy, U::V(96)));
    // The debit side. It must be stored before the offsets, levies and credits are compared with
    // it in GetEstimatedAmountOwingOrRefund.
    A::SetAmount(664, U::SumOfNonNull({661, 662, 666, 3026, 2911, 663, 1402, 3025}));

    U::SetCredits();
    U::SetOffsets();
    // Needs 661, 662 and 666 as well as the offset fields, so it follows both groups of steps. The
    // total in 671 then takes 670 in.
    A::SetAmount(670, U::OffsetsUsed());
    SetFieldVal(673, U::V(226));
    SetFieldVal(687, U::V(959));
    A::SetAmount(671, U::SumOfNonNull({665, 668, 672, 677, 667, 685, 2006, 669, 670, 673, 687, 1562}));
    SetFieldVal(EstimateResultAmountField, GetEstimatedAmountOwingOrRefund());

    // Comes after the averaging runs, whose arrays it writes back over the input fields.
    U::StoreAveragingResults(ppAveragingRuns, professionalAveragingRuns);

    CalculateESSDiscount();
    CalculateSuperCoContribution();
    SCCCalcTotals();
    CalculateEstimatedTotalIncome();
    CalculateEstimatedEligibleIncome();

    // An entered zero in 2682 is not below the mark, so it keeps the target foreign income data;
    // an empty field has it cleared.
    if (U::Raw(2682) < EnteredZero)
        ClearTargetForeignIncome();
}

// Stores 664 less 671 with its sign, sets the two captions to match and passes the size of the
// amount on for the levy step. Totals of 5000 and 6200 store -1200, give the refund text and pass
// on 1200.
double GetEstimatedAmountOwingOrRefund()
{
    namespace U = CalcEstimateUnit;
    namespace A = CalcAmounts;
    // In ten-thousandths, so that equal totals give exactly 0.
    const U::TAmount difference = A::V(664) - A::V(671);
    // Equal totals are stored as an entered zero, so the result counts as filled in instead of
    // empty.
    if (difference == 0)
        SetFieldVal(EstimatedAmountOwingField, EnteredZero);
    else
        A::SetAmount(EstimatedAmountOwingField, difference);

    double amount = U::Raw(EstimatedAmountOwingField);
    if (amount >= 0) {
        SetFieldStr(EstimateCaptionField, U::AmountOwingText);
        SetFieldStr(1699, U::AmountOwingMark + U::AmountOwingText);
    } else {
        SetFieldStr(EstimateCaptionField, U::RefundText);
        SetFieldStr(1699, U::RefundMark + U::RefundText);
        amount = -amount;
    }
    return CalcEstimateWithTempBudgetRepairLevy(amount);
}

// Sums the income items into 2977, with separate rules for losses: 363 counts only when positive,
// and some groups are floored at zero before they are added.
void CalculateEstimatedTotalIncome()
{
    namespace U = CalcEstimateUnit;
    namespace A = CalcAmounts;
    U::TAmount total;
    U::AddTerm(total, U::V(2986));
    for (int field : {2708, 56, 58, 2415, 65, 67, 2411, 2417, 2418, 2424, 2421, 2422, 386, 2578, 2680, 2216, 2217,
                      174, 131, 157, 261, 264, 285, 286, 2039, 288, 289, 593, 594, 291, 293, 363, 2677})
        if (field != 363 || U::V(363) > 0)
            U::AddTerm(total, U::V(field));
    // The minimum is a gate, not a deduction: 3772 adds nothing, while 3773 is added in full.
    if (U::Raw(126) >= U::FringeBenefitsMinimum)
        U::AddTerm(total, U::Raw(126));
    // A filled investment income field stands in for the partnership and investment items, so
    // these are added only while it is null. Adding both would count that income twice.
    const bool noAmountAt2677 = IsNULL(SuperCoInvestmentIncomeField);
    const U::TAmount partnerships = A::Raw(PrimaryProductionPartnershipsField) + A::Raw(151);
    if (partnerships > 0 && noAmountAt2677)
        total += partnerships;
    total += MoneyMath::NotBelowZero(A::Raw(296) + A::Raw(297));
    // Each floor applies to its own group: 500 in 310 against 800 in 304 adds 0 and does not
    // reduce other income.
    total += MoneyMath::NotBelowZero(A::Raw(310) - A::Raw(304));
    if (noAmountAt2677)
        for (int field : {73, 75, 76, 77, 147, 152, 2878, 2876, 2877, 180, 183, 970, 2006, 195, 200, 2465, 203, 205})
            U::AddTerm(total, U::V(field));
    // Deducted after the floors, so it can reduce any of the income above; the last line then
    // keeps the result from going below zero.
    U::AddTerm(total, -U::Raw(ForeignPensionDeductibleUppField));
    CalcAmounts::SetAmount(2977, MoneyMath::NotBelowZero(total));
}

// Built like the total income but from a shorter list, with 2678 in place of 2677 and without the
// investment items. Termination payments are added only when their code qualifies.
void CalculateEstimatedEligibleIncome()
{
    namespace U = CalcEstimateUnit;
    namespace A = CalcAmounts;
    namespace Q = CalcFieldQueries;
    U::TAmount total;
    U::AddTerm(total, U::V(2986));
    for (int field : {2708, 56, 58, 2680, 131, 157, 261, 264, 285, 286, 2039, 288, 289, 593, 594, 291, 293, 363, 2678})
        if (field != 363 || U::V(363) > 0)
            U::AddTerm(total, U::V(field));

    // Life-benefit termination payments (codes O and R) count; with code M in 2416 the
    // worksheets' own codes decide.
    const auto lifeBenefit = [](QChar code) { return code == QLatin1Char('O') || code == QLatin1Char('R'); };
    const QChar paymentType = GetFieldChr(EtpPaymentTypeField);
    if (lifeBenefit(paymentType))
        U::AddTerm(total, U::V(EtpTaxableComponentField));
    if (paymentType == QLatin1Char('M')) {
        const int records = WorkSheetRecCount(ETPWorksheetKind);
        for (int number = 1; number <= records; ++number) {
            // A missing code cell gives an empty text, and the emptiness test must come before
            // at(0), which needs a character.
            const TDataRecord* codeCell = Q::WorksheetCell(ETPWorksheetKind, number, 722);
            const QString code = codeCell ? GetDataRecStr(*codeCell) : QString();
            // With worksheets coded O, R and S, the amounts in 712 of the first two are added. The
            // total in the return's own field is not used for code M.
            if (!code.isEmpty() && lifeBenefit(code.at(0)))
                U::AddTerm(total, Q::CellValue(Q::WorksheetCell(ETPWorksheetKind, number, 712)));
        }
    }

    if (U::V(126) >= U::FringeBenefitsMinimum)
        U::AddTerm(total, U::V(126));
    total += MoneyMath::NotBelowZero(A::V(296) + A::V(297));
    total += MoneyMath::NotBelowZero(A::V(310) - A::V(304));
    CalcAmounts::SetAmount(2978, MoneyMath::NotBelowZero(total));
}
