// Page 2112: the exemptions and rollovers applied this year, one box per code. The
// program ticks (and locks) the codes it can see in the return; the user ticks the rest.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "cgt/CGTRollovers.h"
#include "shell/ScreenClasses.h"

#include <optional>

namespace CGTExemptionOrRolloverTypeUnit {

constexpr int SchedulePreviewPage = 2111;

// In the order of ExemptionCodes().
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Have you applied an exemption or rollover?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "Tick each exemption or rollover you applied. Those <@qarn> has found in your capital gains details are "
             "ticked already."},
    {.kind = TCtl::Check, .name = "chkSMBActiveAssetReduction", .text = "Small business active asset reduction"},
    {.kind = TCtl::Check, .name = "chkSMBRetirementException", .text = "Small business retirement exemption"},
    {.kind = TCtl::Check, .name = "chkSMBRollover", .text = "Small business roll-over"},
    {.kind = TCtl::Check, .name = "chkSMB15YearExemption", .text = "Small business 15 year exemption"},
    {.kind = TCtl::Check, .name = "chkNonResidentCGTExemption", .text = "Foreign resident CGT exemption"},
    {.kind = TCtl::Check, .name = "chkScripForScripRollover", .text = "Scrip for scrip rollover"},
    {.kind = TCtl::Check, .name = "chkMainResidentExemption", .text = "Main residence exemption"},
    {.kind = TCtl::Check,
     .name = "chkCGDisregarded",
     .text = "Capital gains disregarded as a result of a pre-CGT asset"},
    {.kind = TCtl::Check,
     .name = "chkDisposalCreationWhollyOwnedCompany",
     .text = "Disposal or creation of assets in a wholly-owned company"},
    {.kind = TCtl::Check, .name = "chkReplacementAssetRollovers", .text = "Replacement asset roll-overs"},
    {.kind = TCtl::Check, .name = "chkExchangeSharesUnits", .text = "Exchange of shares or units"},
    {.kind = TCtl::Check, .name = "chkExchangeRightsOptions", .text = "Exchange of rights or options"},
    {.kind = TCtl::Check,
     .name = "chkExchangeSharesOneCompany",
     .text = "Exchange of shares in one company for shares in another company"},
    {.kind = TCtl::Check,
     .name = "chkExchangeUnitsUnitTrust",
     .text = "Exchange of units in a unit trust for shares in another company"},
    {.kind = TCtl::Check, .name = "chkDemergerRollover", .text = "Demerger roll-over"},
    {.kind = TCtl::Check, .name = "chkSameAssetsRollovers", .text = "Same asset roll-overs"},
    {.kind = TCtl::Check, .name = "chkOtherExemptionsRollovers", .text = "Other exemptions and rollovers"},
};
// The index in Controls of the first check box, after the two texts. Exemption code i belongs to
// Controls[2 + i], so a text added before the boxes must raise this, and ExemptionCodes() may have
// no more entries than the 17 boxes.
constexpr int FirstBox = 2;

} // namespace CGTExemptionOrRolloverTypeUnit

// Box, code and table row are tied together by position alone. The constructor pairs them,
// FormShow sets every box from the scan or from the stored field, and from then on a user's tick
// is stored as soon as it is made.
class TCGTExemptionOrRolloverType : public TQuestionScreen {
public:
    explicit TCGTExemptionOrRolloverType(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace CGTExemptionOrRolloverTypeUnit;
        BuildForm(Controls);
        const QList<TExemptionCode>& codes = ExemptionCodes();
        for (int i = 0; i < codes.size(); ++i) {
            // A copy, because the lambda below keeps it for as long as the box lives.
            const TExemptionCode code = codes[i];
            auto* box = Control<TTaxCheckBox>(Controls[FirstBox + i].name);
            fBoxes.append(box);
            // Codes the user may not change get no handler; FormShow disables their boxes and
            // stores their state itself.
            if (code.user)
                connect(box, &QCheckBox::toggled, this, [this, code](bool on) {
                    // setChecked() in FormShow also emits toggled. Without this test, filling the
                    // page would be stored as if the user had ticked the boxes.
                    if (!fSettingUp)
                        SetExemptionCode(code, on);
                });
        }
    }

    void FormShow(QObject*)
    {
        const QList<TExemptionCode>& codes = ExemptionCodes();
        // One scan serves the whole loop, so all boxes show the same state of the return.
        const TProgramCodes found = ScanExemptionCodes();
        fSettingUp = true;
        for (int i = 0; i < codes.size(); ++i) {
            const TExemptionCode& code = codes[i];
            // A code without a field never counts as held. Otherwise the field's text must be
            // exactly the code's letter.
            const bool holds = code.field && GetFieldStr(code.field) == QString(QLatin1Char(code.letter));
            fBoxes[i]->setEnabled(code.user);
            // Three states: true and false are the program's own finding and override what is
            // stored, while empty means it has no say and the stored answer stands.
            std::optional<bool> program;
            // A to D, F and R follow the scan both ways, so a stored tick is removed when the scan
            // no longer finds the code. E is set to false on every showing. X is only ever forced
            // on, and letters not listed keep the stored answer.
            switch (code.letter) {
            case 'A': program = found.A; break;
            case 'B': program = found.B; break;
            case 'C': program = found.C; break;
            case 'D': program = found.D; break;
            case 'E': program = false; break;
            case 'F': program = found.F; break;
            case 'R': program = found.R; break;
            // The user may tick X where the program finds nothing.
            case 'X': if (found.X) program = true; break;
            default: break;
            }
            if (program) {
                fBoxes[i]->setChecked(*program);
                // Stored directly, as the toggled handler does nothing while fSettingUp is set.
                SetExemptionCode(code, *program);
            } else {
                fBoxes[i]->setChecked(holds);
                // The field already holds this state, so it isn't written again; only
                // AdjustExemptionApplied is told of it.
                AdjustExemptionApplied(holds);
            }
        }
        // Cleared only after the last box is set, since each setChecked() in the loop can emit
        // toggled.
        fSettingUp = false;
    }

    void UserYesNo(QObject*) { SetTarget(CGTExemptionOrRolloverTypeUnit::SchedulePreviewPage); }

private:
    // Filled in the order of ExemptionCodes(), so index i here is code i there. FormShow relies on
    // the list being the same as it was at construction.
    QList<TTaxCheckBox*> fBoxes;
    bool fSettingUp = false;
};

QARN_REGISTER_SCREEN(CGTExemptionOrRolloverType, TCGTExemptionOrRolloverType,
                     QARN_SCREEN_HANDLER(TCGTExemptionOrRolloverType, FormShow),
                     QARN_SCREEN_HANDLER(TCGTExemptionOrRolloverType, UserYesNo))
