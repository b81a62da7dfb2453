// Page 1809: the exception's category; the two boxes exclude each other.
#include "screens/income/DeferredLoss.h"

#include "Morvik/TaxCheckBox.h"
#include "shell/ScreenClasses.h"

namespace qnDNCBL_08Unit {
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "<bold>Which exemption category applies?</bold>"},
    {.kind = TCtl::Check, .name = "CheckBoxAB", .tag = 714, .field = dtCheckBox, .text = "Professional arts business"},
    {.kind = TCtl::Check, .name = "CheckBoxPP", .tag = 715, .field = dtCheckBox, .text = "Primary production business"},
};
} // namespace qnDNCBL_08Unit

// The boxes write to fields 714 and 715 of the activity's worksheet, which TQDNCBL_07 clears when
// its question is answered No. The way on is fixed, so the tick decides only whether the screen
// may be left.
class TQDNCBL_08 : public TDeferredLossTestScreen {
public:
    explicit TQDNCBL_08(QWidget* owner) : TDeferredLossTestScreen(owner, qnDNCBL_08Unit::Controls)
    {
        // Takes controls by name, so these strings must match the names in Controls, here and in
        // the AnyTicked call below.
        ExcludeEachOther(*this, {"CheckBoxAB", "CheckBoxPP"});
    }

    void UserYesNo(QObject*) { SetTarget(DeferredLoss::AnotherActivityPage); }

    void ChildFormClose(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // A category is required only when field 710 holds a description; with no activity there
        // is nothing to classify and an empty pair of boxes is let through.
        if (!GetFieldStr(710).isEmpty() && !AnyTicked(*this, {"CheckBoxAB", "CheckBoxPP"}))
            RefuseLeave(QStringLiteral("Type of exemption business activity must be present."), nullptr, mtError);
    }
};

QARN_REGISTER_SCREEN(qnDNCBL_08, TQDNCBL_08, QARN_SCREEN_HANDLER(TQDNCBL_08, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDNCBL_08, UserYesNo), QARN_SCREEN_HANDLER(TQDNCBL_08, ChildFormClose))
