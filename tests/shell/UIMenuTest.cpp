/*
 * Checks shortcut parsing and the TUIMenu model that the application's menus are described by. The
 * model tests build a TUIMenu, which fills itself on construction, and read its items by id
 * through small search helpers; the last test goes through the shared model instead. The
 * recent-file entries take their captions from what TQarnRegistry holds when the menu is built, so
 * stored names have to be written first. Item pointers are used only while the menu they came from
 * is in scope.
 */
#include "core/QarnRegistry.h"
#include "shell/UIMenu.h"

#include <gtest/gtest.h>

namespace UIMenuTestUnit {

const TUIMenuItem* TopItem(const TUIMenu& menu, const QString& id)
{
    // Looks at the top level only; an id that exists just in a submenu gives nullptr.
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.Items(i)->Id() == id)
            return menu.Items(i);
    }
    return nullptr;
}

const TUIMenuItem* FindIn(const TUIMenuItem* item, const QString& id)
{
    // The item is compared before its children, so a parent wins over a descendant with the same
    // id.
    if (item->Id() == id)
        return item;
    for (int i = 0; i < item->Count(); ++i) {
        if (const TUIMenuItem* found = FindIn(item->SubItems(i), id))
            return found;
    }
    // Null means nothing in this subtree matched and lets the caller's loop go on to the next
    // sibling.
    return nullptr;
}

const TUIMenuItem* Find(const TUIMenu& menu, const QString& id)
{
    // Each top item's whole subtree is searched before the next top item. For a repeated id such
    // as "separator" the result is therefore the first one in menu order.
    for (int i = 0; i < menu.Count(); ++i) {
        if (const TUIMenuItem* found = FindIn(menu.Items(i), id))
            return found;
    }
    return nullptr;
}

QStringList SubIds(const TUIMenuItem* item)
{
    // Direct children only, in order and with repeats kept, so a comparison also catches a moved,
    // missing or doubled separator. The item must not be null.
    QStringList ids;
    for (int i = 0; i < item->Count(); ++i)
        ids << item->SubItems(i)->Id();
    return ids;
}

} // namespace UIMenuTestUnit

TEST(UIMenuShortCut, TextsBecomeShortcutCodes)
{
    // A code is a key in the low byte plus modifier bits: 0x1000 Command, 0x2000 Shift, 0x4000
    // Ctrl, 0x8000 Alt. "Alt+Shift+Del" is 0x8000 + 0x2000 + 0x2E = 0xA02E. Function keys count up
    // from 0x70, so F12 is 0x70 + 11 = 0x7B. A single character without a modifier gets Command
    // added. Text that can't be read gives 0 as a whole, not just the part that was understood.
    const struct {
        const char* text;
        TShortCut code;
    } cases[] = {
        {"", 0},
        {"Q", 0x1051},          // Command+Q
        {"N", 0x104E},
        {"F", 0x1046},          // one character: Command+F, not a function key
        {"F1", 0x70},
        {"F7", 0x76},
        {"F9", 0x78},
        {"f8", 0x77},
        {"Fx", 0x70},           // no number after the F: F1
        {"F12", 0x7B},
        {"shift+F6", 0x2075},
        {"Shift+F6", 0x2075},
        {"Ctrl+S", 0x4053},
        {"Alt+Shift+Del", 0xA02E},
        {"cmd+m", 0x104D},
        {"shift+", 0},          // no key
        {"Hyper+Q", 0},         // no such modifier
        {"shift+F25", 0},
        {"Space", 0x20},
    };
    // The streamed text names the failing row, and EXPECT lets the remaining rows run.
    for (const auto& c : cases)
        EXPECT_EQ(ParseShortCutKey(QString::fromLatin1(c.text)), c.code) << c.text;
}

TEST(UIMenu, ShippedModelSkipsOtherPlatformsAndKeepsItsValues)
{
    const TUIMenu menu;
    QStringList menus;
    for (int i = 0; i < menu.Count(); ++i)
        menus << menu.Items(i)->Id();
    // The full ordered list is compared, so adding, removing or moving a top-level menu means
    // changing this line too.
    EXPECT_EQ(menus, QStringList({"MacMenu1", "file", "view", "MENUstart", "personaldetails", "prefilling", "income",
                                  "deductions", "taxoffsets", "otheritems", "incometests", "medicare", "lodgment",
                                  "tools", "accessibility", "Window", "help", "helpdesk"}));

    // The "WIN" items of File and Help are absent; the "OSX" ones are there.
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "exit"), nullptr);
    EXPECT_EQ(UIMenuTestUnit::SubIds(UIMenuTestUnit::TopItem(menu, "help")),
              QStringList({"helpforcurrentscr", "qarnhelp", "separator", "contactus", "amendments", "myGov", "separator",
                           "checkforupdates"}));
    EXPECT_EQ(UIMenuTestUnit::SubIds(UIMenuTestUnit::TopItem(menu, "MacMenu1")),
              QStringList({"aboutqarn", "separator", "quit"}));

    // Ids the sections lack have no caption.
    EXPECT_EQ(UIMenuTestUnit::TopItem(menu, "MacMenu1")->Caption(), "");
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "togglevimode")->Caption(), "");
    // A missing section costs the item only its caption; the item stays in the menu with its
    // method.
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "togglevimode")->OnExecuteMethod(), "ToggleVIExecute");

    // The View command takes the first "taxestimate" section: page 8101.
    const TUIMenuItem* estimate = UIMenuTestUnit::Find(menu, "taxestimate");
    EXPECT_EQ(estimate->PageIndex(), "8101");
    EXPECT_EQ(estimate->Enabled(), "");

    // The id "18" is text, and the 18 sub-items counted below are unrelated to it. This item only
    // opens a submenu: it is disabled and has no method.
    const TUIMenuItem* capitalGains = UIMenuTestUnit::Find(menu, "18");
    EXPECT_EQ(capitalGains->Enabled(), "false");
    EXPECT_EQ(capitalGains->OnExecuteMethod(), "");
    EXPECT_EQ(capitalGains->Count(), 18);
    EXPECT_EQ(capitalGains->SubItems(0)->Id(), "cgtstart");
    EXPECT_EQ(capitalGains->SubItems(0)->Module(), "");
    // The module is held per item: a sibling under the same parent has one while the first
    // sub-item has none.
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "cgtshares")->Module(), "CGT");

    // Enabled is text, not a flag. Besides "false" it can carry a condition such as "Debug" or
    // "GridOnly", so it can't be tested as a bool.
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "internals")->Enabled(), "Debug");
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "tabforwad")->Enabled(), "GridOnly");
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "new")->ImageIndex(), "1");
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "new")->DisabledImageIndex(), "0");
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "D10")->AcceleratorChar(), "1");

    EXPECT_TRUE(UIMenuTestUnit::Find(menu, "WindowApp")->Checked());
    EXPECT_FALSE(UIMenuTestUnit::Find(menu, "Zoom")->Checked());
    // The same codes as in the parser test: 0x1051 is Command+Q, 0x2075 is Shift (0x2000) plus F6
    // (0x75), 0x78 is F9, and 0 means no shortcut.
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "quit")->ShortCut(), 0x1051);
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "tabbackward")->ShortCut(), 0x2075);
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "shortcutkeys")->ShortCut(), 0x78);
    EXPECT_EQ(UIMenuTestUnit::Find(menu, "previewprint")->ShortCut(), 0);
}

TEST(UIMenu, RecentFilesFollowThePlaceholder)
{
    const TUIMenu menu;
    const TUIMenuItem* file = UIMenuTestUnit::TopItem(menu, "file");
    // The lines below dereference the item, so the test has to stop here if it is missing.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(UIMenuTestUnit::SubIds(file), QStringList({"new", "open", "save", "saveas", "separator", "previewprint",
                                                         "recentfiles", "mru_1", "mru_2", "mru_3", "mru_4"}));

    // The list always has four entries, so the placeholder becomes a separator line.
    const TUIMenuItem* placeholder = file->SubItems(6);
    EXPECT_EQ(placeholder->Caption(), "-");
    EXPECT_EQ(placeholder->OnExecuteMethod(), "");
    // On the placeholder this is the number of entries that follow it; the other items checked
    // here hold -1.
    EXPECT_EQ(placeholder->MRUFileCount(), 4);

    // Three numberings meet here: for n = 1 the entry is sub-item 7, its caption starts with "1 "
    // and its method ends in "_0".
    for (int n = 1; n <= 4; ++n) {
        const TUIMenuItem* recent = file->SubItems(6 + n);
        EXPECT_EQ(recent->Caption(), QString::number(n) + " ");
        EXPECT_EQ(recent->OnExecuteMethod(), "MostRecentFilesExecute_" + QString::number(n - 1));
        EXPECT_EQ(recent->MRUMenuItem(), "True");
        EXPECT_EQ(recent->Enabled(), "Always");
        EXPECT_EQ(recent->MRUFileCount(), -1);
        EXPECT_EQ(recent->PageIndexNum(), 0);
    }
    EXPECT_EQ(file->SubItems(0)->MRUFileCount(), -1);
}

TEST(UIMenu, RecentFilesShowTheStoredNamesMostRecentFirst)
{
    // The later save becomes entry 1, so the order of these two calls decides the captions. Both
    // must come before the menu is built.
    TQarnRegistry::SaveRecentFilesToReg("/home/user/older.TAX");
    TQarnRegistry::SaveRecentFilesToReg("/home/user/Tax return 2015.TAX");
    const TUIMenu menu;
    const TUIMenuItem* file = UIMenuTestUnit::TopItem(menu, "file");
    EXPECT_EQ(file->SubItems(7)->Caption(), "1 /home/user/Tax return 2015.TAX");
    EXPECT_EQ(file->SubItems(8)->Caption(), "2 /home/user/older.TAX");
    // A slot without a stored name keeps its number and the space after it.
    EXPECT_EQ(file->SubItems(9)->Caption(), "3 ");
}

TEST(UIMenu, FindByCaptionCutsOnlyAnItemNumberPrefix)
{
    const TUIMenu menu;
    // Ampersands are dropped before the prefix is looked for: "1&2 - Employee &share schemes"
    // becomes "12 - Employee share schemes" and then loses "12 - ". The number cut off is not
    // compared with the item, which is why "12345678 - Rent" still finds item "21". In "Spouse
    // details - married or de facto" the dash comes too late to count as a prefix, and trailing
    // spaces are not trimmed.
    const struct {
        const char* caption;
        const char* id; // nullptr: nothing found
    } cases[] = {
        {"12 - Employee share schemes", "12"},
        {"&Employee share schemes", "12"},
        {"1&2 - Employee &share schemes", "12"},
        {"Employee share schemes", "12"},
        {"D10 - Cost of managing tax affairs", "D10"},
        {"12345678 - Rent", "21"},            // " - " at position 9: a prefix
        {"123456789 - Rent", nullptr},        // at position 10: part of the caption
        {"Spouse details - married or de facto", "spousedetails"},
        {"Tax estimate", "taxestimate"},
        {"Employee share schemes ", nullptr},
        {"", "MacMenu1"},                      // the first item without a caption
    };
    for (const auto& c : cases) {
        const TUIMenuItem* found = menu.FindByCaption(QString::fromUtf8(c.caption));
        if (!c.id) {
            EXPECT_EQ(found, nullptr) << c.caption;
        } else {
            // Guards the Id() call below; a failure ends the whole test, so later rows are not
            // tried.
            ASSERT_NE(found, nullptr) << c.caption;
            EXPECT_EQ(found->Id(), c.id) << c.caption;
        }
    }
}

TEST(UIMenu, TheRunHasOneModel)
{
    TUIMenu& first = MainMenuModel();
    // Addresses are compared, since two separate models could hold equal contents.
    EXPECT_EQ(&MainMenuModel(), &first);
    EXPECT_GT(first.Count(), 0);
}
