// The program's message boxes: the platform box behind qarnMessageDlg, shown and
// answered through Qt, and the program's own accessible message form.
#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "shell/MainForm.h"
#include "shell/QarnMessageBoxes.h"
#include "shell/RQMMsgDlg.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace MessageBoxesTestUnit {

// What the test saw of the platform box while it waited.
struct TSeenBox {
    QString title;
    QString text;
    QStringList buttons;
    // Stays empty when the box has no default button, so a missing default shows up as a mismatch
    // instead of a null pointer.
    QString defaultButton;
    bool showing = false;
    int openCount = 0;
};

// The form is run by a runner that lets the test look at it and press a button.
class MessageForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Until RunForm replaces this runner, a modal dialog fails the test and is answered with
        // mrCancel, so an unplanned form is reported instead of waiting for a click.
        InstallModalRunner([](QDialog& dialog) {
            ADD_FAILURE() << "unexpected modal dialog " << dialog.windowTitle().toStdString();
            return int(mrCancel);
        });
    }
    void TearDown() override
    {
        // The main window of the placement test is a local that is already destroyed when this
        // runs, so its pointer must not reach the next test.
        SetApplicationMainForm(nullptr);
        InstallModalRunner([](QDialog&) { return int(mrCancel); });
    }

    // Shows the form, hands it to act, and answers what it was closed with.
    static void RunForm(const std::function<void(TfRQMMsgDlg&)>& act, bool show = true)
    {
        // RunForm only installs the runner and returns; the form opens in the RQMMessageDlg call
        // that follows. Hence act and show are captured by value, while the locals that act refers
        // to must live until that call is over.
        InstallModalRunner([act, show](QDialog& dialog) {
            auto* form = qobject_cast<TfRQMMsgDlg*>(&dialog);
            EXPECT_NE(form, nullptr);
            // EXPECT_NE does not leave the lambda, so a dialog of another class has to be turned
            // away here before it is used.
            if (!form)
                return int(mrCancel);
            EXPECT_EQ(TfRQMMsgDlg::Shown(), form);
            // Clears the result first, so that the value returned below can only come from what
            // act does with the form.
            form->setResult(mrNone);
            if (show) {
                form->show();
                // Delivers the pending show and layout events, so act sees the form laid out.
                QCoreApplication::processEvents();
            }
            act(*form);
            return form->result();
        });
    }

    // The captions of the shown buttons from right to left.
    static QStringList ShownButtons(const TfRQMMsgDlg& form)
    {
        QStringList captions;
        // isVisibleTo asks whether the button would be visible if the form were, so it also works
        // for a form that was never shown.
        for (const TTaxButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
            if (button->isVisibleTo(&form))
                captions.append(button->text());
        return captions;
    }
};


TEST(PlatformMessageBox, ShowsTheCleanedTextAndAnswersTheButtonPressed)
{
    InstallQarnMessageBoxes();
    TSeenBox seen;
    // qarnMessageDlg does not return until the box is answered, so the look at the box is queued
    // beforehand and runs from the box's own event loop. The click at the end of the lambda is
    // what lets the call return.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text().remove('&'));
        // The platform style decides the button order, so the captions are compared sorted.
        seen.buttons.sort();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text().remove('&') : QString();
        seen.showing = TMessageDialogs::IsShowingMessageDialog();
        seen.openCount = TMessageDialogs::OpenCount();
        box->button(QMessageBox::No)->click();
    });
    const int answer = qarnMessageDlg("Do you wish to save\r\nyour <b>current</b> file?", mtConfirmation,
                                      mbYes | mbNo | mbCancel, 0, mbNo, "Not shown");
    // Puts the scripted dialogs back, so that later tests don't open a real box.
    InstallDialogService(&qarn::test::Dialogs());

    EXPECT_EQ(answer, mrNo);
    EXPECT_EQ(seen.title, "Confirmation");
    // The line break arrives as CR LF and is shown as a single LF, while the <b> tags stay in the
    // text as typed.
    EXPECT_EQ(seen.text, "Do you wish to save\nyour <b>current</b> file?");
    EXPECT_EQ(seen.buttons, (QStringList{"Cancel", "No", "Yes"}));
    EXPECT_EQ(seen.defaultButton, "No");
    EXPECT_TRUE(seen.showing);
    EXPECT_EQ(seen.openCount, 1);
    EXPECT_FALSE(TMessageDialogs::IsShowingMessageDialog());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PlatformMessageBox, EveryButtonCarriesItsModalResult)
{
    MessageBoxRequest request;
    // Sets the twelve lowest bits, one for each of the twelve results expected below.
    request.buttons = 0xFFF;
    request.type = mtError;
    const std::unique_ptr<QMessageBox> box(TQarnMessageBoxes::CreateBox(request));
    QList<int> results;
    for (const QAbstractButton* button : box->buttons())
        results.append(button->property("ModalResult").toInt());
    std::sort(results.begin(), results.end());
    // The expected results stand in ascending order of their values, because the list was sorted.
    EXPECT_EQ(results, (QList<int>{mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrClose, mrHelp, mrAll,
                                   mrNoToAll, mrYesToAll}));
    EXPECT_EQ(box->windowTitle(), "Error");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
}

TEST(PlatformMessageBox, OnlyTheFocusedButtonSaysItHasTheFocus)
{
    MessageBoxRequest request;
    request.buttons = mbYes | mbNo;
    request.defaultButton = mbNo;
    request.displayText = QStringLiteral("Leave the page?");
    const std::unique_ptr<QMessageBox> box(TQarnMessageBoxes::CreateBox(request));
    box->show();
    // A widget gets the keyboard focus only in the active window, and a test run may not activate
    // the box by itself.
    QApplication::setActiveWindow(box.get());
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QStringList focused;
    // The lambda calls itself for the children, which needs a named std::function captured by
    // reference. Collecting the name of each focused node makes the comparison fail both when none
    // claims the focus and when two do.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        if (node->state().focused)
            focused << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(box.get()));
    EXPECT_EQ(focused, QStringList{"No"});
    box->hide();
}

TEST_F(MessageForm, ButtonsArePlacedFromTheRightWithTheDefaultFirst)
{
    // The default button takes Button1 and the others follow to its left. With Yes, No and Cancel
    // offered and OK as default, Yes steps in as default, giving Yes, Cancel, No. When only No is
    // offered and the default is OK, neither the default nor Yes is there, and the button gets no
    // focus.
    const struct {
        TMsgDlgButtons buttons;
        TMsgDlgBtn defaultButton;
        QStringList shown; // Button1 (rightmost) first
        bool defaultFocused;
    } cases[] = {
        {mbYesNo, mbNo, {"No", "Yes"}, true},
        {mbYesNo, mbOK, {"Yes", "No"}, true}, // OK is not offered: Yes becomes the default
        {mbOK, mbOK, {"OK"}, true},
        {mbOK | mbCancel | mbHelp, mbCancel, {"Cancel", "Help", "OK"}, true},
        {mbYes | mbNo | mbCancel, mbOK, {"Yes", "Cancel", "No"}, true},
        {mbNo, mbOK, {"No"}, false},
        {mbAll | mbNoToAll | mbYesToAll | mbClose, mbAll, {"All", "Close", "Yes To All", "No To All"}, true},
        // Four places only: the rest are left out.
        {mbYes | mbNo | mbOK | mbCancel | mbAbort, mbOK, {"OK", "Abort", "Cancel", "No"}, true},
    };
    for (const auto& c : cases) {
        QStringList shown;
        QWidget* focused = nullptr;
        TfRQMMsgDlg* seenForm = nullptr;
        int rightOrder = 0;
        RunForm([&](TfRQMMsgDlg& form) {
            seenForm = &form;
            shown = ShownButtons(form);
            focused = form.focusWidget();
            TTaxButton* places[] = {form.Button1, form.Button2, form.Button3, form.Button4};
            // Counts the neighbours that stand in right-to-left order: four buttons must give 3, a
            // single one 0.
            for (int i = 0; i + 1 < shown.size(); ++i)
                rightOrder += places[i]->x() > places[i + 1]->x() ? 1 : 0;
            // The leftmost button shown answers.
            places[shown.size() - 1]->click();
        });
        const int answer = TfRQMMsgDlg::RQMMessageDlg("Continue?", mtConfirmation, c.buttons, 0, c.defaultButton,
                                                      false, false);
        const QString where = shown.join(",");
        EXPECT_EQ(shown, c.shown) << where.toStdString();
        EXPECT_EQ(rightOrder, int(shown.size()) - 1) << where.toStdString();
        EXPECT_EQ(focused != nullptr && focused == static_cast<QWidget*>(seenForm->Button1), c.defaultFocused)
            << where.toStdString();
        const QString last = c.shown.last();
        // Translates the caption of the clicked button into its result. A new row that ends in
        // another caption needs a branch here, or it is compared with -1.
        const int expected = last == "Yes" ? mrYes : last == "No" ? mrNo : last == "OK" ? mrOk
                           : last == "No To All" ? mrNoToAll : last == "Cancel" ? mrCancel : -1;
        EXPECT_EQ(answer, expected) << where.toStdString();
        EXPECT_EQ(TfRQMMsgDlg::Shown(), nullptr);
    }
}

TEST_F(MessageForm, CaptionHeightAndPlaceFollowTheMessageAndTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 50, 1000, 700);
    SetApplicationMainForm(&mainWindow);
    const struct {
        TMsgDlgType type;
        const char* caption;
    } kinds[] = {{mtWarning, "Warning"}, {mtError, "Error"}, {mtInformation, "Information"},
                 {mtConfirmation, "Confirmation"}, {mtCustom, "Qarn 2015"}};
    for (const auto& kind : kinds) {
        RunForm([&](TfRQMMsgDlg& form) {
            EXPECT_EQ(form.windowTitle(), kind.caption);
            EXPECT_EQ(form.parentWidget(), &mainWindow);
            // With the window at 100, 50 and 1000 wide, the form is centred across at 100 + 537 /
            // 2 = 368 and stands 22 below the top, at 72.
            EXPECT_EQ(form.pos(), QPoint(100 + (1000 - 463) / 2, 50 + 22));
            EXPECT_EQ(form.width(), 463);
            // Only the message part varies: 27 + 75 = 102 is fixed and the display height of the
            // text is added.
            EXPECT_EQ(form.height(), int(27 + 75 + form.tMessage->DisplayHeight()));
            EXPECT_FALSE(form.tMessageLabel->isVisibleTo(&form));
            // In the plain text the line break has become a space, and of the link only its
            // caption is left.
            EXPECT_EQ(form.tMessage->GetPlainText(), "Claiming deductions? Deductions you can claim");
            form.Button1->click();
        }, false);
        EXPECT_EQ(TfRQMMsgDlg::RQMMessageDlg("Claiming deductions?\r\n<H1=https://kvo.example/d>Deductions you can "
                                             "claim<H>",
                                             kind.type, mbOK, 0, mbOK, false, false),
                  mrOk);
    }

    // A longer message makes a taller form; closing it otherwise answers Cancel.
    int shortHeight = 0;
    RunForm([&](TfRQMMsgDlg& form) {
        shortHeight = form.height();
        // Closes the form without pressing a button, which the caller must see as mrCancel.
        form.reject();
    });
    EXPECT_EQ(TfRQMMsgDlg::RQMMessageDlg("One line.", mtInformation, mbOK, 0, mbOK, false, true), mrCancel);
    RunForm([&](TfRQMMsgDlg& form) {
        EXPECT_GT(form.height(), shortHeight);
        EXPECT_TRUE(form.tMessageLabel->isVisibleTo(&form));
        form.Button1->click();
    });
    TfRQMMsgDlg::RQMMessageDlg("One line.\nTwo lines.\nThree lines.\nFour lines.", mtInformation, mbOK, 0, mbOK, false,
                               true);
}

TEST_F(MessageForm, ForTheScreenReaderTheMessageTakesTheFocusAfterTheTimer)
{
    RunForm([](TfRQMMsgDlg& form) {
        EXPECT_NE(form.focusWidget(), form.Button1) << "no button takes the focus";
        EXPECT_TRUE(form.tmrHackForVIControl->isActive());
        EXPECT_EQ(form.tmrHackForVIControl->interval(), 300);
        // Runs the timer through the test helper; after that the focus must have moved from
        // wherever it was to the message.
        qarn::test::HeldTimers::RunThrough(form.tmrHackForVIControl);
        EXPECT_EQ(form.focusWidget(), form.tMessage);
        EXPECT_TRUE(form.tMessage->GetTabStop());
        form.Button1->click();
    });
    // The last argument but one is true here and false in the other calls; it selects the
    // behaviour for the screen reader.
    EXPECT_EQ(TfRQMMsgDlg::RQMMessageDlg("Read me.", mtInformation, mbOK, 0, mbOK, true, false), mrOk);
}

} // namespace MessageBoxesTestUnit
