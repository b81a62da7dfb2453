// Amounts read from the field store and summed in ten-thousandths of a dollar, so that
// cents that cancel out (0.10 + 0.20 - 0.30) leave exactly 0, a typed 0 adds 0, and a sum
// compares with a threshold as on paper.
#pragma once

#include "core/MoneyMath.h"

#include <initializer_list>

// The one reading of a field as an amount: the entered zero (and any other value above 0
// and below half a cent) is 0.
MoneyMath::TAmount FieldAmount(int field);
// The field as stored, the entered zero 0.0011 included: for the few tests that must see
// a typed 0 apart from nothing.
MoneyMath::TAmount RawFieldAmount(int field);
// A value as an amount edit holds it (a typed 0 is the entered zero), read as FieldAmount
// reads a stored one.
MoneyMath::TAmount EnteredAmount(double value);
// The fields read as amounts, added.
MoneyMath::TAmount FieldAmountSum(std::initializer_list<int> fields);

MoneyMath::TAmount AmountSum(std::initializer_list<double> amounts);
double SumOfAmounts(std::initializer_list<double> amounts);
