// The dates and small tables that change with each income year (1 July 2014 to
// 30 June 2015), kept in one place.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// The income year's first and last day as texts, as the date comparisons read them.
// Constant-initialised, so other units' start-up code may read them.
inline constexpr QLatin1String StartTaxYear{"01/07/2014"};
inline constexpr QLatin1String EndTaxYear{"30/06/2015"};

TDateTime FederalBudgetDate2006();
TDateTime CGTResidencyThresholdDate();
TDateTime CGTShortTermResidentThresholdDate();
TDateTime LastDatePreservationGroup1();
TDateTime LastDatePreservationGroup2();
TDateTime LastDatePreservationGroup3();
TDateTime LastDatePreservationGroup4();
TDateTime LastDatePreservationGroup5();
TDateTime D13Age71();
TDateTime SuperIncomeStreamTaxOffsetPreservationAgeTo59StartDate();
TDateTime SuperIncomeStreamTaxOffsetTurning60EndDate();
TDateTime SuperIncomeStreamTaxOffsetTurning60StartDate();
TDateTime SuperIncomeStreamTaxOffsetEarliestDOBfor60StartDate();
TDateTime DateFromWhichDepreciationRateIsCalculatedFromAssetEstimatedLife();
TDateTime AlertsTimeStampEnd();
TDateTime DateHECSInformationIsIssued();
TDateTime DateVoluntaryHELPandSFSSPaymentsIncluded();
// The income year: its first day (the quarters count from it) and its last.
TDateTime TaxYearStart();
TDateTime TaxYearEnd();
TDateTime PreviousTaxYearEnd();

// "dd/mm/yyyy" with leading zeros.
QString DateAsString(TDateTime date);

// 18 years before the end of the income year.
QString MinorAgeDOB();
// Quarter starts of the income year and of the quarter after it.
QString Qtr1StartDate();
QString Qtr2StartDate();
QString Qtr3StartDate();
QString Qtr4StartDate();
QString Qtr5StartDate();
QString Qtr5EndDate();

// The private health insurer ids a fund id is checked against (upper case).
const QStringList& HealthInsurerIDs();

// The consumer price index of the date's quarter for capital gains indexation. Frozen
// at the September quarter of 1999; dates before the first quarter of the table take
// that first quarter's index, so a ratio of two indexes is always defined.
double CPI(TDateTime date);

// The key of the recent-files list in the settings store.
QString QarnRecentFileListRegistryEntryPath();
