// Page 4: the foreword, how to use the program and what to check before continuing.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace wel_02Unit {

constexpr int GettingStartedPage = 101;

// The two V tags take the texts given in the constructor: the foreword reads "1 July 2014 to 30
// June 2015" and the last box "2014-2015".
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblForeword",
     .text = "<bold>Foreword</bold>\n<@qarn> helps you prepare and lodge your tax return for the income year "
             "1 July <V99998> to 30 June <V99999>. It asks you questions, works out your tax and checks your "
             "return before you lodge it."},
    {.kind = TCtl::Text,
     .name = "lblHowTo",
     .text = "<bold>How to use <@qarn></bold>\nAnswer each question and select <bold>Next</bold>, or "
             "<bold>Yes</bold> or <bold>No</bold>, to move on. Select <bold>Back</bold> to see the previous "
             "page. Your answers are saved in your file as you go."},
    {.kind = TCtl::Text,
     .name = "lblBeforeContinue",
     .text = "<bold>Before you continue...</bold>\nMake sure you need to lodge a tax return for <V99998>-<V99999>: "
             "read <J2>Do you need to lodge a tax return?<.>",
     .box = tlkAttention},
};

} // namespace wel_02Unit

class TWelcome02 : public TQuestionScreen {
public:
    explicit TWelcome02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(wel_02Unit::Controls);
        // The years are fixed texts, not read from the return. They are the start and end of one
        // income year, so they must be changed together.
        AnswerScreenTag(99998, QStringLiteral("2014"));
        AnswerScreenTag(99999, QStringLiteral("2015"));
    }

    // Only names the page and leaves showing it to the caller. The sender is not looked at, so
    // whichever button arrives here leads to page 101.
    void UserYesNo(QObject*) { SetTarget(wel_02Unit::GettingStartedPage); }
};

QARN_REGISTER_SCREEN(wel_02, TWelcome02, QARN_SCREEN_HANDLER(TWelcome02, UserYesNo))
