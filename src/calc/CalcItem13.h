// Item 13 (partnerships and trusts): the partnership and trust grids' totals into the
// item's fields, the trust and managed-fund amounts joined label by label, and the
// additional information schedule of both (field 410).
#pragma once

#include <QtCore/QStringList>

// The partnership screens' column totals, in the grid's order; each entry point ends
// with CalculateManagedFunds.
void SetPartnershipsFields(double PPAmount, double NPPAmount, double PPLandcareExpenses, double PPNCL, double PPOther,
                           double NPPLandcareExpenses, double NPPNCLFromLastYear, double NPPOther, double TFNCredit,
                           double ShareOfImpCredit, double ShareOfTFNAmount, double FRWCredit,
                           double NationalRentalAffordabilitySchemeTaxOffset);
// The trusts grid (list 895) totalled into the trust fields.
void SetTrustsFields();
// The trust and managed-fund amounts joined, the schedule rebuilt and the capital gains
// labels refreshed.
void CalculateManagedFunds();
// Field 410 := the managed-fund rows, then the trust rows; nullptr takes the stored
// rows (1563, 1574). Then the schedule's credit totals (160, 1391, 1392).
void CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(const QStringList* trustRows,
                                                                      const QStringList* managedFundRows);
// The primary production distribution from trusts (147) for the trusts' total K: K
// plus the funds' primary production income in whole dollars; a K entered as zero
// takes the funds' income alone when that is at least a dollar.
double DetermineDistributionFromTrusts(double K);
// Whether a cell of the column (cells a row, columns from 0) holds an amount above
// the entered zero (in magnitude); respectively any text.
bool GridColumnContainsNonZeroValue(int listField, int column, int cellsPerRow);
bool GridColumnContainsValue(int listField, int column, int cellsPerRow);

// The steps of CalculateManagedFunds.
void CalculateTrustsNPPIncome();
void CalculateTrustsNPPOtherDeductions();
void CalculateFrankedDistributionsFromTrusts();
void CalculateTrustsFrankingCredits();
void CalculateTrustsCreditsForTFNAmountsWithheld();
void CalculateTrustsCreditsForTaxPaidByTrustee();
void CalculateForeignResidentWithholdingCredit();
void CalculateNationalRentalAffordabilitySchemeTaxOffset();

// The first annuity screen's review label goes once neither of the other two shows one.
void RemoveSuperannuationAndAnnuityReviewLabel();
