// Page 101: getting started: the income year, when the return is due, self-assessment
// and the terms of use, with a way back to the guide.
#include "screens/common/QuestionScreen.h"

#include "shell/ScreenClasses.h"

namespace Wel_06Unit {

constexpr int GuidePage = 5;
// The attention label's section for a return lodged by the taxpayer.
constexpr int DueDateSection = 3;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIncomeYear",
     .text = "<bold>Income year</bold>\nThis return is for the income year 1 July 2014 to 30 June 2015."},
    {.kind = TCtl::Text,
     .name = "lblDueDate",
     .text = "<s1>Your tax agent will tell you when your return is due.\n<s2>Your return is overdue. Lodge it as "
             "soon as you can.\n<s3>Your return is due by <bold>31 October 2015</bold>.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblSelfAssessment",
     .text = "<bold>Self-assessment</bold>\nThe KVO uses the information you give to work out your assessment. "
             "You are responsible for its being true and complete, and the KVO may check it later."},
    {.kind = TCtl::Text,
     .name = "lblTerms",
     .text = "<bold>Terms of use</bold>\nBy using <@qarn> you accept its <J1>terms of use<.>."},
    {.kind = TCtl::Button, .name = "btnGuide", .text = "Guide to using Qarn"},
};

} // namespace Wel_06Unit

class TWelcome06 : public TQuestionScreen {
public:
    explicit TWelcome06(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Wel_06Unit::Controls);
        Control<TTextLbl>("lblDueDate")->SetCurrentSection(Wel_06Unit::DueDateSection);
        OnClick("btnGuide", [] {
            SetTarget(Wel_06Unit::GuidePage);
            ShowPage(true);
        });
    }

    void UserYesNo(QObject*) { SetTarget(NextScreen); }
};

QARN_REGISTER_SCREEN(Wel_06, TWelcome06, QARN_SCREEN_HANDLER(TWelcome06, UserYesNo))
