/*
 * Splits years into a whole part and a fraction, turns the fraction into months and leaves out
 * months when it is zero.
 */
#include "QarnFramework/Common/QarnFormat.h"

#include "QarnFramework/Common/RunTime.h"

#include <cmath>

QString FormatYearsMonths(double years)
{
    const double whole = std::floor(years);
    const double fraction = years - whole;
    QString result = FloatToStr(whole) + QStringLiteral(" years");
    if (fraction != 0.0)
        result += QStringLiteral(" and ") + FloatToStr(fraction * 12) + QStringLiteral(" months");
    return result;
}
