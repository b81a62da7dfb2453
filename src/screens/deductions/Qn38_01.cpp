// Page 6203: the days in a remote area this income year decide which eligibility test follows.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

namespace Qn38_01Unit {
// Asks for the days of this income year, kept under tag 486, and leaves the choice of the next
// page to EligibilityStep, whose result ApplyZoneStep carries out.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<T1>How many days did you live or work in a remote area between <@StartTaxYear_Long> and <@EndTaxYear_Long> (the <@IncomeYear> income year)?<.>"},
    {.kind = TCtl::Edit, .name = "txdtDays", .tag = 486, .field = dtNumeric, .text = "Number of days",
     .validChars = "0..9", .maxLength = 3, .numeric = ntNumeric, .maxValue = ZoneOffset::DaysInYear},
};
} // namespace Qn38_01Unit

class TQ38_01 : public TQuestionScreen {
public:
    explicit TQ38_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn38_01Unit::Controls); }

    void FormShow(QObject*)
    {
        // The year placeholder is replaced here, before the text is handed to the edit.
        Control<TTaxEdit>("txdtDays")->SetVIText(TVariableManager::ReplaceVariables(QStringLiteral("How many days during the <@TaxYear> income year were you in a remote area?")));
    }

    void UserYesNo(QObject*)
    {
        // The page number tells the step which question was answered. False fills the Yes/No
        // argument, which this page does not ask; the days under 487 and 427 are those entered at
        // pages 6204 and 6207.
        ApplyZoneStep(ZoneOffset::EligibilityStep(6203, false, ZoneEditDays(*this, 486), ZoneEditDays(*this, 487),
                                                  ZoneEditDays(*this, 427)));
    }
};

QARN_REGISTER_SCREEN(Qn38_01, TQ38_01, QARN_SCREEN_HANDLER(TQ38_01, FormShow), QARN_SCREEN_HANDLER(TQ38_01, UserYesNo))
