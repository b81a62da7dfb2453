// Sums of amounts worked in ten-thousandths of a dollar, so that cents that cancel out
// (0.10 + 0.20 - 0.30) leave exactly 0 and a sum compares with a threshold as on paper.
#pragma once

#include "core/MoneyMath.h"

#include <initializer_list>

MoneyMath::TAmount AmountSum(std::initializer_list<double> amounts);
double SumOfAmounts(std::initializer_list<double> amounts);
