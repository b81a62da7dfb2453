// The input box and the shortcut help, driven through the modal runner as a user would:
// typing through the character filter, OK, Cancel, Escape and closing.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/RQMInputBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/VIShortcutsHelp.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "../support/Screenshot.h"
#include "../support/TestSupport.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace InputDialogsTestUnit {

// No test may block on a modal window: one that opens without a test's runner fails.
const qarn::test::Registrar noModalDialogs([] {
    // ADD_FAILURE records the failure and lets the lambda go on to answer mrCancel without showing
    // the dialog, so the calling code resumes instead of waiting for input.
    InstallModalRunner([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.windowTitle().toStdString();
        return int(mrCancel);
    });
});

// Shows the dialog as its event loop would, lets the test act on it and answers the
// result it was closed with.
void RunInputBox(const std::function<void(TfInputBox&)>& act)
{
    // The runner is stored and called only when a dialog is about to run, after this function has
    // returned, so act is captured by value. Whatever act itself captures by reference must still
    // be alive when the test opens its dialog.
    InstallModalRunner([act](QDialog& dialog) {
        auto* box = qobject_cast<TfInputBox*>(&dialog);
        // ASSERT_NE would return without a value, which a lambda that returns int cannot do, hence
        // the EXPECT followed by an explicit way out.
        EXPECT_NE(box, nullptr);
        if (!box)
            return int(mrCancel);
        // QDialog::show() does not reset the result as exec() does, so it is cleared by hand; an
        // earlier value could otherwise pass for this run's answer.
        box->setResult(mrNone);
        box->show();
        // A widget reports hasFocus() only in the active window, and the pending show and focus
        // events have to be delivered before act sends keys.
        QApplication::setActiveWindow(box);
        QCoreApplication::processEvents();
        act(*box);
        EXPECT_FALSE(box->isVisible()) << "the dialog was left open";
        return box->result();
    });
}

} // namespace InputDialogsTestUnit

using namespace InputDialogsTestUnit;

TEST(InputBox, TheJumpPromptTakesOnlyDigits)
{
    RunInputBox([](TfInputBox& box) {
        EXPECT_EQ(box.windowTitle(), "Jump");
        EXPECT_EQ(box.lWhatToEnter->text(), QStringList{"Enter screen number to jump to: "});
        EXPECT_EQ(box.size(), QSize(241, 114));
        ASSERT_TRUE(box.eInput->hasFocus());
        QTest::keyClicks(box.eInput, "12ab3");
        EXPECT_EQ(box.eInput->text(), "123");
        // Keys without a character are swallowed as well.
        box.eInput->setCursorPosition(0);
        // The caret stands before the 1, and neither Delete nor End nor Right has an effect: the 4
        // typed next lands in front and gives 4123. A working End would have put it last.
        QTest::keyClick(box.eInput, Qt::Key_Delete);
        QTest::keyClick(box.eInput, Qt::Key_End);
        QTest::keyClick(box.eInput, Qt::Key_Right);
        QTest::keyClicks(box.eInput, "4");
        EXPECT_EQ(box.eInput->text(), "4123");
        box.eInput->setCursorPosition(4);
        QTest::keyClick(box.eInput, Qt::Key_Backspace);
        EXPECT_EQ(box.eInput->text(), "412");
        // Tab and Shift+Tab stay in the filtered edit.
        QTest::keyClick(box.eInput, Qt::Key_Tab);
        EXPECT_TRUE(box.eInput->hasFocus());
        QTest::keyClick(box.eInput, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(box.eInput->hasFocus());
        // A paste holds the allowed characters only, as typing does.
        QGuiApplication::clipboard()->setText("5x");
        QTest::keyClick(box.eInput, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.eInput->text(), "412");
        QGuiApplication::clipboard()->setText("5");
        // The 5 goes in at the caret and gives 4125; Backspace takes it out again, so Return
        // answers 412.
        qarn::test::PasteFromContextMenu(box.eInput);
        EXPECT_EQ(box.eInput->text(), "4125");
        QTest::keyClick(box.eInput, Qt::Key_Backspace);
        QTest::keyClick(box.eInput, Qt::Key_Return);
    });
    EXPECT_EQ(TfInputBox::InputBox("Jump", "Enter screen number to jump to: ", "", "0123456789"), "412");
}

TEST(InputBox, CancelEscapeAndClosingAnswerNothing)
{
    const struct {
        const char* name;
        std::function<void(TfInputBox&)> close;
    } ways[] = {
        {"Cancel", [](TfInputBox& box) { QTest::mouseClick(box.bCancel, Qt::LeftButton); }},
        {"Escape", [](TfInputBox& box) { QTest::keyClick(box.eInput, Qt::Key_Escape); }},
        {"close", [](TfInputBox& box) { box.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // One runner serves both dialogs opened in this round. Capturing way by reference works
        // because both calls return before the loop moves on.
        RunInputBox([&](TfInputBox& box) {
            QTest::keyClicks(box.eInput, "55");
            way.close(box);
        });
        EXPECT_EQ(TfInputBox::InputBox("Jump", "Screen?", "7", "0123456789"), "");

        QString value = "kept";
        // InputQuery tells leaving from an empty answer by its return value, and leaves the
        // caller's variable as it was.
        EXPECT_FALSE(TfInputBox::InputQuery("Tax File Number", "Enter the tax file number for this file:", value, ""));
        EXPECT_EQ(value, "kept");
    }
}

TEST(InputBox, OkOnAnEmptyEditAnswersEmptyText)
{
    RunInputBox([](TfInputBox& box) {
        // The edit starts empty although value holds "old" below: InputQuery does not offer the
        // variable's content as a default.
        EXPECT_EQ(box.eInput->text(), "");
        QTest::mouseClick(box.bOK, Qt::LeftButton);
    });
    QString value = "old";
    // OK counts as an answer even with nothing typed, so the result is true and "old" is
    // overwritten with the empty text.
    EXPECT_TRUE(TfInputBox::InputQuery("Tax File Number", "Enter the tax file number for this file:", value, ""));
    EXPECT_EQ(value, "");
}

TEST(InputBox, ADefaultTextAndNoFilter)
{
    RunInputBox([](TfInputBox& box) {
        EXPECT_EQ(box.eInput->text(), "Draft");
        box.eInput->selectAll();
        QTest::keyClicks(box.eInput, "Final v2!");
        QTest::mouseClick(box.bOK, Qt::LeftButton);
    });
    // An empty filter means no restriction, so the letters, the space and the exclamation mark all
    // get through.
    EXPECT_EQ(TfInputBox::InputBox("Input", "Name:", "Draft", ""), "Final v2!");
}

TEST(InputBox, InEveryModeTheEditIsNamedByTheQuestion)
{
    for (const bool impaired : {false, true}) {
        SCOPED_TRACE(impaired);
        // This flag is global and outlives the test, so it is set back to false after the loop.
        // The checks in between are EXPECTs, which do not return early and skip that reset.
        VisionImpairedActive = impaired;
        RunInputBox([&](TfInputBox& box) {
            EXPECT_EQ(box.eInput->GetVIText(), "Enter the tax file number for this file:");
            EXPECT_EQ(box.focusWidget(), box.eInput);
            box.reject();
        });
        TfInputBox::InputBox("Tax File Number", "Enter the tax file number for this file:", "", "");
    }
    VisionImpairedActive = false;
}

TEST(ShortcutHelp, ShowsTheShortcutPageAndCloses)
{
    // Set by the runner: if Execute() opened no dialog, none of the checks in the lambda would run
    // and the test would pass for nothing.
    bool shown = false;
    InstallModalRunner([&](QDialog& dialog) {
        auto* help = qobject_cast<TfVIShortCuts*>(&dialog);
        EXPECT_NE(help, nullptr);
        if (!help)
            return int(mrCancel);
        shown = true;
        help->show();
        QApplication::setActiveWindow(help);
        QCoreApplication::processEvents();
        EXPECT_EQ(help->windowTitle(), "Shortcut keys for vision impaired users");
        EXPECT_TRUE(help->LayoutMac->isVisible());
        EXPECT_TRUE(help->lblHelpMac->hasFocus());
        const QStringList lines = help->lblHelpMac->text();
        // value() answers an empty string for an index past the end instead of failing, so the
        // count is checked as well; the blank line expected at 2 would otherwise match a list that
        // is too short.
        EXPECT_EQ(lines.size(), 15);
        EXPECT_EQ(lines.value(0), "You can use the Function + F9 keys at any time to display this message box.  ");
        EXPECT_EQ(lines.value(2), "");
        // Tab leaves a table at either end; F6 and Ctrl+Tab leave it from any cell.
        EXPECT_TRUE(lines.value(5).startsWith("The Tab key moves to the next cell"));
        EXPECT_EQ(lines.value(7), "To navigate forward out of a table from any cell, use the Function + F6 keys or "
                                  "the Control + Tab keys.");
        EXPECT_EQ(lines.value(8), "To navigate backwards out of a table from any cell, use the Function + Shift + "
                                  "F6 keys or the Control + Shift + Tab keys.");
        EXPECT_EQ(lines.value(10), "To access the menu bar, use Control + Option + M, then use the left or right "
                                  "arrow keys, followed by the up and down keys to make a selection.");
        EXPECT_EQ(lines.value(14),
                  "To display a list of links that are on the current screen, use the Function + F7 keys.");
        EXPECT_EQ(help->btnClose->text(), "Close");
        qarn::test::SaveScreenshot(help, "shortcut_help");
        QTest::keyClick(help->lblHelpMac, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        return help->result();
    });
    TfVIShortCuts::Execute();
    EXPECT_TRUE(shown);
}
