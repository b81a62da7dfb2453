/*
 * Hands out the one shared set of alerts steps and picks the page that follows the alerts section.
 */
#include "screens/online/AlertsSteps.h"

#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/XMLInterfaceToFieldsArray.h"

namespace AlertsStepsUnit {

constexpr int FromAlertsButtonField = 2365;
constexpr int InformationOnlyPage = 360;
constexpr int SummaryPage = 350;

} // namespace AlertsStepsUnit

TAlertsSteps& AlertsSteps()
{
    // Built with the defaults on the first call. Callers get a reference, so a replaced step stays
    // replaced until it is set back.
    static TAlertsSteps steps;
    return steps;
}

void LeaveAlertsSection()
{
    using namespace AlertsStepsUnit;
    // The button field decides first, even when information-only data exists.
    if (FieldChecked(FromAlertsButtonField))
        Global::SetPageIndex(HistoryList.GoBackScreen(0));
    else
        Global::SetPageIndex(InformationOnlyDataExists() ? InformationOnlyPage : SummaryPage);
}
