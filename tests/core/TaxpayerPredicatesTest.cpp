/*
 * Checks the yes-or-no questions about the taxpayer and spouse that are answered from numbered
 * fields: age, minority, senior and veteran status, pension and having a spouse, and also the name
 * and tax file number texts. Each test writes fields, asks, changes one thing and asks again, so
 * later expectations build on the fields set before. Some predicates do more than answer: they
 * write a result field, clear details or move the interview position, and the tests check that
 * too. The taxpayer's senior tests get the age from a calculation hook, which InstallAge replaces.
 */
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/TaxpayerPredicates.h"

#include "QarnFramework/Common/RunTime.h"

#include <gtest/gtest.h>

namespace TaxpayerPredicatesTestUnit {

// The calculation's age, as the test wants it, asked only for the end of the year.
void InstallAge(double age)
{
    // The age is captured by value because the hook is called after InstallAge has returned.
    CalcHooks().ClientAge = [age](TDateTime date) {
        EXPECT_EQ(date, EncodeDate(2015, 6, 30));
        return age;
    };
}

TEST(TaxpayerPredicates, AgeAtYearEndAndMinority)
{
    // The limits lie at 30 June 2015: born on 30/06/1997 the taxpayer turns 18 that day and is no
    // minor, born a day later he is still 17. Texts that are no date give 115 and so count as
    // adult.
    const struct {
        const char* birth;
        int age;
        bool minor;
    } cases[] = {
        {"15/06/1950", 65, false}, {"15/07/1950", 64, false}, {"30/06/1997", 18, false},
        {"01/07/1997", 17, true},  {"31/02/1990", 115, false}, {"abc", 115, false},
    };
    for (const auto& c : cases) {
        SetFieldStr(27, c.birth);
        EXPECT_EQ(TaxpayerAgeInYearsAtEndOfTaxYear(), c.age) << c.birth;
        EXPECT_EQ(TaxpayerIsAMinor(), c.minor) << c.birth;
    }
    ClearField(27);
    EXPECT_FALSE(IsDOBEntered());
    EXPECT_FALSE(TaxpayerIsAMinor());
}

TEST(TaxpayerPredicates, SeniorAndVeteranTestsOfTheTaxpayer)
{
    SetFieldStr(27, "01/01/1953");
    SetFieldChecked(4);
    InstallAge(62);
    SetFieldStr(103, "V");
    EXPECT_TRUE(IsSeniorAustralian(103));
    // The question leaves its answer in field 922, 1 for yes and 2 for no.
    EXPECT_EQ(GetFieldVal(922), 1);
    EXPECT_FALSE(IsTaxPayerSenior());
    EXPECT_TRUE(IsTaxPayerVeteran());
    EXPECT_TRUE(IsTaxPayerSeniorAustVeteran());

    SetFieldStr(103, "W");
    EXPECT_FALSE(IsSeniorAustralian(103));
    EXPECT_EQ(GetFieldVal(922), 2);

    // The date in field 27 is unchanged and would still give 62, so the new answers come from the
    // hook.
    InstallAge(66);
    EXPECT_TRUE(IsTaxPayerSenior());
    EXPECT_FALSE(IsTaxPayerVeteran());

    // Without a sex box no age test passes, whatever the age.
    SetFieldUnchecked(4);
    SetFieldUnchecked(5);
    SetFieldStr(103, "V");
    EXPECT_FALSE(IsSeniorAustralian(103));
    EXPECT_FALSE(IsTaxPayerSenior());
    EXPECT_FALSE(IsTaxPayerVeteran());
    EXPECT_FALSE(IsTaxPayerSeniorAustVeteran());

    // A date of birth that is no date gives no age at all.
    SetFieldChecked(5);
    // The hook still answers 66 and a sex box is checked again, so only the date text can cause
    // the refusal.
    SetFieldStr(27, "  /  /    ");
    EXPECT_FALSE(IsTaxPayerSeniorAustVeteran());
}

TEST(TaxpayerPredicates, SpouseSeniorTestsTakeTheSpouseCodes)
{
    SetFieldStr(265, "01/01/1953"); // 62 at the end of the year
    SetFieldChecked(2078);
    SetFieldStr(1311, "V");
    // The codes work the other way round from the taxpayer's: at 62, V passes for the taxpayer and
    // W does not, while here W and X pass and V does not.
    EXPECT_FALSE(IsSpouseSeniorAustralian(1311));
    SetFieldStr(1311, "W");
    EXPECT_TRUE(IsSpouseSeniorAustralian(1311));
    SetFieldStr(1311, "X");
    EXPECT_TRUE(IsSpouseSeniorAustralian(1311));
    SetFieldUnchecked(2078);
    EXPECT_FALSE(IsSpouseSeniorAustralian(1311)) << "neither gate box";
    SetFieldChecked(2079);
    EXPECT_TRUE(IsSpouseSeniorAustralian(1311));
    SetFieldStr(265, "abc");
    EXPECT_FALSE(IsSpouseSeniorAustralian(1311));

    SetFieldStr(265, "30/06/1950");
    EXPECT_FALSE(IsSpouseSenior()) << "no sex box";
    SetFieldChecked(250);
    EXPECT_TRUE(IsSpouseSenior());
    // One day later makes the spouse 64 at year end: too young for a senior, but still inside the
    // combined senior and veteran test.
    SetFieldStr(265, "01/07/1950");
    EXPECT_FALSE(IsSpouseSenior());
    EXPECT_TRUE(IsSpouseSeniorAustVeteran());
}

TEST(TaxpayerPredicates, PensionerWritesItsAnswer)
{
    SetFieldVal(67, 0.5);
    EXPECT_FALSE(IsPensioner());
    EXPECT_EQ(GetFieldVal(923), 2);
    SetFieldVal(67, 1);
    EXPECT_TRUE(IsPensioner());
    EXPECT_EQ(GetFieldVal(923), 1);
}

TEST(TaxpayerPredicates, SATOJumpClearsTheOffsetDetailsOfANonSenior)
{
    SetFieldStr(27, "01/01/1953");
    SetFieldChecked(4);
    InstallAge(62);
    // The jump may clear these three fields, so they are filled again before the calls that
    // follow.
    const auto fill = [] {
        SetFieldVal(853, 1);
        SetFieldStr(103, "W");
        SetFieldStr(1311, "B");
    };
    fill();
    CurrentQuestion = 1;
    EXPECT_EQ(GetSATOJumpToScreenNo("W"), 11);
    EXPECT_EQ(CurrentQuestion, 56);
    EXPECT_TRUE(IsNULL(853) && IsNULL(103) && IsNULL(1311));

    fill();
    // One cent is enough here, although IsPensioner refuses 0.5. The screen changes to 9, yet the
    // details are cleared as before.
    SetFieldVal(67, 0.01);
    EXPECT_EQ(GetSATOJumpToScreenNo("W"), 9) << "a pension makes the taxpayer eligible";
    EXPECT_TRUE(IsNULL(103));

    fill();
    ClearField(67);
    // The code passed in decides, not field 103, which still holds W. An empty code below leads to
    // screen 11 but clears nothing.
    EXPECT_EQ(GetSATOJumpToScreenNo("V"), 9) << "a veteran of 62 keeps the details";
    EXPECT_EQ(GetFieldStr(103), "W");
    EXPECT_EQ(GetSATOJumpToScreenNo(""), 11);
    EXPECT_EQ(GetFieldStr(103), "W");
}

TEST(TaxpayerPredicates, SpouseAtYearEndAndHasSpouse)
{
    EXPECT_FALSE(HadSpouseAtYearEnd());
    SetFieldStr(262, "Smith");
    EXPECT_TRUE(HadSpouseAtYearEnd());
    // A date equal to the last day of the year still counts as having a spouse at year end; the
    // day before does not.
    SetFieldStr(269, "30/06/2015");
    EXPECT_TRUE(HadSpouseAtYearEnd());
    SetFieldStr(269, "29/06/2015");
    EXPECT_FALSE(HadSpouseAtYearEnd());

    // The name in 262 does not help here. Box 267 needs the date in 268 with it, while box 266 is
    // enough without that date.
    EXPECT_FALSE(HasSpouse());
    SetFieldStr(265, "01/01/1970");
    SetFieldChecked(267);
    SetFieldStr(268, "01/07/2014");
    EXPECT_TRUE(HasSpouse());
    ClearField(268);
    EXPECT_FALSE(HasSpouse());
    SetFieldChecked(266);
    EXPECT_TRUE(HasSpouse());
}

TEST(TaxpayerPredicates, NameOnNoticeAndTFN)
{
    SetFieldStr(6, "MR");
    SetFieldStr(576, " G ");
    SetFieldStr(577, " Owen");
    SetFieldStr(7, "F");
    EXPECT_EQ(NameOnNOA(), "Mr G O F");
    // A title that is not recognised is left out, and the empty first name leaves no extra space.
    SetFieldStr(6, "ZZZ");
    ClearField(576);
    EXPECT_EQ(NameOnNOA(), "O F");

    SetFieldStr(1, "123 456 782");
    EXPECT_EQ(GetTFN(), "123456782");
}

} // namespace TaxpayerPredicatesTestUnit
