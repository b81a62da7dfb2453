/*
 * Decides, for each day-count page, which page follows and which fields are to be written or
 * cleared, from the days typed there and the days already stored. The Route functions only read
 * the field store; they hand back a TRoute that the caller must apply. Fields 517 to 522 must be
 * stored before any page after 7405 is routed, because RouteCategories does not list them among
 * its values. Likewise the half-exemption check subtracts field 531, which the full-exemption
 * route supplies.
 */
#include "screens/deductions/MedicareExemptionRoute.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"

#include <cmath>

namespace MedicareExemptionRouteUnit {

using namespace MedicareExemption;

constexpr int AgreementFullField = 875;
constexpr int AgreementHalfField = 878;
constexpr int NotEntitledStatementField = 522;

const std::vector<int> FullDetail = {871, 872, 873, 874, 875, Category1FullDaysField, 876, 877, 878, 406, 407};
const std::vector<int> Category23Detail = {879, 880, Category23FullDaysField};

// Halves to the even neighbour, as the field store rounds.
int Rounded(int field) { return int(GetFieldNum(field)); }

// A field the page has no edit for reads 0, so callers can ask for any field without knowing which
// edits the page shows.
double Edit(const TDayEdits& edits, int field)
{
    const auto it = edits.find(field);
    return it == edits.end() ? 0 : it->second;
}

bool FieldHoldsDays(int field) { return HoldsDays(GetFieldVal(field)); }

bool Category2Fields() { return FieldHoldsDays(519) || FieldHoldsDays(520); }
bool Category3Fields() { return FieldHoldsDays(521) || FieldHoldsDays(522); }

// The page stays 0, which is what Refused tests, and no values or cleared fields are carried, so a
// refused route asks for no change to the store.
TRoute Refuse(const QString& message)
{
    TRoute route;
    route.message = message;
    return route;
}

void Append(std::vector<int>& to, const std::vector<int>& fields) { to.insert(to.end(), fields.begin(), fields.end()); }

// The category 2 and 3 route of pages 7406 to 7414. Entered zeros alone hold no days:
// the item then ends as with no category 2 or 3 days at all.
void RouteCategory23(TRoute& route, const std::vector<int>& clearAlways, const std::vector<int>& clearWithoutDays)
{
    // Appends rather than assigns, because the route may already carry values and cleared fields
    // from its caller.
    Append(route.cleared, clearAlways);
    const bool cat2 = Category2Fields();
    const bool cat3 = Category3Fields();
    if (!cat2 && !cat3) {
        Append(route.cleared, clearWithoutDays);
        route.page = SurchargePage;
    } else {
        route.page = cat2 && cat3 ? BothCategoriesPage : OneCategoryPage;
    }
}

// Days typed for one category group are written to their own field and, with the other group's
// stored days added, to the total. With 100 days typed for field 531 and 50 stored in 532, 531
// gets 100 and the total 150. The typed days are passed in because the route has not been applied
// yet, so the store may still hold the old figure.
void SetFullExemptionDays(TRoute& route, int days, int detailField)
{
    route.values.emplace_back(detailField, days);
    const int other = detailField == Category1FullDaysField ? Category23FullDaysField : Category1FullDaysField;
    route.values.emplace_back(FullExemptionDaysField, days + StoredDays({other}));
}

} // namespace MedicareExemptionRouteUnit

namespace MedicareExemption {

const QString Category1Exceeded = QStringLiteral(
    "Days entered are greater than days entered for Category 1. Please correct days entered before continuing.");
const QString Category23Exceeded =
    QStringLiteral("Days entered are greater than days entered for Category 2 and Category 3. Please correct days "
                   "entered before continuing.");
const QString TotalExceeded = QStringLiteral("Total days are greater than ") + QString::number(DaysInYear) +
                              QStringLiteral(". Please correct before continuing");

TSpouse SpouseState()
{
    namespace U = MedicareExemptionRouteUnit;
    // The name is tested first: with a blank name, or one of spaces only, there is no spouse
    // whatever box 266 says.
    if (GetFieldStr(SpouseFamilyNameField).trimmed().isEmpty())
        return TSpouse::None;
    return FieldChecked(SpouseFullYearField) ? TSpouse::FullYear : TSpouse::PartYear;
}

// Strictly above the marker, with a small margin for floating-point error, so neither an empty
// edit nor a typed zero counts as days.
bool HoldsDays(double value) { return value > EnteredZero + 1e-9; }

double StoredDays(std::initializer_list<int> fields)
{
    double days = 0;
    for (int field : fields)
        days += GetFieldVal(field, true);
    return days;
}

int DayTotal(const TDayEdits& edits)
{
    double sum = 0;
    for (const auto& [field, days] : edits)
        sum += days;
    // Truncated once, after adding: 10.5 and 10.5 give 21, not 20.
    return int(MoneyMath::Trunc(sum));
}

// Category 1 days take precedence: if either 517 or 518 was filled in, the full-exemption pages
// come next and categories 2 and 3 wait until RouteCategory23 picks them up from the store.
TRoute RouteCategories(const TDayEdits& edits, TSpouse spouse)
{
    namespace U = MedicareExemptionRouteUnit;
    TRoute route;
    // A typed zero counts here: it reads as the entered-zero marker.
    if (U::Edit(edits, 517) + U::Edit(edits, 518) > 0) {
        switch (spouse) {
        case TSpouse::None:
            route.cleared = {873, 874, 875};
            route.page = FullNoSpousePage;
            break;
        case TSpouse::FullYear:
            route.values.emplace_back(871, 0);
            route.page = FullSpousePage;
            break;
        case TSpouse::PartYear:
            route.page = FullPartSpousePage;
            break;
        }
        return route;
    }
    const bool cat2 = HoldsDays(U::Edit(edits, 519)) || HoldsDays(U::Edit(edits, 520));
    const bool cat3 = HoldsDays(U::Edit(edits, 521)) || HoldsDays(U::Edit(edits, 522));
    // Without category 1 days the full and half pages are skipped, so what an earlier pass left in
    // their fields has to go.
    U::Append(route.cleared, U::FullDetail);
    if (!cat2 && !cat3) {
        // Nothing typed, or entered zeros only.
        U::Append(route.cleared, U::Category23Detail);
        route.page = SurchargePage;
    } else if (cat2 && cat3) {
        route.page = BothCategoriesPage;
    } else if (cat2) {
        const double days = U::Edit(edits, 519) + U::Edit(edits, 520);
        // Only category 2 alone can lead to the full-year page: 200 and 165 days make 365 and go
        // to 7415, while 364 days go to 7416. A full year of category 3 goes to 7416 too.
        route.page = MoneyMath::Round(days) == DaysInYear ? FullYearForeignPage : OneCategoryPage;
    } else {
        route.page = OneCategoryPage;
    }
    return route;
}

// With 100 days in 517 and 50 in 518, a total of 150 passes and 151 is refused.
QString CheckFullExemptionDays(const TDayEdits& edits)
{
    namespace U = MedicareExemptionRouteUnit;
    return U::Rounded(517) + U::Rounded(518) < DayTotal(edits) ? Category1Exceeded : QString();
}

QString CheckHalfExemptionDays(const TDayEdits& edits)
{
    namespace U = MedicareExemptionRouteUnit;
    // What category 1 has left after the full-exemption days: 150 days less 60 in field 531 leaves
    // 90, so 91 typed half-exemption days are refused.
    const int remaining = U::Rounded(517) + U::Rounded(518) - U::Rounded(Category1FullDaysField);
    return DayTotal(edits) > remaining ? Category1Exceeded : QString();
}

// The check comes first, so past it the typed days are at most the category 1 days. Fewer typed
// days leave a remainder for a half-exemption page: 100 of 150 leaves 50. When none remain, the
// half pages are skipped for the agreement page or the category 2 and 3 route.
TRoute RouteFullExemption(int page, const TDayEdits& edits, TSpouse spouse)
{
    namespace U = MedicareExemptionRouteUnit;
    if (const QString message = CheckFullExemptionDays(edits); !message.isEmpty())
        return U::Refuse(message);
    TRoute route;
    const int days = DayTotal(edits);
    U::SetFullExemptionDays(route, days, Category1FullDaysField);
    // Page 7408 never leads to an agreement page, even if the edits hold days under field 875.
    const bool agreementPage = page != FullNoSpousePage;
    const bool agreement = agreementPage && HoldsDays(U::Edit(edits, U::AgreementFullField));
    if (days < StoredDays({517, 518})) {
        switch (spouse) {
        case TSpouse::None:
            route.cleared = {877, 878};
            route.page = HalfNoSpousePage;
            break;
        case TSpouse::FullYear:
            route.cleared = agreement ? std::vector<int>{876, 878} : std::vector<int>{876};
            route.page = agreement ? HalfSpouseAgreementPage : HalfSpousePage;
            break;
        case TSpouse::PartYear:
            if (agreement)
                route.cleared = {878};
            route.page = agreement ? HalfPartSpouseAgreementPage : HalfPartSpousePage;
            break;
        }
        return route;
    }
    if (agreement) {
        route.cleared = {876, 877, 878};
        route.page = AgreementPage;
        return route;
    }
    U::RouteCategory23(route, {876, 877, 878, 406, 407}, U::Category23Detail);
    return route;
}

TRoute RouteHalfExemption(int page, const TDayEdits& edits)
{
    namespace U = MedicareExemptionRouteUnit;
    if (const QString message = CheckHalfExemptionDays(edits); !message.isEmpty())
        return U::Refuse(message);
    TRoute route;
    const int days = DayTotal(edits);
    route.values.emplace_back(HalfExemptionDaysField, days);
    // Days in 875 come from the store, since they belong to an earlier page. Days in 878 are typed
    // on pages 7409 and 7411 themselves, so they are taken from the edits.
    bool agreement = U::FieldHoldsDays(U::AgreementFullField);
    if (page == HalfSpousePage || page == HalfPartSpousePage)
        agreement = agreement || HoldsDays(U::Edit(edits, U::AgreementHalfField));
    if (agreement) {
        route.page = AgreementPage;
        return route;
    }
    U::RouteCategory23(route, {406, 407}, U::Category23Detail);
    return route;
}

TRoute RouteAgreement()
{
    namespace U = MedicareExemptionRouteUnit;
    TRoute route;
    // Nothing is cleared unconditionally here, so 406 and 407 keep their contents, unlike on the
    // routes that bypass the agreement page.
    U::RouteCategory23(route, {}, U::Category23Detail);
    return route;
}

TRoute RouteFullYearForeign()
{
    namespace U = MedicareExemptionRouteUnit;
    TRoute route;
    U::SetFullExemptionDays(route, int(StoredDays({519, 520})), Category23FullDaysField);
    // Set even when the code is empty, so the caller can tell writing an empty code from leaving
    // field 115 alone.
    route.setActionCode = true;
    route.actionCode = U::FieldHoldsDays(U::NotEntitledStatementField) ? QStringLiteral("C") : QString();
    route.page = SurchargePage;
    return route;
}

TRoute RouteCategory23Days(const TDayEdits& edits)
{
    namespace U = MedicareExemptionRouteUnit;
    const int days = DayTotal(edits);
    // Typed days may equal the stored category 2 and 3 days but not exceed them: with 120 stored,
    // 121 is refused.
    if (days > StoredDays({519, 520, 521, 522}))
        return U::Refuse(Category23Exceeded);
    TRoute route;
    U::SetFullExemptionDays(route, days, Category23FullDaysField);
    route.setActionCode = true;
    // Zero days give an empty code even when field 522 holds days.
    route.actionCode =
        HoldsDays(days) && U::FieldHoldsDays(U::NotEntitledStatementField) ? QStringLiteral("C") : QString();
    route.page = SurchargePage;
    return route;
}

} // namespace MedicareExemption
