// Page 6204: the days in a remote area in the previous income year.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace Qn38_01aUnit {
// Asks for the days of the previous income year, kept under tag 487, then passes them with the
// days of the other two years to EligibilityStep, which decides where the interview goes.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How many days did you live or work in a remote area in the <@PreviousIncomeYear> income year?\nDo not include days you counted for an overseas forces tax offset of that year.<.>"},
    {.kind = TCtl::Edit, .name = "txdtDays", .tag = 487, .field = dtNumeric, .text = "Number of days",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
};
} // namespace Qn38_01aUnit

class TQ38_01a : public TQuestionScreen {
public:
    explicit TQ38_01a(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_01aUnit::Controls); }

    void FormShow(QObject*)
    {
        // The edit gets its own wording of the question, with the previous year filled in first.
        Control<TTaxEdit>("txdtDays")->SetVIText(TVariableManager::ReplaceVariables(QStringLiteral("How many days during the <@PreviousIncomeYear> income year were you in a remote area?")));
    }

    void UserYesNo(QObject*)
    {
        // The argument order matters, since all three day counts look alike: this year (486), the
        // previous year (487), then the first year of the continuous period (427). False stands in
        // for a Yes/No answer not asked here.
        ApplyZoneStep(ZoneOffset::EligibilityStep(6204, false, ZoneEditDays(*this, 486), ZoneEditDays(*this, 487),
                                                  ZoneEditDays(*this, 427)));
    }
};

QARN_REGISTER_SCREEN(Qn38_01a, TQ38_01a, QARN_SCREEN_HANDLER(TQ38_01a, FormShow), QARN_SCREEN_HANDLER(TQ38_01a, UserYesNo))
