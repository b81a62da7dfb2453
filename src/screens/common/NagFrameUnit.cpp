// The pre-fill prompt frame: asks the user to download the item's data, or to try
// again for updated data, and takes them to the pre-fill section. Registered by name;
// no screen of this edition places it.
#include "screens/common/QuestionScreen.h"

#include "core/InterviewShortcuts.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QApplication>

namespace NagFrameUnit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblAttention",
     .text = "<s1>Pre-filled information may be available for this item. Select <bold>Pre-fill</bold> to download "
             "it.\n<s2>If you have already downloaded your pre-filled information, select <bold>Pre-fill</bold> to "
             "try again and check for updated data.",
     .box = tlkAttention},
    {.kind = TCtl::Button, .name = "btnPrefill", .text = "P&re-fill"},
};

} // namespace NagFrameUnit

class TNagFrame : public TQuestionScreen {
public:
    explicit TNagFrame(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(NagFrameUnit::Controls);
        OnClick("btnPrefill", [] {
            GotoDownloadSection();
            ShowPage();
        });
        // Entering the frame shows the second section (try again).
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now && isAncestorOf(now) && !(old && isAncestorOf(old)))
                Control<TTextLbl>("lblAttention")->SetCurrentSection(2);
        });
    }
};

QARN_REGISTER_SCREEN(NagFrameUnit, TNagFrame)
