// Section 6 of the depreciating assets, personal use, forestry and other asset sections.
#include "screens/cgt/RolloverScreen.h"

#include "shell/ScreenClasses.h"

namespace QnCGT_20Unit {

// The explanation and the rollover question each carry two wordings, marked s1 and s2. The second
// explanation adds the 15-year exemption, and the second question drops the exception for the
// small business rollover concession. Nothing in this class picks between them.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblBanner", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblExplanation",
     .text = "<s1>A rollover lets you defer a capital gain or loss to a later event, or disregard it.\n"
             "<s2>A rollover lets you defer a capital gain or loss to a later event, or disregard it; a small "
             "business asset held for 15 years may qualify for the small business 15-year active asset exemption."},
    {.kind = TCtl::Text,
     .name = "lblQ2",
     .text = "<s1>Is the gain or loss from this CGT event eligible for rollover, other than solely as a result of the "
             "small business rollover concession?\n"
             "<s2>Is the gain or loss from this CGT event eligible for rollover?"},
    {.kind = TCtl::Check, .name = "Q2YesCheckBox", .tag = 720, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q2NoCheckBox", .tag = 721, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ3",
     .text = "Does the rollover result from a marriage or relationship breakdown?"},
    {.kind = TCtl::Check, .name = "Q3YesCheckBox", .tag = 722, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Check, .name = "Q3NoCheckBox", .tag = 723, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblQ1",
     .text = "Does the asset qualify for the small business 15-year active asset exemption?"},
    {.kind = TCtl::Check,
     .name = "Q1CheckBox",
     .tag = 746,
     .field = dtCheckBox,
     .text = "The asset qualifies for the 15-year exemption"},
};

} // namespace QnCGT_20Unit

// This page adds only its table of controls. The page methods and the answers to the ticks come
// from TRolloverScreen, so a change of behaviour there reaches this page as well.
class TQCGT_20 : public TRolloverScreen {
public:
    // Unlike the real estate and the shares and trusts pages, this one does not call
    // ConnectExemption, and it leaves the base class settings as they are.
    explicit TQCGT_20(QWidget* owner) : TRolloverScreen(owner, QnCGT_20Unit::Controls) {}
};

// The registered methods are inherited: TQCGT_20 declares none of them itself.
QARN_REGISTER_SCREEN(QnCGT_20, TQCGT_20, QARN_SCREEN_HANDLER(TQCGT_20, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_20, FormShow), QARN_SCREEN_HANDLER(TQCGT_20, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_20, CheckValid))
