// The totals of the two deduction tables a download adds rows to: D5 other work-related
// expenses (table 453, with the decline in value typed or worked out, 951) and D9 gifts
// (table 459). Their pages and the pre-fill appliers write them through these, so that the
// totals hold every row of the table and every amount typed beside it, whoever changed the
// rows last.
#pragma once

#include "core/MoneyMath.h"

#include <QtCore/QStringList>

// The amount column of a deduction table's rows (six cells a row); texts that are no
// number count 0.
MoneyMath::TAmount DeductionTableTotal(const QStringList& cells);
// D5's item amount from the table and the decline in value (field 591's sum) and the D1
// balancing adjustment deduction, each to the cent: 0.49 carries cents of 0.02 or more to
// the next dollar, halves to the even dollar.
MoneyMath::TAmount OtherWorkExpensesAmount(MoneyMath::TAmount tableAndDecline, MoneyMath::TAmount balancing);

// Field 591 := table 453 + decline in value 951; field 88 := its item amount with 562.
void StoreOtherWorkExpensesTotals();
// Field 90 := table 459 to the whole dollar.
void StoreGiftsTotal();
// The totals of the table in the list field, when it is one of the two; else nothing.
void StoreDeductionTableTotals(int listField);
