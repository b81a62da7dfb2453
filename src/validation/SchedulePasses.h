// Validation passes 7 to 16: the schedules lodged with the return (additional
// information, amendments, missing payment summaries, payment summaries, lump sums,
// termination payments, capital gains, rental properties, work-related expenses and
// interest deductions).
#pragma once

// Additional-information texts; a list of nothing but empty lines (541, 553, 926) is
// emptied and stays so.
void PassValidationSchedA();
// Amendment details: the individual return lodges none, so nothing is checked.
void PassValidationSchedC();
// Missing payment summary worksheets (kind 9).
void PassValidationSchedT();
// The payment summary schedule, rebuilt (list field 600) and then checked.
void PassValidationSchedPS();
// The rules over list field 600 as it stands, without rebuilding it.
void CheckSchedulePS();
// Superannuation lump sum schedule (kind 1682); its records are stored back.
void PassValidationSchedPL();
// Termination payment schedule (kind 1684) and the return's two totals; its records are
// stored back.
void PassValidationSchedPY();
// The capital gains schedule's edit rules and its worksheet records (kind 2224).
void PassValidationSchedBK();
// Rental property worksheets (kind 4).
void PassValidationSchedB();
// Work-related expenses schedule (box 225): the explanations of D1 to D5, the car
// worksheets (kind 7) and the expense grids, each against its deduction.
void PassValidationSchedW();
// Interest deductions schedule (kind 8) and its total against item D7.
void PassValidationSchedBJ();
