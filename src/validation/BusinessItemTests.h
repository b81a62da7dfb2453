// Tests the business-items pass is written with: the non-commercial loss rules, the
// ruling details of the business loss activities, the business income amount and the
// payment summary schedule.
#pragma once

#include "validation/ZLTEdit.h"

#include <QtCore/QString>

// Runs the rule and reports its failure on the business loss page.
void NonCommercialLosses_VTest(const QString& rule);
// A ruling type code other than "AN" or "PR" (letter case counts); empty passes.
void ValidateRulingCode(int field, int activity);
// A ruling year that is no whole number or outside 1998..2015; empty passes.
void ValidateRulingYear(int field, int activity);
// Business income less costs and expenses, the entered zero read as 0, in
// ten-thousandths of a dollar.
TCurrency BusinessIncome();
// List field 600 holds a list with at least one cell.
bool PaymentSummaryScheduleExists();
