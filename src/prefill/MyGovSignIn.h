// The myGov sign-in of the pre-fill page (340), the lodge page (8240) and the alerts
// page (343): the verification service asked with the user's myGov details, its code
// routed to the flow's page, and on success the flow's next step run with the issued
// Qarn password.
// The myGov password is only sent.
#pragma once

#include <QtCore/QString>

#include <functional>

struct TMyGovSignInScreen {
    // 340 (pre-fill), 8240 (lodge) or 343 (alerts).
    int Page = 340;
    QString UserName;
    QString Password;
    // Whether the screen is still the one shown (a page change frees it).
    std::function<bool()> IsShown = [] { return false; };
    // The screen's Pre-fill button; enabling it also clears the screen's busy flag.
    std::function<void(bool enabled)> SetOwnButtons = [](bool) {};
    std::function<void()> FocusUserName = [] {};
    // The lodge and alerts pages' step after a good sign-in; the pre-fill page runs the download.
    std::function<void(const QString& issuedPassword)> SignedIn = [](const QString&) {};
};

// The page after a sign-in that needs a Qarn password: after a legacy verification 318
// (pre-fill), 8212 (lodge) or 392 (alerts), else 311 or 8205.
int QarnPasswordPage(int signInPage = 340);
// Signs in, stores the outcome and routes; never raises.
void RunMyGovSignIn(const TMyGovSignInScreen& screen);
