// The tax file number check before a pre-fill download or an alerts sign-in: the
// verification service's answer stored in the return and turned into the page of the
// sign-in that follows.
#pragma once

// Asks the service; true when the answer lets the user go on, with the next page made
// current (340, 318, 339 or 311). Pages the service's codes call for are shown at once
// through the host; every other failure leaves the page as it is.
bool VerifyTFNForPrefill();
// The same check when the user subscribes to alerts: the next page made current is 392,
// 343 or 311.
bool VerifyTFNForAlerts();
