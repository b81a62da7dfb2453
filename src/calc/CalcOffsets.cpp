/*
 * Works out the tax offsets of the estimate from return fields and the working flags, mostly in
 * exact ten-thousandths of a dollar so that the rounding steps are not upset by float noise. The
 * offset calculations return their amounts to the caller, while CalculateCCR_TaxOffset_Components
 * reads offset fields that must already be filled and writes how much of the last offset is used.
 * CalculateMedicare also compares the seniors and beneficiary offsets to choose its thresholds.
 * ResidentFlag, MinorFlag and TaxFreeThreshold must be set before the low income offset is asked
 * for.
 */
#include "calc/CalcOffsets.h"
#include "core/AmountSums.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcATI.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcTaxpayerQueries.h"
#include "calc/Calculat.h"
#include "core/CommonUtils.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <QtCore/QStringList>

namespace CalcOffsetsUnit {

using MoneyMath::Dollars;
using MoneyMath::TAmount;

constexpr int64_t Scale = MoneyMath::Scale; // ten-thousandths of a dollar

// Seniors and pensioners tax offset by code.
struct TSaptoCode {
    char Code;
    TAmount Maximum;
    TAmount CutOut;     // code A: rebate income; couples: half the couple's income
    TAmount ShadeOutAt; // code A only; the couples' threshold follows from the maximum
};
// Each cut-out is the income at which the 12.5% taper has used up the maximum. Code A: 32,279 +
// 2,230 / 0.125 = 50,119. Code B: the threshold formula gives 31,279, and 2,040 / 0.125 = 16,320
// more gives 47,599. Maximum, threshold and cut-out must therefore be changed together.
constexpr TSaptoCode SaptoCodes[] = {
    {'A', Dollars(2230), Dollars(50119), Dollars(32279)}, {'B', Dollars(2040), Dollars(47599), TAmount()},
    {'C', Dollars(2040), Dollars(47599), TAmount()},      {'D', Dollars(1602), Dollars(41790), TAmount()},
    {'E', Dollars(1602), Dollars(41790), TAmount()},
};
// Used for code A; the couples' taper in CalculateSAPTO has its own 0.125, so a new rate has to go
// in both places.
constexpr int64_t SaptoTaperPerThousand = 125; // 12.5 cents a dollar
// The couples' shade-out threshold follows from the offset: 18,200 + (offset + 445) /
// 0.19, or (offset + 3,903 + 5,550) / 0.34 when that passes 37,000.
constexpr int64_t SaptoTaxFreeThreshold = 18200;
constexpr TAmount SaptoLowIncomeOffset = Dollars(445);
constexpr TAmount SaptoSecondBracketTaxAndMedicare = Dollars(3903 + 5550);
constexpr int64_t SaptoSecondBracketStart = 37000;

// The spouse's unused offset.
constexpr TAmount SpouseOwnIncomeFree = Dollars(6000);
// 15 cents for each dollar of spouse income above the free 6,000.
constexpr int64_t SpouseUnusedTaperPerThousand = 150;
// 32.5 cents for each dollar, counted from the first dollar with no free part.
constexpr int64_t SpouseNoIncomePerThousand = 325;

// The two steps add up: 15% above 6,000 and a further 15% above 37,000, so the part above 37,000
// earns 30%.
constexpr double BeneficiaryFree = 6000;
constexpr double BeneficiarySecondStep = 37000;
constexpr double BeneficiaryRate = 0.15;

constexpr TAmount LowIncomeMaximum = Dollars(445);
constexpr TAmount LowIncomeTaperStart = Dollars(37000);
// The taper has used up the maximum here: 1.5% of the 29,667 above 37,000 is 445.005.
constexpr TAmount LowIncomeCutOut = Dollars(66667);
constexpr int64_t LowIncomeTaperPerThousand = 15; // 1.5 cents a dollar
constexpr TAmount MinorThreshold1 = Dollars(416);

constexpr double LifeInsuranceBonusRate = 0.3;

double V(int field) { return GetFieldVal(field, true); }

// An empty field gives a space, which matches none of the codes tested in this unit, so callers
// need no separate check for blank.
QChar FieldChr(int field)
{
    const QString text = GetFieldStr(field);
    return text.isEmpty() ? QLatin1Char(' ') : text.at(0);
}

int64_t ToTenThousandths(double x) { return MoneyMath::FromDollars(x).TenThousandths(); }

// a / b (b > 0) to the nearest whole number, halves to even.
int64_t DivideRounded(int64_t a, int64_t b) { return MoneyMath::Divide(a, b, MoneyMath::TRounding::Round); }

// a / b (b > 0) rounded up: Round(x + 0.49) when there is a fraction.
int64_t DivideUp(int64_t a, int64_t b) { return MoneyMath::Divide(a, b, MoneyMath::TRounding::RoundUp); }

// perThousand thousandths of the amount, to the nearest ten-thousandth (halves to even).
TAmount PerThousand(TAmount amount, int64_t perThousand)
{
    return TAmount(MoneyMath::Divide(MoneyMath::TWide(amount.TenThousandths()) * perThousand, 1000,
                                     MoneyMath::TRounding::Round));
}

// The amount rounded up to whole dollars, as dollars; 0 when it is not above 0.
double WholeDollarsUp(TAmount amount)
{
    return amount <= 0 ? 0 : MoneyMath::ToDollars(MoneyMath::WholeDollars(amount, MoneyMath::TRounding::RoundUp));
}

const TSaptoCode* SaptoCode(QChar code)
{
    for (const TSaptoCode& row : SaptoCodes)
        if (code == QLatin1Char(row.Code))
            return &row;
    return nullptr;
}

// Amounts within half a cent of 0 are left out.
void Inc(MoneyMath::TAmount& total, MoneyMath::TAmount amount)
{
    // Fifty ten-thousandths are 0.005 dollars; an amount of exactly half a cent still counts.
    constexpr MoneyMath::TAmount HalfCent{50};
    if (Abs(amount) >= HalfCent)
        total += amount;
}

// Uses as much of the amount as the remaining tax allows.
void ApplyAddendOffset(MoneyMath::TAmount amount, MoneyMath::TAmount& remainingTax, MoneyMath::TAmount& used,
                       MoneyMath::TAmount& unused)
{
    // Used and unused parts add up to the amount, and remainingTax carries over to the next call.
    // With tax of 1,000, a first amount of 700 leaves 300; a second of 500 is then split into 300
    // used and 200 unused.
    if (amount <= remainingTax) {
        used = amount;
        unused = MoneyMath::TAmount();
        remainingTax -= amount;
    } else {
        used = remainingTax;
        unused = amount - remainingTax;
        remainingTax = MoneyMath::TAmount();
    }
}

} // namespace CalcOffsetsUnit

MoneyMath::TAmount CalculateSpouseUnusedTaxOffset(QChar code, MoneyMath::TAmount maximumOffset)
{
    namespace U = CalcOffsetsUnit;
    using MoneyMath::TAmount;
    if (code != QLatin1Char('B') && code != QLatin1Char('D'))
        return TAmount();
    // Read raw, so that an amount (above EnteredZero) can be told from a typed 0 (equal to it).
    // With box 3 ticked, any pension amount leads to the first branch and two typed zeros to the
    // second; otherwise the unused offset stays 0.
    const double pensions = GetFieldVal(SpousePensionsField, false);
    const double exemptPension = GetFieldVal(SpouseExemptPensionField, false);
    TAmount unused;
    if (FieldChecked(2) || (FieldChecked(3) && (pensions > EnteredZero || exemptPension > EnteredZero))) {
        const TAmount spouseIncome = FieldAmountSum({SpouseTaxableIncomeField, SpouseExemptPensionField});
        if (spouseIncome <= U::SpouseOwnIncomeFree)
            return maximumOffset;
        // With a maximum of 2,040 and spouse income of 10,000, the taper takes 15% of 4,000, or
        // 600, and 1,440 is unused.
        unused = maximumOffset - U::PerThousand(spouseIncome - U::SpouseOwnIncomeFree, U::SpouseUnusedTaperPerThousand);
    } else if (FieldChecked(3) && pensions == EnteredZero && exemptPension == EnteredZero) {
        // The same 2,040 with a taxable income of 4,000 loses 1,300 here, which leaves 740.
        unused = maximumOffset - U::PerThousand(FieldAmount(SpouseTaxableIncomeField), U::SpouseNoIncomePerThousand);
    }
    // Past the end of the taper the difference is negative and becomes 0.
    return MoneyMath::NotBelowZero(unused);
}

double CalculateSAPTO()
{
    namespace U = CalcOffsetsUnit;
    using MoneyMath::TAmount;
    const QChar code = U::FieldChr(SeniorsOffsetCodeField);
    const U::TSaptoCode* row = U::SaptoCode(code);
    // A blank or unknown code earns no offset, and the row is used without further checks below.
    if (!row)
        return 0;
    const TAmount rebateIncome = CalculateTaxPayerRebateIncome();

    // Code A is the one row with a stored threshold, so this test separates singles from couples.
    if (row->ShadeOutAt > 0) {
        if (rebateIncome >= row->CutOut)
            return 0;
        const TAmount excess = MoneyMath::NotBelowZero(rebateIncome - row->ShadeOutAt);
        // An income of 40,000 is 7,721 over the threshold; the taper is 965.125, and the remaining
        // 1,264.875 is rounded up to 1,265.
        return U::WholeDollarsUp(row->Maximum - U::PerThousand(excess, U::SaptoTaperPerThousand));
    }

    // The couple's income added exactly, a typed 0 of trust income as 0, then halved.
    const TAmount coupleIncome = rebateIncome + CalculateSpouseRebateIncome() + FieldAmount(SpouseTrustIncomeField);
    const TAmount halfCoupleIncome(MoneyMath::Divide(coupleIncome.TenThousandths(), 2, MoneyMath::TRounding::Round));
    // The halved couple income decides just whether there is an offset at all; the taper below
    // runs on the taxpayer's own rebate income.
    if (halfCoupleIncome >= row->CutOut)
        return 0;
    const TAmount total = row->Maximum + CalculateSpouseUnusedTaxOffset(code, row->Maximum);
    // (total + 445) / 0.19 and (total + 3,903 + 5,550) / 0.34 in whole dollars.
    int64_t shadeOutAt =
        U::SaptoTaxFreeThreshold + U::DivideUp((total + U::SaptoLowIncomeOffset).TenThousandths(), 1900);
    // This second formula replaces the first result and does not include the 18,200. A total of
    // 4,080 first gives 18,200 + 23,816 = 42,016; being above 37,000, it is worked out again as
    // 13,533 / 0.34, which rounds up to 39,803.
    if (shadeOutAt > U::SaptoSecondBracketStart) {
        const int64_t atTenThousandth =
            U::DivideRounded((total + U::SaptoSecondBracketTaxAndMedicare).TenThousandths() * 100, 34);
        shadeOutAt = U::DivideUp(atTenThousandth, U::Scale);
    }
    // Continuing with that total, a rebate income of 45,000 is 5,197 over; the taper of 649.625 is
    // cut to 649 and the offset is 3,431.
    const TAmount excess = MoneyMath::NotBelowZero(rebateIncome - MoneyMath::Dollars(shadeOutAt));
    // The taper is rounded down to whole dollars, a hair below a whole dollar counting as it.
    const int64_t reduction =
        MoneyMath::Product(0.125, MoneyMath::ToDollars(excess), MoneyMath::TRounding::RoundDown);
    return U::WholeDollarsUp(total - MoneyMath::Dollars(reduction));
}

double CalculateBeneficiaryTaxOffset()
{
    namespace U = CalcOffsetsUnit;
    const double allowances = U::V(65);
    // Below 6,000 this is negative and is set to 0 before the second step is added.
    double offset = U::BeneficiaryRate * (allowances - U::BeneficiaryFree);
    if (offset < 0)
        offset = 0;
    if (allowances > U::BeneficiarySecondStep)
        offset += U::BeneficiaryRate * (allowances - U::BeneficiarySecondStep);
    // For allowances of 10,003 the offset of 600.45 plus 0.49 rounds to 601, while a fraction of a
    // cent or less is dropped: 600.01 gives 600.
    if (offset == 0)
        return 0;
    // Whole dollars after adding 49 cents, halves to even.
    return double(U::DivideRounded(U::ToTenThousandths(offset) + 4900, U::Scale));
}

double CalculateLowIncomeTaxOffset()
{
    namespace U = CalcOffsetsUnit;
    using MoneyMath::TAmount;
    const TAmount taxable = FieldAmount(96);
    if (!ResidentFlag || taxable >= U::LowIncomeCutOut)
        return 0;
    TAmount amount = U::LowIncomeMaximum;
    // A taxable income of 50,000 loses 1.5% of 13,000, or 195, and keeps 250.
    if (taxable > U::LowIncomeTaperStart)
        amount -= TAmount(U::DivideRounded((taxable - U::LowIncomeTaperStart).TenThousandths() * U::LowIncomeTaperPerThousand,
                                           1000));
    double offset = RoundUpToSpecificDecPlaces(FloatToStr(MoneyMath::ToDollars(amount)), 2);

    // A minor whose income is nearly all excepted gets no more than the tax on it.
    const TAmount excepted = FieldAmount(ExceptedNetIncomeField);
    // The minor's cap needs code M, an entered excepted income, at most 416 of other income, and a
    // taxable income above the tax-free threshold. The test for a positive income also protects
    // the division below.
    if (MinorFlag && GetFieldStr(Under18CodeField).trimmed() == QLatin1String("M") && taxable > 0 && !IsNULL(ExceptedNetIncomeField) &&
        taxable - excepted <= U::MinorThreshold1 && taxable > MoneyMath::FromDollars(TaxFreeThreshold)) {
        const double taxableDollars = MoneyMath::ToDollars(taxable);
        const double tax = GetTaxOnTaxableIncome(taxableDollars);
        // Takes the average-rate tax on the non-excepted part off the whole tax. If the tax on
        // 20,000 is 342 and 19,800 is excepted, the cap is 342 - 3.42 = 338.58, which then
        // replaces an offset of 445.
        const double cap = MoneyMath::ToPlaces(tax - tax / taxableDollars * MoneyMath::ToDollars(taxable - excepted), 2,
                                               MoneyMath::TRounding::Trunc);
        if (cap < offset)
            offset = cap;
    }
    return offset;
}

double CalculateLifeInsuranceBonusOffset()
{
    namespace U = CalcOffsetsUnit;
    // Upper-cased, so a code typed in lower case counts as well.
    const QChar code = U::FieldChr(201).toUpper();
    if (code == QLatin1Char('A') || code == QLatin1Char('F'))
        return double(U::ToTenThousandths(U::LifeInsuranceBonusRate * U::V(200))) / U::Scale;
    if (code != QLatin1Char('C'))
        return 0;

    // Code C takes its amounts from the list. Without a list, form type 2 falls back to the single
    // amount in field 200 and other forms get 0.
    const QStringList* entries = GetFieldLst(540);
    if (!entries)
        return ReturnFormType == 2 ? double(U::ToTenThousandths(U::LifeInsuranceBonusRate * U::V(200))) / U::Scale
                                   : 0;
    // Entries of three texts: (unused), amount, code; only codes A and F count.
    int64_t total = 0;
    // The bound on i + 2 leaves out an incomplete group at the end of the list.
    for (qsizetype i = 0; i + 2 < entries->size(); i += 3) {
        const QString& amountText = entries->at(i + 1);
        const QString& entryCode = entries->at(i + 2);
        if (amountText.isEmpty() || entryCode.isEmpty())
            continue;
        const QChar first = entryCode.at(0).toUpper();
        if (first != QLatin1Char('A') && first != QLatin1Char('F'))
            continue;
        double amount = 0;
        // Text that is not a number is passed over, and the other entries still count.
        if (!TryStrToFloat(amountText, amount))
            continue;
        // Each entry is rounded to a ten-thousandth before it is added, so the sum itself is
        // exact.
        total += U::ToTenThousandths(U::LifeInsuranceBonusRate * amount);
    }
    return double(total) / U::Scale;
}

void CalculateCCR_TaxOffset_Components()
{
    namespace U = CalcOffsetsUnit;
    MoneyMath::TAmount remainingTax = FieldAmount(661);
    MoneyMath::TAmount offsets;
    for (int field : {683, 684, 676, 678, 680, 681, 682, 686, 688, 689, 690, 1401, 1403, 697, 698, 679})
        U::Inc(offsets, FieldAmount(field));
    MoneyMath::TAmount used;
    MoneyMath::TAmount unused;
    // The order matters: these offsets use up the tax first, and field 2073 gets what is left. The
    // second call overwrites both parts, so 2097 and 2098 describe field 2073 alone.
    U::ApplyAddendOffset(offsets, remainingTax, used, unused);
    U::ApplyAddendOffset(FieldAmount(2073), remainingTax, used, unused);
    SetFieldVal(2097, MoneyMath::ToDollars(used));
    if (CalcTaxpayerQueries::HadSpouseAtYearEnd())
        SetFieldVal(2098, MoneyMath::ToDollars(unused));
    else
        ClearField(2098);
}

void ReEvaluateBNCAndGTQ()
{
    namespace U = CalcOffsetsUnit;
    if (IsNULL(SeniorsOffsetCodeField) && IsNULL(VeteranCodeField))
        return;
    // An amount of government pension keeps the code even when the senior or veteran test fails; a
    // blank or zero one does not.
    const bool noLongerSenior =
        !CalcTaxpayerQueries::IsTaxPayerSeniorAustVeteran() && (IsNULL(GovernmentPensionsField) || U::V(GovernmentPensionsField) == 0);
    // Only the couple codes need a spouse; a single senior keeps code A.
    const QChar code = U::FieldChr(SeniorsOffsetCodeField);
    const bool coupleCode = code >= QLatin1Char('B') && code <= QLatin1Char('E');
    if (noLongerSenior || (coupleCode && !CalcTaxpayerQueries::HasSpouse())) {
        // Both codes go together, so neither is left behind without the other.
        ClearField(SeniorsOffsetCodeField);
        ClearField(VeteranCodeField);
    }
}
