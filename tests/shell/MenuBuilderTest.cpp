/*
 * Checks the menu that is built from the menu model: its captions, tags, shortcuts, key letters,
 * handlers, enabled state and recent-file entries, and what a screen reader is told about them.
 * The tests build their own menu in a TBuiltMenu, find items by their id, trigger them or run a
 * pass such as EnableDisableSubMenuItems, and then read the QAction state back. Handlers are bound
 * and recent files are read while the menu is built, so a test prepares both beforehand or calls
 * RefreshMRUMenuItems afterwards. The method table, the host hooks and the mode flags lie outside
 * the menu and are shared across the process, which is why TStartupMethods saves and restores the
 * table.
 */
#include "MenuTestSupport.h"

#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/QarnRegistry.h"
#include "shell/MenuHooks.h"
#include "shell/NavigationAction.h"

#include <QtCore/QDir>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <deque>

namespace NavigationActionUnit {
// These declarations have to agree with the definitions in the same namespace; a different name or
// parameter list leaves the calls below unresolved at link time.
std::deque<TNavigationAction::TMethodEntry> MakeMethods();
// Returned by reference, so assigning to the result replaces the live table that menu building and
// GetMethodAddress look into.
std::deque<TNavigationAction::TMethodEntry>& Methods();
} // namespace NavigationActionUnit

namespace MenuBuilderTestUnit {

// The holder's methods as the program has them before its menu commands register (a test
// that started the program registered them for the whole process); put back afterwards.
struct TStartupMethods {
    // The member initializer runs before the constructor body, so the copy is taken while the
    // table still holds what earlier tests registered.
    std::deque<TNavigationAction::TMethodEntry> saved = NavigationActionUnit::Methods();
    TStartupMethods() { NavigationActionUnit::Methods() = NavigationActionUnit::MakeMethods(); }
    // Also runs when an ASSERT leaves the test early. Declare this object before the menu: locals
    // are destroyed in reverse order, so the menu is gone before the table changes again.
    ~TStartupMethods() { NavigationActionUnit::Methods() = saved; }
};

using MenuTestSupport::TBuiltMenu;

// Counts the page changes the jumps ask for.
struct TShownPages {
    // Pages in the order they were asked for; a page asked for twice appears twice.
    QList<int> pages;
    TShownPages()
    {
        // Reads the position at the moment of the call, so the list proves that a jump sets the
        // page before it asks for the screen. The hook points to this object, which must stay
        // alive while items are triggered.
        MenuHostHooks().ShowNewScreen = [this] { pages << Global::PageIndex(); };
    }
};

// Takes direct children only, separators included. An object without an accessible interface gives
// an empty list, so a contains() check on it fails instead of crashing.
QStringList AccessibleNames(QObject* object)
{
    QStringList names;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names << accessible->child(i)->text(QAccessible::Name);
    return names;
}

// Each item of the menu (or bar) is a child of its accessible object, in order, and
// reports its text ("&" removed), a separator its role.
void ExpectItemsReported(QWidget* menu)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr);
    const QList<QAction*> actions = menu->actions();
    // Separators count on both sides. The equal count makes the index below valid for both lists;
    // as an ASSERT in a helper it leaves only this function, and the calling test goes on.
    ASSERT_EQ(accessible->childCount(), actions.size()) << menu->objectName().toStdString();
    for (int i = 0; i < actions.size(); ++i) {
        QAccessibleInterface* item = accessible->child(i);
        ASSERT_NE(item, nullptr);
        if (actions[i]->isSeparator()) {
            EXPECT_EQ(item->role(), QAccessible::Separator);
            continue;
        }
        EXPECT_EQ(item->text(QAccessible::Name), QString(actions[i]->text()).remove('&'))
            << actions[i]->objectName().toStdString();
        // The two flags have opposite meanings: an item greyed by the enabling pass must also be
        // announced as disabled.
        EXPECT_EQ(item->state().disabled, !actions[i]->isEnabled()) << actions[i]->objectName().toStdString();
    }
}

// Depth first, a menu before its submenus. The menu passed in must not be null; the null check is
// made only for the actions below it.
void CollectMenus(QMenu* menu, QList<QMenu*>& menus)
{
    menus << menu;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            CollectMenus(action->menu(), menus);
    }
}

} // namespace MenuBuilderTestUnit

TEST(MenuBuilder, MenuBarHoldsTheMenusWithTheApplicationItemsInFileAndHelp)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    QStringList titles;
    for (const QAction* action : built.bar->actions())
        titles << MenuItemCaption(action);
    EXPECT_EQ(titles, QStringList({"File", "View", "Start", "Personal details", "Pre-filling", "Income", "Deductions",
                                   "Tax offsets", "Other items", "Income tests", "Medicare items", "Lodgment", "Tools",
                                   "Accessibility", "Window", "Help", "Helpdesk"}));
    // The application menu itself is not built. Its items show up in the lists below instead: Quit
    // at the end of File, the update check and About in Help.
    EXPECT_EQ(FindMenuItem(built.bar, "MacMenu1"), nullptr);

    // The four recent-file entries are listed although they are hidden while empty. Without a file
    // the caption is just the number and a blank, as in "1 ".
    EXPECT_EQ(MenuTestSupport::Texts(built.Menu("file")), QStringList({"New", "Open...", "Save", "Save as...", "-", "Preview / Print", "-",
                                                      "1 ", "2 ", "3 ", "4 ", "-", "Quit Qarn 2015"}));
    EXPECT_EQ(MenuTestSupport::Texts(built.Menu("help")),
              QStringList({"Help for current screen", "Qarn help", "-", "Contact us", "Amendments", "myGov", "-",
                           "Check for updates", "-", "About Qarn"}));
    EXPECT_EQ(MenuTestSupport::Texts(built.Menu("Window")), QStringList({"Minimize", "Zoom", "-", "Qarn 2015"}));
    // The empty last text is the mode switch: its caption comes from SetToggleVIMenuCaption, which
    // has not run here.
    EXPECT_EQ(MenuTestSupport::Texts(built.Menu("tools")), QStringList({"Calculator", "Notes", "Additional information", "Pellinor volunteer",
                                                       "-", ""}));
    EXPECT_EQ(built.Item("quit")->parent(), built.Menu("file"));
    EXPECT_TRUE(built.Item("WindowApp")->isChecked());
}

TEST(MenuBuilder, ItemsCarryNumberedTextsTagsAndShortcuts)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    // The tag has the form of a page index, question times 100 plus screen: 8101 for the tax
    // estimate is question 81, screen 1. Items that stand for no page have 0, and two items may
    // share a tag, as "1" and "3" do with 501.
    const struct {
        const char* id;
        const char* text;
        int tag;
    } cases[] = {
        {"1", "1 - Salary or wages", 501},
        {"3", "3 - Employer lump sum payments", 501},
        {"12", "12 - Employee share schemes", 3201},
        {"13pa", "13 - Partnerships", 1502},
        {"24sp", "24 - Special professional income", 2601},
        {"18", "18 - Capital gains", 2001},
        {"D3", "D3 - Work-related clothing, laundry and dry-cleaning expenses", 3801},
        {"managedfunds", "Managed funds", 301},
        {"taxestimate", "Tax estimate", 8101},
        {"cgtexit", "Exit Capital gains tax", 2103},
        {"new", "New", 0},
        {"mru_1", "1 ", 0},
    };
    for (const auto& c : cases) {
        QAction* item = built.Item(c.id);
        // An unknown id must end the test here, before the caption and the tag are read from a
        // null item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(MenuItemCaption(item), c.text) << c.id;
        EXPECT_EQ(MenuItemTag(item), c.tag) << c.id;
    }
    // The count includes separators, since Texts lists them as "-".
    EXPECT_EQ(MenuTestSupport::Texts(built.Menu("18")).size(), 18);
    EXPECT_TRUE(built.Item("recentfiles")->isSeparator());

    EXPECT_EQ(built.Item("quit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(built.Item("new")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(built.Item("Minimize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(built.Item("hyperlinks")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(built.Item("tabbackward")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_EQ(built.Item("shortcutkeys")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(built.Item("saveas")->shortcut().isEmpty());
    // The low byte 0x53 is the letter S and the bit 0x4000 comes out as Meta.
    EXPECT_EQ(ShortCutToKeySequence(0x4053), QKeySequence(Qt::META | Qt::Key_S));
    // A low byte without a key gives an empty sequence even though a modifier bit is set, the same
    // result as for an item without a shortcut.
    EXPECT_TRUE(ShortCutToKeySequence(0x10FF).isEmpty());
}

TEST(MenuBuilder, DebugItemsAreNeverBuilt)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    EXPECT_EQ(FindMenuItem(built.bar, "internals"), nullptr);
    const QStringList helpdesk = MenuTestSupport::Texts(built.Menu("helpdesk"));
    // Looked for by id above and by caption below, so the item cannot come back under another name
    // unnoticed. The 13 texts include separators.
    EXPECT_EQ(helpdesk.size(), 13);
    EXPECT_FALSE(helpdesk.contains("Debug tax file data"));
    EXPECT_NE(FindMenuItem(built.bar, "screendatalog"), nullptr);
}

TEST(MenuBuilder, FindMenuItemComparesNamesExactly)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    // The lookup respects case, unlike the handler lookup tested further down.
    EXPECT_EQ(FindMenuItem(built.bar, "Save"), nullptr);
    ASSERT_NE(FindMenuItem(built.bar, "save"), nullptr);
    // The object name is the id with "mnu" in front; callers pass the id without it.
    EXPECT_EQ(FindMenuItem(built.bar, "save")->objectName(), "mnusave");
    EXPECT_EQ(FindMenuItem(built.bar, "separator"), nullptr);
    EXPECT_EQ(FindMenuItem(built.bar, "nosuchitem"), nullptr);
    // The cast chooses the overload for a menu bar, as a bare nullptr would fit the one for an
    // item as well. A missing bar gives null, not a crash.
    EXPECT_EQ(FindMenuItem(static_cast<QMenuBar*>(nullptr), "save"), nullptr);

    // Below one item: its sub-items only.
    EXPECT_EQ(FindMenuItem(built.Item("income"), "cgtshares"), built.Item("cgtshares"));
    // The item the search starts from is not itself a match.
    EXPECT_EQ(FindMenuItem(built.Item("income"), "income"), nullptr);
    EXPECT_EQ(FindMenuItem(built.Item("file"), "cgtshares"), nullptr);
}

TEST(MenuBuilder, HandlersBindByNameWithoutRegardToCase)
{
    // Has to come before the menu. With commands left over from another test, "new" and the
    // recent-file entry would be bound and the checks for items without action would fail.
    const MenuBuilderTestUnit::TStartupMethods startup;
    const MenuBuilderTestUnit::TBuiltMenu built;
    const MenuBuilderTestUnit::TShownPages shown;

    // "Currentaddress_execute" and "Diffhomeaddress_execute" in the resource.
    built.Item("currentaddress")->trigger();
    built.Item("diffhomeaddress")->trigger();
    EXPECT_EQ(shown.pages, QList<int>({203, 204}));

    // Names the holder has no method for leave the item without action.
    Global::SetQuestionAndScreen(7, 1);
    built.Item("new")->trigger();
    built.Item("mru_1")->trigger();
    built.Item("WindowApp")->trigger();
    EXPECT_EQ(shown.pages.size(), 2);
    EXPECT_EQ(Global::PageIndex(), 701);
    EXPECT_TRUE(built.Item("WindowApp")->isChecked()) << "a click does not take the check mark away";

    // Case is ignored but the rest of the name must match in full: the method has a Y after
    // "24SP", so the next name, without it, finds nothing. An empty name finds nothing either.
    EXPECT_NE(TNavigationAction::GetMethodAddress("i24SPY_EXECUTE"), nullptr);
    EXPECT_EQ(TNavigationAction::GetMethodAddress("I24sp_execute"), nullptr);
    EXPECT_EQ(TNavigationAction::GetMethodAddress(""), nullptr);
}

TEST(MenuBuilder, RegisteredCommandsBindToTheirItems)
{
    const MenuBuilderTestUnit::TStartupMethods startup;
    int calls = 0;
    QObject* sender = nullptr;
    // Registered before the menu is built, because binding happens then. The lambda refers to
    // locals of this test, so the entry must not outlast it; the destructor of startup removes it.
    TNavigationAction::RegisterMethod("calculatorexecute", [&](TNavigationAction&, QObject* s) {
        ++calls;
        sender = s;
    });
    const MenuBuilderTestUnit::TBuiltMenu built;
    built.Item("calculator")->trigger();
    EXPECT_EQ(calls, 1);
    // The command is told which menu item was clicked.
    EXPECT_EQ(sender, built.Item("calculator"));
}

TEST(MenuBuilder, EnablingPassFollowsTheTreeAndTheCapitalGainsModule)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    // Two items are switched off by hand, to prove that the pass does not switch them on again in
    // any of the four cases.
    built.Item("18")->setEnabled(false);
    built.Item("new")->setEnabled(false);

    struct TCase {
        bool enable;
        const char* module;
        bool salary, previewprint, estimate, cgtstart, cgtshares, cgtexit;
    };
    // Ordinary items, with printing, the estimate and the start of capital gains, are on only with
    // a tree and no module. The two inner capital gains items are on only with a tree and the
    // module "CGT". Without a tree the module makes no difference.
    const TCase cases[] = {
        {true, "", true, true, true, true, false, false},
        {true, "CGT", false, false, false, false, true, true},
        {false, "", false, false, false, false, false, false},
        {false, "CGT", false, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        // The cases run on the same menu one after the other, so the second also proves that the
        // pass switches off what the first one switched on.
        EnableDisableSubMenuItems(built.bar, c.enable, c.module);
        const std::string where = std::string(c.enable ? "tree " : "no tree ") + c.module;
        EXPECT_EQ(built.Item("1")->isEnabled(), c.salary) << where;
        EXPECT_EQ(built.Item("D3")->isEnabled(), c.salary) << where;
        EXPECT_EQ(built.Item("previewprint")->isEnabled(), c.previewprint) << where;
        EXPECT_EQ(built.Item("taxestimate")->isEnabled(), c.estimate) << where;
        EXPECT_EQ(built.Item("cgtstart")->isEnabled(), c.cgtstart) << where;
        EXPECT_EQ(built.Item("cgtshares")->isEnabled(), c.cgtshares) << where;
        EXPECT_EQ(built.Item("cgtexit")->isEnabled(), c.cgtexit) << where;
        // "GridOnly" items are always enabled; "Always" and "false" items keep their state.
        EXPECT_TRUE(built.Item("tabforwad")->isEnabled()) << where;
        EXPECT_TRUE(built.Item("describecolumn")->isEnabled()) << where;
        EXPECT_FALSE(built.Item("18")->isEnabled()) << where;
        EXPECT_FALSE(built.Item("new")->isEnabled()) << where;
        EXPECT_TRUE(built.Item("open")->isEnabled()) << where;
        EXPECT_TRUE(built.Item("income")->isEnabled()) << where;
    }

    // The opposite check to the one above: a "GridOnly" item switched off by hand comes back on,
    // even when the pass is told to disable.
    built.Item("tabforwad")->setEnabled(false);
    EnableDisableSubMenuItems(built.bar, false, "");
    EXPECT_TRUE(built.Item("tabforwad")->isEnabled());

    EXPECT_EQ(CurrentMenuModule(), "");
    // The module name is worked out from this flag on request, so it changes without a new menu.
    CGTModuleActive = true;
    EXPECT_EQ(CurrentMenuModule(), "CGT");
}

TEST(MenuBuilder, RecentFileItemsAreEnabledAndRenamed)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    // Empty entries are not shown at all.
    for (const char* id : {"mru_1", "mru_2", "mru_3", "mru_4"})
        EXPECT_FALSE(built.Item(id)->isVisible()) << id;

    TQarnRegistry::SaveRecentFilesToReg("/home/user/first.TAX");
    // Saving to the registry does not touch a menu that is already built; the refresh sets the
    // captions and the visibility.
    RefreshMRUMenuItems(built.bar);
    EXPECT_EQ(MenuItemCaption(built.Item("mru_1")), "1 /home/user/first.TAX");
    EXPECT_TRUE(built.Item("mru_1")->isVisible());
    EXPECT_FALSE(built.Item("mru_2")->isVisible());
    // Checked on the enabled state; whether an entry is visible depends on whether it holds a
    // file.
    ShowMRUMenuItems(built.bar, false);
    EXPECT_FALSE(built.Item("mru_1")->isEnabled());
    ShowMRUMenuItems(built.bar, true);
    EXPECT_TRUE(built.Item("mru_1")->isEnabled());

    // Saved under a new name: the former first entry moves down.
    TQarnRegistry::SaveRecentFilesToReg("/home/user/second.TAX");
    // The newest file is entry 1, so first.TAX moves from "1 " to "2 ". Two files leave entries 3
    // and 4 empty and hidden.
    RefreshMRUMenuItems(built.bar);
    EXPECT_EQ(MenuItemCaption(built.Item("mru_1")), "1 /home/user/second.TAX");
    EXPECT_EQ(MenuItemCaption(built.Item("mru_2")), "2 /home/user/first.TAX");
    EXPECT_FALSE(built.Item("mru_4")->isVisible());
}

TEST(MenuBuilder, ModeSwitchAndReturnToInterviewActOnTheMainMenu)
{
    const MenuBuilderTestUnit::TBuiltMenu built;
    // Without a main window nothing happens.
    SetToggleVIMenuCaption();
    ToggleReturnToInterview(false);
    EXPECT_EQ(MenuItemCaption(built.Item("togglevimode")), "");
    EXPECT_TRUE(built.Item("returntointerview")->isEnabled());

    // Both functions reach the menu through this hook. From here on the same calls that did
    // nothing above have an effect.
    MenuHostHooks().MainMenu = [&built] { return built.bar; };
    SetToggleVIMenuCaption();
    EXPECT_EQ(MenuItemCaption(built.Item("togglevimode")), "Enter VI mode");
    VisionImpairedActive = true;
    // The caption names the mode that a click leads to, not the one that is active.
    SetToggleVIMenuCaption();
    EXPECT_EQ(MenuItemCaption(built.Item("togglevimode")), "Enter Standard mode");

    ToggleReturnToInterview(false);
    EXPECT_FALSE(built.Item("returntointerview")->isEnabled());
    ToggleReturnToInterview(true);
    EXPECT_TRUE(built.Item("returntointerview")->isEnabled());
}

TEST(MenuBuilder, EveryItemReportsItsTextToTheScreenReader)
{
    MenuBuilderTestUnit::TBuiltMenu built;
    MenuHostHooks().MainMenu = [&built] { return built.bar; };
    // Sets the caption of the mode switch first, which would otherwise report an empty name.
    SetToggleVIMenuCaption();
    // With the module "CGT" some items are enabled and others disabled, so the comparison of the
    // disabled state sees both values.
    EnableDisableSubMenuItems(built.bar, true, "CGT");
    built.window.show();

    MenuBuilderTestUnit::ExpectItemsReported(built.bar);
    QList<QMenu*> menus;
    for (QAction* action : built.bar->actions())
        MenuBuilderTestUnit::CollectMenus(action->menu(), menus);
    // The 17 menus of the bar and the one nested below them, Capital gains.
    ASSERT_EQ(menus.size(), 18);
    int items = 0;
    for (QMenu* menu : menus) {
        MenuBuilderTestUnit::ExpectItemsReported(menu);
        items += static_cast<int>(menu->actions().size());
    }
    // Guards against a walk that passes because it found hardly any items.
    EXPECT_GT(items, 150);
    // One item by name, as a screen reader finds it.
    const QStringList income = MenuBuilderTestUnit::AccessibleNames(built.Menu("income"));
    EXPECT_TRUE(income.contains("12 - Employee share schemes"));
    EXPECT_TRUE(MenuBuilderTestUnit::AccessibleNames(built.Menu("tools")).contains("Enter VI mode"));
}

TEST(MenuBuilder, MenuBarAndAnOpenMenuRender)
{
    TQarnRegistry::SaveRecentFilesToReg("/home/user/Tax return 2015.TAX");
    MenuBuilderTestUnit::TBuiltMenu built;
    built.window.resize(1024, 300);
    built.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&built.window));
    // Taken before a menu is opened. The picture shows the whole window, 1024 wide and 300 high,
    // not just the bar.
    const QImage bar = built.window.grab().toImage();
    ASSERT_FALSE(bar.isNull());

    // Kept for a look when asked for; tests write nowhere else.
    const QString folder = qEnvironmentVariable("QARN_SCREENSHOT_DIR");
    for (const char* id : {"file", "income"}) {
        QMenu* menu = built.Menu(id);
        const QRect title = built.bar->actionGeometry(built.Item(id));
        // popup() returns at once, where exec() would wait for a choice and hold up the test.
        menu->popup(built.bar->mapToGlobal(title.bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << id;
        // More than five bar heights means that the items were really laid out, not just an empty
        // frame.
        EXPECT_GT(menu->height(), built.bar->height() * 5) << id;
        const QImage image = menu->grab().toImage();
        ASSERT_FALSE(image.isNull()) << id;
        if (!folder.isEmpty()) {
            // Wide enough for a menu that reaches past the window: with the title at 700 and a
            // menu 400 wide, the picture is 1100 wide instead of 1024.
            QImage combined(qMax(bar.width(), title.left() + image.width()), bar.height() + image.height(),
                            QImage::Format_ARGB32);
            combined.fill(Qt::white);
            QPainter painter(&combined);
            painter.drawImage(0, 0, bar);
            // Placed right under the bar, over the empty part of the window, as it looks on
            // screen.
            painter.drawImage(title.left(), built.bar->height(), image);
            // The painter has to let go of the image before it is saved.
            painter.end();
            combined.save(QDir(folder).filePath(QStringLiteral("menu-%1.png").arg(id)));
        }
        menu->hide();
    }
}

namespace MenuBuilderTestUnit {

// Every menu and item can be reached by its underlined key, no two alike within one
// menu; the model's letter is used where it is free.
void ExpectDistinctKeys(const QList<QAction*>& actions, const QString& where)
{
    // A new list for every menu: the same letter may appear in two menus, but not twice in one.
    QStringList keys;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString name = where + QLatin1Char('/') + action->objectName();
        // For "&File" this is Alt+F. A doubled ampersand is a literal character and gives no key.
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        // Skips the mode switch, which has no caption yet. Hidden recent-file entries are still
        // checked, because "2 " is not empty.
        if (MenuItemCaption(action).isEmpty())
            continue;
        EXPECT_FALSE(key.isEmpty()) << name.toStdString() << " " << action->text().toStdString();
        EXPECT_FALSE(keys.contains(key)) << name.toStdString() << " " << key.toStdString();
        keys << key;
        if (action->menu())
            ExpectDistinctKeys(action->menu()->actions(), name);
    }
}

} // namespace MenuBuilderTestUnit

TEST(MenuBuilder, EveryMenuAndItemHasItsOwnKey)
{
    // A path with an ampersand, saved before the menu is built: shown unescaped it would underline
    // the D and compete with the digit.
    TQarnRegistry::SaveRecentFilesToReg("/home/user/R&D.TAX");
    const MenuBuilderTestUnit::TBuiltMenu built;
    MenuBuilderTestUnit::ExpectDistinctKeys(built.bar->actions(), QStringLiteral("bar"));
    const struct {
        const char* id;
        const char* text;
    } cases[] = {{"file", "&File"},          {"help", "&Help"},        {"saveas", "S&ave as..."},
                 {"qarnhelp", "Qarn h&elp"}, {"mru_1", "&1 /home/user/R&&D.TAX"}};
    for (const auto& c : cases)
        EXPECT_EQ(built.Item(c.id)->text(), QString::fromUtf8(c.text)) << c.id;
    // The caption turns the doubled ampersand back into one and drops the key mark, so "&1
    // /home/user/R&&D.TAX" reads as the real path.
    EXPECT_EQ(MenuItemCaption(built.Item("mru_1")), "1 /home/user/R&D.TAX");
}
