// Dependent data removed when the answer it hangs on changes (residency, the spouse),
// and the identity-verification fields kept aside while the user retries.
#pragma once

// Resident: the medical expenses offset is worked out again and its review labels
// raised when it applies. Not resident: the offset (221) and its labels go.
void CascadeResidency_Changes(bool resident);
// Without a spouse at year end the spouse's tax file number fields (2074, 2077, 2075)
// are cleared.
void UpdateSpouseTFN();
// Every spouse detail cleared; outside the capital gains module the zone and remote
// area offsets and the totals are worked out again.
void ClearSpouseDetails();

// The verification store: ten texts, one per identity-verification field, in memory
// only (never saved with the return, never logged). Empty at start-up.
void SaveCurrentVerificationData();
// Writes every slot back into its field, empty slots as empty texts.
void RestoreSavedVerificationData();
void ClearSavedVerificationData();
// Field 1482 (the password text kept from the server) emptied.
void ClearServerCommunicationData();
// Any of 1472, 1483, 1476, 1477, 1487, 1488 holds data.
bool VerificationDataExists();
// The verification service gave a registration identifier (1481).
bool TaxpayerHasVerifiedIdentity();
bool HasVerifiedWithLegacyAuth();
