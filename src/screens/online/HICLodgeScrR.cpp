// Pages 325 and 8221: the tax file number or date of birth is corrected, and Next starts
// the pre-filling (or lodgment) again.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationFlow.h"

#include "Morvik/CommonControlHelpers.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QTimer>

#include <utility>

namespace HICLodgeScrRUnit {

constexpr int FromAlertsField = 2370;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "Correct your tax file number or date of birth."},
    {.kind = TCtl::Edit,
     .name = "edTFN",
     .tag = TaxFileNumberField,
     .field = dtString,
     .text = "Tax file number",
     .maxLength = 11,
     .numeric = ntTFN},
    {.kind = TCtl::Edit,
     .name = "edDOB",
     .tag = DateOfBirthField,
     .field = dtString,
     .text = "Date of birth (dd/mm/yyyy)",
     .validChars = "0..9,/",
     .maxLength = 10,
     .numeric = ntDate},
    {.kind = TCtl::Text,
     .name = "lblNextStep",
     .text = "<s1>When you have corrected them, select <bold>Next</bold> to start the pre-filling process again.\n"
             "<s2>When you have corrected them, select <bold>Next</bold> to start the lodgment process again."},
};

} // namespace HICLodgeScrRUnit

class TChangeTFNOrDOB : public TVerifyFlowScreen {
public:
    TChangeTFNOrDOB(QWidget* owner, TVerifyFlow flow) : TVerifyFlowScreen(owner, flow)
    {
        BuildForm(HICLodgeScrRUnit::Controls);
        fTFN = Control<TTaxEdit>("edTFN");
        fDOB = Control<TTaxEdit>("edDOB");
        // Queued: when the edit is left by Next, the leave check asks first and its
        // refusal keeps the page.
        for (TTaxEdit* edit : {fTFN, fDOB})
            edit->OnExit = [this](QObject*) { QTimer::singleShot(0, this, [this] { CascadeChanges(); }); };
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TChangeTFNOrDOB::ChildFormYesNoClick);
        Control<TTextLbl>("lblNextStep")->SetCurrentSection(IsPrefill() ? 1 : 2);
    }

    // Changed values with identity data held: the data goes, or the stored values come back.
    bool CascadeChanges()
    {
        bool proceed = true;
        return CascadeTFN_Changes(fTFN, fDOB, proceed);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        const bool toAlerts = std::exchange(fLeavingToAlerts, false);
        if (!LeavingForward())
            return;
        if (Trim(fTFN->text()).isEmpty()) {
            RefuseLeave(QStringLiteral("Tax file number must be entered."), fTFN);
            return;
        }
        if (IsDateNull(fDOB->text())) {
            RefuseLeave(QStringLiteral("Date of birth must be entered."), fDOB);
            return;
        }
        if (!CascadeChanges()) {
            ScreenValid = false;
            return;
        }
        // Only now is the page surely left: a refusal above keeps the alerts route.
        if (toAlerts)
            SetFieldUnchecked(HICLodgeScrRUnit::FromAlertsField);
    }

    void ChildFormYesNoClick(QObject*)
    {
        fLeavingToAlerts = IsPrefill() && FieldChecked(HICLodgeScrRUnit::FromAlertsField);
        if (!IsPrefill())
            SetTarget(8201);
        else if (fLeavingToAlerts)
            SetTarget(SurnameDownloaded() ? 391 : 390);
        else
            SetTarget(310);
    }

private:
    TTaxEdit* fTFN = nullptr;
    TTaxEdit* fDOB = nullptr;
    bool fLeavingToAlerts = false;
};

QARN_VERIFY_TWIN(HICLodgeScrR, THICLodgeScrR, TChangeTFNOrDOB, TVerifyFlow::Prefill,
                 QARN_SCREEN_HANDLER(THICLodgeScrR, ChildFormShow), QARN_SCREEN_HANDLER(THICLodgeScrR, CheckValid))
QARN_VERIFY_TWIN(LodgeScrR, TLodgeScrR, TChangeTFNOrDOB, TVerifyFlow::Lodge,
                 QARN_SCREEN_HANDLER(TLodgeScrR, ChildFormShow), QARN_SCREEN_HANDLER(TLodgeScrR, CheckValid))
