/*
 * Runs the audit checks over the current return and adds a warning to the shared error list for
 * each one that fires. PassAudit is the entry point: it holds a scratch-field guard, runs the
 * checks on the entered fields, then the reminders drawn from pre-fill segments, and reports on
 * the list. The income, spouse and threshold helpers take their figures from the field store at
 * the time of the call and keep nothing between calls. Sums are mostly added as exact amounts and
 * turned into dollars only at the end, so comparisons at a limit do not drift.
 */
#include "validation/Audit.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcATI.h"
#include "calc/CalcHelpers.h"
#include "core/AmountSums.h"
#include "calc/uCalcIncomeForSurcharge.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/ErrorList.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/MoneyMath.h"
#include "core/ScratchFieldsGuard.h"
#include "core/TaxQuestions.h"
#include "core/TaxpayerPredicates.h"
#include "validation/ErrorMessages.h"
#include "validation/FormatChecks.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

#include <array>

namespace AuditUnit {

using PassNotation::Empty;
using PassNotation::Present;
using PassNotation::V;
using PassNotation::Z;

const char* const EnquiryPhoneVariable = "QARN_AGENCY_ENQUIRY_PHONE";
const char* const DefaultEnquiryPhone = "13 28 00";

// A warning whose help context follows from its rule code.
void Warn(int msg, int page)
{
    AddErrStr(msg, page, HelpContextOfMessage(msg));
}

void RepeatedAlphas(std::initializer_list<int> fields, int page)
{
    // Each failing field adds its own warning, so three bad names give three entries for the same
    // page.
    for (int f : fields) {
        if (Identical_3_Alphas(GetFieldStr(f)))
            Warn(7501, page);
    }
}

double WorkExpenses()
{
    return SumOfFields({81, 83, 84, 86, 88});
}

bool WorkExpensesAbove300()
{
    // Compared in whole cents, so a binary fraction left by the sum cannot tip the limit: 300.00
    // gives 30000 and is not above, 300.01 gives 30001 and is.
    return MoneyMath::Round(WorkExpenses() * 100) > 30000;
}

// Some salary row has a gross amount but no tax withheld.
bool SalaryRowWithoutTax()
{
    // Any one of the three payment columns above zero is enough. The search stops at the first
    // such row, so the caller warns once however many rows match.
    const QStringList* grid = GetFieldLst(Y1Grid::Field);
    const int rows = PassNotation::GridRows(grid, Y1Grid::Cells);
    for (int row = 0; row < rows; ++row) {
        auto cell = [&](int column) { return PassNotation::CellNumber(PassNotation::GridCell(grid, Y1Grid::Cells, row, column)); };
        if ((cell(Y1Grid::GrossSalary) > 0 || cell(Y1Grid::LumpSumA) > 0 || cell(Y1Grid::LumpSumB) > 0) &&
            cell(Y1Grid::TaxWithheld) == 0)
            return true;
    }
    return false;
}

using TSegment = QHash<QString, QHash<QString, QString>>;

std::optional<TSegment> Segment(int field)
{
    // With no loader installed the answer is the same as for an absent segment, and the checks
    // that depend on it stay silent.
    const auto& load = PrefillSegmentHooks().LoadMessageSegment;
    return load ? load(field) : std::nullopt;
}

bool Flag(const TSegment& segment, const char* part, const char* item)
{
    // A missing part or item reads as an empty string and so counts as not set. Only a capital Y
    // passes, with surrounding spaces ignored.
    return segment.value(QString::fromLatin1(part)).value(QString::fromLatin1(item)).trimmed() == QLatin1String("Y");
}

bool HasData(const char* question)
{
    return TaxQuestionHasData(StrToTaxQuestion(QString::fromLatin1(question)));
}

// Indexed by the number of dependent children, 0 to 4; index 0 is used only for a couple. The
// steps alternate between 4047 and 4048, so the entries cannot be replaced by the first one plus a
// multiple of 4047.
constexpr std::array<double, 5> SeniorThresholds = {57500, 61547, 65595, 69642, 73690};
constexpr std::array<double, 5> Thresholds = {44076, 48123, 52171, 56218, 60266};
constexpr double ThresholdPerDependant = 4047;

} // namespace AuditUnit

QString AgencyEnquiryPhone()
{
    // An unset variable and one holding only spaces both fall back to the default number.
    const QString configured = qEnvironmentVariable(AuditUnit::EnquiryPhoneVariable).trimmed();
    return configured.isEmpty() ? QString::fromLatin1(AuditUnit::DefaultEnquiryPhone) : configured;
}

double CalculateTotalIncome()
{
    using namespace AuditUnit;
    using MoneyMath::TAmount;
    // Added exactly; the raw reads keep the entered zero, the Z reads do not.
    constexpr TAmount Twentieth{5}; // 0.0005
    TAmount total = FieldAmountSum({2986, 65,  67,  2708, 58,   2415, 2411, 2417, 2418, 2424, 2421, 2422, 56, 386,
                                    73,   2878, 2876, 2877, 174, 180,  183,  75,  76,   77,   200,  2465, 203,
                                    205,  2578, 2680, 285,  286, 2039, 288,  289, 593,  594,  291,  293,  2006,
                                    970,  363});
    // Taken one by one, so a negative amount in one field is left out and does not reduce the
    // others.
    for (int f : {146, 147, 151, 152, 296, 297}) {
        if (RawFieldAmount(f) > Twentieth)
            total += RawFieldAmount(f);
    }
    // Net rent counts only when positive: 10000 gross less 6000 of deductions adds 4000, while
    // 10000 less 12000 adds nothing and does not lower the total.
    const TAmount rent = FieldAmount(RentalGrossRentField) -
                         FieldAmountSum({RentalInterestDeductionsField, RentalCapitalWorksField, RentalOtherDeductionsField});
    if (rent >= Twentieth)
        total += rent;
    total += RawFieldAmount(131) + RawFieldAmount(157) + RawFieldAmount(261) + RawFieldAmount(264);
    // Only a rise from field 304 to field 310 is income here; a fall is ignored.
    const TAmount stock = RawFieldAmount(310) - RawFieldAmount(304);
    if (stock >= Twentieth)
        total += stock;
    if (RawFieldAmount(ForeignPensionDeductibleUppField) >= Twentieth)
        total -= RawFieldAmount(ForeignPensionDeductibleUppField);
    return MoneyMath::ToDollars(total);
}

double CalculateIncomeAttributableToEligibleEmployment()
{
    using namespace AuditUnit;
    MoneyMath::TAmount total = FieldAmountSum({2986, 2708, 58, 2415, 56, 593, 2680, 594, 131, 157, 261});
    // The amount counts in full once it reaches the limit, not just the part above it: 3772 adds
    // nothing, 3773 adds 3773.
    if (RawFieldAmount(126) >= MoneyMath::Dollars(3773))
        total += RawFieldAmount(126);
    return MoneyMath::ToDollars(total);
}

bool SpouseExists()
{
    if (AuditUnit::Present(SpouseTaxableIncomeField))
        return true;
    // The end date is compared as text, so it has to be written exactly as 30/06/2015, apart from
    // outer spaces. Any one of the three signs is enough.
    return FieldChecked(SpouseFullYearField) || GetFieldStr(SpouseToField).trimmed() == QLatin1String("30/06/2015");
}

double CombinedFamilyIncome(bool withSpouse)
{
    using namespace AuditUnit;
    return withSpouse ? MoneyMath::ToDollars(FieldAmountSum({96, SpouseTaxableIncomeField})) : V(96);
}

bool DependantsEtcBelowThreshold()
{
    using namespace AuditUnit;
    // One qualifying person of the two is enough to move the whole family to the higher table.
    const bool senior = IsSeniorAustralian(1311) || IsSeniorAustralian(2319);
    const auto& row = senior ? SeniorThresholds : Thresholds;
    // Without children only a couple can pass, on the combined income. If that fails, the zero
    // count matches none of the cases below and the answer is false.
    if (Z(DependentChildrenField) == 0 || Empty(DependentChildrenField)) {
        if (CombinedFamilyIncome(true) <= row[0] && SpouseExists())
            return true;
    }
    const double n = V(DependentChildrenField);
    if (n == 1 || n == 2 || n == 3 || n == 4)
        return CombinedFamilyIncome(SpouseExists()) <= row[size_t(n)];
    const int64_t k = MoneyMath::Trunc(Z(DependentChildrenField));
    if (k <= 4)
        return false;
    // Past four children the last entry is extended: five children in the ordinary table give
    // 60266 + 4047 = 64313.
    return CombinedFamilyIncome(SpouseExists()) <= row[4] + double(k - 4) * ThresholdPerDependant;
}

bool IssueM1Warning()
{
    return AuditUnit::V(96) > 26120 && DependantsEtcBelowThreshold();
}

bool MedicareSurchargeWarningFails()
{
    using namespace AuditUnit;
    // True from this function means the warning is due. It needs field 120 unticked and exactly
    // 365 days entered as not liable.
    if (FieldChecked(120) || MoneyMath::Round(V(SurchargeDaysNotLiableField)) != 365)
        return false;
    const double limit = Z(684) > 0 ? 33044 : 20896;
    if (!(Z(96) > limit))
        return false;
    // A spouse for the full year switches both sides of the test, to the combined income and to
    // the family threshold.
    const bool fullYearSpouse = FieldChecked(SpouseFullYearField);
    const double income = fullYearSpouse ? uCalcIncomeForSurcharge::CalculateCombinedIncomeForSurchargePHIR()
                                         : CalculateTaxPayerTotalIncomeForSurcharge(true);
    const int64_t n = MoneyMath::Round(V(DependentChildrenField));
    // The first child adds nothing to the family threshold and each further one adds 1500, so
    // three children give 180000 + 2 * 1500 = 183000.
    double threshold = 90000;
    if (fullYearSpouse)
        threshold = n > 1 ? 180000 + double(n - 1) * 1500 : 180000;
    else if (n > 0)
        threshold = 180000 + double(n - 1) * 1500;
    const bool counts =
        FieldNotChecked(2771) && FieldNotChecked(2670) && (fullYearSpouse || (!HasSpouse() && n > 0));
    return counts && threshold < income && Z(MedicareFullExemptionDaysField) + Z(116) != 365;
}

void PassAuditEI()
{
    using namespace AuditUnit;
    RepeatedAlphas({7, 576, 577, 994}, 201);
    if (Present(FamilyNameField) && Empty(GivenAndOtherNamesField))
        Warn(7505, 201);
    if (!IsDateNull(GetFieldStr(31)))
        Warn(7512, 201);
    RepeatedAlphas({262, 580, 581}, 230);
    RepeatedAlphas({278}, 1701);
    if (V(226) > 100)
        Warn(7507, 6901);
    if (Empty(TotalIncomeField) && Empty(TotalDeductionsField))
        Warn(7510, 2701);
    // Fires when eligible employment makes up a tenth or more of total income. With a total of
    // 50000, eligible income of 5000 warns and 4999 does not.
    if (Present(214) && MoneyMath::FromDollars(CalculateTotalIncome()) <=
                            MoneyMath::FromDollars(CalculateIncomeAttributableToEligibleEmployment()).Times(10))
        Warn(7513, 4801);
    // A mobile number alone satisfies this, but a landline needs both its area code and its
    // number.
    if ((Empty(DaytimePhoneAreaCodeField) || Empty(DaytimePhoneNumberField)) && Empty(MobilePhoneField))
        AddErrStr(7521, 203, 1675);
    if (AnyFieldIsNotNull({81, 83, 84, 86, 88}) && Empty(SalaryGrossPaymentsField) && Empty(56))
        Warn(7628, 2701);
    if (V(84) > 2000)
        Warn(7653, 3801);
    if (WorkExpensesAbove300())
        Warn(5002, 5201);
    if (RawFieldAmount(75) + RawFieldAmount(76) + RawFieldAmount(77) < RawFieldAmount(78))
        Warn(5003, 1401);
    if (FieldNotChecked(2858))
        Warn(5004, 1301);
    if (TE5028Fail())
        AddErrStr(5036, 2901, 1071);
    if (TE5029Fail())
        AddErrStr(5037, 1001, 1063);
    if (TE5030Fail())
        AddErrStr(5038, 1001, 1065);
    if (TE5033Fail())
        AddErrStr(5043, 5201, 1061);
    if (TE5034Fail())
        AddErrStr(5044, 7701, 1244);
    if (TE5035Fail())
        AddErrStr(5045, 7801, 1529);
    if (TE5036Fail())
        AddErrStr(5046, 7801, 1530);
    const bool noBankDetails = Empty(BsbField) || Empty(AccountNumberField) || Empty(AccountNameField);
    const std::optional<TSegment> payg = Segment(2613);
    // The caption is matched word for word here and in the refund check below, so rewording it
    // where it is set would silently stop both warnings.
    if (payg && payg->contains(QStringLiteral("PAYGInstalments"))
        && GetFieldStr(EstimateCaptionField) == QLatin1String("Your estimated amount owing to the KVO") && V(EstimateResultAmountField) > 0 && V(TotalTaxWithheldField) > 0
        && noBankDetails)
        AddErrStr(5048, 227, 1268);
    // For a refund, a missing account name matters only when a postal or home country is filled
    // in; a missing BSB or account number always does.
    if (GetFieldStr(EstimateCaptionField) == QLatin1String("Your estimated refund") && V(EstimateResultAmountField) > 0
        && (Empty(BsbField) || Empty(AccountNumberField) || (Empty(AccountNameField) && (Present(PostalCountryField) || Present(HomeCountryField)))))
        AddErrStr(5049, 227, 1269);
    if (!IsTaxPayerEligibleForSCC() && FieldChecked(2832))
        AddErrStr(5050, 7801, 1364);
    const std::optional<TSegment> client = Segment(2391);
    if (client && client->contains(QStringLiteral("Client")) && FieldChecked(2)
        && client->value(QStringLiteral("Client")).value(QStringLiteral("ResidencyStatus")) == QLatin1String("N"))
        AddErrStr(5051, 201, 768);
    if (CalculateTaxPayerTotalATI() <= MoneyMath::Dollars(37000) && FieldChecked(2) && FieldNotChecked(2957) && FieldNotChecked(2958))
        AddErrStr(5055, 7801, 1569);
    if (IsAnyOptionOnScreen307Yes() && Empty(174) && Empty(TotalCurrentYearCapitalGainsField))
        AddErrStr(5057, 2001, 1719);
    // Warns when deductions exceed a quarter of field 96: with 40000 there, 10000 passes and 10001
    // warns.
    if (RawFieldAmount(96) < RawFieldAmount(TotalDeductionsField).Times(4))
        Warn(5005, 5201);
    const bool noSpouseIncome = Empty(SpouseTaxableIncomeField);
    // With no spouse income the limit is 50000, raised to 100000 when the zone or sole parent
    // field holds an amount. With spouse income the two incomes together are held against 100000.
    if (Empty(SurchargeDaysNotLiableField)
        && ((noSpouseIncome && V(96) > 50000 && Empty(ZoneSoleParentAmountField)) || (noSpouseIncome && V(96) > 100000 && V(ZoneSoleParentAmountField) > 0.005)
            || (!noSpouseIncome && RawFieldAmount(96) + RawFieldAmount(SpouseTaxableIncomeField) > MoneyMath::Dollars(100000))))
        Warn(5013, 7501);
    // Age is taken at the end of the income year, 30 June 2015, not at today's date.
    for (int box : {4, 5}) {
        if (FieldChecked(box) && ClientAge(EncodeDate(2015, 6, 30)) >= 60 && Empty(SeniorsOffsetCodeField))
            Warn(5017, 5601);
    }
    if (Empty(M1DependentChildrenField) && FieldNotChecked(2002) && IssueM1Warning())
        AddErrStr(5021, 7401, 333369);
    if (TE5032Fail())
        AddErrStr(5040, 801, 1084);
    if (MedicareSurchargeWarningFails())
        AddErrStr(5031, 7501, 1042);
    if (SalaryRowWithoutTax())
        Warn(15134, 501);
    if (IsGreaterThanZero(174) && IsGreaterThanZero(169) && IsGreaterThanZero(175))
        AddErrStr(8002, 2001, 368);
    if (V(126) > 99999)
        AddErrStr(8012, 3111, 1334);
    if (TestW1015())
        AddErrStr(8013, 1001, 1107);
    // The same positive amount in both fields suggests one figure entered twice.
    if (V(2876) > 0 && V(2877) > 0 && V(2876) == V(2877))
        AddErrStr(8015, 1901, 548);
    if (Z(2683) > 0)
        AddErrStr(5056, 3151, 1668);
}

void PassValidationIncomeAndCGTReminders()
{
    using namespace AuditUnit;
    // Without this segment the prior-year reminders further down are skipped too, even if their
    // own segment could be loaded.
    const std::optional<TSegment> reminders = Segment(2432);
    if (!reminders)
        return;
    // The message text is completed with the phone number at run time, so it goes to the list as
    // finished text and not by its code.
    if (Flag(*reminders, "WorkRelatedExpenses", "SweAdvisoryReminderFlag") && WorkExpensesAbove300())
        AddErrToList(LoadValidationMessage(5039) + AgencyEnquiryPhone() + QLatin1Char('.'), 5201, 999);
    const std::optional<TSegment> prior = Segment(2403);
    if (!prior)
        return;
    // Each reminder pairs a flag from the prior year with the matching question of this return,
    // and fires only when that question has no data now.
    auto flag = [&](const char* item) { return Flag(*prior, "PriorYearData", item); };
    if (flag("PartnershipAndTrustsIncomeFlag") && !HasData("partnerships") && !HasData("trusts"))
        AddErrStr(5032, 1502, 1046, 0, QStringLiteral("13 - Partnerships and Trusts"));
    if (flag("NetPersonalServicesIncomeFlag") && !HasData("psi"))
        AddErrStr(5032, 1601, 1050, 0, QStringLiteral("14 - Personal services income"));
    if (flag("NetIncomeOrLossFromBusinessFlag") && !HasData("business"))
        AddErrStr(5032, 1701, 1051, 0, QStringLiteral("15 - Net income or loss from business"));
    if (flag("ForeignIncomeFlag") && !HasData("foreignent"))
        AddErrStr(5032, 2201, 1053, 0, QStringLiteral("19 - Foreign entities"));
    if (flag("ForeignSourceIncomeFlag") && !HasData("foreignsource"))
        AddErrStr(5032, 2301, 1055, 0, QStringLiteral("20 - Foreign source income"));
    if (flag("CGTSharesIncomeReminderFlag")) {
        TZLTEdit& edit = ZLTEdit();
        // An entry under any one of the four tags is enough to drop the dividend reminder.
        bool allEmpty = true;
        for (const char* tag : {"AGF", "AGG", "AGH", "AWG"})
            allEmpty = allEmpty && Empty(edit.Tag2Field(QString::fromLatin1(tag)));
        if (allEmpty)
            AddErrStr(5033, 1401, 1056, 0, QStringLiteral("11 - Dividends"));
    }
}

bool PassAudit()
{
    // Declared first so that it spans both passes; it is released only after the result has been
    // worked out.
    TScratchFieldsGuard guard;
    PassAuditEI();
    PassValidationIncomeAndCGTReminders();
    // Looks at the whole list, so entries already there before this call also make the result
    // false.
    return ErrorList().isEmpty();
}
