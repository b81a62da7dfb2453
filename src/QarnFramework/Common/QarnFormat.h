// Small display formats shared by the screens.
#pragma once

#include <QtCore/QString>

// 2.5 -> "2 years and 6 months", 1.0 -> "1 years", 0.25 -> "0 years and 3 months".
QString FormatYearsMonths(double years);
