// Page 1730: the hours taken to prepare and complete the business item.
#include "screens/common/QuestionScreen.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QN11_08Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>How many hours did it take you to <J68>prepare and complete<.> this item?</bold>"},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = PreparationHoursField, .field = dtNumeric, .text = "Hours", .validChars = "0..9",
     .maxLength = 3, .numeric = ntNumeric},
};

} // namespace QN11_08Unit

class TQ11_08 : public TQuestionScreen {
public:
    explicit TQ11_08(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QN11_08Unit::Controls); }

    void FormCreate(QObject*)
    {
        // A value an older edition stored in another kind never reaches the number edit.
        if (FieldType(PreparationHoursField) != dtNumeric) {
            ClearField(PreparationHoursField);
            InitField(PreparationHoursField, dtNumeric);
        }
    }

    void UserYesNo(QObject*) { SetTarget(NextQuestion); }
};

QARN_REGISTER_SCREEN(QN11_08, TQ11_08, QARN_SCREEN_HANDLER(TQ11_08, FormCreate),
                     QARN_SCREEN_HANDLER(TQ11_08, UserYesNo))
