// Prepares the family-assistance schedule just before a return is validated: rewrites
// the claimant (kind 20), spouse (19), dependant (22) and family-profile (26)
// worksheets from the day-by-day passes. Returns without a family-assistance claim
// (fields 1246 to 1248 empty) after resetting the scratch fields.
#pragma once

#include "calc/ATICalcs.h"

// Always true; shows nothing.
bool LodgmentPreProcess();
// The same with the spouse at 30/06/2015 (record index from 0; -1 for none) and the
// passes' schedule given: all the pre-processing does besides the day tests.
bool LodgmentPreProcess(int yearEndSpouse, const ATICalcs::TFamilySchedule& schedule);
// Checks field 1109 of the spouse at 30/06/2015 and unchecks it in the other records.
void UpdateSpouseAtEndYear();
void UpdateSpouseAtEndYear(int spouse);
// The family profiles into worksheet kind 26.
void FamilyWSProfileSetUp();
void FamilyWSProfileSetUp(const ATICalcs::TAllFamilyProfiles& profiles);
// The claimant's fields into the open claimant record.
void UpdateClaimantZLTTags();
