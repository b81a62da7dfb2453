// The seam of the alerts pages (390 to 395 and 343): the steps that reach the KVO. The
// program uses the defaults; screen tests replace them.
#pragma once

#include "prefill/AlertsService.h"
#include "prefill/MyGovSignIn.h"
#include "prefill/PrefillVerify.h"

#include <functional>

struct TAlertsSteps {
    // The tax file number check of page 391; true with the sign-in page made current.
    std::function<bool()> VerifyTFN = &VerifyTFNForAlerts;
    std::function<void(const TAlertsStatusScreen&)> CheckStatus = &RunAlertsStatusCheck;
    std::function<void(const TMyGovSignInScreen&)> SignInMyGov = &RunMyGovSignIn;
    std::function<void(const TAlertsChange&)> Update = &RunAlertsUpdate;
};
TAlertsSteps& AlertsSteps();

// Leaving the alerts section forward (Next on 390, No on 391): back to the page that
// opened it from an "Alerts service" button, else the information-only data (360) or
// the summary (350). Makes the page current; shows nothing.
void LeaveAlertsSection();
