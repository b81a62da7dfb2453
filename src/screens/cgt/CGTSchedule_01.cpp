// Page 2111: the printed CGT schedule, previewed at the end of the worksheet method. The
// preview is built after the page is shown; Next and Back wait for it.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"

#include "Morvik/TaxButton.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/LogManager.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QScrollArea>

#include <exception>

namespace CGTSchedule_01Unit {

// Field that UserYesNo unticks when the user goes on, which ends the worksheet method.
constexpr int WorksheetMethodField = 2668;
constexpr int NextItemPage = 2201;
constexpr double Zoom = 0.95;
const QString Report = QStringLiteral("CGTSchedule");

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>CGT schedule</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "You can print the schedule from the printing screen of the navigator. The schedule is only sent to the "
             "KVO when your total current year capital gains or your total capital losses are more than $10,000."},
    {.kind = TCtl::Text,
     .name = "lblEarnout",
     .text = "You can view all the earnout arrangements you have entered by selecting the 'Capital gains worksheets' "
             "on the Preview or print screen.",
     .box = tlkAttention},
};

} // namespace CGTSchedule_01Unit

// The scroll area stays empty until AfterFormShow puts the report preview in it. A failed preview
// is caught inside the class, so the user can leave the page either way.
class TCGTSchedule_01 : public TQuestionScreen {
public:
    explicit TCGTSchedule_01(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(CGTSchedule_01Unit::Controls);
        fScrollBox = new QScrollArea(this);
        fScrollBox->setObjectName(QStringLiteral("ScrollBox1"));
        fScrollBox->setWidgetResizable(true);
        fScrollBox->setMinimumHeight(420);
        AddFullWidthRow(fScrollBox);
    }

    void FormShow(QObject*)
    {
        // The list may be null or present but empty; the earnout note shows only when there is at
        // least one entry.
        const QStringList* earnouts = GetFieldLst(EarnoutGrid::Field);
        Control<QWidget>("lblEarnout")->setVisible(earnouts && !earnouts->isEmpty());
    }

    void AfterFormShow(QObject*)
    {
        // Runs to its end, or to its caught failure, before the buttons are enabled, so Next and
        // Back are not switched on while the report is being built.
        ShowCGTSchedulePrintedForm();
        TInterviewForm* host = Host();
        if (host)
            host->SetButtonStates(true, true);
        // With VisionImpairedActive the focus goes to the heading, so that reading starts at the
        // top of the page; otherwise it goes to Next, as nothing here has to be filled in. Without
        // a host only the heading case sets a focus.
        if (VisionImpairedActive)
            Control<QWidget>("lblHeading")->setFocus(Qt::OtherFocusReason);
        else if (host)
            host->btnNext->setFocus(Qt::OtherFocusReason);
        window()->activateWindow();
    }

    // Always allows leaving.
    void CheckValid(QObject*, TCloseAction&) { ScreenValid = true; }

    void UserYesNo(QObject*)
    {
        SetFieldUnchecked(CGTSchedule_01Unit::WorksheetMethodField);
        HistoryList.AddScreen();
        SetTarget(CGTSchedule_01Unit::NextItemPage);
    }

private:
    void ShowCGTSchedulePrintedForm()
    {
        using namespace CGTSchedule_01Unit;
        // An exception that escaped here would skip the rest of AfterFormShow, and the buttons
        // would not be enabled. The second handler takes whatever is not a std::exception and so
        // has no text to report.
        try {
            ReportPrinting().PreviewInArea(*fScrollBox, Report, Zoom);
        } catch (const std::exception& error) {
            PreviewFailed(QString::fromUtf8(error.what()));
        } catch (...) {
            PreviewFailed(QStringLiteral("unknown error"));
        }
    }

    // The page stays usable: the user can go on and print the schedule later.
    void PreviewFailed(const QString& error)
    {
        // The log gets the cause; the message to the user leaves it out and points to the printing
        // screen instead.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::PRINTING,
                 QStringLiteral("The CGT schedule preview could not be built: ") + error);
        ShowMessage(QStringLiteral("The CGT schedule could not be shown. You can print it later from the printing "
                                   "screen."));
    }

    // Holds the preview control once it is built; both go with the page.
    QScrollArea* fScrollBox = nullptr;
};

QARN_REGISTER_SCREEN(CGTSchedule_01, TCGTSchedule_01, QARN_SCREEN_HANDLER(TCGTSchedule_01, FormShow),
                     QARN_SCREEN_HANDLER(TCGTSchedule_01, AfterFormShow),
                     QARN_SCREEN_HANDLER(TCGTSchedule_01, CheckValid), QARN_SCREEN_HANDLER(TCGTSchedule_01, UserYesNo))
