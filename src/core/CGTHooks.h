// What the interview host needs of the capital gains module. The module installs the
// real routines at start-up; until then they do nothing.
#pragma once

#include <functional>

struct TCGTHooks {
    // Removes the combined items that belong to an asset's record number.
    std::function<void(int copyNumber)> DeleteFMISOtherAssetItem = [](int) {};
};

// The installed hooks; assign a slot to install it, assign TCGTHooks() to reset them.
TCGTHooks& CGTHooks();
