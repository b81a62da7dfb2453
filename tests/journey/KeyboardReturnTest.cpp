// One salary return made the way a keyboard-only user with a screen reader makes it: the
// real main window, started as the program starts, driven by key events alone, and at
// each step the focused control read through Qt's accessibility (what AT-SPI reads): its
// caption, role, value and state, and only ever one object that claims the focus.
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "app/wiring/ProgramWiring.h"
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/InterviewPosition.h"
#include "core/ReturnFile.h"
#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/NavigationTreePane.h"
#include "shell/ProgramStart.h"
#include "screens/reports/ReportPreview.h"

#include "../support/HeldTimers.h"
#include "../support/ScriptedDialogs.h"
#include "../support/Screenshot.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace KeyboardReturnTestUnit {

using qarn::test::Dialogs;

// Generous: a page change on a loaded machine.
constexpr int WaitMs = 20000;
// More than any page has controls: a Tab walk that does not arrive by then never will.
constexpr int MaxTabs = 80;

QAccessibleInterface* Accessible(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Every object under `root` in the accessibility tree that says it has the focus.
void CollectFocused(QAccessibleInterface* root, QStringList& found, int& budget)
{
    if (!root || --budget < 0)
        return;
    if (root->state().focused && !root->state().invisible) {
        QAccessibleInterface* up = root;
        while (up && !up->object())
            up = up->parent();
        found << root->text(QAccessible::Name) + QStringLiteral(" (") + QString::number(root->role()) + ' ' +
                     (up && up->object() ? up->object()->objectName() : QString()) + ')';
    }
    const int count = root->childCount();
    for (int i = 0; i < count && budget > 0; ++i)
        CollectFocused(root->child(i), found, budget);
}

class KeyboardReturn : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallShellServices();
        InstallProgramWiring();
        InstallDialogService(&Dialogs());
        InstallModalRunner([this](QDialog& dialog) {
            if (auto* prompt = qobject_cast<TFirstTimePopUp*>(&dialog)) {
                prompt->BtnNo->click();
                return prompt->result();
            }
            if (onModal)
                return onModal(dialog);
            ADD_FAILURE() << "unexpected window " << dialog.windowTitle().toStdString();
            return int(mrCancel);
        });
        TStartOptions options;
        options.SplashMilliseconds = 0;
        options.ScreenSize = QSize(1024, 768);
        session = StartQarn(options);
        window = session->MainWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->InterviewHostFrame() != nullptr; }, WaitMs));
        QApplication::setActiveWindow(window);
        window->OnTerminate = [] {};
    }
    void TearDown() override
    {
        if (window)
            window->OnTerminate = [] {};
        session.reset();
        CalcHooks() = TCalcHooks();
    }

    static TInterviewForm* Host() { return TInterviewForm::Instance(); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static QString FocusName()
    {
        QAccessibleInterface* accessible = Accessible(Focus());
        return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<nothing focused>");
    }
    // The shown screen's control bound to the field.
    static QWidget* Tagged(int tag)
    {
        QWidget* screen = Host() ? Host()->lytForm : nullptr;
        for (QWidget* widget : screen ? screen->findChildren<QWidget*>() : QList<QWidget*>())
            if (widget->property("Tag").toInt() == tag && widget->isVisible())
                return widget;
        return nullptr;
    }
    template <class T = QWidget>
    static T* OnScreen(const char* name)
    {
        QWidget* screen = Host() ? Host()->lytForm : nullptr;
        return screen ? screen->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    // A key to whatever has the focus, as the keyboard sends it.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // An open menu takes the keys, as it grabs the keyboard.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = Focus() ? Focus() : static_cast<QWidget*>(window);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    // The host's keys: Ctrl+Alt+letter.
    void Chord(Qt::Key letter) { Key(letter, Qt::ControlModifier | Qt::AltModifier); }
    // A new return named on page 1 by keys (its name and the tax file number 123456782),
    // saved to its file on the way to page 3; answers the file.
    QString NameReturnByKeys()
    {
        Chord(Qt::Key_N);
        EXPECT_TRUE(WaitForPage(1)) << Global::PageIndex();
        EXPECT_TRUE(TabTo(Tagged(930))) << FocusName().toStdString();
        Type("Typed Return");
        Key(Qt::Key_Tab);
        Type("123456782");
        Chord(Qt::Key_N);
        EXPECT_TRUE(WaitForPage(3)) << Global::PageIndex();
        return CurrentFileName;
    }

    bool WaitForPage(int page)
    {
        const bool shown = QTest::qWaitFor([page] { return Global::PageIndex() == page; }, WaitMs);
        // A closed menu hands the window back, as the window manager does.
        if (!QApplication::activeWindow() || !QApplication::activeWindow()->isVisible())
            QApplication::setActiveWindow(window);
        // The page's focus settles after its own show timers.
        static_cast<void>(QTest::qWaitFor([] { return Focus() && Focus()->isVisible(); }, WaitMs));
        QCoreApplication::processEvents();
        return shown;
    }

    // Tab until the control has the focus (forwards or backwards); false when it never does.
    bool TabTo(QWidget* control, bool forward = true)
    {
        for (int i = 0; i < MaxTabs && control; ++i) {
            if (Focus() == control || (Focus() && control->isAncestorOf(Focus())))
                return true;
            Key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        return false;
    }

    // Down arrow through an editable list until it shows the text.
    bool PickByKeys(TQarnComboBox* combo, const QString& text)
    {
        for (int i = 0; i <= combo->count() && combo->currentText() != text; ++i)
            Key(Qt::Key_Down);
        return combo->currentText() == text;
    }

    // What the screen reader has at this point; empty when all is well.
    std::string ReaderTrouble() { return ReaderTroubleText().toStdString(); }
    QString ReaderTroubleText()
    {
        QStringList trouble;
        QAccessibleInterface* focused = Accessible(Focus());
        if (!focused)
            return QStringLiteral("nothing focused");
        // A table or tree holding the focus itself hands it to its current cell.
        if (QAccessibleInterface* cell = focused->focusChild())
            focused = cell;
        const QString name = focused->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            trouble << QStringLiteral("focused control has no name: ") + Focus()->metaObject()->className() + ' ' +
                           Focus()->objectName();
        if (name.contains('\r') || name.contains('\n'))
            trouble << QStringLiteral("line break in name: ") + name;
        if (!focused->state().focused)
            trouble << QStringLiteral("focused control does not say so: ") + name;
        QStringList claims;
        int budget = 20000;
        CollectFocused(Accessible(window), claims, budget);
        if (claims.size() != 1)
            trouble << QStringLiteral("focused objects: ") + claims.join(QStringLiteral(", "));
        return trouble.join(QStringLiteral("; "));
    }

    void Shot(const QString& name) { qarn::test::SaveScreenshot(window, QStringLiteral("Keyboard-") + name); }

    std::unique_ptr<TQarnSession> session;
    TfrmMain* window = nullptr;
    std::function<int(QDialog&)> onModal;
};

} // namespace KeyboardReturnTestUnit

using namespace KeyboardReturnTestUnit;

TEST_F(KeyboardReturn, ASalaryReturnIsMadeByKeysAloneAndReadAtEachStep)
{
    const QString pdf = GetMyDocumentsDir() + QStringLiteral("/Estimate.pdf");
    ASSERT_EQ(Global::PageIndex(), 51);
    EXPECT_EQ(ReaderTrouble(), "");
    Shot("51");
    // On a 1024 x 768 screen every menu stands on the bar, none behind its overflow arrow.
    QMenuBar* bar = window->menuBar();
    for (QAction* menu : bar->actions())
        if (menu->isVisible()) {
            EXPECT_LE(bar->actionGeometry(menu).right(), bar->width()) << menu->text().toStdString();
        }

    // A new file: Next from the updates page, then its name and the tax file number.
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(1)) << Global::PageIndex();
    Shot("01");
    EXPECT_EQ(ReaderTrouble(), "");
    ASSERT_TRUE(TabTo(Tagged(930))) << FocusName().toStdString();
    EXPECT_EQ(Accessible(Focus())->role(), QAccessible::EditableText);
    Type("Smith Return");
    EXPECT_EQ(Accessible(Focus())->text(QAccessible::Value), "Smith Return");
    Key(Qt::Key_Tab);
    Type("123456782");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(3)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");

    // The personal details, reached through the menu by its keys.
    SetFieldStr(2366, QStringLiteral("N"));
    Key(Qt::Key_E, Qt::AltModifier);
    Key(Qt::Key_T);
    ASSERT_TRUE(WaitForPage(201)) << Global::PageIndex();
    Shot("201");
    EXPECT_EQ(ReaderTrouble(), "");
    auto* sex = OnScreen<TQarnComboBox>("cmbSex");
    ASSERT_TRUE(TabTo(sex)) << FocusName().toStdString();
    EXPECT_EQ(Accessible(Focus())->role(), QAccessible::ComboBox);
    EXPECT_EQ(FocusName(), "Your sex");
    ASSERT_TRUE(PickByKeys(sex, "Female"));
    EXPECT_EQ(FocusName(), "Your sex");
    EXPECT_EQ(Accessible(Focus())->text(QAccessible::Value), "Female");
    ASSERT_TRUE(TabTo(OnScreen<TQarnComboBox>("TitleComboBox1")));
    EXPECT_EQ(ReaderTrouble(), "");
    ASSERT_TRUE(PickByKeys(OnScreen<TQarnComboBox>("TitleComboBox1"), "Ms"));
    for (auto [tag, text] : {std::pair{7, "Smith"}, std::pair{576, "Jane"}, std::pair{27, "15/03/1980"}}) {
        ASSERT_TRUE(TabTo(Tagged(tag))) << tag;
        EXPECT_EQ(ReaderTrouble(), "") << tag;
        Type(QString::fromLatin1(text));
    }
    ASSERT_TRUE(TabTo(OnScreen<TQarnComboBox>("ComboBox1")));
    EXPECT_EQ(ReaderTrouble(), "");
    ASSERT_TRUE(PickByKeys(OnScreen<TQarnComboBox>("ComboBox1"), "Yes"));
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(203)) << Global::PageIndex() << " " << Dialogs().Shown().size();

    // The postal address, with a check box ticked by Space.
    for (auto [tag, text] : {std::pair{11, "14 Smith St"}, std::pair{13, "Sydney"}}) {
        ASSERT_TRUE(TabTo(Tagged(tag))) << tag;
        Type(QString::fromLatin1(text));
    }
    auto* state = OnScreen<TQarnComboBox>("cbxState");
    ASSERT_TRUE(TabTo(state));
    ASSERT_TRUE(PickByKeys(state, "NSW"));
    ASSERT_TRUE(TabTo(Tagged(15)));
    Type("2000");
    auto* unchanged = OnScreen<TTaxCheckBox>("cbChangedAddressNo");
    ASSERT_TRUE(TabTo(unchanged));
    QAccessibleInterface* box = Accessible(Focus());
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_FALSE(box->state().checked);
    EXPECT_EQ(ReaderTrouble(), "");
    Key(Qt::Key_Space);
    EXPECT_TRUE(box->state().checked);
    EXPECT_FALSE(box->text(QAccessible::Name).contains("press space"));
    ASSERT_TRUE(TabTo(Tagged(3000)));
    Type("0412345678");
    Shot("203");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(204)) << Global::PageIndex();
    for (const char* name : {"CurrentPostal", "cbxAddressChangedNo"}) {
        ASSERT_TRUE(TabTo(OnScreen<TTaxCheckBox>(name))) << name;
        Key(Qt::Key_Space);
    }
    // The answer is read with the question beside it; the answer given is its state.
    EXPECT_EQ(FocusName(), "Has your home address changed since lodging your last tax return? No");
    EXPECT_EQ(Accessible(Focus())->role(), QAccessible::CheckBox);
    EXPECT_TRUE(Accessible(Focus())->state().checked);
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(205)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");

    // Yes to lodging; a No to lodging in future and a No to a spouse, by the key that
    // presses No where No stands instead of Next.
    Chord(Qt::Key_Y);
    ASSERT_TRUE(WaitForPage(218)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(230)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(227)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");
    Shot("227");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(350)) << Global::PageIndex();
    auto* summary = OnScreen<QTreeWidget>("tvALP");
    ASSERT_NE(summary, nullptr);
    // The page sizes its tree after its show timers; a user waits that long before reading.
    qarn::test::HeldTimers::RunAll();
    EXPECT_GT(summary->height(), 100);
    EXPECT_EQ(ReaderTrouble(), "");
    Shot("350");
    // The progressive summary: its current row, not the tree as well, is focused.
    ASSERT_TRUE(TabTo(summary)) << FocusName().toStdString();
    EXPECT_EQ(FocusName(), "Progressive summary");
    ASSERT_NE(Accessible(Focus())->focusChild(), nullptr);
    EXPECT_EQ(Accessible(Focus())->focusChild()->role(), QAccessible::TreeItem);
    EXPECT_EQ(ReaderTrouble(), "");
    Key(Qt::Key_Down);
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(401)) << Global::PageIndex();
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_N);

    // Salary: Yes by its key.
    ASSERT_TRUE(WaitForPage(501)) << Global::PageIndex();
    Shot("501");
    EXPECT_EQ(ReaderTrouble(), "");
    Chord(Qt::Key_Y);
    ASSERT_TRUE(WaitForPage(502)) << Global::PageIndex();
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(503)) << Global::PageIndex();
    auto* occupation = OnScreen<TQarnComboBox>("ecbOccupationLevel1");
    ASSERT_TRUE(TabTo(occupation));
    EXPECT_EQ(ReaderTrouble(), "");
    ASSERT_TRUE(PickByKeys(occupation, "Accountant (General)"));
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(504)) << Global::PageIndex();
    Shot("504");

    // The payment summary grid: typed cell by cell, each cell read with its heading.
    auto* grid = OnScreen<QarnGrid>("XGrid1");
    ASSERT_TRUE(TabTo(grid));
    QAccessibleInterface* table = Accessible(grid);
    EXPECT_EQ(table->role(), QAccessible::Table);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_FALSE(table->text(QAccessible::Name).isEmpty()) << "the table is named by its page";
    // The grid's own bookkeeping columns are not read out.
    QStringList headings;
    for (int c = 0; c < table->tableInterface()->columnCount(); ++c)
        headings << table->tableInterface()->columnDescription(c);
    for (const char* hidden : {"ShowWarning", "NOT USED FOR QARN", "ID", "PrefilledFrom"})
        EXPECT_FALSE(headings.contains(QLatin1String(hidden))) << headings.join(", ").toStdString();
    EXPECT_EQ(ReaderTrouble(), "");
    EXPECT_TRUE(FocusName().endsWith(", row 1")) << FocusName().toStdString();
    Type("51824753556");
    const QString firstHeading = FocusName();
    Key(Qt::Key_Tab);
    EXPECT_NE(FocusName(), firstHeading) << "the next cell is read with its own heading";
    // Every cell typed so far; then F6 leaves the grid for the host's buttons.
    Key(Qt::Key_F6);
    EXPECT_FALSE(grid->isAncestorOf(Focus()) || Focus() == grid) << FocusName().toStdString();
    EXPECT_EQ(ReaderTrouble(), "");
    // Back in and out again with Ctrl+Shift+Tab and Ctrl+Tab.
    ASSERT_TRUE(TabTo(grid, false));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(grid->isAncestorOf(Focus()) || Focus() == grid) << FocusName().toStdString();
    EXPECT_EQ(ReaderTrouble(), "") << "no cell of the grid left behind keeps the focus";
    Chord(Qt::Key_N);
    ASSERT_TRUE(WaitForPage(601)) << Global::PageIndex() << " " << Dialogs().Shown().size();

    // A No answer: the key presses No where No stands instead of Next.
    EXPECT_FALSE(Host()->btnNext->isVisible());
    EXPECT_TRUE(Host()->btnNo->isVisible());
    Chord(Qt::Key_N);
    ASSERT_TRUE(QTest::qWaitFor([] { return Global::PageIndex() != 601; }, WaitMs));

    // The estimate from the View menu.
    Key(Qt::Key_V, Qt::AltModifier);
    Key(Qt::Key_E);
    ASSERT_TRUE(WaitForPage(8101)) << Global::PageIndex();
    Shot("8101");
    EXPECT_EQ(ReaderTrouble(), "");

    // The preview and its Export, reached by Tab and pressed by Space.
    bool exported = false;
    onModal = [&](QDialog& dialog) {
        auto* preview = qobject_cast<TReportPreviewWindow*>(&dialog);
        EXPECT_NE(preview, nullptr) << dialog.windowTitle().toStdString();
        if (!preview)
            return int(mrCancel);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (QWidget* first = QApplication::focusWidget()) {
            EXPECT_FALSE(Accessible(first)->text(QAccessible::Name).isEmpty()) << first->metaObject()->className();
        }
        QWidget* exportButton = nullptr;
        for (auto* button : dialog.findChildren<QToolButton*>()) {
            QAction* action = button->defaultAction();
            if (action && action->objectName() == "exportPdf")
                exportButton = button;
            if (action && action->text().remove('&') == "Print") {
                EXPECT_NE(button->focusPolicy(), Qt::NoFocus);
                EXPECT_EQ(action->shortcut(), QKeySequence(QKeySequence::Print));
            }
        }
        EXPECT_NE(exportButton, nullptr);
        // Every stop of the Tab walk, the zoom and page fields too, says what it is.
        for (int i = 0; i < MaxTabs && QApplication::focusWidget() != exportButton; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Tab);
            if (QWidget* stop = QApplication::focusWidget()) {
                EXPECT_FALSE(Accessible(stop)->text(QAccessible::Name).isEmpty()) << stop->metaObject()->className();
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), exportButton);
        if (QApplication::focusWidget() == exportButton) {
            EXPECT_EQ(Accessible(exportButton)->text(QAccessible::Name), "Export to PDF");
            Dialogs().AnswerFile(pdf);
            Dialogs().Answer(mrOk);
            QTest::keyClick(exportButton, Qt::Key_Space);
            exported = true;
            EXPECT_EQ(Dialogs().Shown().last().text, "The report was saved as " + pdf + ".");
        }
        qarn::test::SaveScreenshot(&dialog, QStringLiteral("Keyboard-Preview"));
        dialog.hide();
        return int(mrCancel);
    };
    Key(Qt::Key_F, Qt::AltModifier);
    Key(Qt::Key_P);
    ASSERT_TRUE(WaitForPage(8103)) << Global::PageIndex();
    Shot("8103");
    // A navigator entry too long for the pane wraps onto a second line, whole.
    ASSERT_NE(Host()->GetNavForm(), nullptr);
    QTreeWidget* tree = Host()->GetNavForm()->navigatorTreeView;
    const QList<QTreeWidgetItem*> spouse = tree->findItems("Spouse details", Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_FALSE(spouse.isEmpty());
    EXPECT_GT(tree->visualItemRect(spouse.first()).height(), TTreeViewItem_wWhiteLine::NodeHeight);
    EXPECT_LE(tree->visualItemRect(spouse.first()).right(), tree->viewport()->width());
    // The last group's buttons are reached by Tab and brought into view.
    // Every group stands whole in the window with its buttons, nothing scrolled.
    for (const char* name : {"Panel1", "Panel2", "Panel3", "btnDdAll", "btnDdNone"}) {
        QWidget* part = OnScreen(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->visibleRegion().boundingRect(), part->rect()) << name;
    }
    QWidget* downloadedAll = OnScreen("btnDdAll");
    ASSERT_TRUE(TabTo(downloadedAll));
    EXPECT_FALSE(downloadedAll->visibleRegion().isEmpty());
    EXPECT_EQ(ReaderTrouble(), "");
    ASSERT_TRUE(TabTo(OnScreen("btnPreview"), false));
    EXPECT_EQ(ReaderTrouble(), "");
    Key(Qt::Key_Space);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();
}

// Ctrl+S on the page being typed on writes what is on it, and the user stays there: the
// file read back fresh, as after the program was killed, holds the typed details.
TEST_F(KeyboardReturn, SaveWritesWhatIsTypedOnTheShownPage)
{
    const QString file = NameReturnByKeys();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();

    SetFieldStr(2366, QStringLiteral("N"));
    Key(Qt::Key_E, Qt::AltModifier);
    Key(Qt::Key_T);
    ASSERT_TRUE(WaitForPage(201)) << Global::PageIndex();
    for (auto [tag, text] : {std::pair{7, "Smith"}, std::pair{576, "Jane"}}) {
        ASSERT_TRUE(TabTo(Tagged(tag))) << tag;
        Type(QString::fromLatin1(text));
    }
    ASSERT_TRUE(TabTo(OnScreen<TQarnComboBox>("ComboBox1")));
    ASSERT_TRUE(PickByKeys(OnScreen<TQarnComboBox>("ComboBox1"), "Yes"));
    Key(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();

    EXPECT_EQ(Global::PageIndex(), 201);
    QWidget* residency = OnScreen<TQarnComboBox>("ComboBox1");
    EXPECT_TRUE(Focus() == residency || residency->isAncestorOf(Focus())) << FocusName().toStdString();
    EXPECT_FALSE(DataChanged);
    FreeFields(true);
    TypedTFN = QStringLiteral("123456782");
    ASSERT_EQ(TQarnFile(file).Load(), LoadResultOK);
    TypedTFN.clear();
    EXPECT_EQ(GetFieldStr(7), "Smith");
    EXPECT_EQ(GetFieldStr(576), "Jane");
    EXPECT_TRUE(FieldChecked(2));
}

TEST_F(KeyboardReturn, AGridCellThatRefusesToBeLeftKeepsTheProgramOpen)
{
    Global::SetPageIndex(6902);
    Host()->ShowNewScreen();
    ASSERT_EQ(Global::PageIndex(), 6902);
    auto* grid = Host()->lytForm->findChild<QarnGrid*>(QStringLiteral("XGrid1"));
    ASSERT_NE(grid, nullptr);
    // A payment date the cell refuses when it is left.
    grid->SetCell(1, 1, QStringLiteral("31/12/2014"));
    grid->SetCell(2, 1, QStringLiteral("10000.00"));
    grid->FocusCell(0, 1);
    Type(QStringLiteral("320115"));
    Dialogs().Reset();
    Dialogs().Answer(mrOk);

    window->close();
    QCoreApplication::processEvents();
    const QStringList shown = [] {
        QStringList texts;
        for (const auto& box : Dialogs().Shown())
            texts << box.text;
        return texts;
    }();
    EXPECT_EQ(shown, QStringList{"Enter the date in dd/mm/yyyy format."});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Global::PageIndex(), 6902);
    EXPECT_TRUE(grid->AmIFocussed());
    const QStringList* stored = GetFieldLst(509);
    EXPECT_TRUE(!stored || !stored->join(QString()).contains(QStringLiteral("320115")));
}

// An entry that refuses to be left is never written to the return file: Save, closing and
// New say why once and keep the page, and the autosave, which shows no message, leaves the
// entry out of what it stores.
TEST_F(KeyboardReturn, ARefusedEntryIsNeitherSavedNorClosedOver)
{
    const QString file = NameReturnByKeys();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();

    const struct {
        const char* what;
        int page;
        std::function<void()> enter;
        std::function<bool()> refusedStored;
        const char* message;
        const char* mended = "100";
    } cases[] = {
        {"a typed edit's maximum", 6502,
         [this] {
             Tagged(955)->setFocus(Qt::OtherFocusReason);
             Type(QStringLiteral("99999"));
         },
         [] { return GetFieldVal(955) > 0; }, "Value must be between 0 and 13100"},
        {"a number of days in the year", 6203,
         [this] {
             Tagged(486)->setFocus(Qt::OtherFocusReason);
             Type(QStringLiteral("366"));
         },
         [] { return GetFieldVal(486) > 365; }, "Value must be between 0 and 365"},
        {"a grid cell's date", 6902,
         [this] {
             auto* grid = OnScreen<QarnGrid>("XGrid1");
             grid->SetCell(1, 1, QStringLiteral("31/12/2014"));
             grid->SetCell(2, 1, QStringLiteral("10000.00"));
             grid->FocusCell(0, 1);
             Type(QStringLiteral("320115"));
         },
         [] {
             const QStringList* stored = GetFieldLst(509);
             return stored && stored->join(QString()).contains(QStringLiteral("320115"));
         },
         "Enter the date in dd/mm/yyyy format.", "15082014"},
    };
    const auto shownTexts = [] {
        QStringList texts;
        for (const auto& box : Dialogs().Shown())
            texts << box.text;
        return texts;
    };
    const auto reloadedRefused = [&](const auto& c) {
        FreeFields(true);
        TypedTFN = QStringLiteral("123456782");
        EXPECT_EQ(TQarnFile(file).Load(), LoadResultOK);
        TypedTFN.clear();
        return c.refusedStored();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Global::SetPageIndex(c.page);
        Host()->ShowNewScreen();
        ASSERT_EQ(Global::PageIndex(), c.page);
        c.enter();
        QWidget* const focused = Focus();

        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
            {"close", [this] { window->close(); }},
            {"New", [] { TMenuCommands::NewFileExecute(nullptr); }},
            {"Quit by Ctrl+Q", [this] { Key(Qt::Key_Q, Qt::ControlModifier); }},
            {"File > Exit", [] { TMenuCommands::ExitFileExecute(nullptr); }},
        };
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(way);
            Dialogs().Reset();
            Dialogs().Answer(mrOk);
            leave();
            QCoreApplication::processEvents();
            EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(Global::PageIndex(), c.page);
            EXPECT_EQ(Focus(), focused);
            EXPECT_FALSE(c.refusedStored());
        }

        // Five minutes of changes: the autosave writes the return without the entry.
        Dialogs().Reset();
        DataChanged = true;
        for (int minute = 0; minute < 5; ++minute)
            window->tMinutesSinceSaveTimer();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('|').toStdString();
        EXPECT_FALSE(DataChanged) << "the autosave wrote the return";
        EXPECT_EQ(Focus(), focused);
        EXPECT_FALSE(c.refusedStored());
        EXPECT_FALSE(reloadedRefused(c));
        // Mended, the page may be left for the next case.
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromLatin1(c.mended));
    }
}

// A good entry still being typed, or a choice typed into a combo box, reaches the file by
// the ways off the page that do not move the focus: the autosave, without a word, and
// Quit, whose save question is answered Yes.
TEST_F(KeyboardReturn, AGoodEntryReachesTheFileByTheAutosaveAndByQuit)
{
    const QString file = NameReturnByKeys();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    const auto reloaded = [&](int field) {
        FreeFields(true);
        TypedTFN = QStringLiteral("123456782");
        EXPECT_EQ(TQarnFile(file).Load(), LoadResultOK);
        TypedTFN.clear();
        return GetFieldStr(field);
    };

    // The autosave: a number of days typed on 6203, the focus kept in the edit.
    Global::SetPageIndex(6203);
    Host()->ShowNewScreen();
    ASSERT_EQ(Global::PageIndex(), 6203);
    Tagged(486)->setFocus(Qt::OtherFocusReason);
    Type(QStringLiteral("200"));
    QWidget* const days = Focus();
    Dialogs().Reset();
    DataChanged = true;
    for (int minute = 0; minute < 5; ++minute)
        window->tMinutesSinceSaveTimer();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_FALSE(DataChanged) << "the autosave wrote the return";
    EXPECT_EQ(Focus(), days);
    EXPECT_EQ(Accessible(Focus())->text(QAccessible::Value), "200");
    // The store read back from the file is the one the program goes on with.
    reloaded(486);
    EXPECT_DOUBLE_EQ(GetFieldVal(486), 200);

    // Quit: the veteran code typed as "v" on 5608 is stored as its item's code.
    Global::SetPageIndex(5608);
    Host()->ShowNewScreen();
    ASSERT_EQ(Global::PageIndex(), 5608);
    auto* code = OnScreen<TQarnComboBox>("cbxVeteranCode");
    code->setFocus(Qt::OtherFocusReason);
    Type(QStringLiteral("v"));
    Dialogs().Reset();
    Dialogs().Answer(mrYes);
    Key(Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().first().text, "Do you wish to save your current file?");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(reloaded(1311), "V");
}

// An IT1 amount below the reporting threshold typed and left by the Next keys or by a
// menu command: the threshold question is asked once, and Yes moves on with the amount.
TEST_F(KeyboardReturn, TheFringeBenefitsQuestionIsAskedOnceHoweverTheTableIsLeft)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Next by key", [this] { Chord(Qt::Key_N); }},
        {"the tax estimate from the menu", [] { TMenuCommands::TaxEstimateExecute(nullptr); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        ClearField(126);
        ClearField(403);
        Global::SetPageIndex(3112);
        Host()->ShowNewScreen();
        ASSERT_EQ(Global::PageIndex(), 3112);
        auto* grid = OnScreen<QarnGrid>("grdTable");
        ASSERT_NE(grid, nullptr);
        grid->FocusCell(0, 1);
        Type(QStringLiteral("Employer"));
        Key(Qt::Key_Tab);
        Type(QStringLiteral("2000"));
        Dialogs().Reset();
        Dialogs().Answer(mrYes);
        leave();
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_NE(Global::PageIndex(), 3112);
        EXPECT_DOUBLE_EQ(GetFieldVal(126), 2000);
    }
}
