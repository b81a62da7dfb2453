// Section 6 of the real estate section: rollover, marriage or relationship breakdown and
// the small business 15-year active asset exemption.
#include "screens/cgt/RolloverScreen.h"

#include "shell/ScreenClasses.h"

namespace QnCGT_20aUnit {

// The tags 720 to 723 and 746 are the same as on the other section 6 pages, so the same answers
// land in the same fields whichever page asks. The control names match those pages too, and must
// be kept in step with them because the shared base class is given this table. The texts here have
// a single wording, with no s1 or s2 parts.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "<bold>Section 6 – Deferral, exemption or disregarding of capital gain</bold>\n"
             "You must advise if any capital gain or capital loss from this CGT event is eligible for a partial or "
             "full exemption, is eligible for rollover or is exempt because of the small business 15-year active "
             "asset exemption."},
    {.kind = TCtl::Text,
     .name = "lblQ2",
     .text = "Is the gain or loss resulting from this CGT event eligible for rollover other than solely as a result "
             "of the small business rollover concession?"},
    {.kind = TCtl::Check, .name = "Q2YesCheckBox", .tag = 720, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q2NoCheckBox", .tag = 721, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text, .name = "lblQ3", .text = "If yes, is roll-over a result of marriage or relationship breakdown?"},
    {.kind = TCtl::Check, .name = "Q3YesCheckBox", .tag = 722, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q3NoCheckBox", .tag = 723, .field = dtCheckBox, .text = "No"},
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

} // namespace QnCGT_20aUnit

// The page differs from the plain rollover page in its texts, the extra notice about active asset
// types and the two settings made in the constructor. Everything else is left to TRolloverScreen.
class TQCGT_20a : public TRolloverScreen {
public:
    // The base constructor receives the table first, so the statements in the body run on a base
    // object that is already set up.
    explicit TQCGT_20a(QWidget* owner) : TRolloverScreen(owner, QnCGT_20aUnit::Controls)
    {
        ConnectExemption();
        // The flag belongs to the base class and is changed for this page alone. It is set during
        // construction, before any page method can run.
        fBreakdownNoAsksDeferral = false;
    }
};

// As TQCGT_20a declares no page methods, these names resolve to the ones in TRolloverScreen.
QARN_REGISTER_SCREEN(QnCGT_20a, TQCGT_20a, QARN_SCREEN_HANDLER(TQCGT_20a, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_20a, FormShow), QARN_SCREEN_HANDLER(TQCGT_20a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_20a, CheckValid))
