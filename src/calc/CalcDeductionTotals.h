// Deduction item totals: car expenses, self-education and other deductions, the medical
// expenses grid, the private health insurance statement tables, the action-code boxes
// kept consistent with their amounts, and the one-line grid of field 99.
#pragma once

// Work-related car expenses (81) from the four methods, and their code (82): the method
// with the largest amount, the earlier method on a tie.
void CalculateMotorVehicleDeductionTotals();
// Work-related self-education expenses (86): category A is reduced by what the
// categories C, D and E fall short of 250.
void CalculateSelfEducationExpensesDeductionTotals();
// Other deductions (list 462) into 217, with the parts of type "IT5" (2947) and "IT6"
// (2948).
void CalculateOtherDeductionsTotals();
// Net medical expenses (list 500) into 221, whole dollars; each named row's net amount
// written back into its cell 3.
void CalculateMedicalExpensesOffsetTotals();
// The statement lines (list 973) and other-insurer lines (list 974) rebuilt from the
// private health insurance grids 2906 and 2907; earlier years' statement fields cleared.
void CalculatePHIISTable();
// Code boxes cleared when their amount is below a cent, or when they hold one blank.
void ClearIndicators();
// Field 2441: a one-line grid showing field 99; cleared while 99 is empty.
void SetAssociatedGroupGrid();
