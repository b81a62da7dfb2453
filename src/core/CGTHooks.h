// What the interview host needs of the capital gains module. The module installs the
// real routines at start-up; until then they do nothing.
#pragma once

#include <QtCore/QString>

#include <functional>

struct TCGTHooks {
    // Removes the combined items that belong to an asset's record number.
    std::function<void(int copyNumber)> DeleteFMISOtherAssetItem = [](int) {};
    // Drops the first entry of the event kind from the navigated events (list field 2618).
    std::function<void(const QString& eventName)> DeleteFromCGTEventNavigated = [](const QString&) {};
};

// The installed hooks; assign a slot to install it, assign TCGTHooks() to reset them.
TCGTHooks& CGTHooks();
