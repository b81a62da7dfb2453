/*
 * Takes a return from the questions before lodgment to the page that shows the outcome, and builds
 * the report on what became of the pre-filled data. RunLodgeAction wraps the inner LodgeAction and
 * turns exceptions other than EAbort into a shown error. LodgeAction hands RunLodgement a set of
 * callbacks and then routes the returned stage and error code. The callbacks share its local
 * variables: the report has to be built before the flags, because GetReportingInfo sets the value
 * that GetNewReportingData is given.
 */
#include "prefill/LodgeAction.h"

#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillSection.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "online/Lodgement.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>

#include <memory>

namespace LodgeActionUnit {

const QString Caption = QStringLiteral("Qarn 2015");
constexpr int LodgmentYear = 2015;
const QString LodgmentProcess = QStringLiteral("security / lodgment");

QString Flag(bool value) { return value ? QStringLiteral("1|") : QStringLiteral("0|"); }

// The reporting text of one configured section; empty for a class that is not registered.
QString SectionReport(const TQarnXMLNode& node, X52000* previous, bool& changed)
{
    const std::unique_ptr<TPrefillSection> section = CreatePrefillSection(node.Attribute(QStringLiteral("class")));
    // The cast gives null for an unregistered class and also for a section that does not implement
    // IPrefill; both add nothing to the report.
    auto* prefill = dynamic_cast<IPrefill*>(section.get());
    if (!prefill)
        return {};
    // Response and id must be set before Compare, which puts PrefillId into its text. The section
    // only borrows previous; GetReportingInfo owns it.
    section->SetResponseData(previous);
    section->PrefillId = node.Attribute(QStringLiteral("id"));
    QString text;
    try {
        text = prefill->Compare();
    } catch (const std::exception& error) {
        // A stored download the section cannot read (an amount that is no number) failed
        // its apply and placed nothing to compare: the line is left out, the lodgment goes on.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT,
                 node.Attribute(QStringLiteral("id")) + QStringLiteral(": ") + ExceptionText(error));
        return {};
    }
    // The flag is only ever raised here, so a later unchanged section cannot undo an earlier
    // changed one.
    if (section->HasChanged)
        changed = true;
    return text;
}

// The page change can free the calling screen, so callers return right after this and use nothing
// of it.
void ShowPage(int question, int screen)
{
    CleanTempFiles();
    Global::SetQuestionAndScreen(question, screen);
    InterviewHost().ShowNewScreen();
}

} // namespace LodgeActionUnit

QString GetReportingInfo(bool& changed)
{
    // Reset first, so the early return without a Prefill node also leaves a defined value.
    changed = false;
    QString text;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    if (!prefill)
        return text;
    const std::unique_ptr<X52000> previous = LoadPrefillDataFromFieldsArray();
    for (const TQarnXMLNode& node : prefill.Children(QStringLiteral("DataItem"))) {
        const QString statusText = node.Attribute(QStringLiteral("prefillStatus"));
        if (!node.HasAttribute(QStringLiteral("id")) || !node.HasAttribute(QStringLiteral("prefillStatus")) ||
            node.Attribute(QStringLiteral("class")).isEmpty() || statusText.isEmpty())
            continue;
        // Text that is no number becomes 0, which lies outside the range 1 to 3 tested below.
        const int status = statusText.toInt();
        // No data this time: the run took the section's rows away, so nothing of it is
        // left that the user could have changed or deleted.
        if (status == psNoData)
            continue;
        bool hasSegment = false;
        const int segment = node.Attribute(QStringLiteral("messageSegmentTag")).toInt(&hasSegment);
        // A status from 1 to 3 is enough by itself. Any other status needs a numeric
        // messageSegmentTag whose segment had data: an item tagged "2399" is reported if
        // PrefillSegmentHadData(2399) says so, and one without a tag is left out.
        if ((status >= 1 && status <= 3) || (hasSegment && PrefillSegmentHadData(segment)))
            text += LodgeActionUnit::SectionReport(node, previous.get(), changed);
    }
    return text;
}

QString GetNewReportingData(bool sectionChanged)
{
    using LodgeActionUnit::Flag;
    // The position gives each flag its meaning, so the order must stay. "1|0|1|0|" stands for
    // pre-fill data, no changed section, rollover data and field 2384 not checked.
    return Flag(PrefillDataExists(pdkPrefill)) + Flag(sectionChanged) + Flag(PrefillDataExists(pdkRollover)) +
           Flag(FieldChecked(2384));
}

bool LodgedReturnUnsaved() { return LodgedAwaitingSave(); }

namespace LodgeActionUnit {
void LodgeAction(const TLodgeScreen& screen);
} // namespace LodgeActionUnit

void RunLodgeAction(const TLodgeScreen& screen)
{
    try {
        LodgeActionUnit::LodgeAction(screen);
    } catch (const EAbort&) {
        // Caught ahead of the general handler, so an abort passes on without a log entry or a
        // message.
        throw;
    } catch (const std::exception& error) {
        // Whatever stops a lodgment the user asked for is said, never only logged.
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::LODGMENT, ExceptionText(error));
        ProcessServerError(GenericClientErrorCode, ExceptionText(error), LodgeActionUnit::LodgmentProcess, true);
        // An exception thrown before LodgeAction sets up its scope guard, for instance from the
        // password check, would otherwise leave the buttons as they were.
        if (screen.IsShown())
            screen.SetOwnButtons(true);
    }
}

void LodgeActionUnit::LodgeAction(const TLodgeScreen& screen)
{
    using namespace LodgeActionUnit;
    const bool passwordPage = screen.Page == PasswordLodgePage;
    const auto restoreOwn = [&screen] {
        if (screen.IsShown())
            screen.SetOwnButtons(true);
    };

    LogLodgementStart();
    if (FormLodged() &&
        qarnMessageDlg(QStringLiteral("This data file has already been lodged and can only be re-lodged if requested "
                                      "to do so by the KVO.\r\n\r\nHave you been requested to re-lodge this file by "
                                      "the KVO?"),
                       mtConfirmation, mbYes | mbNo, 0, Caption) != mrYes) {
        if (passwordPage)
            restoreOwn();
        return;
    }
    QString volunteerId;
    QString centreId;
    // For anyone but a volunteer the dialog is skipped and both identifiers are sent on as empty
    // strings.
    if (screen.IsVolunteer() && !screen.AskVolunteerIds(volunteerId, centreId)) {
        if (passwordPage)
            restoreOwn();
        else
            screen.FocusUserName();
        return;
    }
    DeleteFiles(LodgmentYear, HelpDeskMode);
    // The last exit before the host's buttons and progress are touched, so up to here only the
    // screen's own state needs restoring.
    if (!screen.PasswordCorrect()) {
        restoreOwn();
        return;
    }

    TInterviewHostHooks& host = InterviewHost();
    host.RefreshChildForm();
    host.SetStatusText(passwordPage ? QStringLiteral("Lodging your return to the KVO")
                                    : QStringLiteral("Lodging your return to the Korrin."));
    host.SetProgressPosition(0);
    host.SetButtonStates(false, false);
    host.IncreaseProgress(5);
    // Remembered so that the guard below can tell whether the action has moved to another page.
    const int startPage = Global::PageIndex();
    // Stopped by the service's information, the action ends before anything was sent: the
    // typed password is not kept, so the page takes a corrected one.
    bool stoppedByInformation = false;
    // Runs on each way out from here on, exceptions included, so the returns below need no
    // clean-up of their own. It holds startPage and stoppedByInformation by reference, and both
    // must be declared before it.
    const auto finish = qScopeGuard([&] {
        CleanTempFiles();
        if (stoppedByInformation)
            InterviewHost().SetProgressPosition(0);
        InterviewHost().HideProgressBar();
        InterviewHost().SetButtonStates(true, true);
        // After a page change the first test fails and the screen is not asked at all.
        if (Global::PageIndex() == startPage && screen.IsShown()) {
            if (!stoppedByInformation)
                screen.KeepPassword();
            InterviewHost().RefreshChildForm();
            screen.SetOwnButtons(true);
        }
    });

    // Two hooks hold this by reference, so it has to outlive the RunLodgement call.
    bool changed = false;
    TLodgementHooks hooks;
    hooks.Started = true;
    hooks.ContinueAfterInformation = [](const QString& information) { return processInformation(information); };
    hooks.DownloadReport = [&changed] { return GetReportingInfo(changed); };
    hooks.ReportingFlags = [&changed] { return GetNewReportingData(changed); };
    hooks.PellinorVolunteerID = [volunteerId] { return volunteerId; };
    hooks.PellinorCentreID = [centreId] { return centreId; };
    hooks.AdvanceProgress = [](int step) { InterviewHost().IncreaseProgress(step); };
    bool saveFailed = false;
    hooks.SaveReturn = [&saveFailed] {
        try {
            SaveData(CurrentFileName, true, true);
        } catch (const EAbort&) {
            // "Error saving data" has been shown: keep the receipt and let a later save write it.
            saveFailed = true;
            SetLodgedAwaitingSave(true);
        }
    };
    const TLodgementResult result = RunLodgement(screen.Password, hooks);

    switch (result.Stage) {
    case TLodgementStage::Information:
        stoppedByInformation = true;
        return;
    case TLodgementStage::Password:
    case TLodgementStage::Prepare:
        return;
    case TLodgementStage::GetToken:
        // Codes 0 and 8820 end the action without a message from here; the other codes are shown
        // to the user.
        switch (result.ErrorCode) {
        case 0:
        case 8820:
            return;
        case UpdateRequiredErrorCode:
            Global::SetQuestionAndScreen(0, 52);
            ProcessServerError(result.ErrorCode, result.ErrorMessage, LodgmentProcess, true);
            host.ShowNewScreen();
            return;
        case 5041:
            qarnMessageDlg(result.ErrorMessage, mtWarning, mbOK, 0, Caption);
            return;
        default:
            ProcessServerError(result.ErrorCode, result.ErrorMessage, LodgmentProcess, true);
            if (!passwordPage && screen.IsShown())
                screen.FocusUserName();
            return;
        }
    // The one stage that leaves the switch; its error code is routed below.
    case TLodgementStage::Lodge:
        break;
    case TLodgementStage::Lodged:
        screen.ClearLeaveCheck();
        // After a failed save the caption stays as it is, since the file does not yet hold the
        // lodged return.
        if (!saveFailed && ReturnFileHooks().UpdateCaption)
            ReturnFileHooks().UpdateCaption();
        ShowPage(82, 19);
        return;
    }
    if (result.ErrorCode == 0)
        return; // no receipt: reported already
    screen.ClearLeaveCheck();
    // The target depends on code and page: 3002 leads to screen 14 from the password page but to
    // 17 from the myGov page, while 3003 leads to 16 from both.
    switch (result.ErrorCode) {
    case 3001:
    case 3002:
        if (passwordPage)
            ShowPage(82, 14);
        else
            ShowPage(82, 17);
        return;
    case 3003:
    case 3004:
        ShowPage(82, 16);
        return;
    case 3054:
        ProcessServerError(result.ErrorCode, result.ErrorMessage, QStringLiteral("verification"), true);
        // Pending events are handled while the buttons are still disabled, because the guard runs
        // only on return. They may close the screen, which is why the guard asks IsShown.
        QCoreApplication::processEvents();
        return;
    default:
        ShowPage(82, 17);
        return;
    }
}
