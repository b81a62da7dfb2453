// The income requirement of the non-commercial loss rules: the amount a business loss
// activity claimed under one of the four tests is held against.
#pragma once

#include "core/MoneyMath.h"

// Sum of the loss amounts of the loss grid's rows claimed under codes 1 to 7.
MoneyMath::TAmount GetP9Losses();
// Resident: taxable income plus those losses (not below 0), with the fringe benefits,
// super contributions and investment losses added and this year's unclaimed losses
// carried forward taken off.
MoneyMath::TAmount CalculateNCLResident();
// Non-resident: as the resident's, with interest and dividends taken out of the start.
MoneyMath::TAmount CalculateNCLNonResident();
