// The audit: warnings about entries that are allowed but unusual, and the reminders
// that come with downloaded pre-fill data, added to the validation error list.
#pragma once

#include <QtCore/QString>

// Runs the warnings and then the reminders without clearing the list first; true when
// the list is empty afterwards. The open worksheet's scratch fields are put back.
bool PassAudit();
void PassAuditEI();
void PassValidationIncomeAndCGTReminders();

// The two totals of the 10 % test of warning W513.
double CalculateTotalIncome();
double CalculateIncomeAttributableToEligibleEmployment();

// The Medicare levy reduction test of warning TE5021.
bool IssueM1Warning();
bool DependantsEtcBelowThreshold();
bool SpouseExists();
double CombinedFamilyIncome(bool withSpouse);

// The surcharge test of warning TE5027.
bool MedicareSurchargeWarningFails();

// The enquiry telephone number that ends the work-related expenses reminder: the
// QARN_AGENCY_ENQUIRY_PHONE setting, or the program's default.
QString AgencyEnquiryPhone();
