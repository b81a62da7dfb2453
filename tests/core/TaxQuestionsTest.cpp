/*
 * Checks the rules that say which tax questions have data, how question names and entry screens
 * map, and how review labels change a question's state. The helpers Text, Set and Worksheet write
 * the smallest piece of data into the global field and worksheet stores, and the rules under test
 * then read those stores. A table pairs questions with such fixtures; later tests combine fields
 * to show where one question's data depends on another's. Stores, review labels and calculation
 * hooks are shared state, so the order of steps inside a test matters, and several expectations
 * rely on what an earlier step left behind.
 */
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/TaxQuestions.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace TaxQuestionsTestUnit {

using Q = TTaxQuestion;

// "Text of f" rules take any display text, a blank one included; "f set" rules do not.
// A blank text or an amount, or in a field of a fixed other kind a value of that kind.
void Text(int field)
{
    if (CatalogueFieldKind(field) == dtNone)
        SetFieldStr(field, " ");
    else
        qarn::test::FillField(field, 10, QStringLiteral(" "));
}
void Set(int field)
{
    if (CatalogueFieldKind(field) == dtNone)
        SetFieldVal(field, 10);
    else
        qarn::test::FillField(field);
}
void Worksheet(int kind)
{
    // The title has to be written between the two calls: it goes into the scratch field while the
    // worksheet is open, and FreeWorksheet closes the worksheet under the same kind and number.
    CreateWorksheet(kind, 1);
    SetFieldStr(WorksheetTitleField, "W");
    FreeWorksheet(kind, 1);
}

struct HasDataCase {
    Q question;
    // Runs twice in the first test: once alone on an emptied store, then once more with the whole
    // table on a store that is not emptied in between. It must therefore work in both situations.
    std::function<void()> fixture;
};

// One case per question: the least that gives it data. Of a list of fields the last one
// is used, so that a list cut short shows.
const HasDataCase HasDataCases[] = {
    {Q::salary, [] { Text(Y1Grid::Field); }},
    {Q::allowances, [] { Text(405); }},
    {Q::lumpsums, [] { Set(395); }},
    {Q::termination, [] { Worksheet(1684); }},
    {Q::governmentAllowances, [] { Text(401); }},
    {Q::pensions, [] { Text(402); }},
    {Q::otherpensions, [] { Worksheet(1680); }},
    {Q::superlumpsum, [] { Worksheet(1682); }},
    {Q::attributedpsi, [] { Text(102); }},
    {Q::interest, [] { Text(73); }},
    {Q::dividends, [] { Text(508); }},
    {Q::employeesharescheme, [] { Worksheet(1985); }},
    {Q::funds, [] { Worksheet(799); }},
    {Q::partnerships, [] { Set(894); }},
    {Q::trusts, [] { Set(895); }},
    {Q::psi, [] { Text(387); }},
    {Q::business, [] { Text(364); }},
    {Q::businessloss, [] { Set(757); }},
    {Q::farm, [] { Text(167); }},
    {Q::cgt, [] { Set(175); }},
    {Q::foreignent, [] { Text(416); }},
    {Q::foreignsource, [] { Set(418); }},
    {Q::rent, [] { Text(199); }},
    {Q::bonuses, [] { Text(200); }},
    {Q::fmis, [] { Set(2465); }},
    {Q::spi, [] { Text(415); }},
    {Q::other, [] { Set(432); }},
    {Q::car, [] { Set(560); }},
    {Q::travel, [] { Set(449); }},
    {Q::clothing, [] { Set(450); }},
    {Q::selfeducation, [] { Set(572); }},
    {Q::otherexpenses, [] { Set(761); }},
    {Q::pool, [] { Worksheet(5); }},
    {Q::intdeducts, [] { Set(830); }},
    {Q::divdeducts, [] { Set(2711); }},
    {Q::donations, [] { Set(459); }},
    {Q::deductibleupp, [] { Set(92); }},
    {Q::managingtax, [] { Set(461); }},
    {Q::deductibleuppforeign, [] { Set(211); }},
    {Q::supercontribution, [] { Set(574); }},
    {Q::projectpool, [] { Set(767); }},
    {Q::forestry, [] { Set(2428); }},
    {Q::otherdeducts, [] { Set(216); }},
    {Q::losses, [] { Set(516); }},
    {Q::senior, [] { Set(853); }},
    {Q::annuity, [] { Set(408); }},
    {Q::healthinsurance, [] { Set(962); }},
    {Q::spousesuper, [] { Set(856); }},
    {Q::forces, [] { Set(220); }},
    {Q::medical, [] { Set(500); SetFieldChecked(2); }},
    {Q::parent, [] { Set(2882); SetFieldChecked(2); }},
    {Q::landcare, [] { Set(955); }},
    {Q::otheroffsets, [] { Set(1701); }},
    {Q::otherrefundoffsets, [] { Set(2899); }},
    {Q::earlypayments, [] { Set(509); }},
    {Q::under18, [] { Text(122); }},
    {Q::parttaxfree, [] { Set(515); }},
    {Q::familytrust, [] { Text(107); }},
    {Q::m1, [] { Text(113); }},
    {Q::m2, [] { Set(972); }},
    {Q::phi, [] { Set(2907); }},
    {Q::y22Category2, [] { Text(847); }},
    {Q::y22Category1, [] { Text(447); }},
    {Q::partnershipsAndTrusts, [] { Text(2586); }},
    {Q::SuperCoContribution, [] { Set(2679); }},
    {Q::fringebenefits, [] { Set(126); }},
    {Q::employersupercontributions, [] { Set(2680); }},
    {Q::taxfreegovtpensions, [] { Set(2681); }},
    {Q::targetforeignincome, [] { Set(2714); }},
    {Q::netfininvloss, [] { Set(2947); }},
    {Q::netrentalpropertyloss, [] { Set(2948); }},
    {Q::childsupport, [] { Set(2685); }},
    {Q::NumDepChild, [] { Set(118); }},
};

void EmptyStore()
{
    // Needed before each case, because the fields are global: without it the data of the previous
    // fixture could satisfy the next question's rule, and the check on an empty return would fail
    // or prove nothing.
    FreeFields(true);
}

TEST(TaxQuestions, HasDataRuleOfEveryQuestion)
{
    // A set, so that two cases for one question count once and cannot hide a question that has no
    // case.
    std::set<Q> covered;
    for (const HasDataCase& c : HasDataCases) {
        covered.insert(c.question);
        const std::string name = TaxQuestionName(c.question).toStdString();
        EmptyStore();
        EXPECT_FALSE(TaxQuestionHasData(c.question)) << name << " on an empty return";
        c.fixture();
        EXPECT_TRUE(TaxQuestionHasData(c.question)) << name;
    }
    // The one question without a rule that can hold.
    covered.insert(Q::educationtaxref);
    // Here the fixtures pile up without emptying the store, so educationtaxref is asked while the
    // data of the whole table is present and still has to answer no.
    for (const HasDataCase& c : HasDataCases)
        c.fixture();
    EXPECT_FALSE(TaxQuestionHasData(Q::educationtaxref));
    // Ties the table to the enumeration: a question added to TTaxQuestion and its count but not to
    // the table makes the sizes differ.
    EXPECT_EQ(covered.size(), size_t(TaxQuestionCount));
    EXPECT_FALSE(TaxQuestionHasData(NoTaxQuestion));
}

TEST(TaxQuestions, BlankTextIsNoValue)
{
    // A blank text kept in the field by a file, whatever the field's kind now.
    for (int field : {895, 757, 2465, 516, 126}) {
        // The field is made a small string and its record written directly, so the blank gets in
        // without the choice by catalogue kind that Text and Set make. These are the fields that
        // the table fills with Set for the five questions below; an amount there counts, a blank
        // must not.
        InitField(field, dtSmallStr);
        FieldRecord(field)->SetSTxt(" ");
    }
    for (Q q : {Q::trusts, Q::businessloss, Q::fmis, Q::losses, Q::fringebenefits})
        EXPECT_FALSE(TaxQuestionHasData(q)) << TaxQuestionName(q).toStdString();
}

TEST(TaxQuestions, SalaryAndLumpSumsShareTheirWorksheets)
{
    // With only worksheet 9 present, both questions claim it. An amount in 395 gives it to the
    // lump sums alone, and an amount in 394 brings salary back beside them.
    Worksheet(9);
    EXPECT_TRUE(TaxQuestionHasData(Q::salary));
    EXPECT_TRUE(TaxQuestionHasData(Q::lumpsums));
    Set(395);
    EXPECT_FALSE(TaxQuestionHasData(Q::salary));
    EXPECT_TRUE(TaxQuestionHasData(Q::lumpsums));
    Set(394);
    EXPECT_TRUE(TaxQuestionHasData(Q::salary));
    // Now 394 stands alone with the worksheet still stored, so the worksheet no longer counts for
    // the lump sums: the mirror image of the step with only 395.
    ClearField(395);
    EXPECT_FALSE(TaxQuestionHasData(Q::lumpsums));
}

TEST(TaxQuestions, CompoundRules)
{
    // Medical and dependant offsets only for residents.
    Set(221);
    // These amounts stay in place for the whole block. Only box 2 changes between the two pairs of
    // checks, so it alone turns the answers from no to yes.
    Set(480);
    EXPECT_FALSE(TaxQuestionHasData(Q::medical));
    EXPECT_FALSE(TaxQuestionHasData(Q::parent));
    SetFieldChecked(2);
    EXPECT_TRUE(TaxQuestionHasData(Q::medical));
    EXPECT_TRUE(TaxQuestionHasData(Q::parent));

    // Other income through special professional income.
    Text(412);
    EXPECT_TRUE(TaxQuestionHasData(Q::other));

    // Trusts through the managed funds, after their totals are worked out.
    EXPECT_FALSE(TaxQuestionHasData(Q::trusts));
    // Asking for the question's data runs this hook, so the question is not a plain read: the 3 in
    // field 1556 appears only during the call. The hook stands in for the managed funds
    // calculation.
    CalcHooks().CalculateTotalsForManagedFunds = [] { SetFieldVal(1556, 3); };
    EXPECT_TRUE(TaxQuestionHasData(Q::trusts));
    EXPECT_TRUE(TaxQuestionHasData(Q::partnershipsAndTrusts));
    // The hooks go back to their defaults before 1556 is cleared; otherwise the next question
    // asked could write the 3 again and the check of field 410 would prove nothing.
    CalcHooks() = TCalcHooks();
    ClearField(1556);
    Set(410);
    EXPECT_TRUE(TaxQuestionHasData(Q::partnershipsAndTrusts));

    // A low-value pool of business assets only is no D6 deduction.
    Worksheet(5);
    // Worksheet 5 alone is enough for the pool question in the table above. Checking 726 is what
    // takes that answer away.
    SetFieldChecked(726);
    EXPECT_TRUE(LPDBusinessOnly());
    EXPECT_FALSE(TaxQuestionHasData(Q::pool));
}

TEST(TaxQuestions, LossesCarriedForwardReadWholeRowsOnly)
{
    // The list is a flat run of rows of four cells, with the amounts in the third and fourth. Six
    // strings make one whole row, whose amounts are "0" and empty, and half a row. The test keeps
    // no pointer to the new list; later steps change it in place through GetFieldLst.
    SetFieldLst(1313, new QStringList{"2013", "x", "0", "", "2014", "y"});
    EXPECT_FALSE(LossesCarriedForwardHasData());
    // Index 3 is the fourth cell of the first row, so 150 becomes the second amount of a whole
    // row.
    GetFieldLst(1313)->replace(3, "150");
    EXPECT_TRUE(LossesCarriedForwardHasData());
    EXPECT_TRUE(TaxQuestionHasData(Q::losses));
    *GetFieldLst(1313) = QStringList{"2013", "x", "", "0", "2014", "y", "20", "0"};
    // Eight strings make two whole rows; the 20 at index 6 is the third cell of the second row.
    EXPECT_TRUE(LossesCarriedForwardHasData());
    *GetFieldLst(1313) = QStringList{"2013", "x", "", "0", "2014", "y", "20"};
    EXPECT_FALSE(LossesCarriedForwardHasData()) << "the amount stands in a partial row";
    // The losses table as the calculation leaves an empty return.
    *GetFieldLst(1313) = QStringList{"", "", "0.00", "0.00", "", "", "", ""};
    // "0.00" counts as zero, so an amount is judged by its value and not by whether the cell holds
    // text.
    EXPECT_FALSE(LossesCarriedForwardHasData());
    EXPECT_FALSE(TaxQuestionHasData(Q::losses));
}

TEST(TaxQuestions, NamesAndEntryScreens)
{
    // Names match whatever their case, but only as a whole: "losses2" finds nothing although it
    // begins with a valid name.
    EXPECT_EQ(StrToTaxQuestion("Salary"), Q::salary);
    EXPECT_EQ(StrToTaxQuestion("supercocontribution"), Q::SuperCoContribution);
    EXPECT_EQ(StrToTaxQuestion("NUMDEPCHILD"), Q::NumDepChild);
    EXPECT_EQ(StrToTaxQuestion("losses2"), NoTaxQuestion);
    EXPECT_EQ(StrToTaxQuestion(""), NoTaxQuestion);
    // The round trip also shows that the names are distinct, since two questions sharing a name
    // could not both be found again.
    for (int i = 0; i < TaxQuestionCount; ++i)
        EXPECT_EQ(StrToTaxQuestion(TaxQuestionName(Q(i))), Q(i));

    // Salary and lump sums share one screen, and an empty name means that the question has no
    // entry screen of its own.
    const std::pair<Q, const char*> screens[] = {
        {Q::salary, "TQ03_03"},
        {Q::lumpsums, "TQ03_03"},
        {Q::fmis, "TQ_FMISIncome"},
        {Q::forestry, "TFMISDeductionsCheck"},
        {Q::NumDepChild, "TQnNumberDependentChildren_01"},
        {Q::funds, ""},
        {Q::y22Category2, ""},
        {Q::y22Category1, ""},
        {Q::partnershipsAndTrusts, ""},
        {Q::SuperCoContribution, ""},
        {NoTaxQuestion, ""},
    };
    for (const auto& [question, screen] : screens)
        EXPECT_EQ(FormClassNameOfTaxQuestionEntryScreen(question), screen) << int(question);
}

TEST(TaxQuestions, DataStateFollowsTheReviewLabels)
{
    InitialiseReviewLabels();
    // The three states in turn: no data and no visible label, then data without a visible label,
    // then the same data with the label of its screen visible.
    EXPECT_EQ(DataStateOfTaxQuestion(Q::interest), tqdsNoData);
    Text(73);
    EXPECT_EQ(DataStateOfTaxQuestion(Q::interest), tqdsReviewedData);
    MakeReviewLabelVisible("TQ09_02");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::interest), tqdsUnreviewedData);

    // One entry screen, two questions.
    MakeReviewLabelVisible("TQ03_03");
    // Nothing in this test gives either question data, so a visible label is enough for the
    // unreviewed state.
    EXPECT_EQ(DataStateOfTaxQuestion(Q::salary), tqdsUnreviewedData);
    EXPECT_EQ(DataStateOfTaxQuestion(Q::lumpsums), tqdsUnreviewedData);

    // This question has no data even with the whole fixture table filled, so its state here can
    // come only from the label.
    MakeReviewLabelVisible("TQEDU_01");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::educationtaxref), tqdsUnreviewedData);
    EXPECT_EQ(DataStateOfTaxQuestion(NoTaxQuestion), tqdsNoData);
}

TEST(TaxQuestions, DataStateOfQuestionsWithoutTheirOwnScreen)
{
    InitialiseReviewLabels();
    EXPECT_EQ(DataStateOfTaxQuestion(Q::funds), tqdsNoData);
    // The part after the bar does not keep the label from counting for the question. The removal
    // below names the label with the same suffix.
    MakeReviewLabelVisible("TQManagedFunds01|prefill");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::funds), tqdsUnreviewedData);
    RemoveReviewLabel("TQManagedFunds01|prefill");
    MakeReviewLabelVisible("TQManagedFunds07"); // the same label as TQManagedFunds01
    EXPECT_EQ(DataStateOfTaxQuestion(Q::funds), tqdsUnreviewedData);

    EXPECT_EQ(DataStateOfTaxQuestion(Q::partnershipsAndTrusts), tqdsNoData);
    MakeReviewLabelVisible("TQ10_10");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::partnershipsAndTrusts), tqdsUnreviewedData);
    // Resets the labels so that TQ10_05 is tested alone; with TQ10_10 still visible the next check
    // would pass whatever TQ10_05 does.
    InitialiseReviewLabels();
    MakeReviewLabelVisible("TQ10_05");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::partnershipsAndTrusts), tqdsUnreviewedData);

    EXPECT_EQ(DataStateOfTaxQuestion(Q::other), tqdsNoData);
    MakeReviewLabelVisible("TQ19_04");
    EXPECT_EQ(DataStateOfTaxQuestion(Q::other), tqdsUnreviewedData);
}

TEST(TaxQuestions, DeductionsDataExistsWalksTheDeductionSections)
{
    EXPECT_FALSE(deductionsDataExists());
    // Questions outside the deduction sections do not count.
    Text(73);
    // Interest and fringe benefits both have data now, as in the table above, yet neither may make
    // the deductions count.
    Set(126);
    EXPECT_FALSE(deductionsDataExists());

    // One field each from car, deductibleupp, losses and forestry. The explicit std::function
    // gives the braced list a single element type, as every lambda has a type of its own.
    for (auto fixture : {std::function<void()>([] { Set(560); }), std::function<void()>([] { Set(92); }),
                         std::function<void()>([] { Set(516); }), std::function<void()>([] { Set(2428); })}) {
        // Also removes fields 73 and 126 from above, so each fixture has to bring the answer about
        // by itself.
        EmptyStore();
        fixture();
        EXPECT_TRUE(deductionsDataExists());
    }
}

} // namespace TaxQuestionsTestUnit
