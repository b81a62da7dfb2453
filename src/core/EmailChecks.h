// Text tests of e-mail addresses, mobile numbers and myGov sign-in names as the user types them.
#pragma once

#include <QtCore/QString>

// An empty or blank address is acceptable (it is optional). Otherwise: one "@", not
// first; no "..", no blank; a domain of letters, digits, "-" and "." that holds a "."
// but does not start with one; no "." first, last or right before the "@".
bool ValidateEmail(const QString& text);

// The name, without "@", "." and "_" and in lower case, equals the test user name of
// the settings (QARN_MYGOV_TEST_USERNAME) in the same form. Such a user goes on to the
// identity-verification screens that do not use myGov; the match verifies nobody. An
// empty setting turns the test off.
bool MyGovUsernameTest(const QString& userName);

// An Australian mobile number: empty, or "04" and eight more digits.
bool ValidMobileNumber(const QString& mobile);
