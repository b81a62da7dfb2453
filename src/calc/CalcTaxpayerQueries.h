// Questions about the taxpayer and the spouse asked by the Medicare and offset
// calculations: residency, the senior and veteran age tests and whether a spouse is
// entered. Kept in their own namespace so that the field-store services of the same
// names can live beside them.
#pragma once

namespace CalcTaxpayerQueries {

// Box 2 (Australian resident) checked.
bool TaxpayerIsResident();
// Spouse's family name (262) and date of birth (265) entered, and either the
// full-year box (266) or all of 267, 268 and 269.
bool HasSpouse();
// False without a spouse's family name (262) or when the date had a spouse to (269)
// is entered and is not 30/06/2015.
bool HadSpouseAtYearEnd();
// Box 4 or 5 checked and aged 60 or more on 30/06/2015.
bool IsTaxPayerSeniorAustVeteran();
// Box 4 or 5 checked and aged 65 or more on 30/06/2015, or aged 60 or more with the
// veteran code (first character of codeField) "V" or "X". Writes field 922 (1 yes,
// 2 no).
bool IsSeniorAustralian(int codeField);

} // namespace CalcTaxpayerQueries
