// The decisions of the Medicare levy reduction or exemption item (M1), apart from the
// screens: which page follows a day-count screen, which fields it writes and clears,
// and when its day check refuses. The screens read their edits and apply the answer.
#pragma once

#include "core/FieldCatalogue.h"

#include <QtCore/QString>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace MedicareExemption {

// The pages of the item and the page after it.
constexpr int CategoriesPage = 7405;
constexpr int FullSpousePage = 7406;
constexpr int FullPartSpousePage = 7407;
constexpr int FullNoSpousePage = 7408;
constexpr int HalfSpousePage = 7409;
constexpr int HalfSpouseAgreementPage = 7410;
constexpr int HalfPartSpousePage = 7411;
constexpr int HalfPartSpouseAgreementPage = 7412;
constexpr int HalfNoSpousePage = 7413;
constexpr int AgreementPage = 7414;
constexpr int FullYearForeignPage = 7415;
constexpr int OneCategoryPage = 7416;
constexpr int BothCategoriesPage = 7417;
constexpr int SurchargePage = 7501;

constexpr int FullExemptionDaysField = MedicareFullExemptionDaysField;
constexpr int ActionCodeField = MedicareFullExemptionCodeField;
constexpr int HalfExemptionDaysField = 116;
constexpr int Category1FullDaysField = 531;
constexpr int Category23FullDaysField = 532;

// The days of one screen's edits, by field: an empty edit reads 0, a typed zero
// EnteredZero.
using TDayEdits = std::map<int, double>;

enum class TSpouse { None, FullYear, PartYear };
// Field 262 trimmed, and the full-year box 266.
TSpouse SpouseState();

// What a day screen's Next does.
struct TRoute {
    // 0: the day check refused and the screen stays.
    int page = 0;
    QString message;
    std::vector<std::pair<int, double>> values;
    // Field 115's text.
    bool setActionCode = false;
    QString actionCode;
    std::vector<int> cleared;
    bool Refused() const { return page == 0; }
};

// A value that holds days (a typed zero does not).
bool HoldsDays(double value);
// The stored days of the fields added, a typed zero as 0 days.
double StoredDays(std::initializer_list<int> fields);
// The screen's days added up and truncated.
int DayTotal(const TDayEdits& edits);

extern const QString Category1Exceeded;
extern const QString Category23Exceeded;
// Above 365 while typing.
extern const QString TotalExceeded;
constexpr int DaysInYear = 365;

// Page 7405.
TRoute RouteCategories(const TDayEdits& edits, TSpouse spouse);
// Pages 7406 to 7408.
TRoute RouteFullExemption(int page, const TDayEdits& edits, TSpouse spouse);
// Pages 7409 to 7413.
TRoute RouteHalfExemption(int page, const TDayEdits& edits);
// Page 7414.
TRoute RouteAgreement();
// Page 7415.
TRoute RouteFullYearForeign();
// Pages 7416 and 7417.
TRoute RouteCategory23Days(const TDayEdits& edits);

// The day checks alone (the leave checks of pages 7406 to 7413): the message, or empty.
QString CheckFullExemptionDays(const TDayEdits& edits);
QString CheckHalfExemptionDays(const TDayEdits& edits);

} // namespace MedicareExemption
