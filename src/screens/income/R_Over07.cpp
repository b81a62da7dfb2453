// Page 16: the data cannot be rolled over; another file can be chosen or located.
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace R_Over07Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblCannot", .text = "<bold>Your data cannot be rolled over.</bold>"},
    {.kind = TCtl::Text,
     .name = "lblReasons",
     .text = "The file you selected may belong to someone else, may not be a <V99998> return, or may be damaged."},
    {.kind = TCtl::Text,
     .name = "lblChoices",
     .text = "Select <bold>Select</bold> to choose another file found on this computer, <bold>Locate</bold> to "
             "browse for your file, or <bold>Next</bold> to continue without rollover."},
    {.kind = TCtl::Button, .name = "btnBrowse", .text = "&Select"},
    {.kind = TCtl::Button, .name = "LocButton1", .text = "&Locate"},
};

} // namespace R_Over07Unit

// The two buttons lead back into the rollover and Next leaves it. The current return needs no
// repair here, since RunRollover had already loaded it again before it reported the mismatch.
class TRollover07 : public TQuestionScreen {
public:
    explicit TRollover07(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(R_Over07Unit::Controls);
        // Despite its name, this button does not browse: it returns to the list on page 13, which
        // is filled again from the candidates still held in field 1400. LocButton1 is the one that
        // leads to browsing, on page 12.
        OnClick("btnBrowse", [] {
            SetTarget(Rollover::SelectPage);
            ShowPage(true);
        });
        OnClick("LocButton1", [] {
            SetTarget(Rollover::NotFoundPage);
            ShowPage(true);
        });
    }

    void FormShow(QObject*)
    {
        Rollover::LogInfo(QStringLiteral("Rollover failed"));
        if (Host() && Host()->btnHelp)
            Host()->btnHelp->setVisible(false);
    }

    // Next gives up the rollover and continues at page 203, whichever button sent it.
    void UserYesNo(QObject*) { SetTarget(Rollover::PostalAddressPage); }
};

QARN_REGISTER_SCREEN(R_Over07, TRollover07, QARN_SCREEN_HANDLER(TRollover07, FormShow),
                     QARN_SCREEN_HANDLER(TRollover07, UserYesNo))
