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

#include "../support/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <gtest/gtest.h>

#include <memory>

namespace SaveOpenPromptsTestUnit {

const qarn::test::Registrar resetPrompts([] {
    SaveOpenHooks() = TSaveOpenHooks();
    InstallModalRunner([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.windowTitle().toStdString();
        return int(mrCancel);
    });
});

// Answers the input box as a user would: types the text, then OK or Cancel.
void AnswerInputBox(const QString& typed, bool ok, QString* caption, QStringList* question)
{
    InstallModalRunner([=](QDialog& dialog) {
        auto* box = qobject_cast<TfInputBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (!box)
            return int(mrCancel);
        box->setResult(mrNone);
        box->show();
        QApplication::setActiveWindow(box);
        QCoreApplication::processEvents();
        *caption = box->windowTitle();
        *question = box->lWhatToEnter->text();
        QTest::keyClicks(box->eInput, typed);
        QTest::mouseClick(ok ? box->bOK : box->bCancel, Qt::LeftButton);
        return box->result();
    });
}

// The tests live in the unit's namespace too, so nothing leaks into a unity build.

TEST(TFNPrompt, AsksInTheInputBoxBehindTheOpenCommand)
{
    InstallTFNPrompt();
    QString caption;
    QStringList question;
    QString text;

    AnswerInputBox("123 456-782", true, &caption, &question);
    EXPECT_TRUE(SaveOpenHooks().AskTaxFileNumber(text));
    EXPECT_EQ(caption, "Tax File Number");
    EXPECT_EQ(question, QStringList{"Enter the tax file number for this file:"});
    // Nothing is filtered while typing; the Open command keeps the digits.
    EXPECT_EQ(text, "123 456-782");

    text = "unchanged";
    AnswerInputBox("999", false, &caption, &question);
    EXPECT_FALSE(SaveOpenHooks().AskTaxFileNumber(text));
    EXPECT_EQ(text, "unchanged");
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
