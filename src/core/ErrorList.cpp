/*
 * Hands out references to function-local statics, so all callers share one list and its arrays.
 */
#include "core/ErrorList.h"

QStringList& ErrorList()
{
    static QStringList list;
    return list;
}

TErrorIntArray& ErrorScreenIds()
{
    static TErrorIntArray ids{};
    return ids;
}

TErrorIntArray& ErrorHelpContexts()
{
    static TErrorIntArray contexts{};
    return contexts;
}

void ClearErrorList()
{
    // The arrays keep their fixed length; only the list shrinks.
    ErrorScreenIds().fill(0);
    ErrorHelpContexts().fill(0);
    ErrorList().clear();
}
