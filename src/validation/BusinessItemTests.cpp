/*
 * Holds the tests that the income and loss passes call for rules beyond the plain format checks.
 * Two of them work out an answer for the caller, and the others record an error themselves on page
 * 1801. They read the field store afresh on each call and keep no state between calls.
 */
#include "validation/BusinessItemTests.h"
#include "core/AmountSums.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "validation/ErrorMessages.h"

#include <QtCore/QVariantList>

namespace BusinessItemTestsUnit {

constexpr int Page = 1801;
constexpr int HelpV35 = 99003500;

// The label names the activity by number only: nothing of the user's goes through Format.
QString ActivityLabel(const char* pattern, int activity)
{
    return Format(QString::fromLatin1(pattern), QVariantList{activity});
}

} // namespace BusinessItemTestsUnit

void NonCommercialLosses_VTest(const QString& rule)
{
    // A true result from Check means the rule has failed, so false is the quiet way out.
    if (!ZLTEdit().Check(rule))
        return;
    const bool lossDeferred = rule == QLatin1String("V1983B") || rule == QLatin1String("V1984B")
                              || rule == QLatin1String("V1985B");
    AddVError(rule, BusinessItemTestsUnit::Page, lossDeferred ? 412 : 297);
}

void ValidateRulingCode(int field, int activity)
{
    using namespace BusinessItemTestsUnit;
    const QString code = GetFieldStr(field);
    if (code.isEmpty() || code == QLatin1String("AN") || code == QLatin1String("PR"))
        return;
    AddErrStr(5135, Page, HelpV35, 15123, ActivityLabel("P9 - Activity %d - Ruling type code", activity));
}

void ValidateRulingYear(int field, int activity)
{
    using namespace BusinessItemTestsUnit;
    const QString text = GetFieldStr(field);
    if (text.isEmpty())
        return;
    int year = 0;
    // The parse has to come first, since year is meaningful only once it succeeds. "2015" passes;
    // "2016", "1997" and "abc" go on to the error.
    if (TryStrToInt(text, year) && year >= 1998 && year < 2016)
        return;
    AddErrStr(5135, Page, HelpV35, 15123, ActivityLabel("P9 - Activity %d - Ruling year", activity));
}

// Income of 1000, cost of sales of 400, expenses of 150, deductions of 50 and adjustments of 20
// give 1000 - 400 - 150 - 50 + 20 = 420. The adjustments 363 and 376 are both added, so a
// reduction has to be entered as a negative amount.
TCurrency BusinessIncome()
{
    const TCurrency income = FieldAmountSum({285, 286, 2039, 288, 289, 593, 594, 291, 293, 296, 297});
    const TCurrency costOfSales = FieldAmountSum({304, 307}) - FieldAmount(310);
    const TCurrency expenses = FieldAmountSum({317, 320, 323, 326, 329, 332, 335, 338, 341, 345, 348, 2044});
    return income - costOfSales - expenses - FieldAmountSum({1232, 1235, 360}) + FieldAmountSum({363, 376});
}

bool PaymentSummaryScheduleExists()
{
    const QStringList* list = GetFieldLst(PaymentSummaryScheduleField);
    // A null pointer and an empty list both count as no schedule.
    return list && !list->isEmpty();
}
