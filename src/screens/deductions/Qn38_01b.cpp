// Page 6207: the days in a remote area in the first income year of the continuous period.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace Qn38_01bUnit {
// Asks for the days of the first year of the continuous period, kept under tag 427, and has
// EligibilityStep weigh them with the days of the other years to find the next step.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How many days did you live or work in a remote area in the first income year of your continuous period?<.>"},
    {.kind = TCtl::Edit, .name = "txdtDays", .tag = 427, .field = dtNumeric, .text = "Number of days",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
};
} // namespace Qn38_01bUnit

class TQ38_01b : public TQuestionScreen {
public:
    explicit TQ38_01b(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_01bUnit::Controls); }

    void FormShow(QObject*)
    {
        // This wording has no placeholder of its own, but goes through the same replacement as on
        // the other day pages.
        Control<TTaxEdit>("txdtDays")->SetVIText(TVariableManager::ReplaceVariables(QStringLiteral("How many days during the first income year of the continuous period were you in a remote area?")));
    }

    void UserYesNo(QObject*)
    {
        // Page number 6207 selects the rule to apply. The box on this page is the third day count;
        // the first two belong to pages 6203 and 6204.
        ApplyZoneStep(ZoneOffset::EligibilityStep(6207, false, ZoneEditDays(*this, 486), ZoneEditDays(*this, 487),
                                                  ZoneEditDays(*this, 427)));
    }
};

QARN_REGISTER_SCREEN(Qn38_01b, TQ38_01b, QARN_SCREEN_HANDLER(TQ38_01b, FormShow), QARN_SCREEN_HANDLER(TQ38_01b, UserYesNo))
