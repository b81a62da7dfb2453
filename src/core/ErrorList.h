// The validation error list: one message line per failed test, with the page that fixes
// it and the help topic of the message at the same index. Filled by the validation and
// audit passes; read by the error list screens.
#pragma once

#include <QtCore/QStringList>

#include <array>
#include <cstdint>

constexpr int MaxErrors = 100;

extern QStringList ErrorList;
extern std::array<int32_t, MaxErrors> ErrorScreenIds;
extern std::array<int32_t, MaxErrors> ErrorHelpContexts;

// Empties the list and zeroes both arrays.
void ClearErrorList();
