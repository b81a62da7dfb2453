// Pages 317 and 8211: the Qarn password just issued, with the name and date of birth it
// belongs to. The page must be left by Next: saving and closing wait until then.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationFlow.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "screens/common/ReportPrinting.h"
#include "shell/ScreenClasses.h"

namespace HICLodgeScrHUnit {

constexpr int OtherNamesField = 1473;
constexpr int FirstTimeTextField = 1484;
constexpr int FromAlertsField = 2370;

const TControlDef Intro[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<bold>Your identity has been verified.</bold>"},
};

const TControlDef Panel[] = {
    {.kind = TCtl::Text, .name = "lblPassword", .text = "Qarn password:  <bold><V1482></bold>"},
    {.kind = TCtl::Text, .name = "lblName", .text = "Name:  <bold><V1472></bold>"},
    {.kind = TCtl::Text, .name = "lblDOB", .text = "Date of birth:  <bold><V1474></bold>"},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Write down or print these details now: the password is not shown again."},
    {.kind = TCtl::Text,
     .name = "InformationTextLbl",
     .text = "Keep your Qarn password safe: you need it to lodge online."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Button, .name = "btnPrint", .text = "&Print"},
    {.kind = TCtl::Text,
     .name = "lblNextStep",
     .text = "<s1>Select <bold>Next</bold> to pre-fill your tax return.\n"
             "<s2>Your return is not yet lodged. Select <bold>Next</bold> to lodge it."},
};

} // namespace HICLodgeScrHUnit

class TYourQarnPassword : public TVerifyFlowScreen {
public:
    TYourQarnPassword(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        namespace U = HICLodgeScrHUnit;
        BuildForm(U::Intro);
        fPanel = new TQarnPanel(this);
        fPanel->setObjectName(QStringLiteral("QarnPanel1"));
        fPanel->SetBorderType(TQarnPanel::btFine);
        BuildInto(fPanel, U::Panel);
        AddFullWidthRow(fPanel);
        BuildInto(this, U::Below);
        UseFieldReferences();
        if (GetFieldStr(U::FirstTimeTextField) == QLatin1String("Y"))
            AnswerScreenTag(VerificationGivenNameField, FirstTimeName());
        OnClick("btnPrint", [this] { btnPrintClick(); });
    }

    // The name a first-time lodger gave, composed as the flow's form holds it.
    QString FirstTimeName() const
    {
        namespace U = HICLodgeScrHUnit;
        if (IsPrefill())
            return GetFieldAll(VerificationGivenNameField) + QLatin1Char(' ') + GetFieldAll(VerificationFamilyNameField);
        return GetFieldAll(VerificationGivenNameField) + QLatin1Char(' ') + GetFieldAll(U::OtherNamesField) +
               QLatin1Char(' ') + GetFieldAll(VerificationFamilyNameField);
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TYourQarnPassword::ChildFormYesNoClick);
        Control<TTextLbl>("lblNextStep")->SetCurrentSection(IsPrefill() ? 1 : 2);
        SetMustComplete(true);
    }

    void btnPrintClick()
    {
        auto* button = Control<TTaxButton>("btnPrint");
        if (IsPrefill())
            button->setEnabled(false);
        ReportPrinting().PrintScreen(*fPanel);
        button->setEnabled(true);
    }

    // Field 1492 is not read here: nothing writes it, and a file holding "Prepop" would
    // keep the page from ever being left while it may not be saved or closed either.
    void ChildFormYesNoClick(QObject*)
    {
        namespace U = HICLodgeScrHUnit;
        SetMustComplete(false);
        if (!IsPrefill()) {
            SetTarget(8213);
        } else if (FieldChecked(U::FromAlertsField)) {
            SetFieldUnchecked(U::FromAlertsField);
            SetTarget(392);
        } else {
            SetTarget(319);
        }
    }

private:
    TQarnPanel* fPanel = nullptr;
};

QARN_VERIFY_TWIN(HICLodgeScrH, THICLodgeScrH, TYourQarnPassword, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICLodgeScrH, ChildFormShow))
QARN_VERIFY_TWIN(LodgeScrH, TLodgeScrH, TYourQarnPassword, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrH, ChildFormShow))
