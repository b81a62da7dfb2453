// Page 2035: the registration of a real estate worksheet, with whether the real estate
// is situated in Australia (field 1162, written as the user answers).
#include "screens/cgt/CostBaseRegistration.h"

#include "Morvik/TaxRadioButton.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QButtonGroup>

namespace QnCGT_RealEstateUnit {

constexpr int InAustraliaField = 1162;

// No defaultType is given, so the member keeps whatever default its type declares.
const TRegistrationSettings Settings{
    .page = 2035,
    .kind = 454,
    .event = ceRealEstate,
    .typeItems = {"RA - Active asset - Real estate", "RN - Non-active asset - Real estate"},
    .dateQuestion = "<bold>What was your date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 6,
};

// These radios name no field of their own; the constructor ties them to field 1162 by their names,
// which must match those used in Yes() and No().
const TControlDef Extras[] = {
    {.kind = TCtl::Text, .name = "lblRealEstateAustralia", .text = "<bold>Is this real estate situated in Australia?</bold>"},
    {.kind = TCtl::Radio, .name = "rbtnRealEstateAustraliaYes", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbtnRealEstateAustraliaNo", .text = "No"},
};

} // namespace QnCGT_RealEstateUnit

class TQCGT_RealEstate : public TCostBaseRegistration {
public:
    explicit TQCGT_RealEstate(QWidget* owner) : TCostBaseRegistration(owner, QnCGT_RealEstateUnit::Settings)
    {
        // The extras must be built first, because Yes() and No() find the buttons by name.
        BuildForm(QnCGT_RealEstateUnit::Extras);
        // The group makes the two answers exclude each other, and the screen owns it as its
        // parent.
        auto* group = new QButtonGroup(this);
        group->addButton(Yes());
        group->addButton(No());
        // The host shows field 1162 in the pair, for every record the page shows; the
        // answer is also written as it is given: what leaving the button would write.
        Yes()->SetAnswerField(QnCGT_RealEstateUnit::InAustraliaField, QStringLiteral("Yes"));
        No()->SetAnswerField(QnCGT_RealEstateUnit::InAustraliaField, QStringLiteral("No"));
        // A change from Yes to No toggles both buttons, so the handler runs for each. It takes no
        // argument and reads the state of the pair instead, so it does not matter which button
        // signalled.
        for (TTaxRadioButton* button : {Yes(), No()})
            connect(button, &QRadioButton::toggled, this, [this] { rbtnRealEstateAustraliaExit(); });
    }

    void rbtnRealEstateAustraliaExit()
    {
        using namespace QnCGT_RealEstateUnit;
        // An exclusive group does not let the user untick the chosen button, so the clearing
        // branch serves the case where code leaves both unticked.
        if (Yes()->isChecked())
            SetFieldStr(InAustraliaField, QStringLiteral("Yes"));
        else if (No()->isChecked())
            SetFieldStr(InAustraliaField, QStringLiteral("No"));
        else
            ClearField(InAustraliaField);
    }

protected:
    void CompleteInput(TAssetRegistrationInput& input) const override
    {
        input.askAustralia = true;
        // The answer is judged by the buttons on the page, not by what field 1162 holds.
        input.australiaAnswered = Yes()->isChecked() || No()->isChecked();
    }
    QWidget* AustraliaYes() const override { return Yes(); }

private:
    TTaxRadioButton* Yes() const { return Control<TTaxRadioButton>("rbtnRealEstateAustraliaYes"); }
    TTaxRadioButton* No() const { return Control<TTaxRadioButton>("rbtnRealEstateAustraliaNo"); }
};

QARN_REGISTER_SCREEN(QnCGT_RealEstate, TQCGT_RealEstate, QARN_SCREEN_HANDLER(TQCGT_RealEstate, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_RealEstate, FormShow), QARN_SCREEN_HANDLER(TQCGT_RealEstate, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_RealEstate, CheckValid))
