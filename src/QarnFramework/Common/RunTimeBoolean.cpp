/*
 * Reads a Boolean text by trying the two words first and then TryStrToFloat, so "0.0" gives false
 * and " -1 " gives true.
 */
#include "QarnFramework/Common/RunTimeBoolean.h"

#include "QarnFramework/Common/RunTime.h"

bool TryStrToBool(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    double number = 0;
    if (!TryStrToFloat(text, number))
        return false;
    value = number != 0;
    return true;
}
