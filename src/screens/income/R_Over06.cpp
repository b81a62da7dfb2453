// Page 15: the selected file belongs to another tax file number.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "core/FieldStore.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace R_Over06Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMismatch",
     .text = "<bold>The tax file number of this year's file does not match the number in the file you selected.</bold>"},
    {.kind = TCtl::Edit, .name = "edTFN", .tag = TaxFileNumberField, .field = dtString, .text = "Tax file number", .maxLength = 11,
     .numeric = ntTFN},
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Is this your correct TFN? <V1></bold>"},
};

} // namespace R_Over06Unit

// RunRollover leads here when the digits of the two numbers differ. A file that did not load also
// arrives here, because its number then counts as empty.
class TRollover06 : public TQuestionScreen {
public:
    explicit TRollover06(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(R_Over06Unit::Controls);
        Control<QWidget>("edTFN")->setEnabled(false);
    }

    void FormShow(QObject*)
    {
        // This is this year's number, not the one in the selected file: RunRollover puts it back
        // into the field before it compares the two.
        AnswerScreenTag(1, GetFieldStr(TaxFileNumberField));
        if (Host() && Host()->btnYes)
            Host()->btnYes->setFocus(Qt::OtherFocusReason);
    }

    void UserYesNo(QObject* sender)
    {
        Rollover::LogInfo(QStringLiteral("Verify rollover TFN"));
        // If this year's number is right, the selected file is the wrong one and page 16 offers
        // another. If it is wrong, page 17 lets the user correct it.
        RouteYesNo(sender, Rollover::FailedPage, Rollover::ChangeTFNPage);
    }
};

QARN_REGISTER_SCREEN(R_Over06, TRollover06, QARN_SCREEN_HANDLER(TRollover06, FormShow),
                     QARN_SCREEN_HANDLER(TRollover06, UserYesNo))
