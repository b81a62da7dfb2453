// Questions about the taxpayer and the spouse answered from the personal-details
// fields: residency, age at 30 June 2015, minority, the spouse at year end, the senior
// and veteran age tests, the pensioner test, the senior offset jump, the name on a
// notice of assessment and the tax file number without blanks.
#pragma once

#include <QtCore/QString>

// Box 2 checked.
bool TaxpayerIsResident();
// Field 27 (date of birth) not null.
bool IsDOBEntered();
// 2015 less the birth year, less 1 for a July to December birthday; the day is not
// looked at. No date reads as 30/12/1899.
int TaxpayerAgeInYearsAtEndOfTaxYear();
// Born after 30/06/1997. A date of birth that is no date counts as none: not a minor.
bool TaxpayerIsAMinor();
// Spouse's family name (262) and date of birth (265), and either 266 or all of 267,
// 268 and 269.
bool HasSpouse();
// A spouse's family name, and no "spouse to" date (269) other than 30/06/2015.
bool HadSpouseAtYearEnd();
bool IsSpouseSexEntered();

// The taxpayer's tests need box 4 or 5; the age is ClientAge at 30/06/2015, -1 when
// field 27 is no date.
bool IsTaxPayerSenior();
bool IsTaxPayerVeteran();
bool IsTaxPayerSeniorAustVeteran();
// The spouse's tests need box 250 or 251; the age is the exact age at 30/06/2015 from
// field 265, -1 when it is no date.
bool IsSpouseSenior();
bool IsSpouseSeniorAustVeteran();

// Aged 65, or 60 with the veteran code "V" or "X" (first character of codeField).
// Writes field 922: 1 yes, 2 no.
bool IsSeniorAustralian(int codeField);
// The spouse's test, gated by boxes 2078 (whole years) and 2079 (exact age), with
// the codes "W" and "X". Writes nothing.
bool IsSpouseSeniorAustralian(int codeField);
// Field 67 is 1 or more. Writes field 923: 1 yes, 2 no.
bool IsPensioner();
// Clears the senior offset details 853, 103 and 1311.
void ClearSATODetails();
// Sets the current question to 56 and answers the screen that follows the senior
// offset code question: 9 when eligible or senior, else 11.
int GetSATOJumpToScreenNo(const QString& code);
// Title, given name, initial of the other names and family name, blank-separated.
QString NameOnNOA();
// Field 1 without its blanks.
QString GetTFN();
