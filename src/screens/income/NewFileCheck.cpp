#include "screens/income/NewFileCheck.h"

#include "core/FieldCatalogue.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "shell/InterviewForm.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace NewFileCheckUnit {

constexpr int CommitmentPage = 3;

// The rows of both screens; the first paragraph and the file name's characters are
// filled in by the constructor.
const TControlDef Rows[] = {
    {.kind = TCtl::Text, .name = "lblIntro"},
    {.kind = TCtl::Text,
     .name = "lblStep1",
     .text = "<bold>Step 1</bold>  Give your new file a name, for example your family name. It is saved in your "
             "Documents folder with the extension .TAX."},
    {.kind = TCtl::Edit, .name = "txdtFilename", .tag = 930, .field = dtString, .text = "File name", .maxLength = 32},
    {.kind = TCtl::Text,
     .name = "lblStep2",
     .text = "<bold>Step 2</bold>  Enter your tax file number (TFN). You will need it every time you open this file."},
    {.kind = TCtl::Edit,
     .name = "txdtTFN",
     .tag = TaxFileNumberField,
     .field = dtString,
     .text = "Tax file number",
     .maxLength = 11,
     .numeric = ntTFN,
     .hint = "Your TFN can be found on your last notice of assessment"},
    {.kind = TCtl::Text, .name = "lblStep3", .text = "<bold>Step 3</bold>  Select <bold>Next</bold> to create the file."},
    {.kind = TCtl::Text,
     .name = "lblTFNNotice",
     .text = "The KVO is authorised by law to ask for your TFN. You do not have to give it, but without it your "
             "return cannot be prepared with <V1> and may take longer to process.",
     .box = tlkDirection},
    {.kind = TCtl::Text,
     .name = "lblPrivacy",
     .text = "For how the KVO protects your personal information, read the "
             "<Hhttps://www.kvo.example/privacy>privacy notice<.>."},
};

} // namespace NewFileCheckUnit

TNewFileScreen::TNewFileScreen(QWidget* owner, const char* intro, const char* fileNameChars) : TQuestionScreen(owner)
{
    TControlDef rows[std::size(NewFileCheckUnit::Rows)];
    std::copy(std::begin(NewFileCheckUnit::Rows), std::end(NewFileCheckUnit::Rows), rows);
    rows[0].text = intro;
    rows[2].validChars = fileNameChars;
    BuildForm(rows);
    AnswerScreenTag(1, QStringLiteral("Qarn"));
}

void TNewFileScreen::UserYesNo(QObject*)
{
    HistoryList.Clear();
    SetTarget(NewFileCheckUnit::CommitmentPage);
}

void TNewFileScreen::CheckValid(QObject*, TCloseAction&)
{
    if (!LeavingForward())
        return;
    auto* nameEdit = Control<TTaxEdit>("txdtFilename");
    auto* tfnEdit = Control<TTaxEdit>("txdtTFN");
    const QString name = nameEdit->text();
    const QString tfn = tfnEdit->text();

    if (name.isEmpty())
        return RefuseLeave(QStringLiteral("A file name must be entered before you can continue."), nameEdit);
    if (tfn.trimmed().isEmpty() || tfn.trimmed() == QLatin1String("0"))
        return RefuseLeave(QStringLiteral("A tax file number must be entered before you can continue."), tfnEdit);
    // Only the digits count: the groups may be typed with blanks between them.
    const QString digits = QString(tfn).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits == QLatin1String("000000000"))
        return RefuseLeave(QStringLiteral("The tax file number entered is incorrect."), tfnEdit);
    if (digits.size() != 9)
        return RefuseLeave(QStringLiteral("The tax file number entered must be nine numbers in length."), tfnEdit);

    bool invalid = false;
    bool badExtension = false;
    QString fullName;
    ValidateFileName(name, invalid, badExtension, fullName, TFileNameUse::Open);
    // The file goes into the Documents folder: a name that names a folder is no name.
    if (name.contains(QLatin1Char('/')))
        invalid = true;
    if (invalid)
        return RefuseLeave(badExtension ? BadExtensionMessage : InvalidFileNameMessage, nameEdit, mtWarning);
    // A new file's name is upper case; a file of that name is overwritten only when the
    // user says so.
    const QFileInfo named(fullName);
    fullName = named.path() + QLatin1Char('/') + named.fileName().toUpper();
    if (QFileInfo::exists(fullName)
        && MessageDlg(QStringLiteral("File exists \u2013 overwrite?"), mtConfirmation, mbYesNo, 0) != mrYes) {
        ScreenValid = false;
        return;
    }
    SaveNewFile(fullName, digits);
}

void TNewFileScreen::SaveNewFile(const QString& fullName, const QString& digits)
{
    SetFieldStr(TaxFileNumberField, digits);
    SetFieldStr(FileNameField, fullName.toUpper());
    SaveData(fullName, true, true);
    ReturnLoaded = true;
    CurrentFileName = fullName;
    LoadData(fullName);
    // The file's key is always the nine digits: a key with the blanks typed between the
    // groups would not open the file again.
    KeyTFN = digits;
    // The store now holds what the file holds; the edits must not write over it.
    SetControlTag(Control<TTaxEdit>("txdtFilename"), 0);
    SetControlTag(Control<TTaxEdit>("txdtTFN"), 0);
    if (FormLodged())
        ShowLodgedMsg();
}
