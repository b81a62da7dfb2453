#include "core/ErrorList.h"

QStringList ErrorList;
std::array<int32_t, MaxErrors> ErrorScreenIds{};
std::array<int32_t, MaxErrors> ErrorHelpContexts{};

void ClearErrorList()
{
    ErrorScreenIds.fill(0);
    ErrorHelpContexts.fill(0);
    ErrorList.clear();
}
