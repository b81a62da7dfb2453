// The spouse's details and income for the return form.
#include "core/FieldCatalogue.h"
#include "model/QarnSection.h"
#include "model/SectionLoad.h"

#include "core/FieldStore.h"

namespace QarnDataSpouseDetailsUnit {

// The spouse's details count as entered once the surname holds any text.
bool SpouseDetailsEntered()
{
    return !GetFieldStr(SpouseFamilyNameField).isEmpty();
}

void FullYear(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnStringField&>(value).SetValue(FieldChecked(SpouseFullYearField) ? QStringLiteral("Y") : QStringLiteral("N"));
}

// Both boxes of the died question, only for a spouse whose details are entered.
void Died(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    if (SpouseDetailsEntered())
        SetMinus1Answer(self, value, "SpouseDiedYes", FieldChecked(1312));
}

void CRNValid(TQarnSection&, TQarnField& value, const TZltTagMap*)
{
    static_cast<TQarnBooleanField&>(value).SetValue(!IsNULL(SpouseCrnField));
}

const TValueDesc PersonalValues[] = {
    vString("Surname", 262),
    vString("GivenNames", 263),
    vString("FirstName", 580),
    vString("OtherNames", 581),
    vString("DOB", 265),
    vCheckMinus1("SexMale", 250),
    vCheckMinus1("SexFemale", 251),
    vCheckMinus1("SpouseFullYearYes", 266),
    vCheckMinus1("SpouseFullYearNo", 267),
    vComputed(TValueKind::String, "SpouseFullYear", FullYear),
    vComputed(TValueKind::String, "SpouseDiedYes", Died, 1312),
    vComputed(TValueKind::String, "SpouseDiedNo", Died),
    vString("SpouseFromDate", 268),
    vString("SpouseToDate", 269),
    vBoolean("TransferCCR", 2074),
    vString("TFN", 2075),
    vString("CRN", 249),
    vComputed(TValueKind::Boolean, "CRNValid", CRNValid),
};
const TClassDesc Personal = {"TSpousePersonalDetails", TShape::Section, PersonalValues, CountOf(PersonalValues),
    nullptr, {}, {StandardLoad}, nullptr};

const TValueDesc IncomeValues[] = {
    vDouble("TaxableIncome", 270),
    vDouble("TrustIncome", 809),
    vDouble("Distributions", 810),
    vDouble("ReportableFringeBenefits", 808),
    vDouble("Pension", 271),
    vDouble("ExemptPension", 272),
    vDouble("SeparateNetIncome", 273),
    vDouble("ReportableSuperContributions", 2687),
    vDouble("TaxFreeGovtPensions", 2688),
    vDouble("TargetForeignIncome", 2689),
    vDouble("TotalNetInvestmentLoss", 2690),
    vDouble("ChildSupport", 2691),
    vDouble("SuperLumpSumTaxedElement", 2692),
};
const TClassDesc Income = {"TSpouseIncome", TShape::Section, IncomeValues, CountOf(IncomeValues), nullptr, {},
    {StandardLoad}, nullptr};

} // namespace QarnDataSpouseDetailsUnit

QARN_REGISTER_MODEL_CLASS(QarnDataSpouseDetailsUnit::Personal);
QARN_REGISTER_MODEL_CLASS(QarnDataSpouseDetailsUnit::Income);
