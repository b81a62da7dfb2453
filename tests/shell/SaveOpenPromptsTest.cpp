// The shell's side of the Save and Open commands: the tax-file-number prompt and the
// file dialogs behind the dialog service.
#include "Morvik/MorvikModal.h"
#include "Morvik/RQMInputBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "core/MessageDlg.h"
#include "core/SaveOpen.h"
#include "shell/QarnFileDialogs.h"
#include "shell/TFNPrompt.h"

#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <gtest/gtest.h>

#include <memory>

namespace SaveOpenPromptsTestUnit {

using qarn::test::Dialogs;

const qarn::test::Registrar resetPrompts([] {
    SaveOpenHooks() = TSaveOpenHooks();
    InstallModalRunner([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.windowTitle().toStdString();
        return int(mrCancel);
    });
});

// Answers the input boxes as a user would, one entry each: types the text, then OK or
// Cancel; records what each box showed and what its edit held at the end.
struct TInputBoxAnswer {
    QString typed;
    bool ok;
};
struct TInputBoxSeen {
    QString caption;
    QStringList question;
    QString startText;
    QString endText;
};
void AnswerInputBoxes(const QList<TInputBoxAnswer>& answers, QList<TInputBoxSeen>* seen)
{
    auto next = std::make_shared<int>(0);
    InstallModalRunner([=](QDialog& dialog) {
        auto* box = qobject_cast<TfInputBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        EXPECT_LT(*next, answers.size());
        if (!box || *next >= answers.size())
            return int(mrCancel);
        const TInputBoxAnswer answer = answers.at((*next)++);
        box->setResult(mrNone);
        box->show();
        QApplication::setActiveWindow(box);
        QCoreApplication::processEvents();
        TInputBoxSeen shown{box->windowTitle(), box->lWhatToEnter->text(), box->eInput->text(), QString()};
        QTest::keyClicks(box->eInput, answer.typed);
        shown.endText = box->eInput->text();
        seen->append(shown);
        QTest::mouseClick(answer.ok ? box->bOK : box->bCancel, Qt::LeftButton);
        return box->result();
    });
}

// The tests live in the unit's namespace too, so nothing leaks into a unity build.

TEST(TFNPrompt, TakesDigitsAndBlanksAndRefusesAWrongLengthBeforeTheFileIsTried)
{
    InstallTFNPrompt();
    struct TCase {
        const char* typed;
        const char* kept;
    };
    // A letter or a dash is refused as it is typed.
    const TCase cases[] = {{"123 456 782", "123 456 782"}, {"123-456-782", "123456782"},
                           {"12a3 45b6 782", "123 456 782"}, {"1234567", "1234567"}};
    for (const TCase& c : cases) {
        QList<TInputBoxSeen> seen;
        AnswerInputBoxes({{QString::fromLatin1(c.typed), true}}, &seen);
        QString text;
        EXPECT_TRUE(SaveOpenHooks().AskTaxFileNumber(text)) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.kept));
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].caption, "Tax File Number");
        EXPECT_EQ(seen[0].question, QStringList{"Enter the tax file number for this file:"});
    }

    // Too short, then too long: told each time and asked again with what was typed; a
    // cancel gives nothing.
    QList<TInputBoxSeen> seen;
    AnswerInputBoxes({{"999", true}, {"1234 5678 90", true}, {"", false}}, &seen);
    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrOk);
    QString text = "unchanged";
    EXPECT_FALSE(SaveOpenHooks().AskTaxFileNumber(text));
    EXPECT_EQ(text, "unchanged");
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[1].startText, "999");
    EXPECT_EQ(seen[2].startText, "1234 5678 90");
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_TRUE(Dialogs().Shown()[0].text.startsWith("A tax file number has 7 to 9 digits."));
}

TEST(QarnFileDialogs, TheRequestShapesTheDialog)
{
    FileDialogRequest open;
    open.kind = TFileDialogKind::Open;
    open.title = "Open";
    open.filter = "Qarn files (*.TAX *.tax)";
    open.defaultSuffix = "TAX";
    open.directory = qarn::test::HomeDir();
    open.fileMustExist = true;
    const std::unique_ptr<QFileDialog> openDialog(CreateQarnFileDialog(open));
    EXPECT_EQ(openDialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(openDialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(openDialog->selectedNameFilter(), open.filter);
    EXPECT_EQ(openDialog->defaultSuffix(), "TAX");
    EXPECT_EQ(openDialog->directory().absolutePath(), qarn::test::HomeDir());

    FileDialogRequest save;
    save.kind = TFileDialogKind::Save;
    save.title = "Save as";
    save.filter = "Qarn files (*.tax *.TAX)";
    save.directory = qarn::test::HomeDir();
    save.fileName = "MY RETURN.TAX";
    const std::unique_ptr<QFileDialog> saveDialog(CreateQarnFileDialog(save));
    EXPECT_EQ(saveDialog->windowTitle(), "Save as");
    EXPECT_EQ(saveDialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(saveDialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(saveDialog->selectedFiles().value(0), qarn::test::HomeDir() + "/MY RETURN.TAX");
}

} // namespace SaveOpenPromptsTestUnit
