// The taxpayer's identifiers, the income year texts the printed forms use, the lodgment
// state, and the last tax estimate's results as ready-formatted amount texts.
#include "core/FieldCatalogue.h"
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"

#include <cmath>
#include <cstring>

namespace QarnDataGeneralUnit {

// Builds the texts for two printed sections, the taxpayer's general details and the tax estimate,
// from stored fields and one fixed year. Each table line names its loader, and the shared loaders
// ask LineOf for that line to learn which name or field they serve. All the year texts derive from
// this constant, so changing it moves them together. The lodgment messages read the identifier,
// date and time from the section and not from the fields, so those values must be loaded before
// them.
constexpr int CurrentYear = 2015;
const QChar EnDash(0x2013);

QString Year(int year)
{
    return QString::number(year);
}

// The year, an en dash and the last two digits of the year after it: 2014–15.
QString ShortRange(int year)
{
    // Takes the third and fourth digits, so it counts on a year of four digits; 1999 would give
    // 1999–00.
    return Year(year) + EnDash + Year(year + 1).mid(2, 2);
}

QString LongDate(const QString& date)
{
    // The text must have the day first and a year of four digits: 30/06/2015 becomes 30 June 2015.
    return FormatDateTime(QStringLiteral("d mmmm yyyy"), StrToDate(date, QStringLiteral("dd/MM/yyyy")));
}

// Chooses the text by the name of the table line. The names are compared exactly, so a line
// renamed in the table must be renamed here too.
QString YearTextOf(const char* name)
{
    const int year = CurrentYear;
    if (std::strcmp(name, "CurrentTaxYear") == 0)
        return Year(year);
    if (std::strcmp(name, "NextTaxYear") == 0)
        return Year(year + 1);
    // With 2015 this gives 2015–16, the range that starts in the current year.
    if (std::strcmp(name, "NextTaxYearRange") == 0)
        return ShortRange(year);
    if (std::strcmp(name, "PrevTaxYear") == 0 || std::strcmp(name, "TaxYearMinusOne") == 0)
        return Year(year - 1);
    // This range has a plain hyphen and both years in full, 2014-2015, unlike the short ranges
    // with their en dash.
    if (std::strcmp(name, "TaxYearRange") == 0)
        return Year(year - 1) + QLatin1Char('-') + Year(year);
    // The year runs from July to June, so it starts in the calendar year before: 1 July 2014 to 30
    // June 2015.
    if (std::strcmp(name, "FullTaxYearRange") == 0)
        return LongDate(QStringLiteral("01/07/%1").arg(year - 1)) + QStringLiteral(" to ") +
               LongDate(QStringLiteral("30/06/%1").arg(year));
    if (std::strcmp(name, "FullEndTaxYear") == 0)
        return LongDate(QStringLiteral("30/06/%1").arg(year));
    // The current range starts one year back and gives 2014–15; the previous one below starts two
    // years back and gives 2013–14.
    if (std::strcmp(name, "TaxYearRange2") == 0)
        return ShortRange(year - 1);
    if (std::strcmp(name, "PrevTaxYearRange2") == 0)
        return ShortRange(year - 2);
    // A name without a branch gives an empty text and no error, so a new year line in the table
    // needs a branch here.
    return QString();
}

void YearText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(YearTextOf(LineOf(self, value).Name));
}

void LodgementReferenceNumber(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // A null reference clears the value instead of storing a text in it.
    if (IsNotNULL(PrintedLodgmentReferenceField))
        static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(PrintedLodgmentReferenceField));
    else
        value.Clear();
}

void LodgementText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    const char* name = LineOf(self, value).Name;
    // Any name other than the first two falls to 1490; in the table that is only LodgementTime. A
    // further line using this loader would need its own case.
    const int field = std::strcmp(name, "LodgementId") == 0     ? 1479
                      : std::strcmp(name, "LodgementDate") == 0 ? 1478
                                                                : 1490;
    static_cast<TQarnStringField&>(value).SetValue(GetFieldStr(field));
}

QString Escaped(const TQarnSection& self, const char* name)
{
    // The messages contain bold tags, so the inserted values are escaped to keep their characters
    // from being read as markup.
    return EscapeMarkup(self.StringValue(name).Value());
}

void LodgementMessage(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Only the lodged text uses LodgementId; the other one is fixed and needs no loaded value.
    static_cast<TQarnStringField&>(value).SetValue(
        FormLodged() ? QStringLiteral("This return has been lodged online to the KVO. <b>Lodgment Ref No: Qarn ") +
                           Escaped(self, "LodgementId") + QStringLiteral("</b>")
                     : QStringLiteral("<b>When printed, this return had not yet been lodged online to the KVO.</b>"));
}

void LodgementMessagePg12(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Same choice as LodgementMessage, but the lodged text also needs the date and time, so all
    // three values must be in the section by now.
    static_cast<TQarnStringField&>(value).SetValue(
        FormLodged()
            ? QStringLiteral("This return was lodged online to the KVO on ") + Escaped(self, "LodgementDate") +
                  QStringLiteral(" at ") + Escaped(self, "LodgementTime") +
                  QStringLiteral(". <b>Lodgment Ref no: Qarn ") + Escaped(self, "LodgementId") + QStringLiteral("</b>")
            : QStringLiteral("<b>When printed, this return had not yet been lodged online to the KVO. We "
                             "recommend printing your return after successful online lodgment.</b>"));
}

// The order matters to the lines that build on others: TaxYearRange1 repeats TaxYearRange, and the
// two messages use the lodgment lines, so keep them below their sources. Field 2 feeds both a
// boolean and a check mark.
const TValueDesc GeneralTaxPayerInfoValues[] = {
    vString("TaxAgentNumber", 997),
    vString("TaxFileNumber", 1),
    vBoolean("IsAustralianResident", 2),
    vCheckMinus1("IsAustralianResidentYes", 2),
    vCheckMinus1("IsAustralianResidentNo", 3),
    vCheckMinus1("NeedToLodgeInFutureYes", 30),
    vCheckMinus1("NeedToLodgeInFutureNo", 32),
    vComputed(TValueKind::String, "LodgementReferenceNumber", LodgementReferenceNumber),
    vComputed(TValueKind::String, "CurrentTaxYear", YearText),
    vComputed(TValueKind::String, "NextTaxYear", YearText),
    vComputed(TValueKind::String, "NextTaxYearRange", YearText),
    vComputed(TValueKind::String, "PrevTaxYear", YearText),
    vComputed(TValueKind::String, "TaxYearRange", YearText),
    vSameAs("TaxYearRange1", "TaxYearRange"),
    vComputed(TValueKind::String, "FullTaxYearRange", YearText),
    vComputed(TValueKind::String, "TaxYearMinusOne", YearText),
    vComputed(TValueKind::String, "FullEndTaxYear", YearText),
    vComputed(TValueKind::String, "TaxYearRange2", YearText),
    vComputed(TValueKind::String, "PrevTaxYearRange2", YearText),
    vComputed(TValueKind::String, "LodgementId", LodgementText),
    vComputed(TValueKind::String, "LodgementDate", LodgementText),
    vComputed(TValueKind::String, "LodgementTime", LodgementText),
    vComputed(TValueKind::String, "LodgementMessage", LodgementMessage),
    vComputed(TValueKind::String, "LodgementMessagePg12", LodgementMessagePg12),
};
const TClassDesc GeneralTaxPayerInfo = {"TGeneralTaxPayerInfo", TShape::Section, GeneralTaxPayerInfoValues,
    CountOf(GeneralTaxPayerInfoValues), nullptr, {}, {StandardLoad}, nullptr};

QString AmountTextOf(double amount)
{
    // Two decimals in every case, so 1234.5 becomes 1234.50 and a zero is printed as 0.00, not
    // left blank.
    return FormatFloat(QStringLiteral("0.00"), amount);
}

void AmountText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(AmountTextOf(GetFieldVal(LineOf(self, value).Field)));
}

void AbsAmountText(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // Drops the sign, so a stored -120.5 is printed as 120.50. Only ExcessPrivHealthRefund uses
    // it.
    static_cast<TQarnStringField&>(value).SetValue(AmountTextOf(std::fabs(GetFieldVal(LineOf(self, value).Field))));
}

void TaxOffsetsAvailable(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    // The result is a whole caption with the amount inside, not an amount; the line has no field
    // number because the field is named here.
    static_cast<TQarnStringField&>(value).SetValue(
        QStringLiteral("Foreign income tax credits allowed (amount available: ") + AmountTextOf(GetFieldVal(ForeignIncomeTaxCreditsAvailableField)) +
        QLatin1Char(')'));
}

// The amounts are stored as texts, already formatted, so they are not meant for sums. Some fields
// are used more than once: 2897 feeds both OtherRefundable and OtherRefundableTaxOffsets, 2006 is
// also the franking credit value of the foreign income section, and 397 is also the name on the
// family agreement. A change to what such a field holds shows in each of these places.
const TValueDesc TaxCalculationValues[] = {
    vComputed(TValueKind::String, "TaxableIncome", AmountText, 695),
    vComputed(TValueKind::String, "TaxOnIncome", AmountText, 661),
    vComputed(TValueKind::String, "MedicareLevy", AmountText, 662),
    vComputed(TValueKind::String, "MedicareLevySurcharge", AmountText, 666),
    vComputed(TValueKind::String, "TempBudgetRepairLevy", AmountText, 3026),
    vComputed(TValueKind::String, "ExcessPrivHealthRefund", AbsAmountText, 2911),
    vComputed(TValueKind::String, "FinancialSupplement", AmountText, 663),
    vComputed(TValueKind::String, "HELPRepayment", AmountText, 1402),
    vComputed(TValueKind::String, "GrossTaxPayable", AmountText, 664),
    vComputed(TValueKind::String, "TaxWithheldSalary", AmountText, 665),
    vComputed(TValueKind::String, "TaxWithheldVoluntary", AmountText, 668),
    vComputed(TValueKind::String, "TaxWithheldABNNotQuoted", AmountText, 672),
    vComputed(TValueKind::String, "TaxWithheldLabourHire", AmountText, 677),
    vComputed(TValueKind::String, "TaxWithheldTFNNotQuoted", AmountText, 667),
    vComputed(TValueKind::String, "FrankingCredits", AmountText, 685),
    vComputed(TValueKind::String, "FrankingCreditsFromNZCompany", AmountText, 2006),
    vComputed(TValueKind::String, "ForeignResident", AmountText, 1562),
    vComputed(TValueKind::String, "ShareOfCredit", AmountText, 669),
    vComputed(TValueKind::String, "TaxOffsetsAvailable", TaxOffsetsAvailable),
    vComputed(TValueKind::String, "TaxOffsetsUsed", AmountText, 670),
    vComputed(TValueKind::String, "EarlyPaymentInterestCredit", AmountText, 673),
    vComputed(TValueKind::String, "TotalTaxOffsetsAndCredits", AmountText, 671),
    vString("RefundText", 699),
    vComputed(TValueKind::String, "TotalRefund", AmountText, 675),
    vString("FullName", 397),
    vString("CurrentDate", 396),
    vComputed(TValueKind::String, "SpouseOrHousekeeper", AmountText, 676),
    vComputed(TValueKind::String, "SeniorAustralians", AmountText, 684),
    vComputed(TValueKind::String, "Superannuation", AmountText, 681),
    vComputed(TValueKind::String, "PrivateHealthInsurance", AmountText, 674),
    vComputed(TValueKind::String, "ZoneOrOverseasForces", AmountText, 689),
    vComputed(TValueKind::String, "MedicalExpenses", AmountText, 680),
    vComputed(TValueKind::String, "ParentOrInLaw", AmountText, 678),
    vComputed(TValueKind::String, "LandcareAndWaterFacility", AmountText, 694),
    vComputed(TValueKind::String, "LandTransportFacilities", AmountText, 682),
    vComputed(TValueKind::String, "OtherNonRefundableTaxOffsets", AmountText, 223),
    vComputed(TValueKind::String, "OtherRefundable", AmountText, 2897),
    vComputed(TValueKind::String, "BeneficiaryOrPensioner", AmountText, 683),
    vComputed(TValueKind::String, "LifeInsuranceBonuses", AmountText, 686),
    vComputed(TValueKind::String, "LumpSumPayments", AmountText, 688),
    vComputed(TValueKind::String, "ForeignTaxCredits", AmountText, 192),
    vComputed(TValueKind::String, "LowIncome", AmountText, 679),
    vComputed(TValueKind::String, "ShareOfCreditLegalDisability", AmountText, 1401),
    vComputed(TValueKind::String, "NationalRentalAffordabilitySchemeTaxOffset", AmountText, 2586),
    vNotLoaded(TValueKind::String, "BabyBonusClaim"),
    vComputed(TValueKind::String, "ChildCareTaxRebate", AmountText, 2073),
    vComputed(TValueKind::String, "TotalAvailableTaxOffsets", AmountText, 692),
    vComputed(TValueKind::String, "OtherRefundableTaxOffsets", AmountText, 2897),
    vComputed(TValueKind::String, "TradeSupportLoanRepayment", AmountText, 3025),
};
// StandardLoad only reads the fields through the table; no tax is worked out here, so the section
// shows whatever results the fields hold when it is loaded.
const TClassDesc TaxCalculation = {"TTaxCalculation", TShape::Section, TaxCalculationValues,
    CountOf(TaxCalculationValues), nullptr, {}, {StandardLoad}, nullptr};

} // namespace QarnDataGeneralUnit

QARN_REGISTER_MODEL_CLASS(QarnDataGeneralUnit::GeneralTaxPayerInfo);
QARN_REGISTER_MODEL_CLASS(QarnDataGeneralUnit::TaxCalculation);
