// Plain routines over the field store shared by the totals, the estimate, validation
// and several screens: totals of fixed field sets, taxable income, ages and
// overlapping date ranges, running sums and a yes/no warning box.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// x truncated toward zero, taken from its 15-digit decimal text so that a money
// amount a hair below a whole number (1999.9999999999998) keeps its whole part.
int64_t TruncDouble(double x);

double GetTotalIncome();
double GetTotalLosses();
double GetTotalDeductions();
// Total income less total deductions less total losses.
double GetTaxableIncome();

// 0 for the entered-zero value, else x.
double ZeroIfZeroValue(double x);

// The overlap of two date ranges, whole days; true when it is not empty.
bool CalculateIntersectionOfDateRanges(TDateTime& start, TDateTime& end, TDateTime startA, TDateTime endA,
                                       TDateTime startB, TDateTime endB);
// Days (both ends counted) on which the spouse period (268..269) and the dependant
// period (467..468) overlap; missing dates take the income year's ends.
int NumberOfDaysSpouseIsDependent();

// Sum of the first count fields of the list, entered zeros read as 0.
double GetSum(const QList<int>& fields, int count);
void RInc(double& value, double x);
void RDec(double& value, double x);

// The taxpayer's age at the date in years with the months as twelfths; 0 without a
// readable date of birth (field 27).
double ClientAge(TDateTime date);
// Whether the date lies before the taxpayer's 60th birthday; a date of birth that is
// no date counts as 30/12/1899.
bool DateIsBefore60Birthday(TDateTime date);

// A warning box: Yes/No when yesNo, else OK/Cancel; true for Yes or OK.
bool QarnWarn(const QString& message, const QString& caption, bool yesNo);

// One field of Australian annuity and pension worksheet index + 1 (kind 1675): its
// text (empty when the stored value is no text) and its number (0 when no number).
void GetWorksheetStringField(int index, int field, QString& text);
double GetWorksheetDoubleField(int index, int field);
