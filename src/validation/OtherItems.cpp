/*
 * Runs a fixed series of item checks over the stored fields and reports a failure through
 * AddErrStr, or through Rule for the tests that are named edit rules. The checks return nothing
 * and do not stop at a first failure, so one wrong value can bring several lines, and the
 * statement order is the order in which lines are added. The functions share no variables; what
 * they have in common is the field store, read by field number or by a named constant. The
 * co-contribution checks also mark worksheets for review, in the same branch that adds the message
 * about it.
 */
#include "validation/OtherItems.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/uCalcPHIPolicyDetails.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReturnPredicates.h"
#include "validation/ErrorMessages.h"
#include "validation/PassNotation.h"
#include "validation/VError01.h"
#include "validation/ZLTEdit.h"

namespace OtherItemsUnit {

using namespace PassNotation;
using T = TAmountTest;

// Reads a field as a whole number, for the counts of days, months and children; the dollar amounts
// go through AmountTests or V instead.
int64_t N(int field)
{
    return GetFieldNum(field);
}

void LevyReduction()
{
    constexpr int page = 7401;
    const QString children = L("M1 - no. of dependents children");
    const QString fullDays = L("M1 - no. of days full exemption");
    const QString halfDays = L("M1 - no. of days half exemption");
    const QString code = L("M1 - action code");
    if (N(113) > 99)
        AddErrStr(5107, page, HelpV7, 0, children);
    if (N(114) > 999)
        AddErrStr(5107, page, HelpV7, 0, fullDays);
    if (GetFieldStr(MedicareFullExemptionCodeField).size() > 1)
        AddErrStr(5107, page, HelpV7, 0, code);
    if (N(116) > 999)
        AddErrStr(5107, page, HelpV7, 0, halfDays);
    if (InvalidText(GetFieldStr(MedicareFullExemptionCodeField)))
        AddErrStr(5109, page, HelpV9, 0, code);
    // Compares the first character alone, so a longer text beginning with C passes here and is
    // left to the length test above.
    if (Present(MedicareFullExemptionCodeField) && GetFieldChr(MedicareFullExemptionCodeField) != QLatin1Char('C'))
        AddErrStr(5135, page, HelpV35, 15328, L("M1 - Action Code"));
    if (PresentNotNumeric(M1DependentChildrenField))
        AddErrStr(5143, page, HelpV44, 0, children);
    if (PresentNotNumeric(114))
        AddErrStr(5143, page, HelpV44, 0, fullDays);
    if (PresentNotNumeric(116))
        AddErrStr(5143, page, HelpV44, 0, halfDays);
    // Full and half exemption days share one year and are added unweighted: 200 and 165 make 365
    // and pass, 200 and 166 fail.
    if (N(114) + N(116) > 365)
        AddErrStr(5222, page, 99010000);
    if (Present(MedicareFullExemptionCodeField) && IsLessEqualZero(MedicareFullExemptionDaysField))
        AddErrStr(5536, page, 99037200);
}

// The two cover boxes, 120 for covered and 119 for not covered, decide which rule applies to the
// days not liable, so both are read once at the start.
void LevySurcharge()
{
    constexpr int page = 7501;
    const QString days = L("M2 - no. of days not liable");
    const QString children = L("M2 - no. of dependent children");
    const bool covered = FieldChecked(120);
    const bool notCovered = FieldChecked(119);
    if (N(117) > 999)
        AddErrStr(5107, page, HelpV7, 0, days);
    if (N(118) > 99)
        AddErrStr(5107, page, HelpV7, 0, children);
    if (!notCovered && !covered)
        AddErrStr(5116, page, 99001700, 0, L("M2 - private health cover"));
    if (PresentNotNumeric(SurchargeDaysNotLiableField))
        AddErrStr(5143, page, HelpV44, 0, days);
    if (PresentNotNumeric(DependentChildrenField))
        AddErrStr(5143, page, HelpV44, 0, children);
    // With 119 ticked the day count is compulsory. With neither box ticked this line comes in
    // addition to 5116 above.
    if ((notCovered && Empty(SurchargeDaysNotLiableField)) || (!notCovered && !covered))
        AddErrStr(5241, page, 99011705);
    // A covered person may leave the count empty or give the full 365; 364 with box 120 ticked is
    // reported.
    if (covered && Present(SurchargeDaysNotLiableField) && N(SurchargeDaysNotLiableField) != 365)
        AddErrStr(5243, page, 99011707);
    if (Present(SurchargeDaysNotLiableField) && N(SurchargeDaysNotLiableField) > 365)
        AddErrStr(7036, page, 1666);
}

// The amount and its action code are first tested on their own and then as a pair, in which
// neither may stand without the other.
void UnderEighteen()
{
    constexpr int page = 7001;
    const QString income = L("A1 - Excepted net income");
    const QString code = L("A1 - Excepted net income action code");
    AmountTests(page, {{T::D, 121, "A1 - Excepted net income"}});
    if (GetFieldStr(Under18CodeField).size() > 1)
        AddErrStr(5107, page, HelpV7, 0, code);
    if (InvalidText(GetFieldStr(Under18CodeField)))
        AddErrStr(5109, page, HelpV9, 0, code);
    // Kept apart from the size test of the same amount so that the two lines about the code fall
    // between them; one joint call would change the order of the lines.
    AmountTests(page, {{T::V23, 121, "A1 - Excepted net income"}});
    // Present has to come first: an empty code reads as a blank, which is not among the letters
    // and would be reported as a wrong code.
    if (Present(Under18CodeField) && !FirstLetterIn(Under18CodeField, "AMN"))
        AddErrStr(5135, page, HelpV35, 15324, L("A1 - Action Code"));
    // This half of the pair asks for an amount above zero, whereas the next one is satisfied by
    // any entry in the amount field.
    if (Positive(ExceptedNetIncomeField) && Empty(Under18CodeField))
        AddErrStr(5280, page, 99014801);
    if (Present(Under18CodeField) && Empty(ExceptedNetIncomeField))
        AddErrStr(5281, page, 99014802);
    // A birth date later than the limit makes the amount compulsory, even if no code was given; a
    // birth date on the limit itself does not. MinorAgeDOB supplies the limit as text, hence the
    // conversion before comparing.
    if (Present(DateOfBirthField) && GetFieldDateDefault(DateOfBirthField, 0) > StrToDate(MinorAgeDOB()) && Empty(ExceptedNetIncomeField))
        AddErrStr(5318, page, 99018000);
}

void PartYearThreshold()
{
    constexpr int page = 7101;
    const QString months = L("A2 - no. of months");
    if (N(123) > 99)
        AddErrStr(5107, page, HelpV7, 0, months);
    // Accepts 1 to 12, so 0 and 13 both fail, while an unanswered item is left alone. A count of
    // 100 fails here as well as in the size test above.
    if (Present(123) && (N(123) < 1 || N(123) > 12))
        AddErrStr(5135, page, HelpV35, 15325, L("A2 - Action Code"));
    if (PresentNotNumeric(123))
        AddErrStr(5143, page, HelpV44, 0, months);
}

// Mostly about the co-contribution page 7801, but two tests report elsewhere: the clash of boxes 4
// and 5 goes to page 201 and the family trust tax to page 7201.
void SuperCoContribution()
{
    constexpr int page = 7801;
    const bool indicated = GetFieldStr(SuperCoInvestmentIncomeNilField) == QLatin1String("C");
    // The indicator C declares the income nil, which the store keeps as the special entered-zero
    // value and not as 0; comparing with 0 would refuse a correctly entered nil.
    if (indicated && GetFieldVal(SuperCoInvestmentIncomeField) != EnteredZero)
        AddErrStr(6891, page, 424);
    // The amount is compared as a text, which a number field never holds: the summary
    // page sets the indicator together with the entered zero, so no return is refused.
    if (GetFieldStr(SuperCoInvestmentIncomeField) == QLatin1String("0") && !indicated)
        AddErrStr(6892, page, 1467);
    Rule("V2759", page, 1585);
    if (IsSuperCoContChanged() && FieldChecked(2870) && Present(2814)) {
        TSuperCoContributionsCalc::MarkForReview();
        AddErrStr(6996, page, 1532);
    }
    if (DoesSuperCoContributionExceedsIncome())
        AddErrStr(6997, page, 1531);
    if (FieldChecked(4) && FieldChecked(5))
        AddErrStr(7000, 201, 1609);
    if (V7Fail(SuperCoInvestmentIncomeField, 8))
        AddErrStr(5107, page, HelpV7, 0, L("Amount to include in total income"));
    if (V7Fail(SuperCoEmploymentIncomeField, 10))
        AddErrStr(5107, page, HelpV7, 0, L("Amount to include in eligible income"));
    if (V7Fail(SuperCoBusinessDeductionsField, 8))
        AddErrStr(5107, page, HelpV7, 0, L("Amount to include in business deductions"));
    AmountTests(7201, {{T::D, 107, "A3 - Family trust distribution tax"},
                       {T::V23, 107, "A3 - Family trust distribution tax"}});
}

void SpouseAmountsAndDates()
{
    constexpr int page = 7701;
    const struct {
        int Field;
        const char* Label;
    } amounts[] = {{270, "Spouse's taxable income"},
                   {809, "Spouse's section 98 income"},
                   {810, "Spouse's amount on which FTD tax has been paid"},
                   {808, "Spouse's total reportable fringe benefits amount"},
                   {271, "Spouse's amount of benefits"},
                   {272, "Spouse's Exempt pension income"}};
    for (const auto& a : amounts)
        AmountTests(page, {{T::D, a.Field, a.Label}});
    // A second walk over the same table puts the size lines of all six amounts ahead of the format
    // lines; testing both in one loop would interleave them by field.
    for (const auto& a : amounts)
        AmountTests(page, {{T::V23, a.Field, a.Label}});
    // Any of these entries implies a spouse, so the period must be answered too; either the
    // full-year or the part-year field is enough.
    if (AnyPresent({265, 268, 269, 271, 2676}) && Empty(SpouseFullYearField) && Empty(SpousePartYearField))
        AddErrStr(5289, 230, 99015323);
    // A spouse for the whole year is answered by the full-year box, not by dates.
    if (GetFieldDateDefault(SpouseFromField, 0) == TaxYearStart() && GetFieldDateDefault(SpouseToField, 0) == TaxYearEnd())
        AddErrStr(5336, page, 99019300);
    // The inequality is true when exactly one of the two dates is missing; both given or both
    // missing passes.
    if (IsDateNull(GetFieldStr(SpouseFromField)) != IsDateNull(GetFieldStr(SpouseToField)))
        AddErrStr(5412, page, 99027000);
    // The last day of the tax year is still accepted as a birth date, the day after is not.
    if (IsDate(SpouseDateOfBirthField) && GetFieldDateDefault(SpouseDateOfBirthField, 0) > TaxYearEnd())
        AddErrStr(5461, page, 99031200);
}

void InterestOnEarlyPayments()
{
    constexpr int page = 6901;
    AmountTests(page, {{T::C, 226, "Item C1 amount"}, {T::V38, 226, "Item C1 amount"}});
    // The smallest claim is 50 cents: 0.49 is reported, 0.50 passes. V leaves an entered zero at
    // 0.0011, which is also below the limit.
    if (Present(226) && V(226) < 0.5)
        AddErrStr(5187, page, 99007000);
}

// Lets the tests below name their claim codes in place by building the string list that
// CheckIfTaxClaimCodeContains takes.
bool CodesContain(std::initializer_list<const char*> codes)
{
    QStringList list;
    for (const char* c : codes)
        list << L(c);
    return CheckIfTaxClaimCodeContains(list);
}

// Most tests here depend on the claim codes of the policies. They are independent of each other,
// so a code such as D, which several of them look for, can bring more than one line.
void PrivateHealthPolicies()
{
    constexpr int page = 4601;
    if (AllFieldsNull({2906, 2907}) && !FieldChecked(120) && FieldChecked(2660))
        AddErrStr(7004, page, 1564);
    if (IsTaxClaimCodeCorDorE() && !IsSpouseThereOn30June() && !FieldChecked(1312))
        AddErrStr(7005, page, 1567);
    if (!IsPHIPolicyDetailsCorrect())
        AddErrStr(7021, page, 1552);
    if (CodesContain({"A", "F"}) && Positive(DependentChildrenField))
        AddErrStr(7022, page, 1553);
    // The limit is inclusive: a birth date of 1 July 1989 is reported, 2 July 1989 is not. IsDate
    // must come first, because the default of 0 lies before the limit and would count as a
    // failure.
    if (CodesContain({"F"}) && IsDate(DateOfBirthField) && GetFieldDateDefault(DateOfBirthField, 0) <= EncodeDate(1989, 7, 1))
        AddErrStr(7023, page, 1554);
    // Codes C and D have two separate needs: some trace of a spouse, for which one of the six
    // fields is enough, and a number of dependent children. Lacking either one is a failure.
    if (CodesContain({"C", "D"}) && (AllFieldsNull({SpouseFamilyNameField, SpouseDateOfBirthField, SpouseFullYearField, SpouseFromField, SpouseToField, SpouseTaxableIncomeField}) || Empty(DependentChildrenField)))
        AddErrStr(7026, page, 1557);
    // Code E needs a spouse but no child count, and the spouse's taxable income alone does not
    // serve as evidence here as it does for C and D.
    if (CodesContain({"E"}) && AllFieldsNull({SpouseFamilyNameField, SpouseDateOfBirthField, SpouseFullYearField, SpouseFromField, SpouseToField}))
        AddErrStr(7028, page, 1559);
    if (CodesContain({"D"}) && !IsSpouseClaimValid())
        AddErrStr(7029, page, 1560);
    Rule("V2764", page, 1602);
    if (!IsSpouseDateValid())
        AddErrStr(15426, page, 1680);
    if (!IsPHIClaimCodesValid())
        AddErrStr(15427, page, 1681);
    if (!IsRebateAmountValid())
        AddErrStr(15428, page, 1683);
}

// The income tests sit on separate pages, so the table carries a page with each field. A test left
// empty is reported under its item name.
void IncomeTests()
{
    const struct {
        int Field;
        int Page;
        const char* Item;
    } items[] = {{126, 3111, "IT1"}, {2680, 3121, "IT2"}, {2681, 3131, "IT3"}, {2682, 3141, "IT4"}, {2685, 3171, "IT7"}};
    for (const auto& i : items) {
        if (Empty(i.Field))
            AddErrStr(15424, i.Page, 1566, 0, L(i.Item));
    }
    // Pages 3151 and 3161, which lie between those of IT4 and IT7, are judged by named edit rules
    // and not by whether one field is empty.
    Rule("V2726", 3151, 1571);
    Rule("V2727", 3161, 1572);
}

} // namespace OtherItemsUnit

void PassValidationOtherItems()
{
    using namespace OtherItemsUnit;
    LevyReduction();
    LevySurcharge();
    UnderEighteen();
    PartYearThreshold();
    SuperCoContribution();
    SpouseAmountsAndDates();
    InterestOnEarlyPayments();
    PrivateHealthPolicies();
    IncomeTests();
}
