// The fourth validation pass: the tax offsets T1 to T9 with the spouse and private health
// insurance details they need, and the total of tax offsets; one error-list line per
// failed test.
#pragma once

// Runs every test in its order; writes nothing but the error list.
void PassValidationRebateItems();

// The page of the private health insurance policy details (the individual return's).
int GetHealthScreenJump();
