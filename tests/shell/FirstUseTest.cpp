// What a user meets first, in the real main window started as the program starts it
// (offscreen, first-run prompt answered No): the page's buttons and the navigator with a
// real size, menus reached from the keyboard, the focus on a control the user can see,
// no question about saving a return nobody touched, and a name for every control a
// screen reader can land on.
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/RQMInputBox.h"
#include "Morvik/TaxButton.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/SaveOpen.h"
#include "core/InterviewPosition.h"
#include "shell/AboutForm.h"
#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/LogViewer.h"
#include "shell/MainWindow.h"
#include "shell/MenuBuilder.h"
#include "shell/NavigationTreePane.h"
#include "shell/Notes.h"
#include "shell/ProgramStart.h"

#include "../support/ScriptedDialogs.h"
#include "../support/Screenshot.h"

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace FirstUseTestUnit {

using qarn::test::Dialogs;

class FirstUse : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallShellServices();
        InstallDialogService(&Dialogs());
        InstallModalRunner([](QDialog& dialog) {
            auto* prompt = qobject_cast<TFirstTimePopUp*>(&dialog);
            EXPECT_NE(prompt, nullptr) << dialog.windowTitle().toStdString();
            if (!prompt)
                return int(mrCancel);
            prompt->BtnNo->click();
            return prompt->result();
        });
        TStartOptions options;
        options.SplashMilliseconds = 0;
        options.ScreenSize = QSize(1280, 900);
        session = StartQarn(options);
        window = session->MainWindow();
        while (!window->InterviewHostFrame())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        window->OnTerminate = [this] { terminated = true; };
    }
    void TearDown() override
    {
        window->OnTerminate = [] {};
        session.reset();
        CalcHooks() = TCalcHooks();
    }
    TInterviewForm* Host() const { return TInterviewForm::Instance(); }
    static bool Seen(const QWidget* widget)
    {
        return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0;
    }
    void ActivateWindow()
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(window->isActiveWindow());
    }

    std::unique_ptr<TQarnSession> session;
    TfrmMain* window = nullptr;
    bool terminated = false;
};

TEST_F(FirstUse, ThePageShowsItsButtonsAndTheNavigatorWithARealSize)
{
    // The first page after No, whose screen is not built yet: its frame stands all the same.
    ASSERT_EQ(Global::PageIndex(), 51);
    EXPECT_TRUE(Seen(Host()->pButton));
    EXPECT_TRUE(Seen(Host()->btnNext));
    QWidget* focused = window->focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
    EXPECT_EQ(focused, Host()->btnNext);

    // The guide page holds the navigation tree.
    Host()->ShowNewScreen(5);
    EXPECT_TRUE(Seen(Host()->pNavigator));
    ASSERT_NE(Host()->GetNavForm(), nullptr);
    EXPECT_TRUE(Seen(Host()->GetNavForm()->navigatorTreeView));
    EXPECT_GT(Host()->pNavigator->width(), 150);
    EXPECT_FALSE(qarn::test::SaveScreenshot(window, QStringLiteral("FirstUse-Guide")).isEmpty());
}

TEST_F(FirstUse, AfterADialogClosesTheFocusRestsOnAControlTheUserSees)
{
    ActivateWindow();
    EXPECT_EQ(QApplication::focusWidget(), Host()->btnNext);
    QDialog dialog(window);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(dialog.isActiveWindow());
    // While the dialog is up, the control that had the focus goes away.
    Host()->btnNext->hide();
    dialog.hide();
    QCoreApplication::processEvents();
    ActivateWindow();
    QCoreApplication::processEvents();
    QWidget* focused = window->focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
    EXPECT_EQ(focused, Host()->btnHelp);
}

TEST_F(FirstUse, TheKeyboardReachesTheMenus)
{
    ActivateWindow();
    QAction* file = FindMenuItem(window->menuBar(), QStringLiteral("file"));
    ASSERT_NE(file, nullptr);
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->menu()->isVisible());
    EXPECT_FALSE(qarn::test::SaveScreenshot(window, QStringLiteral("FirstUse-FileMenu")).isEmpty());
    QTest::keyClick(file->menu(), Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    EXPECT_FALSE(file->menu()->isVisible());

    ActivateWindow();
    QTest::keyClick(window, Qt::Key_F10);
    EXPECT_EQ(window->menuBar()->activeAction(), file);
    EXPECT_TRUE(file->menu()->isVisible());
    QTest::keyClick(file->menu(), Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    EXPECT_EQ(window->menuBar()->activeAction(), nullptr);

    // Alt alone puts the bar in keyboard mode on its first menu; Down opens it.
    ActivateWindow();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(window->menuBar()->activeAction(), file);
    QTest::keyClick(window->menuBar(), Qt::Key_Down);
    EXPECT_TRUE(file->menu()->isVisible());
    file->menu()->hide();
}

TEST_F(FirstUse, AnUntouchedReturnAsksNothingOnNewOpenOrQuit)
{
    // The navigator's totals pass writes working values; nobody has changed anything.
    CalcHooks().CalcTotals = [] { SetFieldVal(2001, GetFieldVal(2001) + 1); };
    Host()->ShowNewScreen(5);
    EXPECT_FALSE(DataChanged);

    FindMenuItem(window->menuBar(), QStringLiteral("new"))->trigger();
    Dialogs().CancelFile();
    FindMenuItem(window->menuBar(), QStringLiteral("open"))->trigger();
    EXPECT_EQ(Dialogs().FileDialogsShown().size(), 1);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(terminated);
    // The scripted dialogs fail the test on any box nobody expected.
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

// The focusable controls (and pictures) below root that a screen reader gets no name for.
QStringList Unnamed(QWidget* root)
{
    QStringList unnamed;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool picture = label && !label->pixmap().isNull();
        if (widget->focusPolicy() == Qt::NoFocus && !picture)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
    }
    return unnamed;
}

TEST_F(FirstUse, EveryControlAScreenReaderCanReachHasAName)
{
    Host()->ShowNewScreen(5);
    struct TFormCase {
        const char* form;
        std::function<QWidget*()> make;
    };
    const TFormCase cases[] = {
        {"main window", [this]() -> QWidget* { return nullptr; }},
        {"notes", [] { return static_cast<QWidget*>(new TNotesForm); }},
        {"log viewer", [] { return static_cast<QWidget*>(new TLogViewerForm); }},
        {"about box", [] { return static_cast<QWidget*>(new TAboutForm(nullptr)); }},
    };
    for (const TFormCase& c : cases) {
        QWidget* made = c.make();
        QWidget* form = made ? made : window;
        EXPECT_EQ(Unnamed(form).join(", "), QString()) << c.form;
        delete made;
    }

    // The tax file number prompt, as the Open command shows it.
    QString prompt = QStringLiteral("not shown");
    InstallModalRunner([&prompt](QDialog& dialog) {
        prompt = Unnamed(&dialog).join(", ");
        return int(mrCancel);
    });
    QString typed;
    EXPECT_FALSE(SaveOpenHooks().AskTaxFileNumber(typed));
    EXPECT_EQ(prompt, QString());
}

} // namespace FirstUseTestUnit
