// What headless code reads of the pre-fill responses stored with the return. The
// pre-fill library installs the readers at start-up; until then there is no response.
#pragma once

#include <QtCore/QString>

#include <functional>

struct TPrefillResponseHooks {
    // The family name in the client details of the stored pre-fill response (list field
    // 2338); empty when there is no response or any link of the path is missing.
    std::function<QString()> StoredClientFamilyName = [] { return QString(); };
};

// The installed hooks; assign a slot to install it, assign TPrefillResponseHooks() to reset them.
TPrefillResponseHooks& PrefillResponseHooks();
