// The built-in key texts of the core, read once at start-up.
//
// Each is a setting so that a deployment can change it without a new build; its default
// is the value the program has always used, and files written under the default must
// keep opening, so change one only together with every file and peer that depends on it.
//   QARN_SETTINGS_PASSPHRASE  key and IV text of the settings values and the client
//                             identity file (default: 14 lower-case letters)
//   QARN_CHECKSUM_KEY         key text of the message checksums and the machine data
//                             sent to the services (default: 18 characters)
//   QARN_MYGOV_TEST_USERNAME  the myGov user name that goes to the verification screens
//                             without myGov (default: 7 characters); set but empty turns
//                             that test off
// Otherwise an unset or empty variable means the default.
#pragma once

#include <QtCore/QString>

struct TCoreSettings {
    QString SettingsPassphrase;
    QString ChecksumKeyText;
    QString MyGovTestUsername;
};

// Reads the settings from the environment; the start-up code calls it once, and the
// first use of a setting calls it when nobody did.
void LoadCoreSettings();
TCoreSettings CoreSettings();

QString SettingsPassphrase();
QString ChecksumKeyText();
QString MyGovTestUsername();
