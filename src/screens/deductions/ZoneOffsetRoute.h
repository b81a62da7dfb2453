// The decisions of the zone or overseas forces offset item (T4), apart from its
// screens: where the eligibility pages go, the zone-days and overseas-days checks and
// the notional offsets of the dependent children or students table.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace ZoneOffset {

constexpr int OpeningPage = 6201;
constexpr int ZoneQuestionPage = 6202;
constexpr int DaysThisYearPage = 6203;
constexpr int DaysLastYearPage = 6204;
constexpr int EntitledLastYearPage = 6205;
constexpr int ContinuousPage = 6206;
constexpr int DaysFirstYearPage = 6207;
constexpr int EntitledFirstYearPage = 6208;
constexpr int NotEligiblePage = 6209;
constexpr int ZoneDaysFirstYearPage = 6210;
constexpr int ZoneDaysLastYearPage = 6211;
constexpr int ZoneDaysThisYearPage = 6212;
constexpr int AllowancePage = 6213;
constexpr int OverseasQuestionPage = 6214;
constexpr int OverseasDaysPage = 6215;
constexpr int OverseasNotEligiblePage = 6216;
constexpr int BaseAmountPage = 6217;
constexpr int DependantsQuestionPage = 6218;
constexpr int DependantsTablePage = 6219;
constexpr int NotionalSummaryPage = 6220;
constexpr int SoleParentPage = 6235;
constexpr int ChildIncomePage = 6236;
constexpr int SoleCareDaysPage = 6237;
constexpr int SoleParentSummaryPage = 6238;
constexpr int SoleParentNotEligiblePage = 6240;
constexpr int InvalidSummaryPage = 6273;
constexpr int ResultPage = 6241;

constexpr int ClaimField = 1461;
// The days the page shows as required: display only, in a depreciation total field that
// no depreciation worksheet holds open here.
constexpr int RequiredDaysField = 927;
constexpr int DependantsField = 2444;
constexpr int DependantsTableField = 492;
constexpr int DaysInYear = 365;
// A child or student with this adjusted taxable income or more leaves no sole parent
// component.
constexpr int ChildIncomeLimit = 1786;

extern const QList<int> ItemFields;
extern const QList<int> ZoneFields;
extern const QList<int> OverseasFields;
extern const QList<int> BaseAmountFields;

// What a step does to the zone claim box: the answers as they stand decide it, whatever
// way the user took to them (a step that reaches the zone days ticks it again after a
// detour through a refusal and Back).
enum class TClaim { Kept, Ticked, Unticked };

// What a Next or Yes/No of the eligibility pages does.
struct TStep {
    int page = 0;
    std::vector<int> cleared;
    TClaim claim = TClaim::Kept;
};

// Pages 6203 to 6209: yes is the answer of a Yes/No page (ignored on the Next pages);
// the days are the whole days of fields 486, 487 and 427.
TStep EligibilityStep(int page, bool yes, int daysThisYear, int daysLastYear, int daysFirstYear);

// The total the zone days of pages 6210 to 6212 must reach, at most a year.
int RequiredZoneDays(int page, double thisYear, double lastYear, double firstYear);
// The running check while typing: the message when the total is above the maximum.
QString TooManyZoneDays(int maxDays);
// The leave check: empty when the total equals the maximum.
QString ZoneDaysLeaveMessage(int page, int total, int maxDays);

// The second edit of an overseas pair takes days only while the first holds some.
bool SecondEditEnabled(double first);
// Empty unless the pair adds up to more than a year.
QString OverseasPairMessage(double first, double second);
// Page 6215's Next.
int OverseasDaysNext(double total);

// One row of the dependent children or students table, read from its cells.
struct TDependant {
    QString name;
    int age = 0;
    int ati = 0;
    bool student = false;
    int days = 0;
};
TDependant ReadDependant(const QStringList& cells);

// Columns 5 and 6 of each row, as the grid shows them.
struct TNotional {
    QString offset;
    QString higherRate;
};
std::vector<TNotional> NotionalOffsets(const std::vector<TDependant>& rows, double* maxRebate = nullptr);

} // namespace ZoneOffset
