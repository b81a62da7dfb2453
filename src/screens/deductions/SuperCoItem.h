// The government super co-contribution item: its pages, its two clear lists, the
// routing of each answer and the rounding of label G.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>


namespace SuperCoItem {

constexpr int EligibilityPage = 7801;
constexpr int WorksheetsQuestionPage = 7802;
constexpr int CategoriesPage = 7803;
constexpr int JointGroupPage = 7804;
constexpr int JointIncomePage = 7805;
constexpr int AnotherJointGroupPage = 7807;
constexpr int SolelyEarnedPage = 7808;
constexpr int PartnershipPage = 7812;
constexpr int PartnershipWorksheetPage = 7813;
constexpr int AnotherPartnershipPage = 7815;
constexpr int AdjustableIncomePage = 7816;
constexpr int IncomeAdjustmentsPage = 7817;
constexpr int OtherAdjustmentsQuestionPage = 7818;
constexpr int OtherAdjustmentsPage = 7819;
constexpr int SummaryPage = 7820;
constexpr int NotEligiblePage = 7821;
constexpr int LowIncomePage = 7822;
constexpr int LowIncomeInfoPage = 7823;
// Item A4, where the item is left.
constexpr int FamilyTrustPage = 7201;

constexpr double LowIncomeATIThreshold = 37000;

// The item's fields in clearing order (52; 2774 twice); the first 45 end at 2818.
const QList<int>& ItemFields();
constexpr int ItemFieldsBeforeAdjustments = 45;
// The worksheets' fields (41); the first 40 end at 2815.
const QList<int>& WorksheetFields();
constexpr int WorksheetFieldsBeforeDeductions = 40;

// What the answers are routed by: the tests of the tax calculation.
struct TTests {
    bool anyIncome = false;
    bool joint = false; // either joint income test
    bool partnership = false;
    bool partnershipForeign = false;
    bool incomeTestsReviewed = false;
    double ati = 0;
};
// The tests of the current return.
TTests CurrentTests();

// 7801: Yes apportions when an income test passed, else only the adjustments remain.
int EligibilityYes(const TTests& tests);
// 7801: No; the low income contribution is ruled out by a known ATI above the threshold.
int EligibilityNo(const TTests& tests);
// 7802: Yes into the worksheets the return needs.
int WorksheetsYes(const TTests& tests);
// 7822: Yes.
int LowIncomeYes(const TTests& tests);
// 7818: No, with the lines the summary would list.
int OtherAdjustmentsNo(bool summaryHasLines);
// Whether 7801's attention text is shown.
bool ShowLowIncomeAttention(const TTests& tests);

// Label G from the eligible income column's sum: a loss cut towards zero, nothing the
// entered zero, else up to the next whole dollar.
double LabelG(double sum);

} // namespace SuperCoItem
