// The validation and audit message list: one line per message, with the page that
// fixes it and its help context in two parallel arrays. The validation passes fill it;
// the review and lodgment screens read it.
#pragma once

#include <QtCore/QStringList>

#include <array>
#include <cstdint>

constexpr int MaxErrors = 100;

using TErrorIntArray = std::array<int32_t, MaxErrors>;

// The one list of the run; empty at start-up.
QStringList& ErrorList();
// The page index of the screen that fixes message i.
TErrorIntArray& ErrorScreenIds();
// The help context of message i.
TErrorIntArray& ErrorHelpContexts();

// Empties the list and zeroes both arrays.
void ClearErrorList();
