// Page 0: return files were found; open one (Yes) or start a new one (No).
#include "screens/common/QuestionScreen.h"

#include "core/SaveOpen.h"
#include "shell/ScreenClasses.h"

namespace wel_00Unit {

constexpr int NewFilePage = 2;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblFound",
     .text = "<bold>Existing <V1> files were found in your Documents folder.</bold>"},
    {.kind = TCtl::Text,
     .name = "lblHow",
     .text = "To open one of them you will need the tax file number (TFN) that was entered when the file was "
             "created.\nOnly files created with this year's <V1> can be opened."},
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you want to open an existing file?</bold>"},
};

} // namespace wel_00Unit

class TWelcome00 : public TQuestionScreen {
public:
    explicit TWelcome00(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(wel_00Unit::Controls);
        AnswerScreenTag(1, QStringLiteral("Qarn"));
    }

    // Yes: the open command's dialogs and load decide the next page.
    void UserYesNo(QObject* sender)
    {
        if (IsYes(sender)) {
            OpenTaxFile();
            return;
        }
        SetTarget(wel_00Unit::NewFilePage);
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(wel_00, TWelcome00, QARN_SCREEN_HANDLER(TWelcome00, UserYesNo))
