// Small shared questions and helpers over the return: the spouse period, single fields
// of stored worksheets, downloaded dates and amounts, positive amounts, the under-18
// and part-year amounts, the capital gains page range, rolled-over names and a few
// fixed messages.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>

#include <initializer_list>

class IPrefillItem;

// Spouse and downloads -------------------------------------------------------------------
// A spouse date (268, 269) that is no date makes the test false.

// 266 ticked, or the period 268..269 covers 30/06/2015.
bool IsSpouseThereOn30June();
// IsSpouseThereOn30June, or 1312 (spouse died during the year) ticked.
bool IsSpouseThereOn30JuneOrPassedAway();
// 266 ticked, or the period 268..269 lies inside the income year.
bool IsSpouseTherePartYearOrFullYear();
// Field 2026 holds text.
bool CentrelinkDownloaded();
void ShowChangeSpouseDateOfBirthMessage();

// Stored worksheets (index from 0) -----------------------------------------------------

// The stored number; 0 when missing, no number, or the entered zero.
double GetWorksheetDoubleField(int kind, int index, int field);
// The stored text; empty when it is no text.
void GetWorksheetStringField(int kind, int index, int field, QString& text);
// GetWorksheetDoubleField summed over the kind's worksheets.
double GetWorksheetTotal(int kind, int field);
// No worksheet of the kind holds a value for any of the fields.
bool IsWorksheetTotalNull(int kind, std::initializer_list<int> fields);

// Downloaded items --------------------------------------------------------------------

// The item's date as "dd/mm/yyyy"; empty for no item.
void FormatDate(const IPrefillItem* item, QString& text);
// The item's date without its time; 0 for no item.
TDateTime GetDateOnly(const IPrefillItem* item);
// Above the entered zero.
bool ValueIsGreaterThanZero(double x);
// False for no item; a downloaded 0 reads as the entered zero and is no amount.
bool MonetaryItemExistsAndIsGreaterThanZero(const IPrefillItem* item);

// Amounts and thresholds ---------------------------------------------------------------

// The field's value (an entered zero as 0), or 0 when negative.
double GetTagPosValue(int field);
double GetPosValue(double x);
// Field 121 with its entered zero kept; 0 when null.
double GetUnder18ExceptedIncome();
// Taxable income less the excepted income.
double GetUnder18EligibleIncome();
// 13464 + months / 12 x 4736, rounded up to a whole dollar.
double PartYearResidentCalc(int months);

// Pages and texts ------------------------------------------------------------------------

// The capital gains module's pages: 2002, 2004-2098, 2100-2119, 2121-2199.
bool PageInCGTRange(int pageIndex);
// The "(ROLLOVER)" marks taken out of a name of 9 characters or more.
void StripRolloverText(const QString& name, QString& text);
// Where the family tax benefit's Back button stops (field 1281); -1 when none.
int GetFTBPrevScreenStop();
// An information box with an OK button.
void QarnInfo(const QString& text);
