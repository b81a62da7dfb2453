// Page 8217: the lodgment failed; the service's message is shown, and Next tries again
// from the Qarn-password lodge page.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/VariableManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace LodgeScrNUnit {
constexpr int PasswordLodgePage = 8213;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<AL>Your lodgment has been unsuccessful.<.>"},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "Error code:"},
    {.kind = TCtl::Text, .name = "TextLbl4"},
    {.kind = TCtl::Text, .name = "lblNextStep"},
};

} // namespace LodgeScrNUnit

class TLodgeScrN : public TQuestionScreen {
public:
    explicit TLodgeScrN(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(LodgeScrNUnit::Controls);
        // Without a help desk number the sentence that would name it is left out.
        QStringList lines{QStringLiteral("<X0>Select <T1>Next<.> to attempt lodgment again.")};
        if (TVariableManager::HasHelpDeskPhone())
            lines.append(QStringLiteral("If it fails again, write down the error code and call the help desk on <@ITHelpDeskPhone>."));
        Control<TTextLbl>("lblNextStep")->FMSetText(lines);
    }

    // The service's text is shown as it is: markup in it never takes effect.
    void ChildFormCreate(QObject*)
    {
        auto* label = Control<TTextLbl>("TextLbl4");
        label->FMSetText({QStringLiteral("<T1>") + TTextLbl::EscapeMarkup(GetFieldAll(LodgmentErrorMessageField)) +
                          QStringLiteral("<.>")});
    }

    void ChildFormShow(QObject*)
    {
        if (TInterviewForm* host = Host(); host && host->btnHelp)
            host->btnHelp->hide();
        SetYesNoHandler(&TLodgeScrN::ChildFormYesNoClick);
    }

    void ChildFormYesNoClick(QObject*) { SetTarget(LodgeScrNUnit::PasswordLodgePage); }
};

QARN_REGISTER_SCREEN(LodgeScrN, TLodgeScrN, QARN_SCREEN_HANDLER(TLodgeScrN, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TLodgeScrN, ChildFormShow))
