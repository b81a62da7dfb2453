/*
 * Supplies the fixed dates of one income year, texts derived from them, a list of insurer ids and
 * the consumer price index of a date. The quarter texts count months from TaxYearStart and the
 * minor's birth date counts back from TaxYearEnd, so those follow when the two dates move; the
 * other dates, the index table and the settings path are written out and stay as they are. The
 * functions change no shared state, so they can be called in any order.
 */
#include "QarnFramework/Common/TaxConstants.h"

namespace TaxConstantsUnit {

constexpr int kFirstCPIYear = 1985;
// CPI reads its frozen index from this year's row, third figure, so a later year here moves the
// freeze as well as the table's size.
constexpr int kLastCPIYear = 1999;
// 0 marks a quarter before the first published figure or after indexation stopped.
constexpr double kCPITable[kLastCPIYear - kFirstCPIYear + 1][4] = {
    {0, 0, 39.7, 40.5},          // 1985
    {41.4, 42.1, 43.2, 44.4},    // 1986
    {45.3, 46.0, 46.8, 47.6},    // 1987
    {48.4, 49.3, 50.2, 51.2},    // 1988
    {51.7, 53.0, 54.2, 55.2},    // 1989
    {56.2, 57.1, 57.5, 59.0},    // 1990
    {58.9, 59.0, 59.3, 59.9},    // 1991
    {59.9, 59.7, 59.8, 60.1},    // 1992
    {60.6, 60.8, 61.1, 61.2},    // 1993
    {61.5, 61.9, 62.3, 62.8},    // 1994
    {63.8, 64.7, 65.5, 66.0},    // 1995
    {66.2, 66.7, 66.9, 67.0},    // 1996
    {67.1, 66.9, 66.6, 66.8},    // 1997
    {67.0, 67.4, 67.5, 67.8},    // 1998
    {67.8, 68.1, 68.7, 0},       // 1999
};

} // namespace TaxConstantsUnit

TDateTime FederalBudgetDate2006() { return EncodeDate(2006, 5, 9); }
TDateTime CGTResidencyThresholdDate() { return EncodeDate(2006, 12, 12); }
TDateTime CGTShortTermResidentThresholdDate() { return EncodeDate(2006, 4, 6); }
TDateTime LastDatePreservationGroup1() { return EncodeDate(1960, 6, 30); }
TDateTime LastDatePreservationGroup2() { return EncodeDate(1961, 6, 30); }
TDateTime LastDatePreservationGroup3() { return EncodeDate(1962, 6, 30); }
TDateTime LastDatePreservationGroup4() { return EncodeDate(1963, 6, 30); }
TDateTime LastDatePreservationGroup5() { return EncodeDate(1964, 6, 30); }
TDateTime D13Age71() { return EncodeDate(1939, 5, 31); }
TDateTime SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate() { return EncodeDate(1955, 7, 1); }
TDateTime SuperIncomeStreamTaxOffsetTurning60EndDate() { return EncodeDate(1955, 6, 30); }
TDateTime SuperIncomeStreamTaxOffsetTurning60StartDate() { return EncodeDate(1954, 7, 1); }
TDateTime SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate() { return EncodeDate(1954, 6, 30); }
TDateTime DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife() { return EncodeDate(1999, 9, 21); }
TDateTime AlertsTimeStampEnd() { return EncodeDate(2016, 5, 31); }
TDateTime DateHECSInformationIsIssued() { return EncodeDate(2015, 6, 1); }
TDateTime DateVoluntaryHELPandSFSSPaymentsIncluded() { return EncodeDate(2015, 5, 31); }
TDateTime TaxYearStart() { return EncodeDate(2014, 7, 1); }
TDateTime TaxYearEnd() { return EncodeDate(2015, 6, 30); }
TDateTime PreviousTaxYearEnd() { return EncodeDate(2014, 6, 30); }

QString DateAsString(TDateTime date) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), date); }

// 216 months are 18 years: 30/06/2015 gives 30/06/1997.
QString MinorAgeDOB() { return DateAsString(IncMonth(TaxYearEnd(), -216)); }
QString Qtr1StartDate() { return DateAsString(TaxYearStart()); }
QString Qtr2StartDate() { return DateAsString(IncMonth(TaxYearStart(), 3)); }
QString Qtr3StartDate() { return DateAsString(IncMonth(TaxYearStart(), 6)); }
QString Qtr4StartDate() { return DateAsString(IncMonth(TaxYearStart(), 9)); }
QString Qtr5StartDate() { return DateAsString(IncMonth(TaxYearStart(), 12)); }
// Fifteen months on is 01/10/2015; one day less gives the quarter's last day, 30/09/2015.
QString Qtr5EndDate() { return DateAsString(IncMonth(TaxYearStart(), 15) - 1); }

const QStringList& HealthInsurerIDs()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList ids = {
        QStringLiteral("ACA"), QStringLiteral("AHB"), QStringLiteral("AHM"), QStringLiteral("AMA"),
        QStringLiteral("AUF"), QStringLiteral("BUP"), QStringLiteral("CBH"), QStringLiteral("CDH"),
        QStringLiteral("CPS"), QStringLiteral("FAI"), QStringLiteral("GMH"), QStringLiteral("HBF"),
        QStringLiteral("HCF"), QStringLiteral("HCI"), QStringLiteral("HEA"), QStringLiteral("HHB"),
        QStringLiteral("HIF"), QStringLiteral("LHM"), QStringLiteral("LHS"), QStringLiteral("MBP"),
        QStringLiteral("MDH"), QStringLiteral("NHB"), QStringLiteral("NIB"), QStringLiteral("NTF"),
        QStringLiteral("OMF"), QStringLiteral("OTH"), QStringLiteral("PWA"), QStringLiteral("QCH"),
        QStringLiteral("QTU"), QStringLiteral("RBH"), QStringLiteral("RTE"), QStringLiteral("SLM"),
        QStringLiteral("SPE"), QStringLiteral("SPS"), QStringLiteral("TFS"), QStringLiteral("WFD"),
    };
    return ids;
}

double CPI(TDateTime date)
{
    using namespace TaxConstantsUnit;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    if (year > kLastCPIYear)
        return kCPITable[kLastCPIYear - kFirstCPIYear][2];
    // Months 1 to 3 give 1 and months 10 to 12 give 4: (12 + 2) / 3 is 4 in whole numbers.
    int quarter = (month + 2) / 3;
    // The last quarter of 1999 holds 0 in the table; a date in November 1999 takes the September
    // quarter's 68.7 instead.
    if (year == kLastCPIYear && quarter > 3)
        quarter = 3;
    // Before the September quarter of 1985 the first published index stands in:
    // callers divide by the index, so it must never be 0.
    if (year < kFirstCPIYear || (year == kFirstCPIYear && quarter < 3))
        return kCPITable[0][2];
    // 15 May 1990 is row 5 and quarter 2, so column 1, an index of 57.1.
    return kCPITable[year - kFirstCPIYear][quarter - 1];
}

QString QarnRecentFileListRegistryEntryPath()
{
    // The year is a number of its own here, not taken from TaxYearEnd; it replaces %1, so another
    // number means another list.
    return QStringLiteral("\\Software\\KVO\\qarn%1\\MRUList").arg(2015);
}
