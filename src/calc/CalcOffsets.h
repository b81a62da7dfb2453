// The tax offsets the estimate works out itself: seniors and pensioners (with the
// spouse's unused offset), beneficiary, low income (capped for minors), life insurance
// bonuses, and the used and unused parts of the last offset. Also the check that drops
// the seniors offset code when the taxpayer no longer qualifies.
#pragma once

#include "core/MoneyMath.h"

#include <QtCore/QChar>

// Seniors and pensioners tax offset of the code in field 103 (field 684).
double CalculateSAPTO();
// The part of the spouse's offset the spouse cannot use, for codes "B" and "D";
// at most the maximum offset.
MoneyMath::TAmount CalculateSpouseUnusedTaxOffset(QChar code, MoneyMath::TAmount maximumOffset);
// Beneficiary tax offset on Australian Government allowances (field 683).
double CalculateBeneficiaryTaxOffset();
// Low income tax offset on the taxable income (field 96) with the estimate's working
// values (field 679); capped for a minor with excepted net income, whose cap taxes the
// income again (GetTaxOnTaxableIncome: TaxOnIncome and field 2872 change).
double CalculateLowIncomeTaxOffset();
// Offset on life insurance and friendly society bonuses (field 686).
double CalculateLifeInsuranceBonusOffset();
// Applies the offsets to the tax on taxable income (661) and then the last offset
// (2073): its used part to 2097 and, with a spouse at the end of the year, its unused
// part to 2098 (cleared otherwise).
void CalculateCCR_TaxOffset_Components();
// Clears the seniors offset code (103) and the veteran code (1311) when the taxpayer
// no longer qualifies.
void ReEvaluateBNCAndGTQ();
