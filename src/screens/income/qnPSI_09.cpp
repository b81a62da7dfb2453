// Page 1610: excluded from the rules; Next clears the item's amounts and grids (the
// answers of the tests stay).
#include "screens/common/QuestionScreen.h"

#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace qnPSI_09Unit {
// Clears what the PSI detail pages may have stored once the user turns out to be excluded. The
// list includes the payment table, field 466, and its six sums, 131, 157, 261 and 388 to 390, so
// table and sums go together.
const int AmountFields[] = {387, 388, 389, 390, 380, 466, 474, 131, 157, 261, 264, 284, 372};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "Based on your answers to the personal services income (PSI) conditions, you are excluded from the PSI "
             "rules and no further information is required for this item."},
};
} // namespace qnPSI_09Unit

class TQPSI_09 : public TQuestionScreen {
public:
    explicit TQPSI_09(QWidget* owner) : TQuestionScreen(owner) { BuildForm(qnPSI_09Unit::Controls); }

    void UserYesNo(QObject*)
    {
        // The detail pages are now passed over, so their review labels would point to screens the
        // user no longer needs to visit.
        for (const char* label : {"TQPSI_11", "TQPSI_12", "TQPSI_13"})
            RemoveReviewLabelVisible(QLatin1String(label));
        for (int field : qnPSI_09Unit::AmountFields)
            ClearField(field);
        SetTarget(NextQuestion);
    }
};

QARN_REGISTER_SCREEN(qnPSI_09, TQPSI_09, QARN_SCREEN_HANDLER(TQPSI_09, UserYesNo))
