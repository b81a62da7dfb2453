#include "calc/CalcTaxpayerQueries.h"
#include "core/FieldQueries.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcFieldQueries.h"
#include "calc/CalcHelpers.h"
#include "core/FieldStore.h"

namespace CalcTaxpayerQueriesUnit {

constexpr double SeniorAge = 65;
constexpr double VeteranAge = 60;

bool SexEntered() { return FieldChecked(4) || FieldChecked(5); }

// The first character of the field's text, a blank when it is empty.
QChar FieldChr(int field)
{
    const QString text = GetFieldStr(field);
    return text.isEmpty() ? QLatin1Char(' ') : text.at(0);
}

} // namespace CalcTaxpayerQueriesUnit

namespace CalcTaxpayerQueries {

bool TaxpayerIsResident() { return FieldChecked(2); }

bool HasSpouse()
{
    if (IsNULL(262) || IsNULL(265))
        return false;
    return IsNotNULL(266) || (IsNotNULL(267) && IsNotNULL(268) && IsNotNULL(269));
}

bool HadSpouseAtYearEnd()
{
    if (IsNULL(262))
        return false;
    if (IsNotNULL(269) && GetFieldDateDefault(269, 0) != TaxYearEnd())
        return false;
    return true;
}

bool IsTaxPayerSeniorAustVeteran()
{
    namespace U = CalcTaxpayerQueriesUnit;
    return U::SexEntered() && ClientAge(TaxYearEnd()) >= U::VeteranAge;
}

bool IsSeniorAustralian(int codeField)
{
    namespace U = CalcTaxpayerQueriesUnit;
    const double age = ClientAge(TaxYearEnd());
    const QChar code = U::FieldChr(codeField);
    const bool veteranCode = code == QLatin1Char('V') || code == QLatin1Char('X');
    const bool senior = U::SexEntered() && (age >= U::SeniorAge || (age >= U::VeteranAge && veteranCode));
    SetFieldVal(922, senior ? 1 : 2);
    return senior;
}

} // namespace CalcTaxpayerQueries
