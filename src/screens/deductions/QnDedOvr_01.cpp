// Page 3501: the overview of the deductions section: how to move through it, where its
// summary is, and where occupation guides are found. Next shows the agency's advisory
// once when it was downloaded, else last year's deductions when they were downloaded,
// else the first item (D1).
#include "screens/common/QuestionScreen.h"
#include "screens/common/ScreenConventions.h"

#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

namespace QnDedOvr_01Unit {

constexpr int AdvisoryDownloadedField = 2589;
constexpr int AdvisoryShownField = 2867;
constexpr int PriorDeductionsField = 2344;
constexpr int AdvisoryPage = 3502;
constexpr int PriorDeductionsPage = 3511;
constexpr int CarExpensesPage = 3601;

// Section 2 of the first two labels is what a vision-impaired user reads: the buttons
// and the menu, no navigator.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblMoving",
     .text = "<s1><bold>Moving through the deductions</bold>\n"
             "<s1>You can move through this section in three ways:\n"
             "<s1><*>answer each question with <bold>Yes</bold> or <bold>No</bold>, and select <bold>Next</bold> "
             "when you have finished a screen\n"
             "<s1><*>choose an item from the <bold>Deductions</bold> menu\n"
             "<s1><*>select an item in the navigator on the left of the screen.\n"
             "<s2><bold>Moving through the deductions</bold>\n"
             "<s2>Answer each question with the <bold>Yes</bold> or <bold>No</bold> button, and select the "
             "<bold>Next</bold> button when you have finished a screen. You can also choose an item from the "
             "<bold>Deductions</bold> menu.\n"
             "<s999><X0>At the end of the section the <bold>deductions summary</bold> lists every item with its "
             "amount; the <bold>tax return view</bold> in the menu shows your return as it stands."},
    {.kind = TCtl::Text,
     .name = "lblMenuNote",
     .text = "<s1>The menu and the navigator are not available on some screens, such as worksheets and "
             "tables: finish the screen with <bold>Next</bold> to use them again.\n"
             "<s2>The menu is not available on some screens, such as worksheets and tables: finish the screen "
             "with the <bold>Next</bold> button to use it again.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblOccupation",
     .text = "<s999>Information on the deductions you can claim in specific occupations is in "
             "<J60>occupation guides<.>.",
     .box = tlkAttention},
};

int NextPage()
{
    if (FieldChecked(AdvisoryDownloadedField) && !FieldChecked(AdvisoryShownField))
        return AdvisoryPage;
    if (FieldChecked(PriorDeductionsField))
        return PriorDeductionsPage;
    return CarExpensesPage;
}

} // namespace QnDedOvr_01Unit

class TQDedOvr_01 : public TQuestionScreen {
public:
    explicit TQDedOvr_01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(QnDedOvr_01Unit::Controls); }

    void ChildFormCreate(QObject*) { ShowSecondTextsWhenVisionImpaired(*this); }
    void UserYesNo(QObject*) { SetTarget(QnDedOvr_01Unit::NextPage()); }
};

QARN_REGISTER_SCREEN(QnDedOvr_01, TQDedOvr_01, QARN_SCREEN_HANDLER(TQDedOvr_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQDedOvr_01, UserYesNo))
