// Page 1811: which business activity test was passed; one box at most.
#include "screens/income/DeferredLoss.h"

#include "shell/ScreenClasses.h"

namespace qnDNCBL_10Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<bold>Which test did you pass?</bold>"},
    {.kind = TCtl::Check, .name = "CheckBoxT1", .tag = 716, .field = dtCheckBox, .text = "Assessable income test"},
    {.kind = TCtl::Check, .name = "CheckBoxT2", .tag = 717, .field = dtCheckBox, .text = "Profits test"},
    {.kind = TCtl::Check, .name = "CheckBoxT3", .tag = 718, .field = dtCheckBox, .text = "Real property test"},
    {.kind = TCtl::Check, .name = "CheckBoxT4", .tag = 719, .field = dtCheckBox, .text = "Other assets test"},
    {.kind = TCtl::Text,
     .name = "TextLbl3",
     .text = "The program checks the income requirement from what you enter in the rest of the interview."},
};
} // namespace qnDNCBL_10Unit

// The four ticks go to fields 716 to 719, which TQDNCBL_14 later reads from the stored worksheets
// to decide whether the income test review is due.
class TQDNCBL_10 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_10(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_10Unit::Controls)
    {
        // The same four names are listed again in UserYesNo and ChildFormClose; a test added to
        // Controls has to be added to all three lists.
        ExcludeEachOther(*this, {"CheckBoxT1", "CheckBoxT2", "CheckBoxT3", "CheckBoxT4"});
    }

    // A tick leads to the question about another activity and no tick to the summary. The second
    // case matters only without a description in field 710, since ChildFormClose refuses an
    // unticked screen that has one.
    void UserYesNo(QObject*)
    {
        SetTarget(AnyTicked(*this, {"CheckBoxT1", "CheckBoxT2", "CheckBoxT3", "CheckBoxT4"})
                      ? DeferredLoss::AnotherActivityPage
                      : DeferredLoss::SummaryPage);
    }

    void ChildFormClose(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // Field 710 is the activity description. Without it no test is demanded, which lets the
        // user out of a worksheet that was never filled in.
        if (!GetFieldStr(710).isEmpty() && !AnyTicked(*this, {"CheckBoxT1", "CheckBoxT2", "CheckBoxT3", "CheckBoxT4"}))
            RefuseLeave(QStringLiteral("Type of business activity test must be present."), nullptr, mtError);
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_10, TQDNCBL_10, QARN_SCREEN_HANDLER(TQDNCBL_10, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_10, UserYesNo), QARN_SCREEN_HANDLER(TQDNCBL_10, ChildFormClose))
