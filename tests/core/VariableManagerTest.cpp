/*
 * Checks the table of named text variables and the replacement of references such as <@TaxYear> in
 * a text. The table is static and shared, so the fixture fills it again before each test, and the
 * tests then read it, change it through SetVariable or run texts through ReplaceVariables. Lines
 * have the form name=value, and the first test pins down both their content and their order. The
 * others cover modifiers, unknown names, the mode that shows names in place of values, and
 * references that are broken or lead back to themselves.
 */
#include "core/VariableManager.h"

#include <gtest/gtest.h>

namespace VariableManagerTestUnit {

// Each test starts from the standard table. Without this, variables that one test sets, such as
// @Self or the help desk phone, would still be there in the next.
class TextVariables : public ::testing::Test {
protected:
    void SetUp() override { TVariableManager::InitializeVariables(); }
};

} // namespace VariableManagerTestUnit

using VariableManagerTestUnit::TextVariables;

TEST_F(TextVariables, TheTableInItsOrder)
{
    // Many entries follow from the tax year 2015, which begins on 1 July 2014: the income year is
    // 2014–15, @LastYear3 is 2012 and @NextYear2 is 2017. Others are fixed amounts and dates that
    // do not follow from the year by counting. Moving a line fails the test as surely as changing
    // one, since lines are compared by position.
    const QStringList golden = {
        QStringLiteral("@qarn=<italics>Qarn</italics>"),
        QStringLiteral("@QarnCapitalized=<italics>Qarn</italics>"),
        QStringLiteral("@qarnUnformatted=Qarn"),
        QStringLiteral("@TaxYear=2015"),
        QStringLiteral("@TaxYear_YY=15"),
        QStringLiteral("@IncomeYear=2014\u201315"),
        QStringLiteral("@StartTaxYear=01/07/2014"),
        QStringLiteral("@StartTaxYear_Long=1 July 2014"),
        QStringLiteral("@StartTaxYear_Date=01/07/2014"),
        QStringLiteral("@MatureAgeDOB=1 July 1957"),
        QStringLiteral("@EndTaxYear=30/06/2015"),
        QStringLiteral("@EndTaxYear_Long=30 June 2015"),
        QStringLiteral("@EndTaxYear_Long_UC=30 JUNE 2015"),
        QStringLiteral("@EndTaxYear_Date=30/06/2015"),
        QStringLiteral("@CurrentIncomeYear=2014\u201315"),
        QStringLiteral("@LastYear=2014"),
        QStringLiteral("@LastYear_YY=14"),
        QStringLiteral("@LastYear2=2013"),
        QStringLiteral("@LastYear3=2012"),
        QStringLiteral("@LastYear3_YY=12"),
        QStringLiteral("@LastYear4=2011"),
        QStringLiteral("@LastYear5=2010"),
        QStringLiteral("@LastYear6=2009"),
        QStringLiteral("@PreviousIncomeYear=2013\u201314"),
        QStringLiteral("@StartLastYear_Long=1 July 2013"),
        QStringLiteral("@LastYear2_Long=1 July 2013"),
        QStringLiteral("@EndLastYear_Long=30 June 2014"),
        QStringLiteral("@NextYear=2016"),
        QStringLiteral("@NextYear_YY=16"),
        QStringLiteral("@NextYear2=2017"),
        QStringLiteral("@NextYear3=2018"),
        QStringLiteral("@NextYear4=2019"),
        QStringLiteral("@NextIncomeYear=2015\u201316"),
        QStringLiteral("@StartNextYear_Long=1 July 2015"),
        QStringLiteral("@StartNextYear2_Long=1 July 2016"),
        QStringLiteral("@TaxYearDayCount=365"),
        QStringLiteral("@LastYearDayCount=365"),
        QStringLiteral("@LatestDateLodgementWillBeAccepted=2 November 2015"),
        QStringLiteral("@DateLodgementDue=2 November 2015"),
        QStringLiteral("@DateTaxPayable=23 November 2015"),
        QStringLiteral("@LatestTFNNotificationDate=30 May 2015"),
        QStringLiteral("@FirstDayNOAIssued=1 May 2010"),
        QStringLiteral("@ResidentUnder18IncomeNotSalary=$416"),
        QStringLiteral("@ReportableFringeBenefitsThreshhold=$3,773"),
        QStringLiteral("@ETPCapAmount=$185,000"),
        QStringLiteral("@D1MaxCostPrice=$57,466"),
        QStringLiteral("@TaxableIncomeThresholdToRcvDepTaxOffset=$150,000"),
        QStringLiteral("@SeniorAustSSAgeMale=65"),
        QStringLiteral("@SeniorAustSSAgeMaleYrsMths=65 years"),
        QStringLiteral("@SeniorAustSSAgeFemale=65"),
        QStringLiteral("@SeniorAustSSAgeFemaleYrsMths=65 years"),
        QStringLiteral("@SeniorAustVetAgeMale=60"),
        QStringLiteral("@SeniorAustVetAgeFemale=60"),
        QStringLiteral("@SeniorAustVetAgeFemaleYrsMths=60 years"),
        QStringLiteral("@MaxTaxableIncomeToReceiveMaxSATOForCodeA=$32,279"),
        QStringLiteral("@MaxTaxableIncomeToReceiveMaxSATOForCodeBC=$31,279"),
        QStringLiteral("@MaxTaxableIncomeToReceiveMaxSATOForCodeDE=$28,974"),
        QStringLiteral("@MaximumSNIForChild=$1,785"),
        QStringLiteral("@MaximumSNIForChild_Plus1=$1,786"),
        QStringLiteral("@SNICutoffForNoReduction=$286"),
        QStringLiteral("@SNIPortionNotIncludedInReduction=$282"),
        QStringLiteral("@DependentsAllowableWeeklySNI=$28.92"),
        QStringLiteral("@R_SNIReduceStart=$282"),
        QStringLiteral("@R_WeeklySNI=$28.92"),
        QStringLiteral("@R8MedicalExpThreshold=2,218"),
        QStringLiteral("@LatestIncomeYearThatCreditForInterestOnEarlyPaymentsIsAllowed=1999\u20132000"),
        QStringLiteral("@MaxTaxableIncomeIfRecvdAlowncOrPayment=$20,542"),
        QStringLiteral("@MaxAmountExclPensionIfResidentForFullYear=$18,200"),
        QStringLiteral("@MaxAmountExclPensionIfNonResidentHadIncome=$1"),
        QStringLiteral("@SelfSupportAmount=$23,610"),
        QStringLiteral("@DependentChildAgeLimit=21"),
        QStringLiteral("@DependentChildAgeLimit:Ordinal=21st"),
        QStringLiteral("@DependentStudentAgeLimit=25"),
        QStringLiteral("@DependentStudentAgeLimit:Ordinal=25th"),
        QStringLiteral("@GeneralSBPoolMinAssetCost=$20,000"),
        QStringLiteral("@HECSAndSFSSStatementIssueDate=1 June 2015"),
        QStringLiteral("@DateToWhichKorrinRecordsIncludeHECSAndSFSS=31 May 2015"),
        QStringLiteral("@StartDateHELPAccumulated=1 June 2006"),
        QStringLiteral("@LastYearFromWhichSFSSLoanPaymentsAreCompulsory=2003"),
        QStringLiteral("@CCR_LimitPerChild=$4,096"),
        QStringLiteral("@AdjustedTaxableIncome=$150,000"),
        QStringLiteral("@SCC_IncomeTestThreshold=$49,488"),
        QStringLiteral("@LISC_ATI_Threshold=$37,000"),
        QStringLiteral("@CGTResidencyThresholdDate=12 December 2006"),
        QStringLiteral("@CGTShortTermResidentThresholdDate=6 April 2006"),
        QStringLiteral("@VI_TaxEditAdditionalInfo=Press F8 for additional information"),
        QStringLiteral("@ITHelpDeskPhone="),
    };
    const QStringList& table = TVariableManager::GetVariableList();
    // Runs to the end of the longer list. value(i) returns an empty string past the end, so a
    // missing or surplus line is reported with its position and does not read out of range.
    for (int i = 0; i < std::max(table.size(), golden.size()); ++i)
        EXPECT_EQ(table.value(i), golden.value(i)) << "line " << i;
    // Run again, the table is filled afresh rather than doubled.
    TVariableManager::InitializeVariables();
    // SetUp has already filled the table once, so this is the second run; a fill that only
    // appended would give twice the size.
    EXPECT_EQ(TVariableManager::GetVariableList().size(), golden.size());
}

TEST_F(TextVariables, ReplacesReferencesWithModifiersAndOrdinals)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // A modifier after the colon adds a space and its own value, and goes inside the closing tag:
    // "<italics>Qarn</italics>" with 2015 gives "<italics>Qarn 2015</italics>". An unknown name
    // counts as empty, so its modifier still gives " 2015", while an unknown modifier empties the
    // whole reference. ":Ordinal" has no @ and is no modifier; it belongs to the name of a table
    // line. A space after the opening bracket means there is no reference at all.
    const Case cases[] = {
        {"Due by <@DateLodgementDue>.", "Due by 2 November 2015."},
        {"<@qarn:@TaxYear>", "<italics>Qarn 2015</italics>"},
        {"<@qarnUnformatted:@TaxYear> help", "Qarn 2015 help"},
        {"the <@DependentChildAgeLimit:Ordinal> birthday", "the 21st birthday"},
        {"<@DependentStudentAgeLimit:Ordinal>", "25th"},
        {"a<@NoSuchName>b", "ab"},
        {"<@NoSuchName:@TaxYear>", " 2015"},
        {"<@TaxYear:@NoSuchModifier>", ""},
        {"<@taxyear>", "2015"},                                   // names ignore case
        {"<@TaxYear><@LastYear>-<@NextYear>", "20152014-2016"},
        {"no references < @TaxYear >", "no references < @TaxYear >"},
        {"<b><@IncomeYear></b>", "<b>2014\u201315</b>"},
        {"", ""},
    };
    // Both texts are read as UTF-8, which the en dash in the income year case needs.
    for (const auto& c : cases)
        EXPECT_EQ(TVariableManager::ReplaceVariables(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

TEST_F(TextVariables, ShowNamesShowsTheReferenceInGuillemets)
{
    // With the second argument true the reference is not looked up for display: its name, with the
    // @ and any ":Ordinal", is put between guillemets.
    EXPECT_EQ(TVariableManager::ReplaceVariables(QStringLiteral("in <@TaxYear>"), true),
              QStringLiteral("in \u00AB@TaxYear\u00BB"));
    EXPECT_EQ(TVariableManager::ReplaceVariables(QStringLiteral("<@DependentChildAgeLimit:Ordinal>"), true),
              QStringLiteral("\u00AB@DependentChildAgeLimit:Ordinal\u00BB"));
    // An unknown name stays visible in this mode, whereas the normal mode replaces it with
    // nothing.
    EXPECT_EQ(TVariableManager::ReplaceVariables(QStringLiteral("<@Unknown>"), true),
              QStringLiteral("\u00AB@Unknown\u00BB"));
}

TEST_F(TextVariables, BrokenAndSelfReferringReferencesEnd)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Three values that contain references: one to itself and two that point at each other.
    // Replacing until no reference is left would never end with them.
    TVariableManager::SetVariable(QStringLiteral("@Self"), QStringLiteral("x<@Self>"));
    TVariableManager::SetVariable(QStringLiteral("@PingA"), QStringLiteral("<@PingB>"));
    TVariableManager::SetVariable(QStringLiteral("@PingB"), QStringLiteral("<@PingA>"));
    // A reference that arrives as part of a value is left as text. "<@PingA>!" becomes "<@PingB>!"
    // and stops there, and two references to @Self are each replaced once. A reference without its
    // closing bracket stays as written, while a complete one before it is still replaced.
    const Case cases[] = {
        {"open <@TaxYear", "open <@TaxYear"},
        {"<@TaxYear> then <@", "2015 then <@"},
        {"<@Self>", "x<@Self>"},
        {"<@PingA>!", "<@PingB>!"},
        {"<@Self><@Self>", "x<@Self>x<@Self>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVariableManager::ReplaceVariables(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

TEST_F(TextVariables, SetAndGetFollowNameValueLines)
{
    const QString name = QStringLiteral("@DownloadReportName");
    const QString text = QStringLiteral("to have your available data pre-filled into your interview.");
    // The size is compared with this start value, so the test does not depend on how many lines
    // the standard table has.
    const qsizetype before = TVariableManager::GetVariableList().size();
    TVariableManager::SetVariable(name, text);
    EXPECT_EQ(TVariableManager::GetVariable(name), text);
    EXPECT_EQ(TVariableManager::GetVariableList().size(), before + 1);
    // The name differs only in case, so the existing line is replaced and the size stays the same.
    // The value contains an equals sign: the line has to be split at its first one for "a=b" to
    // come back whole.
    TVariableManager::SetVariable(QStringLiteral("@downloadreportname"), QStringLiteral("a=b"));
    EXPECT_EQ(TVariableManager::GetVariable(name), QStringLiteral("a=b"));
    EXPECT_EQ(TVariableManager::GetVariableList().size(), before + 1);
    // Setting an empty value removes the line, as the size shows. Reading the name then gives the
    // same empty result as a name that was never set, so a caller cannot tell the two apart by the
    // value.
    TVariableManager::SetVariable(name, QString());
    EXPECT_EQ(TVariableManager::GetVariable(name), QString());
    EXPECT_EQ(TVariableManager::GetVariableList().size(), before);
    EXPECT_EQ(TVariableManager::GetVariable(QStringLiteral("@Nothing")), QString());

    // The standard table holds this variable with an empty value, so until a number is set a
    // reference to it leaves nothing in the text.
    TVariableManager::SetHelpDeskPhone(QStringLiteral("13 28 61"));
    EXPECT_EQ(TVariableManager::ReplaceVariables(QStringLiteral("call <@ITHelpDeskPhone>")),
              QStringLiteral("call 13 28 61"));
}
