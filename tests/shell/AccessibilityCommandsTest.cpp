// The Accessibility menu as a screen-reader user works it: keys pressed in the real main
// window, with the real host showing test screens, and the dialogs driven while they run.
#include "Morvik/MorvikModal.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/TableColumnDescriptionForm.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/VIShortcutsHelp.h"
#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "shell/AccessibilityCommands.h"
#include "shell/ChildForm.h"
#include "shell/HyperlinksForm.h"
#include "shell/InterviewForm.h"
#include "shell/InterviewHostInstall.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ScreenClasses.h"
#include "HostFixture.h"
#include "../support/Screenshot.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace AccessibilityCommandsTestUnit {

// A grid between an edit and a button, with the grid's guidance text above it.
class TQGridPage : public TChildForm {
public:
    // Children are created in the order edit, label, grid, button, and Qt's default tab chain
    // follows creation order. The F6 test counts on it: forward from the grid lands on the button,
    // backward on the edit.
    explicit TQGridPage(QWidget* owner = nullptr) : TChildForm(owner)
    {
        before = new TTaxEdit(this);
        before->setObjectName(QStringLiteral("edtBefore"));
        before->setGeometry(10, 10, 200, 24);
        attention = new TTextLbl(this);
        attention->setObjectName(QStringLiteral("lblAttention"));
        attention->setGeometry(10, 40, 600, 30);
        attention->FMSetText({QStringLiteral("<B>Include<.> every   payment.")});
        grid = new QarnGrid(this);
        grid->setObjectName(QStringLiteral("grdPayments"));
        grid->setGeometry(10, 80, 600, 150);
        grid->SetVisionImpairedMode(true);
        grid->SetAttentionLabel(attention);
        // Column 0 gets a heading broken by a line end and two spaces, which F8 must read as
        // "Gross amount". Column 1 gets a null heading, the case read as "unknown".
        for (const QString& header : {QStringLiteral("Gross\r\n  amount"), QString()}) {
            auto* column = new TTaxStringColumn(grid);
            column->SetHeader(header);
            column->SetWidth(200);
        }
        grid->SetRowCount(2);
        after = new TTaxButton(QStringLiteral("Add"), this);
        after->setObjectName(QStringLiteral("btnAfter"));
        after->setGeometry(10, 240, 80, 26);
    }
    TTaxEdit* before = nullptr;
    TTextLbl* attention = nullptr;
    QarnGrid* grid = nullptr;
    TTaxButton* after = nullptr;
};

// A grid alone on its screen: only the host's buttons lie outside it.
class TQLoneGrid : public TChildForm {
public:
    // With no control before or after the grid on its screen, F6 has to find its target outside
    // the screen, a case the neighbours in TQGridPage would hide.
    explicit TQLoneGrid(QWidget* owner = nullptr) : TChildForm(owner)
    {
        grid = new QarnGrid(this);
        grid->setGeometry(10, 10, 400, 150);
        auto* column = new TTaxStringColumn(grid);
        column->SetHeader(QStringLiteral("Payer"));
        column->SetWidth(200);
        grid->SetRowCount(2);
    }
    QarnGrid* grid = nullptr;
};

QARN_REGISTER_SCREEN(QnA11yTest, TQGridPage)
QARN_REGISTER_SCREEN(QnA11yTest, TQLoneGrid)

constexpr int LinksPage = 41;
constexpr int GridPage = 42;
constexpr int LoneGridPage = 43;

// Modal dialogs go to a handler the test sets, so no dialog blocks the run. A test sets onDialog,
// presses a key, and then looks at what the handler noted and at the titles in shown.
class AccessibilityCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto page = [](int index, const char* cls) {
            return HostFixtureUnit::Page(index, QLatin1String(cls), HostFixtureUnit::StandardUi());
        };
        // The links screen of the host tools' tests, and a screen link's target.
        HostFixtureUnit::LoadPages({page(LinksPage, "QnHostToolsTest.TQLinksPage"), page(GridPage, "QnA11yTest.TQGridPage"),
                                    page(LoneGridPage, "QnA11yTest.TQLoneGrid"), page(6, "QnHostToolsTest.TQLinksPage")});
        // Answers at once, inside the call, so that vision-impaired mode is on by the end of
        // SetUp; the F7 test asserts this before its first key. It is set before the window
        // exists, so that no question can go out ahead of it.
        ScreenReaderProbe().Ask = [](QObject*, const TScreenReaderProbe::TAnswer& answer) {
            answer(QStringLiteral("true"));
        };
        InstallInterviewFormHost();
        window = std::make_unique<TfrmMain>(QSize(1280, 900));
        window->OnTerminate = [] {};
        window->show();
        while (!window->InterviewHostFrame())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        // Set by hand, because the commands act only when the main window is in front and a test
        // run may have no window manager to activate it.
        QApplication::setActiveWindow(window.get());
        // Takes the place of the dialog's own modal loop: it notes the title, checks that the
        // menu-click flag is up while the dialog runs, and returns the handler's result, or
        // mrCancel when no handler is set. It does not show the dialog; a handler that needs focus
        // or keys must call show() itself.
        InstallModalRunner([this](QDialog& dialog) {
            shown << dialog.windowTitle();
            EXPECT_TRUE(window->IsInVIMenuClick());
            return onDialog ? onDialog(dialog) : int(mrCancel);
        });
    }
    void TearDown() override
    {
        // Goes first, because the runner's lambda uses this fixture and its window. The mode flag
        // is reset as well, since it is a global that would otherwise carry over into the next
        // test.
        InstallModalRunner(nullptr);
        window.reset();
        VisionImpairedActive = false;
    }

    void Show(int pageIndex)
    {
        Global::SetQuestionAndScreen(0, pageIndex);
        InterviewHost().ShowNewScreen();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window.get());
    }
    // Null while another page is up, so call Show(GridPage) before this and before FocusCell,
    // which needs the grid page on screen.
    TQGridPage* GridScreen() const { return window->findChild<TQGridPage*>(); }
    // Puts the focus into the grid's cell editor of that column.
    QWidget* FocusCell(int column)
    {
        TQGridPage* screen = GridScreen();
        // Back from a closed dialog, as the window manager would.
        QApplication::setActiveWindow(window.get());
        screen->grid->FocusCell(column, 1);
        QCoreApplication::processEvents();
        QWidget* editor = screen->grid->Columns(column)->CellControlIfCreated();
        EXPECT_TRUE(editor && editor->hasFocus());
        return editor;
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whatever has the focus, as from a keyboard. Without a focused widget
        // ASSERT_NE leaves just this function: the failure is recorded and the calling test runs
        // on.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
        QCoreApplication::processEvents();
    }
    // The description the F8 dialog read, its lines joined by "|".
    QString Describe()
    {
        // The handler below runs within Press, so this is filled when Press returns; it stays
        // empty if F8 opens no dialog.
        QString read;
        onDialog = [&](QDialog& dialog) {
            auto* form = qobject_cast<TTableColumnDescriptionForm*>(&dialog);
            EXPECT_NE(form, nullptr);
            if (!form)
                return int(mrCancel);
            form->show();
            QApplication::setActiveWindow(form);
            // The label has the focus once this timer has fired. Running the timer through by hand
            // saves a wait and makes the moment certain for the check that follows.
            qarn::test::HeldTimers::RunThrough(form->tmrLabelFocus);
            EXPECT_TRUE(form->lblColumnDesc->hasFocus());
            read = form->lblColumnDesc->text().join(QLatin1Char('|'));
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form->lblColumnDesc);
            EXPECT_TRUE(label && label->text(QAccessible::Name).contains(QLatin1String("The heading for this column is")));
            // Escape closes the dialog as Close does.
            QTest::keyClick(form, Qt::Key_Escape);
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(form->result(), int(mrClose));
            return form->result();
        };
        Press(Qt::Key_F8);
        // The handler holds references to this function's locals, so it must go before they do.
        onDialog = nullptr;
        return read;
    }

    std::unique_ptr<TfrmMain> window;
    QStringList shown;
    // Its return value becomes the dialog's result. It stays set until replaced, so a later dialog
    // in the same test meets it again.
    std::function<int(QDialog&)> onDialog;
};

TEST_F(AccessibilityCommands, F7ListsTheScreensLinksAndEnterFollowsAScreenLink)
{
    ASSERT_TRUE(VisionImpairedActive);
    ASSERT_EQ(Global::PageIndex(), LinksPage);
    QStringList listed;
    onDialog = [&](QDialog& dialog) {
        auto* form = qobject_cast<THyperlinksForm*>(&dialog);
        EXPECT_NE(form, nullptr);
        if (!form)
            return int(mrCancel);
        form->show();
        QApplication::setActiveWindow(form);
        EXPECT_FALSE(form->okayButton->isEnabled());
        qarn::test::HeldTimers::RunThrough(form->tmrForceHyperlinksRead);
        EXPECT_EQ(form->hyperlinksListBox->currentRow(), 0);
        EXPECT_TRUE(form->hyperlinksListBox->hasFocus());
        EXPECT_TRUE(form->okayButton->isEnabled());
        for (int row = 0; row < form->hyperlinksListBox->count(); ++row)
            listed << form->hyperlinksListBox->item(row)->text();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->hyperlinksListBox);
        EXPECT_TRUE(list && list->childCount() > 0 && list->child(0)->text(QAccessible::Name) == "help topic");
        // From row 0 three Downs reach row 3, "next page". Return then follows that link to page
        // 6, which SetUp loads as its target.
        QTest::keyClick(form->hyperlinksListBox, Qt::Key_Down);
        QTest::keyClick(form->hyperlinksListBox, Qt::Key_Down);
        QTest::keyClick(form->hyperlinksListBox, Qt::Key_Down);
        QTest::keyClick(form->hyperlinksListBox, Qt::Key_Return);
        return form->result();
    };
    Press(Qt::Key_F7);
    // Jumps, web addresses, screen links, label by label; the hidden tab page and the
    // blank link are left out.
    EXPECT_EQ(listed, QStringList({"help topic", "web page", "program", "next page", "tab shown"}));
    EXPECT_EQ(Global::PageIndex(), 6);
    EXPECT_FALSE(window->IsInVIMenuClick());
}

TEST_F(AccessibilityCommands, F6LeavesTheGridForTheNextOrPreviousControlInEitherMode)
{
    Show(GridPage);
    TQGridPage* screen = GridScreen();
    ASSERT_NE(screen, nullptr);
    // F6 and Shift+F6, and Qt's Ctrl+Tab and Ctrl+Shift+Tab for a widget that keeps Tab.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers forward;
        Qt::KeyboardModifiers backward;
    } keys[] = {{Qt::Key_F6, Qt::NoModifier, Qt::ShiftModifier},
                {Qt::Key_Tab, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const bool visionImpaired : {true, false}) {
        // SetUp leaves the mode on, so the first pass toggles nothing and the second pass switches
        // it off.
        if (VisionImpairedActive != visionImpaired)
            TMenuCommands::ToggleVIExecute(nullptr);
        for (const auto& k : keys) {
            SCOPED_TRACE(QKeySequence(int(k.key) | int(k.forward)).toString().toStdString());
            QWidget* editor = FocusCell(1);
            Press(k.key, k.forward);
            EXPECT_TRUE(screen->after->hasFocus()) << visionImpaired;
            // The focused look left the cell.
            EXPECT_EQ(editor->palette().color(QPalette::Base).rgba(), MorvikColours::Normal) << visionImpaired;
            FocusCell(0);
            Press(k.key, k.backward);
            EXPECT_TRUE(screen->before->hasFocus()) << visionImpaired;
        }
        // Outside a grid F6 does nothing.
        Press(Qt::Key_F6);
        EXPECT_TRUE(screen->before->hasFocus()) << visionImpaired;
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(AccessibilityCommands, AGridAloneOnItsPageIsLeftForTheHostsButtons)
{
    Show(LoneGridPage);
    auto* screen = window->findChild<TQLoneGrid*>();
    ASSERT_NE(screen, nullptr);
    TInterviewForm* host = TInterviewForm::Instance();
    for (const bool forward : {true, false}) {
        screen->grid->FocusCell(0, 1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen->grid->isAncestorOf(QApplication::focusWidget()));
        Press(Qt::Key_F6, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_FALSE(screen->grid->isAncestorOf(focused)) << forward;
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << focused->objectName().toStdString();
        // Forward must land in the host's pButton. For backward the target is left open: a
        // visible, enabled control outside the grid will do.
        if (forward) {
            EXPECT_TRUE(host->pButton->isAncestorOf(focused)) << focused->objectName().toStdString();
        }
    }
}

TEST_F(AccessibilityCommands, F8ReadsTheColumnHeadingAndTheGridsGuidance)
{
    Show(GridPage);
    TQGridPage* screen = GridScreen();
    ASSERT_NE(screen, nullptr);
    FocusCell(0);
    // The "|" marks show where Describe joined the label's lines: heading, introduction, guidance.
    // The leading carriage return belongs to the dialog's own text; the long heading below is
    // split at the same character.
    EXPECT_EQ(Describe(), "\rThe heading for this column is \"Gross amount\".|"
                          "The following text is associated with this column:|Include every payment.");
    screen->attention->hide();
    FocusCell(1);
    EXPECT_EQ(Describe(), "\rThe heading for this column is unknown.");

    // A long heading is read in lines of 95 characters.
    const QString longHeading = QStringLiteral("Amount of the payment ").repeated(4).trimmed();
    screen->grid->Columns(1)->SetHeader(longHeading);
    FocusCell(1);
    const QStringList lines = Describe().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), TTableColumnDescriptionForm::LineWidth) << line.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(),
              QStringLiteral("The heading for this column is \"%1\".").arg(longHeading));
    EXPECT_EQ(shown.size(), 3);

    // A grid that handles F8 itself opens no dialog.
    QStringList offered;
    // Setting key to 0 is how this handler marks the key as used. The count of dialogs then stays
    // at the three opened by Describe.
    screen->grid->OnKeyDown = [&](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
        offered << QString::number(key);
        key = 0;
    };
    FocusCell(0);
    Press(Qt::Key_F8);
    EXPECT_EQ(offered, QStringList{QString::number(Qt::Key_F8)});
    EXPECT_EQ(shown.size(), 3);

    // On a typed edit F8 only reaches the edit's own handler.
    QStringList editKeys;
    screen->before->OnKeyDown = [&](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
        editKeys << QString::number(key);
    };
    QApplication::setActiveWindow(window.get());
    screen->before->setFocus();
    Press(Qt::Key_F8);
    EXPECT_FALSE(editKeys.isEmpty());
    EXPECT_EQ(shown.size(), 3);
    EXPECT_FALSE(window->IsInVIMenuClick());
}

TEST_F(AccessibilityCommands, CommandsActOnlyWithTheMainWindowInFrontAndOnlyInVisionImpairedMode)
{
    // Off: neither the keys nor the commands themselves open a dialog, on a page with
    // links or in a grid.
    TMenuCommands::ToggleVIExecute(nullptr);
    ASSERT_FALSE(VisionImpairedActive);
    for (const int pageIndex : {LinksPage, GridPage}) {
        Show(pageIndex);
        if (pageIndex == GridPage)
            FocusCell(0);
        else
            window->setFocus();
        for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key);
        // Called directly as well, since a command has to check the mode itself and not count on
        // its shortcut being off.
        for (auto* command : {&TAccessibilityCommands::HyperlinksExecute,
                              &TAccessibilityCommands::DescribeColumnExecute,
                              &TAccessibilityCommands::ShortcutKeysExecute})
            command(nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.isEmpty()) << pageIndex << ": " << shown.join(", ").toStdString();
        EXPECT_EQ(Global::PageIndex(), pageIndex);
    }
    EXPECT_FALSE(window->IsInVIMenuClick());

    TMenuCommands::ToggleVIExecute(nullptr);
    FocusCell(0);
    Press(Qt::Key_F7);
    EXPECT_EQ(shown, QStringList{"Hyperlinks"});
    shown.clear();
    FocusCell(0);
    // F9 shows the shortcut keys; a command that fails still clears the flag.
    Press(Qt::Key_F9);
    EXPECT_EQ(shown, QStringList{"Shortcut keys for vision impaired users"});
    FocusCell(0);
    // The command is called directly because Qt does not support exceptions thrown through its
    // event handling, which a key press would involve.
    onDialog = [](QDialog&) -> int { throw std::runtime_error("dialog failed"); };
    EXPECT_THROW(TAccessibilityCommands::DescribeColumnExecute(nullptr), std::runtime_error);
    EXPECT_FALSE(window->IsInVIMenuClick());

    // With a dialog in front no command acts.
    shown.clear();
    FocusCell(0);
    // A local object with the main window as parent: it dies at the end of the test body, before
    // TearDown deletes the window, so it is not deleted twice. It is opened with show() since
    // exec() would block.
    QDialog front(window.get());
    front.setModal(true);
    front.show();
    QApplication::setActiveWindow(&front);
    for (auto* command : {&TAccessibilityCommands::HyperlinksExecute, &TAccessibilityCommands::DescribeColumnExecute,
                          &TAccessibilityCommands::ShortcutKeysExecute})
        command(nullptr);
    // The throwing handler from above is still set, so a command that did open a dialog would also
    // end the test with an exception.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(window->IsInVIMenuClick());
}

TEST_F(AccessibilityCommands, ColumnDescriptionCleansItsTextsAndShowsCustomText)
{
    // Each run of white space turns into one space, at the end too: the trailing tab becomes a
    // space and is not trimmed.
    EXPECT_EQ(CleanString(QStringLiteral("Gross\r\n  amount\t")), "Gross amount ");
    EXPECT_EQ(CleanString(QString()), "");
    QString read;
    QString caption;
    onDialog = [&](QDialog& dialog) {
        // Cast without a check because the two calls below open this one dialog class. The form
        // need not be shown to be read: its text is ready before the runner is called.
        auto& form = static_cast<TTableColumnDescriptionForm&>(dialog);
        read = form.lblColumnDesc->text().join(QLatin1Char('|'));
        caption = form.windowTitle();
        if (caption == QLatin1String("Table Column Description Dialog"))
            qarn::test::SaveScreenshot(&form, QStringLiteral("ColumnDescription"));
        return int(mrClose);
    };
    // The dialog is opened without its menu command here, so the flag the runner checks has to be
    // raised by hand.
    window->SetIsInVIMenuClick(true);
    // Custom text passes through untouched, double space and tab included, with just the leading
    // carriage return added. Execute below cleans its guidance text, turning a line end into one
    // space.
    TTableColumnDescriptionForm::ExecuteCustom(QStringLiteral("Payer"), QStringLiteral("Kept  as\tit is"));
    EXPECT_EQ(caption, "Payer");
    EXPECT_EQ(read, "\rKept  as\tit is");
    TTableColumnDescriptionForm::Execute(QStringLiteral("Tax"), QStringLiteral("Line\r\none"));
    EXPECT_EQ(read, "\rThe heading for this column is \"Tax\".|The following text is associated with this "
                    "column:|Line one");
    window->SetIsInVIMenuClick(false);
}

} // namespace AccessibilityCommandsTestUnit
