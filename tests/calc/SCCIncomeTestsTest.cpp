/*
 * Fills the shared field and worksheet stores, runs the super co-contribution calculations, and
 * checks the results returned or written back to those stores. A snapshot object takes the
 * return's amounts when it is constructed, so entries must come before construction and later
 * entries need a new object. The tests expect to start from an empty return, and FreeFields(true)
 * begins a fresh scenario inside a test. An amount entered as 0 is written as EnteredZero, because
 * many of the rules ask whether a value was entered and not how large it is.
 */
#include "calc/uCalcSCCIncomeTests.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace SCCIncomeTestsTestUnit {

using CalcTestSupport::AddWorksheet;

// A worksheet kind, given as the first argument of AddWorksheet and of the two helpers below. It
// is not a tax year.
constexpr int Joint = 2023;

// Absence has its own check because the -1 that RecordValue gives for a missing record could also
// be a genuine total.
bool HasRecord(int kind, int number, int field)
{
    // A kind without worksheets may have no list at all, so a null list counts as no record.
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == field)
                return true;
    return false;
}

// The scan does not stop at a match, so if a worksheet held the same field twice the last value
// would be returned. The result is -1 when nothing matches.
double RecordValue(int kind, int number, int field)
{
    double value = -1;
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == field)
                value = rec.Cell.Value();
    return value;
}

TEST(SCCSnapshot, AmountsAndNullFlags)
{
    // An entered zero must give the amount 0 and still leave AAAIsNull false. Field 147 and the
    // others that feed BBB stay unset, which is what makes BBBIsNull true.
    SetFieldVal(73, EnteredZero);
    SetFieldVal(1559, 500);
    SetFieldVal(1560, 200);
    SetFieldVal(964, 10);
    SetFieldVal(437, 7);
    // These records and field 437 meet in EEE: 100 + 20 + 7 = 127. The 3 in 713 is a deduction and
    // appears in MMM instead.
    AddWorksheet(799, {{743, 100}, {718, 20}, {713, 3}});
    SetFieldVal(89, 40);

    const TSuperCoContributionsCalc s;
    EXPECT_FALSE(s.AAAIsNull);
    EXPECT_EQ(s.AAA, 0);
    // 500 from field 1559, less 200 from 1560, plus 10 from 964.
    EXPECT_EQ(s.ADA, 310);
    EXPECT_FALSE(s.ADAIsNull);
    EXPECT_EQ(s.EEE, 127);
    EXPECT_FALSE(s.EEEIsNull);
    EXPECT_EQ(s.MMM, 3);
    EXPECT_FALSE(s.MMMIsNull);
    EXPECT_TRUE(s.BBBIsNull);
    // Interest deductions count as entered only through the dividend deductions grid.
    EXPECT_EQ(s.KKK, 40);
    EXPECT_TRUE(s.KKKIsNull);
    // AAA adds 0 and EEE adds 127. The 7 from field 437 is already inside EEE and must not be
    // counted again.
    EXPECT_EQ(s.TotalGrossInc, 127);
    EXPECT_EQ(s.TotalExpense, 40 + 3 + 310);

    // The snapshot above was taken before this grid existed, so the check that follows constructs
    // a new one.
    SetFieldLst(830, new QStringList{QStringLiteral("Shares"), QStringLiteral("55")});
    EXPECT_FALSE(TSuperCoContributionsCalc().KKKIsNull);
}

TEST(SCCIncomeTests, WhichWorksheetsAreOffered)
{
    // Interest entered as 0 and dividend deductions: joint-income test 1.
    SetFieldVal(73, EnteredZero);
    EXPECT_FALSE(IsJointIncome1TestPassed());
    // Income alone did not pass the test above; the deduction completes the pair, even though the
    // income is an entered 0.
    SetFieldVal(2686, 100);
    EXPECT_TRUE(IsJointIncome1TestPassed());
    EXPECT_TRUE(IsAnySCCIncomeTestPassed());

    // Without this reset the interest and deduction above would keep the combined test true and
    // hide a fault in the cases that follow.
    FreeFields(true);
    EXPECT_FALSE(IsAnySCCIncomeTestPassed());
    SetFieldVal(195, 1000); // rent alone is not enough
    EXPECT_FALSE(IsJointIncome2TestPassed());
    SetFieldVal(197, 10);
    EXPECT_TRUE(IsJointIncome2TestPassed());

    FreeFields(true);
    // Unlike the rent in field 195, this field passes the test by itself, and an entered 0 is
    // enough.
    SetFieldVal(2276, EnteredZero);
    EXPECT_TRUE(IsJointIncome2TestPassed());

    FreeFields(true);
    SetFieldVal(151, EnteredZero);
    EXPECT_TRUE(IsPartnershipTestPassed());
    // The foreign test looks at amounts, not at null flags.
    EXPECT_FALSE(IsPartnershipForeignTestPassed());
    SetFieldVal(2608, 1);
    EXPECT_TRUE(IsPartnershipForeignTestPassed());
}

TEST(SCCCalcTotals, JointWorksheetTotals)
{
    // The two calls create worksheets 1 and 2 of the same kind. Totals are worked out per
    // worksheet, so the 30 in the second must not reach the first.
    AddWorksheet(Joint, {{711, 500}, {712, 250}, {723, 100}, {734, 40}});
    AddWorksheet(Joint, {{725, 30}});
    SetFieldVal(2005, 1); // unrelated
    SCCCalcTotals();

    EXPECT_EQ(RecordValue(Joint, 1, 739), 750);
    EXPECT_FALSE(HasRecord(Joint, 1, 740)); // no business income: cleared, not 0
    EXPECT_EQ(RecordValue(Joint, 1, 741), 100);
    EXPECT_EQ(RecordValue(Joint, 1, 742), 40);
    // The net figures follow from the totals above: 750 - 100 = 650 for investments, 0 - 40 = -40
    // for business, and 650 - 40 = 610 together.
    EXPECT_EQ(RecordValue(Joint, 1, 743), 650);
    EXPECT_EQ(RecordValue(Joint, 1, 744), -40);
    EXPECT_EQ(RecordValue(Joint, 1, 745), 610);

    EXPECT_FALSE(HasRecord(Joint, 2, 739));
    EXPECT_FALSE(HasRecord(Joint, 2, 740));
    // With only a deduction the net is negative, 0 - 30, although the gross income total itself
    // has no record.
    EXPECT_EQ(RecordValue(Joint, 2, 743), -30);
    EXPECT_EQ(RecordValue(Joint, 2, 745), -30);

    // Running twice gives the same records; a source that is gone clears its total.
    SCCCalcTotals();
    EXPECT_EQ(RecordValue(Joint, 1, 739), 750);
    // The two clears are made while worksheet 1 is open, between CreateWorksheet and
    // FreeWorksheet, so they remove that worksheet's own records. The deduction of 100 stays,
    // which is why the new net is 0 - 100.
    CreateWorksheet(Joint, 1);
    ClearField(711);
    ClearField(712);
    FreeWorksheet(Joint, 1);
    SCCCalcTotals();
    EXPECT_FALSE(HasRecord(Joint, 1, 739));
    EXPECT_EQ(RecordValue(Joint, 1, 743), -100);
}

TEST(SCCWorksheets, ClaimsAboveTheReturn)
{
    SetFieldVal(73, 300);
    // 500 is more than the 300 on the return, yet nothing is reported, because the joint
    // comparison is made only when joint records exist.
    SetFieldVal(2776, 500);
    EXPECT_FALSE(DoesSuperCoContributionExceedsIncome()); // no joint records
    FreeFields(true);
    SetFieldVal(73, 300);
    AddWorksheet(Joint, {{711, 300}});
    EXPECT_FALSE(DoesSuperCoContributionExceedsIncome());
    // The joint 300 equals the return's 300 and is allowed. Adding 200 claims 500 against 300,
    // which is reported.
    SetFieldVal(2783, 200);
    EXPECT_TRUE(DoesSuperCoContributionExceedsIncome());

    // Cents that add up to the amount on the return claim no more than it.
    FreeFields(true);
    // As binary doubles 0.1 + 0.2 comes to slightly more than 0.3, so a plain comparison would
    // report a claim that is equal to the cent. One more cent, 0.31 against 0.3, must still be
    // noticed.
    SetFieldVal(73, 0.3);
    AddWorksheet(Joint, {{711, 0.1}});
    SetFieldVal(2776, 0.2);
    EXPECT_FALSE(DoesSuperCoContributionExceedsIncome());
    SetFieldVal(2783, 0.01);
    EXPECT_TRUE(DoesSuperCoContributionExceedsIncome());

    // The partnership worksheets against the landcare amounts.
    FreeFields(true);
    SetFieldVal(820, 100);
    // There is no joint worksheet in this scenario, so the partnership comparison has to work
    // without one: 101 claimed against 100.
    AddWorksheet(2065, {{714, 101}});
    EXPECT_TRUE(DoesSuperCoContributionExceedsIncome());
}

TEST(SCCWorksheets, ReviewMarks)
{
    // With no worksheets there is nothing left to review, so the answer is true.
    EXPECT_TRUE(TSuperCoContributionsCalc::IsReviewed());
    // The third argument lists the marks set on the worksheet. Both joint worksheets carry 746,
    // and MarkForReview later undoes the reviewed state.
    AddWorksheet(Joint, {{711, 1}}, {746});
    AddWorksheet(Joint, {{711, 2}}, {746});
    EXPECT_TRUE(TSuperCoContributionsCalc::IsReviewed());
    TSuperCoContributionsCalc::MarkForReview();
    EXPECT_FALSE(TSuperCoContributionsCalc::IsReviewed());

    AddWorksheet(2064, {{711, 1}}, {719, 720});
    // A worksheet with neither mark does not hold up the result. Only 719 without 720, as in the
    // third worksheet, makes the answer false.
    AddWorksheet(2064, {{711, 1}});
    EXPECT_TRUE(IsAllAutoFilledReviewed());
    AddWorksheet(2064, {{711, 1}}, {719});
    EXPECT_FALSE(IsAllAutoFilledReviewed());
}

TEST(SCCSnapshot, StoredXmlRoundTrip)
{
    // Amounts with binary rounding error are chosen on purpose: the comparisons after loading are
    // exact, so the stored text must keep enough digits to give back the same double.
    SetFieldVal(73, 100.1);
    SetFieldVal(75, 200.2); // 300.29999999999995 with 77
    SetFieldVal(77, 0.1);
    SetFieldVal(190, EnteredZero);
    const TSuperCoContributionsCalc taken;
    SaveSCCDataToFieldsArray(taken);

    const QStringList* list = GetFieldLst(2844);
    // ASSERT ends the test here if nothing was stored, before the pointer is used.
    ASSERT_NE(list, nullptr);
    const QString xml = list->join(QLatin1Char('\n'));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Root xmlns=\"urn:TestNamespace\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TSuperCoContributionsCalc>")));
    for (const char* name : {"AAA", "ABA", "ACA", "ADA", "AEA", "AFA", "AGA", "AKA", "BBB", "CCC", "DDD", "DZD",
                             "EEE", "FFF", "GGG", "HHH", "JJJ", "KKK", "LLL", "MMM", "OOO", "RRR", "SSS", "TTT",
                             "UUU", "VVV", "WWW"}) {
        const QString amount = QString::fromLatin1(name);
        // The flag that belongs to DZD is spelled DZDAIsNull; the other flags are the amount's
        // name followed by IsNull.
        const QString flag =
            amount == QLatin1String("DZD") ? QStringLiteral("DZDAIsNull") : amount + QStringLiteral("IsNull");
        EXPECT_TRUE(xml.contains(QStringLiteral("<%1>").arg(amount))) << name;
        EXPECT_TRUE(xml.contains(QStringLiteral("<%1>").arg(flag))) << name;
    }
    EXPECT_TRUE(xml.contains(QStringLiteral("<TotalGrossInc>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TotalExpense>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<DZDAIsNull>false</DZDAIsNull>")));

    // The stored values come back, not the return's present ones.
    SetFieldVal(73, 999);
    // Changing the return after saving separates the two sources: a loader that read field 190
    // again would give 5 where the stored amount is 0.
    SetFieldVal(190, 5);
    const auto stored = LoadSCCDataFromFieldsArray();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->AAA, taken.AAA);
    EXPECT_EQ(stored->BBB, taken.BBB);
    EXPECT_EQ(stored->TotalGrossInc, taken.TotalGrossInc);
    EXPECT_EQ(stored->DZD, 0);
    EXPECT_FALSE(stored->DZDAIsNull);
    EXPECT_TRUE(stored->CCCIsNull);

    // Saving again replaces the stored text.
    SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
    // Field 73 is 999 by now, so getting 999 back shows that the earlier text with 100.1 is gone.
    EXPECT_EQ(LoadSCCDataFromFieldsArray()->AAA, 999);
}

TEST(SCCSnapshot, ReadsTheObjectXmlOfOtherWriters)
{
    // A prefixed root, the object element under another name, a "?" for a lost byte-order
    // mark; members it does not name keep the return's values.
    SetFieldVal(73, 10);
    SetFieldVal(195, 20);
    // The text names only AAA, AAAIsNull and FFFIsNull. Amounts and flags are taken over
    // separately, so FFF keeps 20 from field 195 while its flag becomes true.
    SetFieldLst(2844, new QStringList{
                          QStringLiteral("?<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                          QStringLiteral("<NS1:Root xmlns:NS1=\"urn:TestNamespace\" "
                                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"),
                          QStringLiteral("<TSuperCoContributionsCalc xsi:type=\"x\"><AAA>12.5</AAA>"
                                         "<AAAIsNull>false</AAAIsNull><FFFIsNull>true</FFFIsNull>"
                                         "</TSuperCoContributionsCalc></NS1:Root>"),
                      });
    const auto stored = LoadSCCDataFromFieldsArray();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->AAA, 12.5);
    EXPECT_TRUE(stored->FFFIsNull);
    EXPECT_EQ(stored->FFF, 20);
}

TEST(SCCSnapshot, NoStoredSnapshotAndBrokenText)
{
    EXPECT_EQ(LoadSCCDataFromFieldsArray(), nullptr);
    // An empty list is treated like a field that was never set: no snapshot, and no error.
    SetFieldLst(2844, new QStringList);
    EXPECT_EQ(LoadSCCDataFromFieldsArray(), nullptr);

    // GetFieldLst gives access to the stored list itself, so appending changes what the loader
    // reads. This text breaks off inside an element; the next is well formed but has a letter
    // where a number belongs. Both must throw and not return null.
    GetFieldLst(2844)->append(QStringLiteral("<Root xmlns=\"urn:TestNamespace\"><T><AAA>1"));
    EXPECT_THROW(LoadSCCDataFromFieldsArray(), EConvertError);
    *GetFieldLst(2844) = {QStringLiteral("<Root xmlns=\"urn:TestNamespace\"><T><AAA>x</AAA></T></Root>")};
    EXPECT_THROW(LoadSCCDataFromFieldsArray(), EConvertError);
}

TEST(SCCSnapshot, ChangeDetection)
{
    // Nothing has been saved yet, and an empty return does not count as changed.
    EXPECT_FALSE(IsSuperCoContChanged());
    SetFieldVal(73, 100.1);
    SetFieldVal(75, 200.2);
    SetFieldVal(169, 1000);
    SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
    EXPECT_FALSE(IsSuperCoContChanged());

    SetFieldVal(169, 2000); // total capital gains are not compared
    EXPECT_FALSE(IsSuperCoContChanged());
    SetFieldVal(73, 100);
    EXPECT_TRUE(IsSuperCoContChanged());

    // Saving again makes the amounts agree, so the final result can only come from the joint
    // worksheet, which lacks mark 746.
    SaveSCCDataToFieldsArray(TSuperCoContributionsCalc());
    AddWorksheet(Joint, {{711, 1}});
    EXPECT_TRUE(IsSuperCoContChanged()); // a joint worksheet awaits review
}

TEST(SCCSummary, JointAndSolelyEarnedTotals)
{
    // 100 and -100 cancel out. The total must then be EnteredZero, not plain 0, to show that
    // amounts were entered.
    AddWorksheet(Joint, {{711, 100}, {712, -100}, {723, 60}});
    SCCCalcTotals();
    SetFieldVal(2776, EnteredZero);
    SetFieldVal(2794, 5);
    const TSummarySolelyEarnedAndJointWorksheets_Calc summary;
    EXPECT_EQ(summary.TotGrossInc_JointlyInv, EnteredZero); // 0 over entered amounts
    EXPECT_EQ(summary.TotGrossInc_JointlyBus, 0);
    EXPECT_EQ(summary.TotExp_JointlyInv, 60);
    EXPECT_FALSE(summary.IsNull_TotGrossInc_SolelyEmp);
    EXPECT_EQ(summary.TotGrossInc_SolelyEmp, EnteredZero);
    EXPECT_TRUE(summary.IsNull_TotGrossInc_SolelyInv);
    EXPECT_EQ(summary.TotExp_SolelyEmp, 5);

    SetFieldVal(73, 400);
    SetFieldVal(2776, 50);
    SetFieldVal(2465, 90);
    AddWorksheet(Joint, {{719, 10}, {721, 20}});
    SetFieldVal(2781, 30);
    const TSolelyEarnedIncome_Calc solely;
    // Solely earned is what remains of the return's amount after the joint share of 100 and the 50
    // from field 2776, so 250.
    EXPECT_EQ(solely.SEI_Interest, 400 - 100 - 50);
    EXPECT_EQ(solely.SEI_ForestryMngInvIncome, 90 - 10 - 20 - 30);
    EXPECT_TRUE(SCCSolelyEarnedPrintRequired());
}

TEST(SCCSummary, SolelyEarnedPrintIsRequiredByTheExactSumOfTheAmounts)
{
    // Fields 73 (interest), 75 (dividends), 147 (partnership income), 2686 (deduction).
    const struct {
        double interest, dividends, partnership, deduction;
        bool required;
        double grossIncome;
    } cases[] = {
        {0.1, 0.2, -0.3, 0, false, 0}, // 0.1 + 0.2 - 0.3 is not 0 in binary
        {0.1, 0.2, -0.3, 0.01, true, 0},
        {10.10, 20.20, -30.29, 0, true, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deduction);
        FreeFields(true);
        SetFieldVal(73, c.interest);
        SetFieldVal(75, c.dividends);
        SetFieldVal(147, c.partnership);
        // A 0 here means the deduction is not entered at all, so the field is left unset.
        if (c.deduction != 0)
            SetFieldVal(2686, c.deduction);
        EXPECT_EQ(SCCSolelyEarnedPrintRequired(), c.required);
        // This comparison is exact, so 0.1 + 0.2 - 0.3 has to come out as 0 without a binary
        // remainder.
        EXPECT_EQ(TSuperCoContributionsCalc().TotalGrossInc, c.grossIncome);
    }
}

TEST(SCCEligibility, DateOfBirthAndIncomeBoundaries)
{
    struct TCase {
        const char* Birth;
        double TaxableIncome;
        bool Eligible;
    };
    // Both limits are tested on either side: one day in the birth date, and one cent in the
    // income, where 49,488 itself is already too much. An empty or impossible date makes the
    // person ineligible and raises no error.
    const TCase cases[] = {
        {"30/06/1944", 10000, false}, {"01/07/1944", 10000, true},    {"01/07/1980", 49487.99, true},
        {"01/07/1980", 49488, false}, {"", 10000, false},             {"31/13/1980", 10000, false},
    };
    for (const TCase& c : cases) {
        SetFieldStr(27, QString::fromLatin1(c.Birth));
        SetFieldVal(96, c.TaxableIncome);
        EXPECT_EQ(IsTaxPayerEligibleForSCC(), c.Eligible) << c.Birth << " " << c.TaxableIncome;
    }
}

TEST(SCCEligibility, LowIncomeContributionAndTheCoContributionFlag)
{
    SetFieldVal(96, 40000);
    EXPECT_TRUE(IsTaxPayerEligibleForLowIncomeSuperContribution()); // income tests not all entered
    // Once these fields are entered, even as 0, the income limit applies: 40,000 fails and 37,000
    // exactly still passes.
    for (int field : {126, 2680, 2681, 2682, 2683, 2684, 2685})
        SetFieldVal(field, EnteredZero);
    EXPECT_FALSE(IsTaxPayerEligibleForLowIncomeSuperContribution());
    SetFieldVal(96, 37000);
    EXPECT_TRUE(IsTaxPayerEligibleForLowIncomeSuperContribution());

    SetFieldStr(27, QStringLiteral("01/07/1980"));
    // A leftover value shows that the flag is written as 0 when the conditions fail, not merely
    // left alone.
    SetFieldVal(2828, 7);
    CalculateSuperCoContribution();
    EXPECT_EQ(GetFieldVal(2828), 0); // no summary line
    SetFieldLst(2814, new QStringList{QString(), QStringLiteral("100"), QStringLiteral("100"), QString()});
    CalculateSuperCoContribution();
    EXPECT_EQ(GetFieldVal(2828), 1);
    SetFieldVal(96, 50000);
    CalculateSuperCoContribution();
    EXPECT_EQ(GetFieldVal(2828), 0);
}

} // namespace SCCIncomeTestsTestUnit
