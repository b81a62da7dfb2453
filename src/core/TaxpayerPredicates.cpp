/*
 * Answers questions about the taxpayer and the spouse by reading the stored fields again on each
 * call; no answer is kept in a variable here. The plain age tests go through two helpers that turn
 * an absent or unusable birth date into -1, which fails their lower bounds. Two tests also write
 * their answer to a field, and GetSATOJumpToScreenNo moves the current question and may clear the
 * offset details, so those three must not be called as if they only read.
 */
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/CalcHooks.h"
#include "core/CodeLists.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"

namespace TaxpayerPredicatesUnit {

constexpr double SeniorAge = 65;
constexpr double VeteranAge = 60;
constexpr int SATOQuestion = 56;


bool TaxpayerSexEntered() { return FieldChecked(4) || FieldChecked(5); }
bool SpouseSexChecked() { return FieldChecked(SpouseIsMaleField) || FieldChecked(SpouseIsFemaleField); }

double TaxpayerAge()
{
    if (IsDateNull(GetFieldStr(DateOfBirthField)))
        return -1;
    return CalcHooks().ClientAge(TaxYearEnd());
}

double SpouseExactAge()
{
    TDateTime birth = 0;
    // IsDateNull catches the empty date and TryStrToDate the text that is no date; birth is used
    // only after both have passed.
    if (IsDateNull(GetFieldStr(SpouseDateOfBirthField)) || !TryStrToDate(Trim(GetFieldStr(SpouseDateOfBirthField)), birth))
        return -1;
    return CalcExactAge(birth, TaxYearEnd());
}

bool IsCode(QChar c, char a, char b) { return c == QLatin1Char(a) || c == QLatin1Char(b); }

} // namespace TaxpayerPredicatesUnit

bool TaxpayerIsResident() { return FieldChecked(2); }

bool IsDOBEntered() { return IsNotNULL(DateOfBirthField); }

int TaxpayerAgeInYearsAtEndOfTaxYear()
{
    int year = 0, month = 0, day = 0;
    DecodeDate(GetFieldDateDefault(DateOfBirthField, 0), year, month, day);
    // Born in June 1950 gives 2015 - 1950 = 65; born in July 1950 gives 64, because that birthday
    // falls after the year has ended.
    return 2015 - year - (month >= 7 ? 1 : 0);
}

bool TaxpayerIsAMinor()
{
    if (!IsDOBEntered())
        return false;
    TDateTime birth = 0;
    if (!TryStrToDate(Trim(GetFieldStr(DateOfBirthField)), birth))
        return false;
    // The comparison is strict: a person born on the limit date itself turns 18 on the last day of
    // the year and is not a minor.
    return birth > StrToDate(MinorAgeDOB());
}

bool HasSpouse()
{
    if (IsNULL(SpouseFamilyNameField) || IsNULL(SpouseDateOfBirthField))
        return false;
    return IsNotNULL(SpouseFullYearField) || (IsNotNULL(SpousePartYearField) && IsNotNULL(SpouseFromField) && IsNotNULL(SpouseToField));
}

bool HadSpouseAtYearEnd()
{
    if (IsNULL(SpouseFamilyNameField))
        return false;
    // An empty end date means the relationship ran on, so it counts as a spouse at year end.
    return !(IsNotNULL(SpouseToField) && GetFieldDateDefault(SpouseToField, 0) != TaxYearEnd());
}

bool IsSpouseSexEntered() { return IsNotNULL(SpouseIsMaleField) || IsNotNULL(SpouseIsFemaleField); }

bool IsTaxPayerSenior()
{
    namespace U = TaxpayerPredicatesUnit;
    return U::TaxpayerSexEntered() && U::TaxpayerAge() >= U::SeniorAge;
}

bool IsTaxPayerVeteran()
{
    namespace U = TaxpayerPredicatesUnit;
    if (!U::TaxpayerSexEntered())
        return false;
    const double age = U::TaxpayerAge();
    // The upper bound keeps this answer apart from IsTaxPayerSenior: at 65 it turns to false.
    return age >= U::VeteranAge && age < U::SeniorAge;
}

bool IsTaxPayerSeniorAustVeteran()
{
    namespace U = TaxpayerPredicatesUnit;
    return U::TaxpayerSexEntered() && U::TaxpayerAge() >= U::VeteranAge;
}

bool IsSpouseSenior()
{
    namespace U = TaxpayerPredicatesUnit;
    return U::SpouseSexChecked() && U::SpouseExactAge() >= U::SeniorAge;
}

bool IsSpouseSeniorAustVeteran()
{
    namespace U = TaxpayerPredicatesUnit;
    return U::SpouseSexChecked() && U::SpouseExactAge() >= U::VeteranAge;
}

bool IsSeniorAustralian(int codeField)
{
    namespace U = TaxpayerPredicatesUnit;
    const double age = CalcHooks().ClientAge(TaxYearEnd());
    const bool veteranCode = U::IsCode(GetFieldChr(codeField), 'V', 'X');
    // At 62 the code decides: "V" or "X" passes and another code fails. From 65 on the code no
    // longer matters.
    const bool senior = U::TaxpayerSexEntered() && (age >= U::SeniorAge || (age >= U::VeteranAge && veteranCode));
    SetFieldVal(SeniorAustralianTestField, senior ? 1 : 2);
    return senior;
}

bool IsSpouseSeniorAustralian(int codeField)
{
    namespace U = TaxpayerPredicatesUnit;
    TDateTime birth = 0;
    if (IsDateNull(GetFieldStr(SpouseDateOfBirthField)) || !TryStrToDate(Trim(GetFieldStr(SpouseDateOfBirthField)), birth))
        return false;
    const int whole = CalcAge(birth, TaxYearEnd());
    const double exact = CalcExactAge(birth, TaxYearEnd());
    const bool byWhole = FieldChecked(2078);
    const bool byExact = FieldChecked(2079);
    // Each box selects which of the two ages counts; with neither checked the answer is false,
    // here and in the veteran test below.
    if ((byWhole && whole >= U::SeniorAge) || (byExact && exact >= U::SeniorAge))
        return true;
    const bool veteranCode = U::IsCode(GetFieldChr(codeField), 'W', 'X');
    return veteranCode && ((byWhole && whole >= U::VeteranAge) || (byExact && exact >= U::VeteranAge));
}

bool IsPensioner()
{
    const bool pensioner = GetFieldVal(GovernmentPensionsField) >= 1;
    SetFieldVal(923, pensioner ? 1 : 2);
    return pensioner;
}

void ClearSATODetails()
{
    ClearField(SeniorsOffsetLettersField);
    ClearField(SeniorsOffsetCodeField);
    ClearField(VeteranCodeField);
}

int GetSATOJumpToScreenNo(const QString& code)
{
    namespace U = TaxpayerPredicatesUnit;
    const bool senior = IsTaxPayerSenior();
    // The "?" stands in for an empty code: it matches none of the letters tested below, and at(0)
    // is not called on an empty string.
    const QChar c = code.isEmpty() ? QLatin1Char('?') : code.at(0);
    CurrentQuestion = U::SATOQuestion;
    const bool veteranCode = U::IsCode(c, 'V', 'X');
    const bool eligible = veteranCode || IsGreaterThanZero(GovernmentPensionsField);
    // The details go when the code does not fit someone who is not senior: "W", or "V" and "X"
    // outside 60 to 64. Clearing does not change the answer, as eligible was settled from the code
    // before.
    if (!senior && (c == QLatin1Char('W') || (veteranCode && !IsTaxPayerVeteran())))
        ClearSATODetails();
    return eligible || senior ? 9 : 11;
}

QString NameOnNOA()
{
    QString title;
    QString code;
    GetTitle(GetTitleIndex(GetFieldStr(TitleField)), title, code);
    title = Trim(title);
    const QString given = Trim(GetFieldStr(GivenNameField));
    const QString initial = Trim(GetFieldStr(OtherGivenNamesField)).left(1);
    QString name = Trim(GetFieldStr(FamilyNameField));
    // Parts are put in front one by one, so the list runs backwards: "Smith" becomes "J Smith",
    // "Ann J Smith", then "Ms Ann J Smith". Skipping empty parts avoids doubled blanks.
    for (const QString& part : {initial, given, title})
        if (!part.isEmpty())
            name = part + QLatin1Char(' ') + name;
    return name;
}

QString GetTFN()
{
    QString tfn = GetFieldStr(TaxFileNumberField);
    // Only the local copy is changed; the field keeps its blanks.
    return tfn.remove(QLatin1Char(' '));
}
