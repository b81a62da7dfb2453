/*
 * Runs a pre-fill from the user's request to the stored outcome. A request is sent through a
 * client, and its service code either leads to a message or another screen, or lets the response
 * be applied. Applying walks the configured items, creates a handler for each by its class name,
 * and lets that handler place, remove or keep data. The outcome is written back as attributes on
 * the item. The configuration must be saved before the information-only pass, which loads and
 * saves a configuration of its own, and the response is stored last, to serve as the previous one
 * of the next run.
 */
#include "prefill/PrefillRun.h"

#include "core/FieldCatalogue.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"
#include "prefill/QarnPrefill.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/RunTimeBoolean.h"
#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/ReviewLabels.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "online/RequiredInstaller.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QScopeGuard>

namespace PrefillRunUnit {

const QString Caption = QStringLiteral("Qarn 2015");
const QString HelpClass = QStringLiteral("THELPSFSSPrefill");
const QString FailedText = QStringLiteral("The pre-fill could not be completed. Try again later. Details: ");

void Log(TLogMessageType type, const QString& text)
{
    WriteLog(type, TLogFunctionalArea::PREFILLING, text);
}

// The node is const, yet the document changes: a pugi node is a light handle, so its copy points
// at the same element.
void SetAttribute(const TQarnXMLNode& node, const char* name, const QString& value)
{
    pugi::xml_node raw = node.Raw();
    // A missing attribute comes back as an empty handle, on which set_value would do nothing, so
    // it is appended first. Looking it up before appending also keeps a second run from adding a
    // duplicate name.
    pugi::xml_attribute attribute = raw.attribute(name);
    if (!attribute)
        attribute = raw.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Zero is the one code under which handlers run and the response is stored.
int ServiceCode(const X52000& response)
{
    return int(response.GetNumber(QStringLiteral("X02002")));
}

// Both attributes are written together, so an empty message wipes the text of an earlier error.
void StoreStatus(const TQarnXMLNode& item, TPrefillStatus status, const QString& message)
{
    SetAttribute(item, "prefillStatus", QString::number(int(status)));
    SetAttribute(item, "errorMessage", message);
}

// The outcome of the handler's own judgement, when ErrorExists left it to the handler.
TPrefillStatus JudgeAndApply(IPrefill& handler, X52000* previous,
                             const TQarnXMLNode& item, bool& applied)
{
    TPrefillStatus status;
    try {
        // A judgement that throws ends here with nothing applied or removed; the item is only
        // marked as an integrity error.
        status = handler.PrefillStatus(previous);
    } catch (const std::exception& e) {
        Log(TLogMessageType::ERROR, ExceptionText(e));
        return psDataIntegrityError;
    }
    switch (status) {
    case psNoData:
        // Not guarded here: an exception passes through to the item loop, which records the
        // integrity error and goes on with the next item.
        handler.RemovePrefilledData();
        return psNoData;
    case psDataDownloaded:
    case psUpdatedDataDownloaded:
        // Set before the call because a Prefill that throws half-way may already have changed
        // fields. The caller then still learns that data was applied, although the status becomes
        // an error.
        applied = true;
        try {
            handler.Prefill();
            // Reached only when Prefill returned normally, so a failed attempt keeps the date of
            // the last successful one.
            SetAttribute(item, "lastDownloaded", FormatDateTime(QStringLiteral("d/m/yyyy"), Date()));
        } catch (const std::exception& e) {
            Log(TLogMessageType::ERROR, ExceptionText(e));
            return psDataIntegrityError;
        }
        return status;
    case psDataDisabled:
        handler.KeepPreviousData(previous);
        return psDataDisabled;
    case psNoUpdatedDataAvailable:
        return psNoUpdatedDataAvailable;
    case psPrefillError:
    case psDataIntegrityError:
        // Kept as judged: the section is shown as an error and nothing is applied.
        return status;
    }
    // A judgement outside the known values says nothing sound about the section.
    Log(TLogMessageType::ERROR, QStringLiteral("Unknown pre-fill status %1").arg(int(status)));
    return psDataIntegrityError;
}

} // namespace PrefillRunUnit

// Handles one configured item and returns true only when the handler's Prefill was started.
// ErrorExists is asked first; its verdict is final for four statuses, and any other leaves the
// decision to JudgeAndApply.
bool PrefillData(X52000& response, X52000* previous, const TQarnXMLNode& item)
{
    using namespace PrefillRunUnit;
    const QString className = item.Attribute(QStringLiteral("class")).trimmed();
    const std::unique_ptr<TPrefillSection> section = CreatePrefillSection(className);
    // The cast of a null pointer is null, so an unregistered name and a class that is not an
    // applier both end here, with the item's attributes untouched. The handler is a view into the
    // section, which stays its owner.
    auto* handler = dynamic_cast<IPrefill*>(section.get());
    if (!handler)
        return false;
    section->SetResponseData(&response);
    // Cleared before the handler is asked, so no result of an earlier run remains if a call below
    // throws.
    SetAttribute(item, "prefillStatus", QString());
    SetAttribute(item, "errorMessage", QString());
    if (item.HasAttribute(QStringLiteral("fromKVOService"))) {
        bool value = false;
        // Text that does not parse as a boolean counts as false; without the attribute the section
        // keeps its own default.
        section->IsFromKVOService = TryStrToBool(item.Attribute(QStringLiteral("fromKVOService")), value) && value;
    }
    QString message;
    const TPrefillStatus code = section->ErrorExists(item.Attribute(QStringLiteral("errorCodePrefix")), message);
    // Tests the verdict of ErrorExists alone, before the handler has judged: a psNoData that comes
    // out of JudgeAndApply does not pass through here.
    if (className == HelpClass && (code == psNoData || code == psNoUpdatedDataAvailable || code == psPrefillError)) {
        RemoveReviewLabelVisible(QStringLiteral("TQHECS_01"));
        RemoveReviewLabelVisible(QStringLiteral("TQHECS_02"));
    }
    bool applied = false;
    TPrefillStatus status = code;
    switch (code) {
    case psNoData:
        handler->RemovePrefilledData();
        break;
    case psNoUpdatedDataAvailable:
    case psPrefillError:
        break;
    case psDataDisabled:
        handler->KeepPreviousData(previous);
        break;
    default:
        status = JudgeAndApply(*handler, previous, item, applied);
        break;
    }
    StoreStatus(item, status, message);
    return applied;
}

// Applies a whole response to all configured items. With a non-zero service code no handler runs:
// each item with a class gets psPrefillError and the service's message, and the stored earlier
// response is not replaced.
void PrefillData(X52000& response)
{
    using namespace PrefillRunUnit;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    if (!prefill)
        return;
    // Loaded before the new response is stored at the end, since handlers compare the two. It
    // stays null when loading fails.
    std::unique_ptr<X52000> previous;
    try {
        previous = LoadPrefillDataFromFieldsArray();
    } catch (const std::exception& e) {
        // A damaged earlier response counts as none: the handlers then see a first run.
        Log(TLogMessageType::ERROR, ExceptionText(e));
    }
    if (const TSoapObject* payload = ResponsePayload(&response))
        SaveAnswerPayload(*payload);
    // Holds until the function returns, so the payload is still there for the information-only
    // pass and for storing the response.
    const auto release = qScopeGuard([] { ReleaseAnswerPayload(); });
    const int code = ServiceCode(response);
    const QString serviceMessage = response.GetText(QStringLiteral("X02003"));
    for (const TQarnXMLNode& item : prefill.Children(QStringLiteral("DataItem"))) {
        const QString description = item.Attribute(QStringLiteral("description"));
        if (item.Attribute(QStringLiteral("class")).isEmpty())
            continue;
        if (code != 0) {
            StoreStatus(item, psPrefillError, serviceMessage);
        } else {
            Log(TLogMessageType::INFO, QStringLiteral("Prefilling (") + description + QLatin1Char(')'));
            // One item's failure never stops the others, nor leaves the configuration
            // unstored after the return has changed.
            try {
                if (PrefillData(response, previous.get(), item))
                    SetAttribute(prefill, "hasPrefillData", BoolText(true));
            } catch (const std::exception& e) {
                Log(TLogMessageType::ERROR, ExceptionText(e));
                StoreStatus(item, psDataIntegrityError, QString());
            }
        }
        InterviewHost().IncreaseProgress(10);
    }
    // Must come before SetInformationOnlyData, which loads its own copy: saved afterwards, this
    // copy would overwrite the attributes set there.
    saveXMLScreenConfig(*config);
    if (code == 0) {
        SetInformationOnlyData(response);
        SavePrefillDataToFieldsArray(response);
    }
}

// Records for each information-only item whether the response has data for it and whether the user
// must look at it again. Only attributes change here; no handler places rows.
void SetInformationOnlyData(X52000& response)
{
    using namespace PrefillRunUnit;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    const TQarnXMLNode prefill = config->FindNode(QStringLiteral("Prefill"));
    const TQarnXMLNode informationOnly = config->FindNode(QStringLiteral("InformationOnly"));
    if (!informationOnly)
        return;
    for (const TQarnXMLNode& item : informationOnly.Children(QStringLiteral("DataItem"))) {
        const std::unique_ptr<TPrefillSection> section = CreatePrefillSection(item.Attribute(QStringLiteral("class")));
        auto* information = dynamic_cast<IInformationOnly*>(section.get());
        if (!information)
            continue;
        section->SetResponseData(&response);
        int result = psNoData;
        try {
            result = information->GetPrefillStatus();
        } catch (const std::exception& e) {
            // The item stays as it was; the other items and the response are still kept.
            Log(TLogMessageType::ERROR, ExceptionText(e));
            continue;
        }
        // A range test, so it depends on the order of the status values. An item in this range
        // keeps all its attributes from the run before.
        if (result >= psPrefillError && result <= psDataDisabled)
            continue;
        const bool hasData = result >= psDataDownloaded && result <= psUpdatedDataDownloaded;
        SetAttribute(item, "hasData", BoolText(hasData));
        // Without newer data the reviewed and updated marks stay, so a user's earlier review still
        // counts. By contrast, psUpdatedDataDownloaded gives hasData true, reviewed false and
        // updated true.
        if (result == psNoUpdatedDataAvailable)
            continue;
        SetAttribute(item, "reviewed", BoolText(false));
        SetAttribute(item, "updated", BoolText(result == psUpdatedDataDownloaded));
        if (result == psDataDownloaded && prefill)
            SetAttribute(prefill, "hasInformationOnlyData", BoolText(true));
    }
    saveXMLScreenConfig(*config);
}

// Sends the request for the screen that asked and acts on the answer. The password screen differs
// from the others in its own buttons, in two service codes handled only there, and in where the
// focus goes.
void RunPrefillRequest(const TPrefillRequestScreen& screen)
{
    using namespace PrefillRunUnit;
    TInterviewHostHooks& host = InterviewHost();
    const bool passwordScreen = screen.Page == PasswordPrefillPage;
    host.RefreshChildForm();
    host.SetStatusText(QStringLiteral("Pre-fill in progress. Wait for confirmation."));
    host.SetProgressPosition(0);
    host.SetButtonStates(false, false);
    if (passwordScreen)
        screen.SetOwnButtons(false);
    Log(TLogMessageType::INFO, QStringLiteral("Prefilling (Start)"));

    std::unique_ptr<TQarnPrefill> client;
    // Runs on every way out, including after the error message in the catch below. The client
    // lives outside the lambda so that the response pointer taken from it stays usable until then.
    const auto finish = qScopeGuard([&] {
        host.HideProgressBar();
        client.reset();
        // A new screen may have taken over by now; the old one's controls are then left alone.
        if (!screen.IsShown())
            return;
        host.RefreshChildForm();
        if (passwordScreen) {
            screen.SetOwnButtons(true);
            host.SetButtonStates(true, true);
        }
    });
    try {
        DoCursorHandling([&] {
            RegisterPrefillTypes();
            host.IncreaseProgress(10);
            client = std::make_unique<TQarnPrefill>();
            host.IncreaseProgress(20);
            client->SetMedicare(GetFieldStr(MedicareNumberField));
            client->SetMedicareIRN(GetFieldAll(MedicareIrnField));
            client->SetMedicareOtherIRNs(GetFieldStr(3005));
            client->SetIsMedicarePrefilled(FieldChecked(3006));
            client->SetPIC(screen.Password);
            Log(TLogMessageType::INFO, QStringLiteral("Prefilling (ITR data downloaded)"));
            host.IncreaseProgress(30);
            client->Prefill();
            host.IncreaseProgress(30);
            X52000* response = client->PrefillResponse();
            if (!client->InformationContinue().trimmed().isEmpty())
                processInformation(client->InformationContinue());
            // Leaves only the lambda; the guard above still tidies up, and no field or
            // configuration item is touched.
            if (!response)
                return;
            const int code = ServiceCode(*response);
            const QString message = response->GetText(QStringLiteral("X02003"));
            // On other screens 3052 and 3066 match no branch of their own and reach the last one,
            // where PrefillData marks the items with the service's message.
            if (passwordScreen && code == 3052) {
                ProcessServerError(code, message, QStringLiteral("prefill"), true);
                screen.FocusPassword();
            } else if (passwordScreen && code == 3066) {
                qarnMessageDlg(message, mtInformation, mbOK, 0, Caption);
                screen.FocusPrefillButton();
            } else if (code == UpdateRequiredErrorCode) {
                StoreRequiredInstaller(response->GetText(QStringLiteral("X02008")),
                                       response->GetText(QStringLiteral("X02007")));
                Global::SetQuestionAndScreen(0, 52);
                qarnMessageDlg(message, mtInformation, mbOK, 0, Caption);
                host.ShowNewScreen();
            } else if (code == 5010) {
                Global::SetQuestionAndScreen(3, 23);
                host.ShowNewScreen();
            } else if (code == 5041) {
                qarnMessageDlg(message, mtWarning, mbOK, 0, Caption);
                if (!passwordScreen)
                    screen.FocusUserName();
            } else {
                // Takes success and every code not handled above. The position is set before
                // applying, and the screen is shown only once the item statuses are stored.
                Global::SetQuestionAndScreen(3, 24);
                SetPrePoplastAttemptedDateTime(Now());
                PrefillData(*response);
                Log(TLogMessageType::INFO, QStringLiteral("Prefilling (End)"));
                host.ShowNewScreen();
            }
        });
    } catch (const std::exception& e) {
        Log(TLogMessageType::ERROR, ExceptionText(e));
        // A silent abort has told the user already.
        if (!dynamic_cast<const EAbort*>(&e))
            qarnMessageDlg(FailedText + ExceptionText(e), mtError, mbOK, 0, Caption);
    }
}
