// Page 8204: the taxpayer's declaration. Yes goes on to lodging, once the return has
// been saved to a file.
#include "screens/common/QuestionScreen.h"

#include "core/DependentFieldCascades.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "shell/ScreenClasses.h"

namespace LodgeScrUnit {

// Builds the declaration from a fixed control table and answers the host's button in one
// registered handler, UserYesNo. The handler clears the server communication data first, then lets
// the name of the current file decide whether page 8230 becomes the target.
constexpr int LodgingOnlinePage = 8230;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>I declare that:</bold>\n"
             "<X10>- the information in this tax return is true and correct\n"
             "<X10>- I have shown all my income, including net capital gains, for <@IncomeYear>\n"
             "<X10>- I have completed the schedules and attachments that <@qarn> asked for\n"
             "<X10>- I have completed item M2\n"
             "<X10>- I hold, or expect to receive, the receipts and records for what I have claimed."},
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "The KVO may review your assessment within the <J1340>review period<.>."},
    {.kind = TCtl::Text, .name = "TextLbl3", .text = "Select <bold>Yes</bold> to make your declaration."},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "The tax law imposes heavy penalties for giving false or misleading information.",
     .box = tlkAttention},
};

} // namespace LodgeScrUnit

class TLodgeScr : public TQuestionScreen {
public:
    explicit TLodgeScr(QWidget* owner) : TQuestionScreen(owner) { BuildForm(LodgeScrUnit::Controls); }

    void UserYesNo(QObject*)
    {
        // Done before the file name is looked at, so the data is cleared even when the user is
        // then told to save first.
        ClearServerCommunicationData();
        // A name made of blanks counts as unsaved: "  " trims to an empty string, brings up the
        // message and sets no target here. ShowPage below is called in both cases.
        if (!CurrentFileName.trimmed().isEmpty())
            SetTarget(LodgeScrUnit::LodgingOnlinePage);
        else
            qarnShowMessage(QStringLiteral("Your tax return must be saved before it can be lodged.\r\nClick 'File' above, "
                                           "then select 'Save'"));
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(LodgeScr, TLodgeScr, QARN_SCREEN_HANDLER(TLodgeScr, UserYesNo))
