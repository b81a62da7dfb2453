// The net medical expenses tax offset: a share of the net medical expenses (221) above
// a threshold that depends on the family's adjusted taxable income.
#pragma once

// The offset in whole dollars, rounded up.
double CalculateNetMedicalExpensesTaxOffsets();
// A spouse is entered (262) and was the spouse on 30 June 2015: box 266, or the date
// had a spouse to (269, 30/06/2015 when none) is that day.
bool SpousePresentEndYear();
