/*
 * Holds the key texts and the test user name in one shared value, filled from the environment by
 * LoadCoreSettings or by the first reader. The single-value functions go through CoreSettings,
 * which hands out copies under a mutex, so a later reload does not alter what a caller already
 * holds.
 */
#include "core/CoreSettings.h"

#include "core/CryptoHelper.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <array>
#include <cstdint>
#include <optional>

namespace CoreSettingsUnit {

const char* const passphraseVariable = "QARN_SETTINGS_PASSPHRASE";
const char* const checksumKeyVariable = "QARN_CHECKSUM_KEY";
const char* const myGovTestUsernameVariable = "QARN_MYGOV_TEST_USERNAME";
const char* const defaultMyGovTestUsername = "QXR7396";

const char* const defaultSettingsPassphrase = "quartzmillhove";

// Kept as character codes so that the text never stands whole in the binary.
constexpr std::array<int32_t, 18> defaultChecksumKeyCodes = {
    86, 107, 51, 35, 84, 113, 57, 33, 76, 109, 50, 36, 82, 122, 55, 38, 72, 119};

QMutex mutex;
std::optional<TCoreSettings> settings;

QString FromEnvironment(const char* name, const QString& defaultValue)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? defaultValue : value;
}

TCoreSettings Read()
{
    TCoreSettings result;
    result.SettingsPassphrase = FromEnvironment(passphraseVariable, QString::fromLatin1(defaultSettingsPassphrase));
    // GetStringFromASCII takes the highest index, not a count: 17 for the 18 codes.
    result.ChecksumKeyText = FromEnvironment(
        checksumKeyVariable,
        GetStringFromASCII(defaultChecksumKeyCodes, static_cast<int>(defaultChecksumKeyCodes.size()) - 1));
    // Does not use FromEnvironment, because a variable that is set but empty must stay empty here.
    result.MyGovTestUsername = qEnvironmentVariableIsSet(myGovTestUsernameVariable)
        ? qEnvironmentVariable(myGovTestUsernameVariable)
        : QString::fromLatin1(defaultMyGovTestUsername);
    return result;
}

} // namespace CoreSettingsUnit

void LoadCoreSettings()
{
    // Read before locking, so readers wait only for the assignment.
    TCoreSettings fresh = CoreSettingsUnit::Read();
    QMutexLocker lock(&CoreSettingsUnit::mutex);
    CoreSettingsUnit::settings = std::move(fresh);
}

TCoreSettings CoreSettings()
{
    QMutexLocker lock(&CoreSettingsUnit::mutex);
    // Read runs with the mutex held, so it must never call CoreSettings itself: the mutex is not
    // recursive.
    if (!CoreSettingsUnit::settings)
        CoreSettingsUnit::settings = CoreSettingsUnit::Read();
    return *CoreSettingsUnit::settings;
}

QString SettingsPassphrase()
{
    return CoreSettings().SettingsPassphrase;
}

QString ChecksumKeyText()
{
    return CoreSettings().ChecksumKeyText;
}

QString MyGovTestUsername()
{
    return CoreSettings().MyGovTestUsername;
}
