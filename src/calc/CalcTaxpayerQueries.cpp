/*
 * Answers questions about the taxpayer and spouse, all but one without changing the return. Three
 * functions hand over to global functions of the same name; the two age tests combine the sex
 * boxes with the client's age at the end of the tax year. IsSeniorAustralian also stores its
 * answer in a field.
 */
#include "calc/CalcTaxpayerQueries.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"

namespace CalcTaxpayerQueriesUnit {

constexpr double SeniorAge = 65;
constexpr double VeteranAge = 60;

bool SexEntered() { return FieldChecked(4) || FieldChecked(5); }

} // namespace CalcTaxpayerQueriesUnit

namespace CalcTaxpayerQueries {

// Without the leading :: the name would mean this function itself, which would call itself without
// end.
bool TaxpayerIsResident() { return ::TaxpayerIsResident(); }

bool HasSpouse() { return ::HasSpouse(); }

bool HadSpouseAtYearEnd() { return ::HadSpouseAtYearEnd(); }

bool IsTaxPayerSeniorAustVeteran()
{
    namespace U = CalcTaxpayerQueriesUnit;
    return U::SexEntered() && ClientAge(TaxYearEnd()) >= U::VeteranAge;
}

bool IsSeniorAustralian(int codeField)
{
    namespace U = CalcTaxpayerQueriesUnit;
    const double age = ClientAge(TaxYearEnd());
    const QChar code = GetFieldChr(codeField);
    const bool veteranCode = code == QLatin1Char('V') || code == QLatin1Char('X');
    // At 62 the code decides: "V" passes, an empty code fails. From 65 on it no longer matters.
    const bool senior = U::SexEntered() && (age >= U::SeniorAge || (age >= U::VeteranAge && veteranCode));
    SetFieldVal(SeniorAustralianTestField, senior ? 1 : 2);
    return senior;
}

} // namespace CalcTaxpayerQueries
