// The validation and audit passes as the shell calls them. The validation library
// installs the real passes at start-up; until then every pass succeeds.
#pragma once

#include <functional>

struct TValidationHooks {
    // Empties the error list and runs the validation passes (stopping after the first
    // pass that leaves entries when asked); true when the list is then empty.
    std::function<bool(bool stopAtFirst)> PassValidation = [](bool) { return true; };
    // Runs the audit passes; true when the error list is then empty.
    std::function<bool()> PassAudit = [] { return true; };
};

// The installed hooks; assign a slot to install it, assign TValidationHooks() to reset them.
TValidationHooks& ValidationHooks();
