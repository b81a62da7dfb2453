// The pre-filled message segments kept in return fields, as the screens ask about them
// before the pre-fill subsystem is linked: the program installs the real reader, tests
// install a double, and by default no field holds a segment.
#pragma once

#include <functional>

struct TPrefillSegments {
    // Whether the field holds a downloaded segment that loads as a pre-fill payload.
    std::function<bool(int field)> LoadMessageSegment = [](int) { return false; };
};

// The one set of slots of the program.
TPrefillSegments& PrefillSegments();
