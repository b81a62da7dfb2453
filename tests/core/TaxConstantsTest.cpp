/*
 * Holds the tax year's fixed values to their expected figures: the CPI lookup by quarter, the date
 * texts, the date constants and the list of health insurer codes. Dates pass between QDate and
 * TDateTime, a day count whose fraction is the time of day, so the tests also check that a time
 * neither shifts a quarter nor hides in a constant.
 */
#include "QarnFramework/Common/TaxConstants.h"

#include <QtCore/QDate>
#include <gtest/gtest.h>

TEST(TaxConstants, CPIQuartersAtTheTablesEdges)
{
    struct Case {
        QDate date;
        double index;
    };
    // Rows sit on both sides of a quarter's edge: the last day of the first quarter still reads
    // 39.7 and the next day 40.5. Dates past either end of the table take the nearest entry, so a
    // caller dividing by the index never meets 0 there.
    const Case cases[] = {
        {{1985, 7, 1}, 39.7},    // first published quarter
        {{1985, 9, 30}, 39.7},
        {{1985, 10, 1}, 40.5},
        {{1986, 1, 1}, 41.4},
        {{1990, 12, 31}, 59.0},
        {{1997, 4, 1}, 66.9},
        {{1998, 12, 31}, 67.8},
        {{1999, 3, 15}, 67.8},
        {{1999, 6, 30}, 68.1},
        {{1999, 7, 1}, 68.7},
        {{1999, 12, 31}, 68.7},  // indexation stopped at the September quarter
        {{2000, 1, 1}, 68.7},
        {{2014, 7, 1}, 68.7},
        // Before the table: the first quarter stands in, never 0.
        {{1985, 6, 30}, 39.7},
        {{1985, 1, 1}, 39.7},
        {{1984, 12, 31}, 39.7},
        {{1900, 1, 1}, 39.7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CPI(QDateToDateTime(c.date)), c.index) << c.date.toString(Qt::ISODate).toStdString();
    // A date with a time of day is in the quarter of its day.
    EXPECT_DOUBLE_EQ(CPI(EncodeDate(1985, 9, 30) + 0.99), 39.7);
}

TEST(TaxConstants, DateTextsAndQuarters)
{
    EXPECT_EQ(DateAsString(EncodeDate(2014, 7, 1)), QStringLiteral("01/07/2014"));
    // Someone born on this day turns 18 on the last day of the tax year.
    EXPECT_EQ(MinorAgeDOB(), QStringLiteral("30/06/1997"));
    // The fifth quarter begins the day after the tax year ends. The outer parentheses are needed
    // because the macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ((QStringList{Qtr1StartDate(), Qtr2StartDate(), Qtr3StartDate(), Qtr4StartDate(), Qtr5StartDate(),
                           Qtr5EndDate()}),
              (QStringList{"01/07/2014", "01/10/2014", "01/01/2015", "01/04/2015", "01/07/2015", "30/09/2015"}));
    EXPECT_EQ(QString(StartTaxYear), QStringLiteral("01/07/2014"));
    EXPECT_EQ(QString(EndTaxYear), QStringLiteral("30/06/2015"));
    EXPECT_EQ(QarnRecentFileListRegistryEntryPath(), QStringLiteral("\\Software\\KVO\\qarn2015\\MRUList"));
}

TEST(TaxConstants, DateConstants)
{
    struct Case {
        const char* name;
        TDateTime value;
        QDate date;
    };
    // The income stream dates join without gaps: the turning-60 range ends the day before the 59
    // range starts, and the earliest birth date lies one day before the turning-60 start. Moving
    // one means checking its neighbours.
    const Case cases[] = {
        {"FederalBudgetDate2006", FederalBudgetDate2006(), {2006, 5, 9}},
        {"CGTResidencyThresholdDate", CGTResidencyThresholdDate(), {2006, 12, 12}},
        {"CGTShortTermResidentThresholdDate", CGTShortTermResidentThresholdDate(), {2006, 4, 6}},
        {"LastDatePreservationGroup1", LastDatePreservationGroup1(), {1960, 6, 30}},
        {"LastDatePreservationGroup2", LastDatePreservationGroup2(), {1961, 6, 30}},
        {"LastDatePreservationGroup3", LastDatePreservationGroup3(), {1962, 6, 30}},
        {"LastDatePreservationGroup4", LastDatePreservationGroup4(), {1963, 6, 30}},
        {"LastDatePreservationGroup5", LastDatePreservationGroup5(), {1964, 6, 30}},
        {"D13Age71", D13Age71(), {1939, 5, 31}},
        {"SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate",
         SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate(), {1955, 7, 1}},
        {"SuperIncomeStreamTaxOffsetTurning60EndDate", SuperIncomeStreamTaxOffsetTurning60EndDate(), {1955, 6, 30}},
        {"SuperIncomeStreamTaxOffsetTurning60StartDate", SuperIncomeStreamTaxOffsetTurning60StartDate(), {1954, 7, 1}},
        {"SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate", SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate(),
         {1954, 6, 30}},
        {"DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife",
         DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife(), {1999, 9, 21}},
        {"AlertsTimeStampEnd", AlertsTimeStampEnd(), {2016, 5, 31}},
        {"DateHECSInformationIsIssued", DateHECSInformationIsIssued(), {2015, 6, 1}},
        {"DateVoluntaryHELPandSFSSPaymentsIncluded", DateVoluntaryHELPandSFSSPaymentsIncluded(), {2015, 5, 31}},
        {"PreviousTaxYearEnd", PreviousTaxYearEnd(), {2014, 6, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeToQDate(c.value), c.date) << c.name;
        // The QDate comparison cannot see a time part. A constant of day plus 0.5 would pass it,
        // yet compare as later than the day itself.
        EXPECT_EQ(c.value, DateOf(c.value)) << c.name << " carries a time";
    }
}

TEST(TaxConstants, HealthInsurerIds)
{
    const QStringList& ids = HealthInsurerIDs();
    // Stops the test on a wrong count, since the fixed position 25 below needs the full list.
    ASSERT_EQ(ids.size(), 36);
    EXPECT_EQ(ids.first(), QStringLiteral("ACA"));
    EXPECT_EQ(ids.at(25), QStringLiteral("OTH"));
    EXPECT_EQ(ids.last(), QStringLiteral("WFD"));
    // Sorted as a copy, so the shared list keeps the order being checked.
    QStringList sorted = ids;
    sorted.sort();
    EXPECT_EQ(sorted, ids);
    // The lookup is exact and case-sensitive, so typed codes need trimming and upper case first.
    EXPECT_TRUE(ids.contains(QStringLiteral("oth ").trimmed().toUpper()));
}
