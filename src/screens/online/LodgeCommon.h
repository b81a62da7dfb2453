// What the two lodge pages (8213 and 8240) share around the lodge action.
#pragma once

#include "prefill/LodgeAction.h"

#include <functional>

class TQuestionScreen;

// The Lodge button is off in help-desk mode unless the settings allow it.
bool LodgeButtonAllowed();

// The lodge action's view of the screen: shown while it is the host's page, the volunteer
// question of the main window, the host's leave check, and page 8213's own check and keeping
// of the password (none on the myGov page).
TLodgeScreen LodgeScreenFor(TQuestionScreen* screen, int page, const QString& password,
                            std::function<void(bool enabled)> setOwnButtons, std::function<void()> focusUserName,
                            std::function<bool()> passwordCorrect = {}, std::function<void()> keepPassword = {});
