#include "calc/CalcTotals.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcAmounts.h"
#include "calc/CalcDeductionTotals.h"
#include "calc/CalcDepreciation.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcIncomeTotals.h"
#include "calc/CalcLosses.h"
#include "calc/CalcLumpSums.h"
#include "calc/CalcManagedFunds.h"
#include "calc/CalcNeighbourHooks.h"
#include "calc/CalcWorksheetTotals.h"
#include "calc/CalcZoneOffsets.h"
#include "calc/uCalcForeignIncome.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "calc/uCalcNetMedicalExpensesTaxOffset.h"
#include "calc/uCalcPHIPolicyDetails.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/WorksheetStore.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QStringList>

#include <initializer_list>
#include <memory>

namespace CalcTotalsUnit {

namespace A = CalcAmounts;
using A::TAmount;

// Written into a total that must show as zero without counting as empty.
constexpr TAmount CalculatedZeroAmount{49};
constexpr int ETPWorksheetKind = 1684;
constexpr int ZeroRateTaxedElementsField = 2760;

// Sum of the fields read with the entered zero as 0.
TAmount Sum(std::initializer_list<int> fields)
{
    TAmount sum;
    for (int field : fields)
        sum += A::V(field);
    return sum;
}

// Sum of the fields read as stored.
TAmount RawSum(std::initializer_list<int> fields)
{
    TAmount sum;
    for (int field : fields)
        sum += A::Raw(field);
    return sum;
}

TAmount ManagedFunds(int field) { return A::FromDollars(GetWorksheetColumnSum(ManagedFundWorksheetKind, field)); }

void Set(int field, TAmount amount) { A::SetAmount(field, amount); }

// A total that may not be empty: the given zero when it is.
void SetOrZeroMark(int field, TAmount amount, TAmount zeroMark)
{
    Set(field, amount);
    if (IsNULL(field))
        Set(field, zeroMark);
}

// A business result above -1 and below 0 shows as an entered zero.
void SetBusinessResult(int field, TAmount amount)
{
    Set(field, amount > -A::Dollars(1) && amount < 0 ? A::EnteredZeroAmount : amount);
}

// ...and an income above 0 never leaves its result empty.
void SetBusinessResult(int field, TAmount amount, int incomeField)
{
    SetBusinessResult(field, amount);
    if (A::Raw(incomeField) > 0 && IsNULL(field))
        Set(field, A::EnteredZeroAmount);
}

bool ListHasItems(int field)
{
    const QStringList* list = GetFieldLst(field);
    return list && !list->isEmpty();
}

bool TextBeginsWithAttachments(int field) { return GetFieldStr(field).startsWith(cSeeAttachments); }

void CheckBoxes(bool checked, int checkedBox, int uncheckedBox)
{
    SetFieldChecked(checked ? checkedBox : uncheckedBox);
    SetFieldUnchecked(checked ? uncheckedBox : checkedBox);
}

// Steps -----------------------------------------------------------------------------------

void FixedCodes()
{
    if (FieldChecked(373))
        SetFieldStr(1600, QStringLiteral("Y"));
    else
        ClearField(1600);
    SetFieldStr(1682, FieldChecked(1085) ? QStringLiteral("Y") : QString());
    SetFieldStr(TaxAgentNumberField, QStringLiteral("11110047"));
    ClearField(ExceptedNetIncomeField);
    ClearField(Under18CodeField);
}

// Excepted net income of a minor (121) and its code (122).
void MinorsIncome()
{
    if (MoneyMath::Trunc(ClientAge(TaxYearEnd())) >= 18)
        return;
    if (IsNULL(511) && IsNULL(512)) {
        if (FieldChecked(969)) {
            Set(121, A::EnteredZeroAmount);
            SetFieldStr(Under18CodeField, QStringLiteral("A"));
        }
        return;
    }
    const TAmount excepted = A::V(511) - A::V(512);
    Set(121, excepted <= 0 ? A::EnteredZeroAmount : excepted);
    SetFieldStr(Under18CodeField, QStringLiteral("M"));
}

void FieldKinds()
{
    // Total deductions is recomputed by the totals below and read by nothing before
    // them; it keeps its value meanwhile, so that an unchanged total does not mark the
    // return as changed.
    if (FieldType(TotalDeductionsField) != dtCurrency)
        ReinitialiseField(TotalDeductionsField, dtCurrency);
    for (int field = 1347; field <= 1352; ++field)
        InitField(field, dtCurrencyCnt);
}

void SalaryAndLumpSums()
{
    CalculateSalaryandWagesTotals();
    Set(SalaryGrossPaymentsField, Sum({42, 45, 48, 51, 54}));
    Set(395, Sum({58, 60}));
    Set(1347, Sum({41, 44, 47, 50, 53}));
    Set(1348, Sum({57, 59}));
}

void IncomeItems()
{
    CalculateETPTotals();
    CalculateOtherAustraliaAnnuitiesandPensionsTotals();
    CalculateSuperLumpSumTotals();
    CalculateAPSI();
    CalculateFringeBenefit();
    CalculateSuperContributions();
    CalculateDividends();
}

// The type of a deductions total: empty without the other amount, "D" when the two
// agree, "P" when they differ.
void DeductionsType(int typeField, int otherField, int totalField)
{
    if (A::Raw(otherField) == 0)
        SetFieldStr(typeField, QString());
    else
        SetFieldStr(typeField, A::Raw(totalField) == A::Raw(otherField) ? QStringLiteral("D") : QStringLiteral("P"));
}

void PartnershipsAndTrusts()
{
    Set(148, Sum({820, 822}));
    Set(149, A::WholeDollars(A::V(419) + A::V(421) + ManagedFunds(735)));
    Set(153, Sum({821, 823}));
    Set(154, A::WholeDollars(A::V(420) + A::V(422)));
    DeductionsType(1227, 1226, 149);
    DeductionsType(1229, 1228, 154);
    Set(150, A::V(PrimaryProductionPartnershipsField) + A::V(PrimaryProductionTrustsField) - (A::V(148) + A::V(149)));
    Set(155, A::V(151) + A::V(152) + A::V(2878) - (A::V(153) + A::V(154)));
    Set(156, A::Raw(896) + A::Raw(903) + ManagedFunds(736));
    Set(158, RawSum({898, 905}));
    Set(159, RawSum({899, 906}));
    if (AllFieldsNull({146, 147, 148, 149, 151, 152, 153, 154, 156, 896, 903, 158, 898, 905, 159, 899, 906}))
        SetFieldChecked(2859);
    else
        SetFieldUnchecked(2859);
}

void PartnershipAndTrustGrids()
{
    {
        const std::unique_ptr<TQarnGrid> p = TQarnGridUtils::GenerateQarnGrid(TGridId::PartnershipsGrid, cGridDef2015);
        const std::unique_ptr<TQarnGrid> t = TQarnGridUtils::GenerateQarnGrid(TGridId::TrustsGrid, cGridDef2015);
        const auto P = [&p](int column) { return p->ColSum(column, false); };
        const auto T = [&t](int column) { return t->ColSum(column, false); };
        // A trust column of entries that add up to 0 still shows as entered.
        const auto trustColumn = [&t, &T](int column) {
            const double sum = T(column);
            return t->hasData && t->ColHasData(column) && sum == 0 ? EnteredZero : sum;
        };
        SetFieldVal(2912, P(17));
        SetFieldVal(2913, P(18));
        SetFieldVal(2914, P(19));
        SetFieldVal(2916, P(20));
        SetFieldVal(2917, P(21));
        SetFieldVal(2919, P(22));
        Set(2845, A::FromDollars(P(13)) + A::FromDollars(T(12)));
        SetFieldVal(2928, trustColumn(17));
        SetFieldVal(2932, T(18));
        SetFieldVal(2930, T(19));
        SetFieldVal(2933, T(20));
        SetFieldVal(2920, T(21));
        SetFieldVal(2931, trustColumn(16));
    }
    Set(2918, Sum({2919, 2920}));
    Set(2927, A::WholeDollars(A::V(2931) + ManagedFunds(711)));
    Set(2929, A::WholeDollars(A::V(2932) + ManagedFunds(712)));
    Set(2915, A::WholeDollars(A::V(2933) + ManagedFunds(713)));
    Set(2586, RawSum({2582, 2585}));
    Set(446, Sum({150, 155}));
    Set(1349, Sum({156, 158, 159, 160, 1583, 2845}));
}

void PersonalServicesIncome()
{
    const TAmount income = Sum({131, 157, 261, 264});
    const TAmount deductions = Sum({284, 372});
    Set(NetPsiField, income == deductions && income > 0 ? A::EnteredZeroAmount : income - deductions);
    Set(1350, Sum({388, 389, 390}));
    if (!FieldChecked(276) && !FieldChecked(277))
        Set(393, TAmount());
}

void SetPairTotal(int total, int first, int second) { Set(total, A::V(first) + A::V(second)); }

void BusinessItems()
{
    CalcBusinessDepn();
    SetPairTotal(287, 285, 286);
    SetPairTotal(290, 288, 289);
    SetPairTotal(595, 593, 594);
    SetPairTotal(295, 291, 293);
    Set(296, Sum({497, 1359, 1666}));
    Set(297, Sum({498, 1360, 1667}));
    SetPairTotal(298, 296, 297);
    SetBusinessResult(299, Sum({285, 288, 593, 291, 296}));
    SetBusinessResult(300, Sum({286, 2039, 289, 594, 293, 297}));
    SetPairTotal(301, 299, 300);

    SetPairTotal(304, 302, 303);
    SetPairTotal(307, 305, 306);
    SetPairTotal(310, 308, 309);
    Set(312, A::V(302) + A::V(305) - A::V(308));
    Set(313, A::V(303) + A::V(306) - A::V(309));
    SetPairTotal(314, 312, 313);
    for (int total : {317, 320, 323, 326, 329, 332, 335, 338})
        SetPairTotal(total, total - 2, total - 1);
    // Page 1708 asks the code of a motor vehicle expense typed as 0: such a total is a
    // typed 0 too, so that the code asked for stays beside it and both are lodged.
    SetPairTotal(MotorVehicleExpensesTotalField, 339, 340);
    if (A::V(MotorVehicleExpensesTotalField) == 0 && (A::Raw(339) == A::EnteredZeroAmount || A::Raw(340) == A::EnteredZeroAmount))
        Set(MotorVehicleExpensesTotalField, A::EnteredZeroAmount);
    SetPairTotal(345, 343, 344);

    Set(2044, A::V(2046));
    Set(346, A::Raw(1465) + A::V(1361));
    Set(347, A::Raw(1466) + A::V(1362));
    SetPairTotal(348, 346, 347);
    SetBusinessResult(349, Sum({312, 315, 318, 321, 324, 327, 330, 333, 336, 339, 343, 346}));
    // Expenses without income: the income shows as an entered zero.
    if (A::Raw(349) > 0 && IsNULL(299))
        Set(296, A::EnteredZeroAmount);
    SetBusinessResult(350, Sum({313, 2046, 316, 319, 322, 325, 328, 331, 334, 337, 340, 344, 347}));
    if (A::Raw(350) > 0 && IsNULL(300))
        Set(297, A::EnteredZeroAmount);
    SetPairTotal(351, 349, 350);

    SetPairTotal(1232, 1230, 1231);
    SetPairTotal(1235, 1233, 1234);
    SetPairTotal(360, 358, 359);
    SetPairTotal(361, 1367, 1371);
    SetPairTotal(362, 1368, 1372);
    SetPairTotal(374, 1369, 1373);
    SetPairTotal(375, 1370, 1374);
    SetPairTotal(363, 361, 362);
    SetPairTotal(376, 374, 375);

    SetPairTotal(1241, 1239, 1240);

    SetBusinessResult(1236,
                      A::V(299) - A::V(349) - A::V(358) - A::V(1230) - A::V(1233) + A::V(361) + A::V(374), 299);
    SetBusinessResult(163, A::V(1236) - A::V(1239), 299);
    SetBusinessResult(1237,
                      A::V(300) - A::V(350) - A::V(359) - A::V(1231) - A::V(1234) + A::V(362) + A::V(375), 300);
    SetBusinessResult(164, A::V(1237) - A::V(1240), 300);
    Set(1238, RawSum({1236, 1237}));
    Set(NetBusinessIncomeField, RawSum({NetPrimaryProductionBusinessIncomeField, NetNonPrimaryProductionBusinessIncomeField}));

    Set(1351, Sum({165, 166, 168, 2043}));
    Set(TotalDeferredLossesField, RawSum({383, SoleTraderDeferredLossesField}));
}

// CFC income: the foreign items and total income read it.
void ControlledForeignCompanyIncome()
{
    Set(180, A::WholeDollars(A::Raw(3039) + ManagedFunds(741)));
}

void ForeignItems()
{
    CheckBoxes(A::Raw(180) != 0, 179, 178);
    CheckBoxes(A::Raw(183) != 0, 182, 181);
    CheckBoxes(A::Raw(186) != 0, 185, 184);
    Set(416, Sum({180, 183}));
    Set(418, Sum({2699, 2705, 189, 190, 2608, 2006}));
    if (A::V(418) == 0 && AnyFieldIsNotNull({187, 189, 190}))
        Set(418, A::EnteredZeroAmount);

    const std::unique_ptr<TQarnGrid> other =
        TQarnGridUtils::GenerateQarnGrid(TGridId::ForeignOtherIncomeGrid2314, cGridDef2015);
    const std::unique_ptr<TQarnGrid> lumpSums =
        TQarnGridUtils::GenerateQarnGrid(TGridId::ForeignLumpSumSuperGrid2312, cGridDef2015);
    SetFieldVal(2997, other->ColSum(6, false));
    Set(2940, A::WholeDollars(A::V(2997) + ManagedFunds(719)));
    SetFieldVal(2996, other->ColSum(7, false));
    Set(2941, A::FromDollars(lumpSums->ColSum(1, true)) + A::V(2996) - A::FromDollars(lumpSums->ColSum(2, true)));
}

void RentAndOtherIncome()
{
    ProcessWorksheet(RentalPropertyWorksheetKind);
    Set(RentalNetRentField, A::V(RentalGrossRentField) - (A::V(RentalInterestDeductionsField) + A::V(RentalCapitalWorksField) + A::V(RentalOtherDeductionsField)));
    if (IsNotNULL(RentalGrossRentField) && IsNULL(RentalNetRentField))
        Set(RentalNetRentField, A::EnteredZeroAmount);
    CalculateOtherIncome();
}

void Deductions()
{
    CalculateMotorVehicleDeductionTotals();
    CalculateSelfEducationExpensesDeductionTotals();
    // Rounded up to whole dollars by adding 0.49, halves to the even dollar.
    const TAmount workExpenses = A::V(562) + A::V(590) + A::V(591) + TAmount(4900);
    Set(88, MoneyMath::WholeDollars(workExpenses, MoneyMath::TRounding::Round));
    ProcessWorksheet(ProjectPoolWorksheetKind);
    // The project pool's proceeds are other income: after the pool.
    Set(432, Sum({203, 205}));
}

// The offsets and related fields that do not depend on taxable income.
void Offsets()
{
    if (A::Raw(203) > 0 && GetFieldStr(202).isEmpty())
        SetFieldStr(202, cSeeAttachments);
    if (A::Raw(106) < A::Dollars(1))
        ClearField(106);
    CalculatePHIISTable();
    CalculateT4SuperIncomeStream();
    Set(257, Sum({887, 955}));
    Set(223, Sum({502, 504, 506, 1701}));

    QString code;
    if (A::Raw(502) > 0 || A::Raw(1701) > 0)
        code = QStringLiteral("H");
    if (A::Raw(502) < A::Raw(506) && A::Raw(1701) < A::Raw(506))
        code = QStringLiteral("I");
    if (A::Raw(504) > 0)
        code.clear();
    SetFieldStr(OtherTaxOffsetsCodeField, code);

    Set(MedicareFullExemptionDaysField, RawSum({531, 532}));
    SetFieldStr(MedicareFullExemptionCodeField, A::Raw(879) + A::Raw(880) > 0 && A::Raw(522) > 0 ? QStringLiteral("C") : QString());
    Set(116, RawSum({876, 877, 878}));
    CalculateOtherDeductionsTotals();
}

void ScheduleIndicators()
{
    bool schedule = false;
    for (int list : {410, 540, 541, 553, 840, 841, 842, 843, 926, 974, 2007})
        schedule = schedule || ListHasItems(list);
    if (WorksheetExist(CapitalAllowancesWorksheetKind) && A::V(DepreciationExpensesField) > A::Dollars(1000) && GetFieldNum(805) != 1)
        schedule = true;

    SetFieldChecked(WorksheetExist(2) ? 141 : 140);
    SetFieldChecked(WorksheetExist(RentalPropertyWorksheetKind) ? 137 : 136);

    const bool noBusiness = AllFieldsNull({274, 387, 364, 230, 236, 242, 227}) &&
                            !(FieldChecked(176) || FieldChecked(177) || FieldChecked(826) || FieldChecked(827) ||
                              FieldChecked(828));
    if (noBusiness) {
        SetFieldChecked(138);
        SetFieldChecked(142);
    } else {
        SetFieldChecked(139);
        SetFieldChecked(143);
    }

    const bool gains = FieldChecked(139) || FieldChecked(170) || IsNotNULL(TotalCurrentYearCapitalGainsField) || IsNotNULL(NetCapitalLossesCarriedForwardField) ||
                       FieldChecked(179) || FieldChecked(182) || FieldChecked(185) || FieldChecked(194) ||
                       AnyFieldIsNotNull({79, 94, 111, 226, 221});
    SetFieldChecked(gains ? 133 : 132);

    const bool attachments = schedule || TextBeginsWithAttachments(52) || TextBeginsWithAttachments(69) ||
                             TextBeginsWithAttachments(202) || TextBeginsWithAttachments(215) ||
                             TextBeginsWithAttachments(527) || GetFieldStr(BonusesCodeField).contains(QLatin1Char('C'));
    SetFieldChecked(attachments ? 135 : 134);
}

void CodeBoxes()
{
    ClearIndicators();
    if (FieldType(TotalDeductionsField) != dtCurrency)
        InitField(TotalDeductionsField, dtCurrency);
}

void TotalTaxWithheld()
{
    InitField(TotalTaxWithheldField, dtCurrencyCnt);
    Set(72, TaxWithheldItems());
    bool salary = false;
    for (int field : {42, 45, 48, 51, 54})
        salary = salary || GetFieldVal(field) > 0.005;
    if (salary && IsNULL(TotalTaxWithheldField))
        Set(72, CalculatedZeroAmount);
}

// Total income, total deductions and taxable income.
void Totals()
{
    Set(987, Sum({74, 77, 78, 156, 158, 159, 160, 388, 389, 390, 165, 166, 168, 206, 226, 1583, 2043, 2698, 2845}));
    Set(98, Sum({216, 217}));
    Set(79, Sum({150, 155, 387, 163, 164, 392, 167, 174, 180, 183, 186, 199, 200, 203, 205, 2465, 418}));
    Set(94, Sum({211, 214, 1304, 216, 217, 2428}));
    TotalTaxWithheld();
    // Tax withheld and credits, with the total withheld just worked out.
    Set(1352, Sum({72, 987}));

    const TAmount income =
        Sum({42, 45, 48, 51, 54, 56, 58, 60, 65, 67, 386, 73, 75, 76, 77, 79, 599, 2443, 71, 2578});
    Set(TotalIncomeField, income);
    Set(2389, income);
    const TAmount deductions = Sum({81, 83, 84, 86, 88, 1334, 89, 2686, 90, 93, 94});
    Set(TotalDeductionsField, deductions);
    Set(2390, deductions);
    SetOrZeroMark(127, A::Raw(TotalIncomeField) - A::Raw(TotalDeductionsField), A::EnteredZeroAmount);
    // Earlier years' losses are held against this pass's income less deductions.
    CalculatePriorYearLosses(false);
    Set(378, Sum({208, 209}));
    SetOrZeroMark(96, A::Raw(127) - A::Raw(208) - A::Raw(209), CalculatedZeroAmount);
    SetOrZeroMark(2903, A::Raw(96) - A::Raw(EmployeeShareDiscountTotalField), CalculatedZeroAmount);
}

// The income tests' amounts and the employee share schemes: they read the totals and
// feed the adjusted taxable income, the incomes for surcharge and total income.
void IncomeTestsAndShareSchemes()
{
    CalcNeighbourHooks().CheckAndPopulateAutoFillDataAtIT4();
    CalcNeighbourHooks().CheckAndPopulateAutoFillDataAtIT5();
    CalcNeighbourHooks().CheckAndPopulateAutoFillDataAtIT6();
    CalculateTaxFreeGovtPensions();
    CalculateESS();
}

// The offsets that depend on taxable income and adjusted taxable income.
void OffsetsOnTaxableIncome()
{
    if (!CheckSATOElilibilty()) {
        ClearField(SeniorsOffsetLettersField);
        ClearField(SeniorsOffsetCodeField);
        SetFieldVal(815, 2);
    }
    CalculateM2DaysCovered();
    // The dependant offset first: it is part of the zone offset's base.
    ClearTaxOffsetData();
    CalculateZoneRebate();
    SetFieldVal(2902, CalculateNetMedicalExpensesTaxOffsets());
    Set(111, Sum({219, 220, 222, 887, 955, 223, 2897}));
    SetOrZeroMark(112, Sum({109, 106, 111, 2628}), CalculatedZeroAmount);
}

void ClosingRoutines()
{
    SetDepreciationActionCode();
    SetAssociatedGroupGrid();
    // The rebate's income for surcharge purposes leaves out the lump sums' taxed elements
    // at the zero rate: worked out here from the worksheets, not left by the last estimate.
    // A return without them keeps the field as it was.
    if (const double zeroRate = ZeroRateSuperLumpSumTaxedElements(); zeroRate != GetFieldVal(ZeroRateTaxedElementsField))
        SetFieldVal(ZeroRateTaxedElementsField, zeroRate);
    CalculatePHIRebateEntitlement();
}

} // namespace CalcTotalsUnit

// Every step reads only fields that are final by then, so that one pass is final. The
// totals run again after the share schemes, whose discounts (2578) and amounts
// withheld (2698) total income and the credits take in; the schemes themselves read
// taxable income before the discounts (2903), which those do not move.
void CalcTotals()
{
    namespace U = CalcTotalsUnit;
    U::FixedCodes();
    U::MinorsIncome();
    U::FieldKinds();
    U::SalaryAndLumpSums();
    U::IncomeItems();
    U::PartnershipsAndTrusts();
    U::PartnershipAndTrustGrids();
    U::PersonalServicesIncome();
    // The foreign amounts and the deferred business losses that the business and
    // foreign items add up; the offset worked out with them is redone at the end.
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    U::BusinessItems();
    U::ControlledForeignCompanyIncome();
    U::ForeignItems();
    U::RentAndOtherIncome();
    U::Deductions();
    U::Offsets();
    U::CodeBoxes();
    U::Totals();
    U::IncomeTestsAndShareSchemes();
    U::Totals();
    U::OffsetsOnTaxableIncome();
    // The foreign income tax offset again, on the final taxable income and Medicare days.
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
    U::ScheduleIndicators();
    U::ClosingRoutines();
}

MoneyMath::TAmount TaxWithheldItems()
{
    namespace U = CalcTotalsUnit;
    U::TAmount withheld = U::Sum({41, 44, 47, 50, 53, 55, 57, 59, 64, 66, 385, 2420, 2436});
    // One termination payment's tax withheld is field 63; the worksheets' total, whatever
    // their number, is field 2413.
    if (IsNotNULL(63) && WorkSheetRecCount(U::ETPWorksheetKind) < 2)
        withheld += U::A::V(63);
    else if (IsNotNULL(EtpTaxWithheldField))
        withheld += U::A::V(EtpTaxWithheldField);
    return withheld;
}
