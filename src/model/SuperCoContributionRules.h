// The whole-dollar rules of the co-contribution sections and the income-test amounts
// (AAA to WWW) they all repeat.
#pragma once

#include "model/SectionDesc.h"

#include <QtCore/QString>

class TQarnField;
class TSuperCoContributionsCalc;

constexpr int JointIncomeWorksheetKind = 2023;

// A whole number, halves away from zero, no separators; the entered zero gives "0".
QString WholeDollarText(double amount);
double WholeDollarNumber(double amount);
// "0" becomes " 0", which the data store writes (it leaves "0" out).
QString BlankZero(const QString& text);

// The value's field (its table line's), read with the entered zero kept, as a whole-dollar
// text or number by the value's kind.
void WholeDollarsOfField(TQarnSection& self, TQarnField& value, const TZltTagMap* map);
constexpr TValueDesc vWholeDollars(TValueKind kind, const char* name, int field)
{
    return vComputed(kind, name, WholeDollarsOfField, field);
}

// The income-test amounts in the order the sections publish them, set by
// SetIncomeTestValues.
#define QARN_SCC_INCOME_TEST_VALUES                                                                               \
    vComputed(TValueKind::String, "AAA"), vComputed(TValueKind::String, "BBB"),                                   \
        vComputed(TValueKind::Double, "CCC"), vComputed(TValueKind::Double, "DDD"),                               \
        vComputed(TValueKind::Double, "EEE"), vComputed(TValueKind::Double, "FFF"),                               \
        vComputed(TValueKind::Double, "GGG"), vComputed(TValueKind::Double, "HHH"),                               \
        vComputed(TValueKind::Double, "JJJ"), vComputed(TValueKind::Double, "KKK"),                               \
        vComputed(TValueKind::Double, "LLL"), vComputed(TValueKind::Double, "MMM"),                               \
        vComputed(TValueKind::Double, "ADA"), vComputed(TValueKind::Double, "OOO"),                               \
        vComputed(TValueKind::Double, "SSS"), vComputed(TValueKind::Double, "RRR"),                               \
        vComputed(TValueKind::Double, "AEA"), vComputed(TValueKind::Double, "ACA"),                               \
        vComputed(TValueKind::Double, "AFA"), vComputed(TValueKind::Double, "AGA"),                               \
        vComputed(TValueKind::Double, "AKA"), vComputed(TValueKind::Double, "VVV"),                               \
        vComputed(TValueKind::Double, "WWW")

// Each income-test value of the section from the calculation, in whole dollars.
void SetIncomeTestValues(TQarnSection& self, const TSuperCoContributionsCalc& calc);
