// Page 5: the guide to using the program, in five tabs; pictures, or text alone in
// vision-impaired mode.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxTabControl.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "shell/FirstRunPrompt.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QVBoxLayout>

namespace wel_03Unit {

constexpr int UpdatesPage = 51;
constexpr int PersonalDetailsPage = 201;

// For a picture the text member carries the name of the picture, not words to show.
const TControlDef DownloadPictures[] = {
    {.kind = TCtl::Picture, .name = "imgDownloadTab", .text = "DOWNLOADTAB_JPG"},
    {.kind = TCtl::Picture, .name = "imgDownloadBody", .text = "DOWNLOADBODY_JPG"},
};
const TControlDef VerifyPictures[] = {
    {.kind = TCtl::Picture, .name = "imgVerifyTab", .text = "VERIFYTAB_JPG"},
    {.kind = TCtl::Picture, .name = "imgMyGovLogo", .text = "MyGovLogo"},
};
const TControlDef CompletePictures[] = {
    {.kind = TCtl::Picture, .name = "imgCompleteTab", .text = "COMPLETETAB_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody1", .text = "COMPLETEBODY1_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody2", .text = "COMPLETEBODY2_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody3", .text = "COMPLETEBODY3_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody4", .text = "COMPLETEBODY4_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody5", .text = "COMPLETEBODY5_JPG"},
    {.kind = TCtl::Picture, .name = "imgCompleteBody6", .text = "COMPLETEBODY6_JPG"},
};
const TControlDef CheckPictures[] = {
    {.kind = TCtl::Picture, .name = "imgCheckTab", .text = "CHECKTAB_JPG"},
    {.kind = TCtl::Picture, .name = "imgCheckBody", .text = "CHECKBODY_JPG"},
};
const TControlDef LodgePictures[] = {
    {.kind = TCtl::Picture, .name = "imgLodgeTab", .text = "LODGETAB_JPG"},
    {.kind = TCtl::Picture, .name = "imgLodgeBody", .text = "LODGEBODY_JPG"},
};

// The text arrays are built once in each layout, so a change of wording reaches both. It also
// means that a name such as lblDownloadVI occurs twice on the screen, and a search by that name
// alone can meet either copy.
const TControlDef DownloadText[] = {
    {.kind = TCtl::Text,
     .name = "lblDownloadVI",
     .text = "<bold>Download</bold>\nBefore you start, download the information the KVO already holds about your "
             "income, such as payment summaries and interest, so that most of your return is filled in for you."},
};
const TControlDef VerifyText[] = {
    {.kind = TCtl::Text,
     .name = "lblVerifyVI",
     .text = "<bold>Confirm your identity</bold>\nTo download your information and to lodge, you confirm who you "
             "are by linking <@qarn> to your myGov account."},
};
const TControlDef CompleteText[] = {
    {.kind = TCtl::Text,
     .name = "lblCompleteVI",
     .text = "<bold>Complete your tax return</bold>\nWork through the questions on your personal details, income, "
             "deductions and offsets. Check what was downloaded and add anything that is missing."},
};
const TControlDef CheckText[] = {
    {.kind = TCtl::Text,
     .name = "lblCheckVI",
     .text = "<bold>Check and save</bold>\nLook over the summary of your return and your tax estimate, correct "
             "anything the checks point out, and save your file."},
};
const TControlDef LodgeText[] = {
    {.kind = TCtl::Text,
     .name = "lblLodgeVI",
     .text = "<bold>Lodge</bold>\nSend your return to the KVO. You will receive a receipt number once it has been "
             "accepted."},
};

// One tab of the guide. The spans only point at their arrays and do not own them, which works
// because those arrays have static storage; a temporary array would leave the spans dangling.
struct TGuideTab {
    const char* caption;
    std::span<const TControlDef> pictures;
    std::span<const TControlDef> text;
};

// The order here is the order of the tabs in both layouts. The captions are read as Latin-1, so a
// character written as several UTF-8 bytes, such as a long dash, would come out as several wrong
// ones.
const TGuideTab Tabs[] = {
    {"Download", DownloadPictures, DownloadText},
    {"Confirm your identity", VerifyPictures, VerifyText},
    {"Complete your tax return", CompletePictures, CompleteText},
    {"Check and save", CheckPictures, CheckText},
    {"Lodge", LodgePictures, LodgeText},
};

// Each layout has a start button under its own name, because the click is attached by name.
const TControlDef StartButton[] = {{.kind = TCtl::Button, .name = "btnStart", .text = "Start using Qarn"}};
const TControlDef StartButtonVI[] = {{.kind = TCtl::Button, .name = "btnStartVI", .text = "Start using Qarn"}};

} // namespace wel_03Unit

// Both layouts are built once in the constructor, and FormCreate shows the one that fits the mode.
// They share the tab table and the click handler, so they differ only in the pictures.
class TWelcome03 : public TQuestionScreen {
public:
    // Runs the same steps twice, first with pictures and then with text alone. Each pass gives a
    // panel with a tab control above a start button, so the five entries of Tabs make ten pages.
    explicit TWelcome03(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace wel_03Unit;
        // Passing the screen makes this its layout. The widgets below get a parent as well, so Qt
        // deletes them with the screen and nothing is freed here.
        auto* layout = new QVBoxLayout(this);
        for (const bool textOnly : {false, true}) {
            auto* layoutPanel = new QWidget(this);
            // FormCreate looks up both panels and the text-only tab control by these object names,
            // so a name has to be changed in both places.
            layoutPanel->setObjectName(textOnly ? QStringLiteral("pnlTextOnly") : QStringLiteral("pnlPictures"));
            auto* panelLayout = new QVBoxLayout(layoutPanel);
            panelLayout->setContentsMargins(0, 0, 0, 0);
            auto* tabs = new TTaxTabControl(layoutPanel);
            tabs->setObjectName(textOnly ? QStringLiteral("tabsTextOnly") : QStringLiteral("tabsPictures"));
            for (const TGuideTab& tab : Tabs) {
                auto* page = new QWidget(tabs);
                // The picture layout tells the same story beside its pictures.
                if (!textOnly)
                    BuildInto(page, tab.pictures);
                BuildInto(page, tab.text);
                tabs->addTab(page, QString::fromLatin1(tab.caption));
            }
            tabs->setCurrentIndex(0);
            // The stretch of 1 gives spare height to the tabs, while the button row below them
            // takes only what it needs.
            panelLayout->addWidget(tabs, 1);
            auto* buttons = new QWidget(layoutPanel);
            // Both choices become a span, so the two button arrays may differ in length.
            BuildInto(buttons, textOnly ? std::span<const TControlDef>(StartButtonVI) : StartButton);
            panelLayout->addWidget(buttons);
            layout->addWidget(layoutPanel);
        }
        for (const char* name : {"btnStart", "btnStartVI"})
            OnClick(name, StartUsing);
    }

    void FormCreate(QObject*)
    {
        const bool textOnly = VisionImpairedActive;
        // Both panels get an explicit state from the same flag, so one is shown and the other
        // hidden: with the mode on, pnlPictures goes and pnlTextOnly stays.
        findChild<QWidget*>(QStringLiteral("pnlPictures"))->setVisible(!textOnly);
        findChild<QWidget*>(QStringLiteral("pnlTextOnly"))->setVisible(textOnly);
        if (textOnly) {
            SetAllowTabOrderChange(false);
            // Focus starts on the tab control, so that a keyboard user meets the guide before the
            // start button.
            SetActiveControl(findChild<QWidget*>(QStringLiteral("tabsTextOnly")));
        }
    }

    // A user who asked for the guide at the first-run prompt goes on to the updates.
    static void StartUsing()
    {
        using namespace wel_03Unit;
        // Without that wish page 51 is skipped and the interview goes straight to page 201. The
        // target has to be set first, because ShowPage is given no page number.
        SetTarget(TFirstTimePopUp::GuideAnswer() ? UpdatesPage : PersonalDetailsPage);
        ShowPage(true);
    }
};

QARN_REGISTER_SCREEN(wel_03, TWelcome03, QARN_SCREEN_HANDLER(TWelcome03, FormCreate))
