// The registration input of a myGov sign-in, filled from the return: one routine for the
// pre-fill, lodgment and alerts screens.
#pragma once

#include "online/QarnVerify.h"

// One property from one field; every other property stays empty. An overseas address
// (country given, no postcode or state) goes out with postcode "9999" and state "VIC".
TRegistrationInput CreateRegistrationInput();
