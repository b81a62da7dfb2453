/*
 * Routes the answers of the super co-contribution pages and supplies the field lists for clearing.
 * CurrentTests gathers the income tests into one TTests value; the routing functions work from
 * their arguments alone and read no fields themselves. Both lists are built once, on first use,
 * and WorksheetFields is cut out of ItemFields, so reordering the first also changes the second.
 */
#include "screens/deductions/SuperCoItem.h"

#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcATI.h"
#include "calc/uCalcSCCIncomeTests.h"
#include "core/FieldStore.h"
#include "core/IncomeTestHelpers.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace SuperCoItem {

const QList<int>& ItemFields()
{
    static const QList<int> fields = [] {
        QList<int> list = {2774, 2774};
        for (int field = 2776; field <= 2788; ++field)
            list << field;
        for (int field = 2790; field <= 2793; ++field)
            list << field;
        list << 2794 << 2795 << 2838;
        for (int field = 2796; field <= 2799; ++field)
            list << field;
        for (int field = 2801; field <= 2811; ++field)
            list << field;
        // 2818 must stay the 45th entry, because ItemFieldsBeforeAdjustments counts up to it; a
        // field added ahead of it shifts that position.
        list << 2813 << 2830 << 2814 << 2815 << 2816 << 2817 << 2824 << 2818 << 2822 << 2823 << 2819 << 2677 << 2678
             << 2679 << 2761;
        return list;
    }();
    return fields;
}

const QList<int>& WorksheetFields()
{
    static const QList<int> fields = [] {
        // The cut keeps the 39 entries up to and including 2830. Adding 2815 and 2816 makes 41,
        // and 2814 is left out.
        QList<int> list = ItemFields().mid(0, ItemFields().indexOf(2830) + 1);
        list << 2815 << 2816;
        return list;
    }();
    return fields;
}

TTests CurrentTests()
{
    TTests tests;
    tests.joint = IsJointIncome1TestPassed() || IsJointIncome2TestPassed();
    tests.partnership = IsPartnershipTestPassed();
    tests.partnershipForeign = IsPartnershipForeignTestPassed();
    tests.anyIncome = IsAnySCCIncomeTestPassed();
    tests.incomeTestsReviewed = IncomeTestsReviewed();
    tests.ati = MoneyMath::ToDollars(CalculateTaxPayerTotalATI());
    return tests;
}

int EligibilityYes(const TTests& tests)
{
    return tests.anyIncome ? WorksheetsQuestionPage : AdjustableIncomePage;
}

int EligibilityNo(const TTests& tests)
{
    // An ATI of exactly 37000 still leads to the low income page, as does any ATI while the income
    // tests are not reviewed.
    return tests.incomeTestsReviewed && tests.ati > LowIncomeATIThreshold ? NotEligiblePage : LowIncomePage;
}

int WorksheetsYes(const TTests& tests)
{
    // The first test that holds decides, so a return with both joint and partnership income starts
    // at the categories page.
    if (tests.joint)
        return CategoriesPage;
    if (tests.partnership)
        return PartnershipPage;
    if (tests.partnershipForeign)
        return AnotherPartnershipPage;
    // Nothing to apportion: on to the adjustments, as the worksheets' summary does.
    return AdjustableIncomePage;
}

int LowIncomeYes(const TTests& tests)
{
    return tests.partnership ? WorksheetsQuestionPage : LowIncomeInfoPage;
}

int OtherAdjustmentsNo(bool summaryHasLines)
{
    return summaryHasLines ? SummaryPage : FamilyTrustPage;
}

bool ShowLowIncomeAttention(const TTests& tests)
{
    return tests.incomeTestsReviewed && tests.ati <= LowIncomeATIThreshold && tests.partnership;
}

double LabelG(double sum)
{
    // Losses and gains round in different directions: -12.70 becomes -12, while 1234.01 becomes
    // 1235.
    if (sum < 0)
        return double(MoneyMath::Trunc(sum));
    if (sum == 0 || sum == EnteredZero)
        return EnteredZero;
    // Read as its decimal, so that a sum like 1234.0000001 is no dollar more.
    return double(MoneyMath::Ceil(MoneyMath::ToPlaces(sum, 2, MoneyMath::TRounding::Round)));
}

} // namespace SuperCoItem
