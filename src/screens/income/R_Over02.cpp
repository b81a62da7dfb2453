// Page 12: last year's file was not found in Documents; the user browses for it and
// it is copied into the private rollover folder.
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "core/Folders.h"
#include "core/MessageDlg.h"
#include "Morvik/TaxButton.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace R_Over02Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblNotFound",
     .text = "<bold>Your <V99998> return file was not found in your Documents folder.</bold>"},
    {.kind = TCtl::Text,
     .name = "lblBrowse",
     .text = "If the file is elsewhere on this computer, select <bold>Browse</bold> and choose it."},
    {.kind = TCtl::Text,
     .name = "lblTransfer",
     .text = "If the file is on another computer, copy it to this one first (for example with a USB drive), then "
             "browse for it."},
    {.kind = TCtl::Button, .name = "btnBrowse", .text = "Bro&wse"},
    {.kind = TCtl::Button, .name = "btnCancel", .text = "Cancel &rollover"},
};

} // namespace R_Over02Unit

// Browse copies the chosen file into the copy folder, adds that copy to the candidate list and
// moves on to page 13. The user's own file is only read. Browse is static because the button
// handlers capture nothing from the screen.
class TRollover02 : public TQuestionScreen {
public:
    explicit TRollover02(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(R_Over02Unit::Controls);
        OnClick("btnBrowse", [] { Browse(); });
        OnClick("btnCancel", [] {
            // Removes the work copy and its ".BAK" only; files already browsed stay in the copy
            // folder.
            Rollover::DeleteWorkCopy();
            Rollover::LogInfo(QStringLiteral("Rollover cancelled"));
            SetTarget(Rollover::PostalAddressPage);
            ShowPage(true);
        });
    }

    void FormShow(QObject*)
    {
        if (Host() && Host()->btnHelp)
            Host()->btnHelp->setVisible(false);
        // Called for its side effect: the list in field 1400 is created if it is missing.
        Rollover::Candidates();
    }

    static void Browse()
    {
        using namespace Rollover;
        FileDialogRequest request;
        request.kind = TFileDialogKind::Open;
        request.title = QStringLiteral("Open");
        request.directory = GetMyDocumentsDir();
        request.fileMustExist = true;
        QString chosen;
        // A cancelled dialog leaves the list and the folders as they were.
        if (!qarnFileDialog(request, chosen) || chosen.isEmpty())
            return;
        LogInfo(QStringLiteral("User browsed file ") + chosen + QStringLiteral(" to rollover"));
        const QString name = QFileInfo(chosen).fileName();
        QStringList& list = Candidates();
        // Entries are matched by bare file name, ignoring case, because the new copy takes over
        // that name. Choosing E:/old/smith.tax, for example, drops an entry that ends in
        // /Smith.TAX, so page 13 does not show two files of the same name.
        list.removeIf([&](const QString& entry) { return QFileInfo(entry).fileName().compare(name, Qt::CaseInsensitive) == 0; });

        const QString folder = WorkFolder();
        const QString copies = CopyFolder();
        // Both paths are empty when the private folder cannot be made, and the message then falls
        // back to the plain name "RolloverFiles". mkpath also succeeds when the folder already
        // exists.
        for (const QString& path : {folder, copies}) {
            if (path.isEmpty() || !QDir().mkpath(path)) {
                qarnMessageDlg(QStringLiteral("Cannot create ") + (path.isEmpty() ? QStringLiteral("RolloverFiles") : path),
                               mtError, mbOK, 0, QarnCaption);
                return;
            }
        }
        const QString copy = copies + QLatin1Char('/') + name;
        // QFile::copy does not overwrite, so a copy left by an earlier browse has to go first or
        // the next step would fail.
        QFile::remove(copy);
        if (!QFileInfo(copies).isDir() || !QFile::copy(chosen, copy)) {
            qarnMessageDlg(QStringLiteral("Qarn was not able to copy the selected %1 data file. Please try again.")
                               .arg(LastYear, 4, 10, QLatin1Char('0')),
                           mtError, mbOK, 0, QarnCaption);
            return;
        }
        qarnMessageDlg(QStringLiteral("Qarn has copied the file ") + name + QStringLiteral(" to ") + copies +
                           QStringLiteral("."),
                       mtInformation, mbOK, 0, QarnCaption);
        // The path of the copy is listed, not the path the user chose: AcceptedCandidate takes
        // files from the copy folder or from Documents and would refuse one on, say, a USB drive.
        list.append(copy);
        if (!list.isEmpty()) {
            SetTarget(SelectPage);
            ShowPage(true);
        }
    }
};

QARN_REGISTER_SCREEN(R_Over02, TRollover02, QARN_SCREEN_HANDLER(TRollover02, FormShow))
