#include "core/SaveOpen.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TFNValidation.h"
#include "core/CalcHooks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/HistList.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/QarnRegistry.h"
#include "core/ReturnFile.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/ShownPageStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <exception>
#include <initializer_list>

const QString MustCompleteSectionMessage = QStringLiteral("You must complete this section before saving.");
const QString NoTaxFileNumberMessage =
    QStringLiteral("This return cannot be saved until its tax file number has been entered.");
const QString BadExtensionMessage = QStringLiteral("The file extension must be .TAX");
const QString InvalidFileNameMessage = QStringLiteral("Invalid file name.");

namespace SaveOpenUnit {

const QString SaveFilter = QStringLiteral("Qarn files (*.tax *.TAX)");
const QString OpenFilter = QStringLiteral("Qarn files (*.TAX *.tax)");
// The page that holds the tax file number.
constexpr int TaxFileNumberQuestion = 1;
constexpr int TaxFileNumberScreen = 2;
// On this screen field 1482 is kept while saving.
constexpr int KeepField1482Screen = 22;

// Runs the action when the scope is left, on every path.
template <typename Fn>
class TOnExit {
public:
    explicit TOnExit(Fn fn) : FFn(std::move(fn)) {}
    ~TOnExit() { FFn(); }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

private:
    Fn FFn;
};

QString ErrorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

bool IsAllowedNameChar(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') || c == QLatin1Char('-')
        || c == QLatin1Char('.') || c == QLatin1Char('~');
}

// The file in the folder that the name stands for, whatever the case of its letters:
// the name itself when it exists, else its upper-case form, else any other; empty when
// there is none.
QString ExistingFileName(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name))
        return name;
    const QString upper = name.toUpper();
    if (QFileInfo::exists(folder + upper))
        return upper;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

// A new file's name is upper case; a name that stands for an existing file, in any
// letter case, is that file's own name, so that Save As asks before writing over it.
QString SaveAsName(const QString& folder, const QString& name)
{
    const QString existing = ExistingFileName(folder, name);
    return existing.isEmpty() ? name.toUpper() : existing;
}

// Writing over an existing return is the user's choice.
bool ConfirmReplace(const QString& fullName)
{
    return qarnMessageDlg(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                              .arg(QFileInfo(fullName).fileName()),
                          mtConfirmation, mbYesNo, 0, QarnCaption) == mrYes;
}

void ShowFileNameError(bool badExtension)
{
    qarnMessageDlg(badExtension ? BadExtensionMessage : InvalidFileNameMessage, mtError, mbOK, 0, QarnCaption);
}

void UpdateCaption()
{
    if (ReturnFileHooks().UpdateCaption)
        ReturnFileHooks().UpdateCaption();
}

// What a return that stays open after a cancelled or failed open must get back: the
// reset before the prompt cleared its unsaved-changes flag and its review labels.
struct TOpenReturnState {
    bool DataChanged = false;
    QStringList ReviewLabels;
    QStringList ReviewLookups;

    static TOpenReturnState Take()
    {
        TOpenReturnState state;
        state.DataChanged = ::DataChanged;
        TReviewManager::GetReviewLabelListCopy(state.ReviewLabels);
        TReviewManager::GetReviewLookupListCopy(state.ReviewLookups);
        return state;
    }
    void Restore() const
    {
        TReviewManager::LoadReviewLookups(ReviewLookups);
        TReviewManager::LoadReviewLabels(&ReviewLabels);
        ::DataChanged = DataChanged;
    }
};

// A new empty return in place of whatever the store holds.
void EmptyStoreForNewReturn()
{
    CurrentQuestion = 0;
    CurrentScreen = 0;
    FreeFields(true);
    HistoryList.Clear();
}

} // namespace SaveOpenUnit

std::function<void()>& StoreShownPageSlot()
{
    static std::function<void()> slot;
    return slot;
}

std::function<void()>& StoreCheckedShownPageSlot()
{
    static std::function<void()> slot;
    return slot;
}

TSaveOpenHooks& SaveOpenHooks()
{
    static TSaveOpenHooks hooks;
    return hooks;
}

// File names ------------------------------------------------------------------------------

void ValidateFileName(const QString& fileName, bool& invalid, bool& badExtension, QString& fullName,
                      TFileNameUse use)
{
    invalid = false;
    badExtension = false;
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    QString folder = fileName.left(slash + 1);
    QString name = fileName.mid(slash + 1).trimmed();

    const qsizetype firstDot = name.indexOf(QLatin1Char('.'));
    if (firstDot < 0) {
        name += QStringLiteral(".tax");
    } else if (firstDot == name.size() - 1) {
        name += QStringLiteral("tax");
    } else {
        const qsizetype extension = name.toUpper().indexOf(QStringLiteral(".TAX"));
        if (extension < 0 || extension + 4 != name.size() || name.size() <= 4) {
            invalid = true;
            badExtension = true;
        }
    }
    if (name.startsWith(QLatin1Char('.')))
        invalid = true;
    for (const QChar c : name)
        if (!SaveOpenUnit::IsAllowedNameChar(c))
            invalid = true;

    if (folder.isEmpty())
        folder = GetMyDocumentsDir() + QLatin1Char('/');
    fullName = folder + (use == TFileNameUse::SaveAs ? SaveOpenUnit::SaveAsName(folder, name) : name);
}

// Saving and opening one file ---------------------------------------------------------------

bool SaveData(const QString& fileName, bool showProgress, bool includeXMLBlock)
{
    TInterviewHostHooks& host = InterviewHost();
    if (host.IsWorksheetsPanelVisible()) {
        qarnMessageDlg(MustCompleteSectionMessage, mtWarning, mbOK, 0, QarnCaption);
        return false;
    }
    // Without a name nothing would be written; that is no save.
    if (fileName.isEmpty())
        return false;

    if (showProgress) {
        host.SetStatusText(QStringLiteral("Saving"));
        host.ShowProgressBar();
        host.IncreaseProgress(50);
    }
    const SaveOpenUnit::TOnExit hide([&] {
        if (showProgress)
            host.HideProgressBar();
    });
    try {
        TQarnFile file(fileName);
        file.Save(includeXMLBlock);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& error) {
        qarnShowMessage(QStringLiteral("Error saving data: %1").arg(SaveOpenUnit::ErrorText(error)));
        throw EAbort();
    }
    if (showProgress)
        host.IncreaseProgress(50);
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("Saved file ") + fileName);
    SetLodgedAwaitingSave(false);
    return true;
}

namespace SaveOpenUnit {

// A failed read in the log's words. A wrong key and a foreign file look alike: neither
// has a readable header; a file that could not be read at all says why.
QString FailedOpenReason(int result, const QString& unreadable)
{
    if (!unreadable.isEmpty())
        return QStringLiteral("the file cannot be read: %1 (code %2)").arg(unreadable).arg(result);
    switch (result) {
    case LoadResultNotReturnFile:
        return QStringLiteral("not a return of this year, or not unlocked by the tax file number typed (code 6004)");
    case LoadResultInvalidField:
        return QStringLiteral("a field of the file is damaged (code 6005)");
    case LoadResultOtherYear:
        return QStringLiteral("a return of another income year (code 6006)");
    case LoadResultOtherApplication:
        return QStringLiteral("a file of another application (code 6007)");
    default:
        return QStringLiteral("code ") + QString::number(result);
    }
}

} // namespace SaveOpenUnit

int LoadData(const QString& fileName, bool addToRecentFiles)
{
    const SaveOpenUnit::TOnExit closed([&] {
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("Closed file ") + fileName);
    });
    int result = LoadResultNotReturnFile;
    QString unreadable;
    try {
        TQarnFile file(fileName);
        result = file.Load();
        unreadable = file.FailureReason();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& error) {
        qarnMessageDlg(QStringLiteral("Error opening file: %1").arg(SaveOpenUnit::ErrorText(error)), mtError, mbOK, 0,
                       QarnCaption);
        throw EAbort();
    }
    if (result != LoadResultOK) {
        // Why, never with what was typed for the key.
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL,
                 QStringLiteral("Failed to open file ") + fileName + QStringLiteral(": ") +
                     SaveOpenUnit::FailedOpenReason(result, unreadable));
        return result;
    }
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("Opened file ") + fileName);
    if (addToRecentFiles) {
        TQarnRegistry::SaveRecentFilesToReg(fileName);
        InterviewHost().RefreshMRUMenuItems();
    }
    return result;
}

int LoadRolloverData(const QString& fileName)
{
    TQarnFile file(fileName);
    return file.Load();
}

// The commands ------------------------------------------------------------------------------

bool SaveReturn(bool saveAs, bool includeXMLBlock)
{
    using namespace SaveOpenUnit;
    TInterviewHostHooks& host = InterviewHost();
    const int mode = host.GetMode();
    const bool mustComplete = host.QuestionMustBeCompleted();
    host.SetIsSaving(true);
    const TOnExit restore([&] {
        host.SetIsSaving(false);
        host.SetQuestionMustBeCompleted(mustComplete);
        host.SetMode(mode);
    });

    if (FormLodged()) {
        ShowLodgedMsg();
        return false;
    }

    if (host.GetIsShowingChild()) {
        if (TMessageDialogs::IsShowingMessageDialog())
            return false;
        if (host.QuestionMustBeCompleted()) {
            qarnMessageDlg(MustCompleteSectionMessage, mtWarning, mbOK, 0, QarnCaption);
            return false;
        }
        if (!host.IsChildDialogValid())
            return false;
        StoreShownPage();
        host.RefreshChildForm();
    }
    // Only a save that goes ahead drops the issued password: a refused one leaves it on screen.
    if (CurrentScreen != KeepField1482Screen)
        SetFieldStr(PasswordField, QString());

    if (IsNULL(TaxFileNumberField)) {
        if (CurrentFileName.isEmpty()) {
            qarnMessageDlg(NoTaxFileNumberMessage, mtWarning, mbOK, 0, QarnCaption);
        } else {
            if (!host.IsInterviewVisible())
                host.TaxReturnViewExecute();
            Global::SetQuestionAndScreen(TaxFileNumberQuestion, TaxFileNumberScreen);
            host.ShowNewScreen();
        }
        return false;
    }

    bool saved = false;
    // A return that has no file yet is named first, as with Save As.
    if (!saveAs && !CurrentFileName.isEmpty()) {
        saved = SaveData(CurrentFileName, true, includeXMLBlock);
    } else {
        QString fileName;
        if (!SaveTaxFile(fileName))
            return false;
        CurrentFileName = fileName;
        saved = SaveData(fileName, true, includeXMLBlock);
        if (saved) {
            TQarnRegistry::SaveRecentFilesToReg(fileName);
            host.RefreshMRUMenuItems();
        }
    }
    if (!saved)
        return false;

    if (CurrentScreen == KeepField1482Screen)
        SetFieldStr(PasswordField, QString());
    DataChanged = false;
    UpdateCaption();
    return true;
}

bool SaveTaxFile(QString& fileName)
{
    FileDialogRequest request;
    request.kind = TFileDialogKind::Save;
    request.title = QStringLiteral("Save as");
    request.filter = SaveOpenUnit::SaveFilter;
    request.directory = GetMyDocumentsDir();
    request.fileName = QFileInfo(CurrentFileName).fileName();
    for (;;) {
        QString chosen;
        if (!qarnFileDialog(request, chosen))
            return false;
        bool invalid = false;
        bool badExtension = false;
        QString fullName;
        ValidateFileName(chosen, invalid, badExtension, fullName, TFileNameUse::SaveAs);
        if (invalid) {
            SaveOpenUnit::ShowFileNameError(badExtension);
            continue;
        }
        // The dialog asks about an existing file it was given; the file written may be
        // another one (".tax" added, another letter case), and then the question is ours.
        if (QFileInfo::exists(fullName) && !QFileInfo::exists(chosen) && !SaveOpenUnit::ConfirmReplace(fullName))
            continue;
        fileName = fullName;
        return true;
    }
}

bool OpenTaxFile(const QString& fileName, bool showScreen)
{
    bool invalid = false;
    bool badExtension = false;
    QString fullName;
    if (!fileName.isEmpty()) {
        ValidateFileName(fileName, invalid, badExtension, fullName, TFileNameUse::Open);
        if (invalid) {
            SaveOpenUnit::ShowFileNameError(badExtension);
            return false;
        }
        return GetTaxFile(fullName, showScreen);
    }

    FileDialogRequest request;
    request.kind = TFileDialogKind::Open;
    request.title = QStringLiteral("Open");
    request.filter = SaveOpenUnit::OpenFilter;
    request.defaultSuffix = QStringLiteral("TAX");
    request.fileMustExist = true;
    request.directory = CurrentFileName.isEmpty() ? GetMyDocumentsDir() : QFileInfo(CurrentFileName).absolutePath();
    for (;;) {
        QString chosen;
        if (!qarnFileDialog(request, chosen))
            return false;
        ValidateFileName(chosen, invalid, badExtension, fullName, TFileNameUse::Open);
        if (!invalid)
            return GetTaxFile(fullName, showScreen);
        SaveOpenUnit::ShowFileNameError(badExtension);
    }
}

bool GetTaxFile(const QString& fileName, bool showScreen)
{
    using namespace SaveOpenUnit;
    TInterviewHostHooks& host = InterviewHost();
    TSaveOpenHooks& hooks = SaveOpenHooks();

    const QString previousFile = CurrentFileName;
    const TOpenReturnState previousState = TOpenReturnState::Take();
    ClearAllGlobals();
    InitialiseReviewLabels();

    TypedTFN.clear();
    const TOnExit forgetTFN([] { TypedTFN.clear(); });
    QString answer;
    const bool answered = hooks.AskTaxFileNumber(answer);
    host.FocusQuickJumpEdit();

    bool opened = false;
    if (answered) {
        TypedTFN = TFNKeyDigits(answer);
        const int result = LoadData(fileName);
        if (result == LoadResultOtherApplication) {
            host.SetShowMessageOnNewFile(false);
            host.NewFileExecute();
        }
        if (result == LoadResultOK && FormLodged())
            ShowLodgedMsg();
        host.UnloadChild(false);

        if (!TypedTFN.isEmpty() && TypedTFN == KeyTFN && result == LoadResultOK) {
            ClearField(LatestSignInField);
            CalcHooks().CalcTotals();
            host.SetFirstScreen(false);
            CurrentFileName = fileName;
            SetFieldStr(1300, QStringLiteral("EI"));
            OpenWorksheetKind = 0;
            OpenWorksheetNo = 0;
            DataChanged = false;
            CorrectPositionAfterOpen(CurrentQuestion, CurrentScreen);
            opened = true;
        } else {
            // A failed read leaves the store and the current file as they were, so the
            // open return needs no second read; only a file of another application has
            // replaced it, and that also left no file current.
            // The return that stays open keeps the page the user was on; only a new
            // empty return starts on the first page.
            if (CurrentFileName.isEmpty()) {
                EmptyStoreForNewReturn();
                InitFields();
                host.ResetMinuteCount();
                ClearAllGlobals();
            } else if (result != LoadResultOK && CurrentFileName == previousFile) {
                previousState.Restore();
            }
            CalcHooks().CalcTotals();
        }
        Global::SaveLastQandSNos(-1, -1);
        host.ResetMinuteCount();
        // A failed open leaves the window's title as it was.
        if (opened)
            UpdateCaption();
    } else if (CurrentFileName.isEmpty()) {
        EmptyStoreForNewReturn();
        ClearAllGlobals();
        InitFields();
    } else {
        previousState.Restore();
    }

    TypedTFN.clear();
    if (opened || showScreen)
        host.ShowNewScreen();
    return opened;
}

void CorrectPositionAfterOpen(int& question, int& screen)
{
    const auto among = [&](std::initializer_list<int> screens) {
        for (const int s : screens)
            if (s == screen)
                return true;
        return false;
    };
    const auto moveTo = [&](int q, int s) {
        question = q;
        screen = s;
    };
    switch (question) {
    case 0:
        if (among({0, 1, 2}))
            moveTo(0, 7);
        else if (among({11, 13, 15, 16, 17}))
            moveTo(0, 11);
        else if (among({21, 23, 25, 26, 27}))
            moveTo(0, 21);
        break;
    case 3:
        if (screen >= 27 && screen <= 30)
            moveTo(3, 10);
        break;
    case 20:
        if (among({5, 17, 19, 30, 41, 51, 61, 71, 81, 98}))
            moveTo(21, 25);
        break;
    case 21:
        if (among({1, 3, 25, 27, 29, 30}))
            moveTo(21, 25);
        break;
    case 82:
        if (screen > 1)
            moveTo(82, 1);
        break;
    default:
        break;
    }
}
