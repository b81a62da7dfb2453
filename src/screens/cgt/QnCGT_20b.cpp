// Section 6 of the shares and trusts sections: on top of the rollover, breakdown and
// exemption questions, whether the rollover is a scrip for scrip rollover or a demerger.
// The three reasons exclude each other: Yes to one answers No to the other two. Some
// answers are written to the record at once, so the later summaries see them even when
// the page is left without storing.
#include "screens/cgt/RolloverScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/ScreenClasses.h"

namespace QnCGT_20bUnit {

// These numbers repeat the tags in the table below, because the tick handlers write the same
// fields directly. A tag and its constant must change together.
constexpr int EligibleYesField = 720;
constexpr int EligibleNoField = 721;
constexpr int ScripYesField = 724;
constexpr int ScripNoField = 725;
constexpr int ExemptionField = 746;
constexpr int DemergerField = 1164;
// The non-assessable payments summary's results, stale once it is passed over.
constexpr int FirstPaymentsResult = 1151;
// The range includes both ends: 1151 to 1160 are ten fields, all cleared by BeforeStep.
constexpr int LastPaymentsResult = 1160;
constexpr int PaymentsFlagField = 1198;
constexpr int PaymentsNoteField = 1199;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "<bold>Section 6 – Deferral or disregarding of capital gain</bold>\n"
             "You must advise if any capital gain or capital loss from this CGT event is eligible for rollover or is "
             "exempt because of the small business 15-year active asset exemption. Complete the following details."},
    {.kind = TCtl::Text,
     .name = "lblQ2",
     .text = "Is the gain or loss resulting from this CGT event eligible for rollover other than solely as a result "
             "of the small business rollover concession?"},
    {.kind = TCtl::Check, .name = "Q2YesCheckBox", .tag = 720, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q2NoCheckBox", .tag = 721, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "lblQ3", .text = "If yes, is rollover a result of marriage or relationship breakdown?"},
    {.kind = TCtl::Check, .name = "Q3YesCheckBox", .tag = 722, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q3NoCheckBox", .tag = 723, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "lblScrip", .text = "If yes, is rollover due to a scrip for scrip rollover?"},
    {.kind = TCtl::Check, .name = "ScripforScripYesCheckBox", .tag = 724, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "ScripforScripNoCheckBox", .tag = 725, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "lblDemerger", .text = "If yes, is rollover due to a demerger?"},
    // Field 1164 holds "Yes" or "No": the handlers write it, no binding does.
    {.kind = TCtl::Check, .name = "DemergerYesCheckBox", .text = "Yes"},
    {.kind = TCtl::Check, .name = "DemergerNoCheckBox", .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ1",
     .text = "Tick this box if this asset qualifies for the small business 15-year active asset exemption"},
    {.kind = TCtl::Check, .name = "Q1CheckBox", .tag = 746, .field = dtCheckBox, .text = "Qualifies"},
    {.kind = TCtl::Text,
     .name = "YellowLbl",
     .text = "The small business 15-year active asset exemption checkbox option is only available if you have "
             "selected an active asset type.",
     .box = tlkAttention},
};

} // namespace QnCGT_20bUnit

// TRolloverScreen runs the page and calls the overrides below for what is special here. Ticking a
// box by code sends the same signal as a click, so one answer can set off a chain of handlers. The
// chain ends because a Yes handler ticks only No boxes, the scrip and demerger No handlers tick
// nothing, and setting a box to the state it already has sends no signal.
class TQCGT_20b : public TRolloverScreen {
public:
    explicit TQCGT_20b(QWidget* owner) : TRolloverScreen(owner, QnCGT_20bUnit::Controls)
    {
        ConnectExemption();
        // The exemption is written at once however the box changes.
        connect(Box("Q1CheckBox"), &QCheckBox::toggled, this, [](bool on) {
            on ? SetFieldChecked(QnCGT_20bUnit::ExemptionField) : SetFieldUnchecked(QnCGT_20bUnit::ExemptionField);
        });
        // Only ticking counts for the scrip boxes. Unticking one runs no code here, so whoever
        // unticks them has to see to fields 724 and 725.
        connect(Box("ScripforScripYesCheckBox"), &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                ScripforScripYesCheckBoxClick();
        });
        connect(Box("ScripforScripNoCheckBox"), &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                ScripforScripNoCheckBoxClick();
        });
        // The demerger boxes pass on both states, because unticking must clear field 1164, which
        // no binding looks after.
        connect(Box("DemergerYesCheckBox"), &QCheckBox::toggled, this,
                [this](bool on) { DemergerCheckBoxChange(on, "DemergerNoCheckBox", "Yes"); });
        connect(Box("DemergerNoCheckBox"), &QCheckBox::toggled, this,
                [this](bool on) { DemergerCheckBoxChange(on, "DemergerYesCheckBox", "No"); });
    }

protected:
    // Restores the unbound demerger boxes from their field. Ticking one runs its handler, so a
    // stored Yes also sets breakdown and scrip to No and writes Yes back. Any other text, or none,
    // leaves both boxes as they are.
    void ShowAnswers() override
    {
        const QString demerger = GetFieldStr(QnCGT_20bUnit::DemergerField);
        if (demerger == QLatin1String("Yes"))
            Box("DemergerYesCheckBox")->setChecked(true);
        else if (demerger == QLatin1String("No"))
            Box("DemergerNoCheckBox")->setChecked(true);
        SetTextLabelMode();
    }

    // Adds this page's answers to the input and marks it as one that asks for the reasons. Yes and
    // No are passed separately, so a question with neither box ticked can be recognised.
    void CompleteInput(TRolloverInput& input) const override
    {
        input.asksReasons = true;
        input.scripYes = Box("ScripforScripYesCheckBox")->isChecked();
        input.scripNo = Box("ScripforScripNoCheckBox")->isChecked();
        input.demergerYes = Box("DemergerYesCheckBox")->isChecked();
        input.demergerNo = Box("DemergerNoCheckBox")->isChecked();
    }

    void BeforeStep(int offset) override
    {
        using namespace QnCGT_20bUnit;
        // A step of 1, or a step back, leaves the payments results alone. A step of 2 or more
        // clears them together with the flag and the note.
        if (offset < 2)
            return;
        for (int field = FirstPaymentsResult; field <= LastPaymentsResult; ++field)
            ClearField(field);
        SetFieldUnchecked(PaymentsFlagField);
        ClearField(PaymentsNoteField);
    }

    // The scrip and demerger boxes follow the breakdown boxes. The method is virtual, so a call
    // made through the base class covers them too.
    void EnableBreakdown(bool enabled) override
    {
        TRolloverScreen::EnableBreakdown(enabled);
        for (const char* name :
             {"ScripforScripYesCheckBox", "ScripforScripNoCheckBox", "DemergerYesCheckBox", "DemergerNoCheckBox"})
            Box(name)->setEnabled(enabled);
    }

    // Ticking Yes runs the shared handling and then writes 720 as checked and 721 as unchecked.
    // Unticking does not call the base handler. The labels are updated in both cases, since they
    // depend on this box.
    void Q2YesCheckBoxClick(bool ticked) override
    {
        using namespace QnCGT_20bUnit;
        if (ticked) {
            TRolloverScreen::Q2YesCheckBoxClick(true);
            SetFieldChecked(EligibleYesField);
            SetFieldUnchecked(EligibleNoField);
        } else {
            // The sub-answers stay as they are, only out of reach.
            EnableBreakdown(false);
        }
        SetTextLabelMode();
    }

    void Q2NoCheckBoxClick(bool ticked) override
    {
        using namespace QnCGT_20bUnit;
        if (ticked) {
            TRolloverScreen::Q2NoCheckBoxClick(true);
            // Unticking the scrip boxes writes nothing, so their fields are cleared here by hand.
            // The demerger boxes need no such line, because their own handler clears 1164 as they
            // are unticked.
            SetFieldUnchecked(ScripYesField);
            SetFieldUnchecked(ScripNoField);
            for (const char* name :
                 {"ScripforScripYesCheckBox", "ScripforScripNoCheckBox", "DemergerYesCheckBox", "DemergerNoCheckBox"})
                Box(name)->setChecked(false);
        }
        SetTextLabelMode();
    }

    // Breakdown as the reason rules out the other two. Ticking the scrip No box also writes 725 as
    // checked and 724 as unchecked, and ticking the demerger No box stores No in 1164. An untick
    // stops after the base handler and leaves the other reasons alone.
    void Q3YesCheckBoxClick(bool ticked) override
    {
        TRolloverScreen::Q3YesCheckBoxClick(ticked);
        if (!ticked)
            return;
        Box("ScripforScripYesCheckBox")->setChecked(false);
        Box("ScripforScripNoCheckBox")->setChecked(true);
        Box("DemergerYesCheckBox")->setChecked(false);
        Box("DemergerNoCheckBox")->setChecked(true);
    }

private:
    // Suppose breakdown was Yes, with scrip and demerger at No. Ticking scrip Yes turns scrip No
    // and breakdown Yes off and breakdown No on. The demerger boxes already stand right, so they
    // send no signal and 1164 keeps its No.
    void ScripforScripYesCheckBoxClick()
    {
        Box("ScripforScripNoCheckBox")->setChecked(false);
        Box("Q3YesCheckBox")->setChecked(false);
        Box("Q3NoCheckBox")->setChecked(true);
        Box("DemergerYesCheckBox")->setChecked(false);
        Box("DemergerNoCheckBox")->setChecked(true);
    }

    // A No says nothing about the other reasons, so breakdown and demerger are not touched and all
    // three may be No.
    void ScripforScripNoCheckBoxClick()
    {
        Box("ScripforScripYesCheckBox")->setChecked(false);
        SetFieldChecked(QnCGT_20bUnit::ScripNoField);
        SetFieldUnchecked(QnCGT_20bUnit::ScripYesField);
    }

    // The other box is unticked first: its untick clears 1164 before this answer is kept.
    void DemergerCheckBoxChange(bool ticked, const char* other, const char* answer)
    {
        using namespace QnCGT_20bUnit;
        // Unticking the only ticked box leaves the question unanswered, and the field is then
        // empty rather than No.
        if (!ticked) {
            ClearField(DemergerField);
            return;
        }
        Box(other)->setChecked(false);
        // Only a Yes forces the other reasons to No. The comparison is by content, so it does not
        // depend on which string literal was passed in.
        if (QLatin1String(answer) == QLatin1String("Yes")) {
            Box("Q3YesCheckBox")->setChecked(false);
            Box("Q3NoCheckBox")->setChecked(true);
            Box("ScripforScripYesCheckBox")->setChecked(false);
            Box("ScripforScripNoCheckBox")->setChecked(true);
        }
        SetFieldStr(DemergerField, QString::fromLatin1(answer));
    }

    // In vision-impaired mode the sub-questions' labels are tab stops while they apply.
    void SetTextLabelMode()
    {
        // The labels become tab stops only when both conditions hold. The state is worked out
        // afresh on each call, so the method must be called whenever the eligibility answer
        // changes.
        const bool on = VisionImpairedActive && Box("Q2YesCheckBox")->isChecked();
        for (const char* name : {"lblQ3", "lblScrip", "lblDemerger"})
            Control<TTextLbl>(name)->SetTabStop(on);
    }
};

// The registered methods are those of TRolloverScreen. The overrides in this class are not listed,
// as they are reached through virtual calls.
QARN_REGISTER_SCREEN(QnCGT_20b, TQCGT_20b, QARN_SCREEN_HANDLER(TQCGT_20b, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_20b, FormShow), QARN_SCREEN_HANDLER(TQCGT_20b, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_20b, CheckValid))
