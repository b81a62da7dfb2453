// What the two myGov sign-in pages (340 and 8240) share: the user-name and password edits
// and their checks, and the sign-in's view of the screen.
#pragma once

#include "prefill/MyGovSignIn.h"

class TQuestionScreen;

// The password edit masked, with the myGov password's characters and length.
void SetUpMyGovEdits(TQuestionScreen& screen);
// The boxes for a missing user name or password; false when one was shown. testUser
// tells whether the user name is the built-in test user, who needs no password.
bool MyGovDetailsGiven(TQuestionScreen& screen, bool& testUser);
// The sign-in of the screen's details: shown while the screen lives; the Pre-fill or
// Lodge button through setOwnButtons; the focus back to the user name.
TMyGovSignInScreen MyGovSignInFor(TQuestionScreen* screen, int page, std::function<void(bool)> setOwnButtons);
// Moves the focus to the screen's user-name edit.
void FocusMyGovUserName(TQuestionScreen& screen);
