/*
 * Turns the menu resource into a tree of menu items and keeps one shared tree, built at the first
 * request. Loading walks the elements recursively, fills gaps in captions and page data from the
 * section of the same id, and adds the recently used files after their placeholder. Shortcut texts
 * become a key code combined with modifier bits: ParseShortCutKey handles single characters and
 * function keys itself and leaves the other forms to TextToShortCut.
 */
#include "shell/UIMenu.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/QarnRegistry.h"
#include "core/XMLResource.h"

#include <QtCore/QStringList>

namespace UIMenuUnit {

constexpr int incomeYear = 2015;

// Null before the first MainMenuModel call and again after ReleaseMainMenuModel.
std::unique_ptr<TUIMenu> mainMenuModel;

struct TKeyName {
    const char* name;
    TShortCut code;
};

// The key names of shortcut texts, as the menus spell them.
constexpr TKeyName namedKeys[] = {
    {"BkSp", 0x08}, {"Tab", 0x09},   {"Enter", 0x0D}, {"Esc", 0x1B},  {"Space", 0x20},
    {"PgUp", 0x21}, {"PgDn", 0x22},  {"End", 0x23},   {"Home", 0x24}, {"Left", 0x25},
    {"Up", 0x26},   {"Right", 0x27}, {"Down", 0x28},  {"Ins", 0x2D},  {"Del", 0x2E},
};

struct TModifierName {
    // The plus sign belongs to the prefix, so what is left after cutting it off starts with the
    // next modifier or the key name.
    const char* prefix;
    TShortCut flag;
};

constexpr TModifierName modifierNames[] = {
    {"Shift+", ShortCutCode::Shift},
    {"Ctrl+", ShortCutCode::Ctrl},
    {"Alt+", ShortCutCode::Alt},
    {"Cmd+", ShortCutCode::Command},
};

// The key code a key name stands for; 0 when it names none.
TShortCut KeyCodeOfName(const QString& name)
{
    if (name.size() == 1) {
        // Letters are raised to upper case because the key codes of letters and digits equal their
        // upper-case characters: "z" and "Z" both give 0x5A.
        const QChar c = name.at(0).toUpper();
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return static_cast<TShortCut>(c.unicode());
        return 0;
    }
    for (const TKeyName& key : namedKeys) {
        if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0)
            return key.code;
    }
    if (name.size() >= 2 && name.at(0).toUpper() == QLatin1Char('F')) {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        // Comparing with the number written out again refuses other spellings of it, such as
        // "F05".
        if (ok && n >= 1 && n <= 24 && name.mid(1) == QString::number(n))
            return static_cast<TShortCut>(ShortCutCode::F1 + n - 1);
    }
    return 0;
}

QStringList RecentFiles()
{
    const TQarnRegistry registry(incomeYear);
    Q_UNUSED(registry);
    return TQarnRegistry::GetRecentFiles(QarnRecentFileListRegistryEntryPath());
}

// Searches depth first, an item before its children, so the first match in menu order wins.
// Captions are compared with case.
TUIMenuItem* FindByCaptionBelow(TUIMenuItem* item, const QString& caption)
{
    if (item->Caption() == caption)
        return item;
    for (int i = 0; i < item->Count(); ++i) {
        if (TUIMenuItem* found = FindByCaptionBelow(item->SubItems(i), caption))
            return found;
    }
    return nullptr;
}

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The elements below node, into parent or (without one) the top of menu. Attributes are
// read by their names as the resource spells them, and only those that are given turn
// into text.
void LoadNode(TUIMenu& menu, pugi::xml_node node, TUIMenuItem* parent, const TUISectionIndex& sections)
{
    for (pugi::xml_node element = node.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        const char* platform = element.attribute("OsSpecific").value();
        // An element for another platform is left out with everything below it, as the recursion
        // at the end of the loop is not reached. Without the attribute an element counts for every
        // platform.
        if (*platform && Text(platform).toUpper() != QLatin1String("OSX"))
            continue;

        // This reference is still used after the recent files have been added beside it, so adding
        // an item must not move the existing ones.
        TUIMenuItem& item = parent ? parent->Add() : static_cast<TUIMenuItem&>(menu.Add());
        const char* id = element.attribute("id").value();
        item.SetId(Text(id));
        // Caption, page index and item number are set only when a section has this id; otherwise
        // they keep the new item's initial values.
        if (const pugi::xml_node section = sections.Find(id)) {
            const auto own = [&element, &section](const char* attribute) {
                // An attribute that is given but empty counts as missing here, so the section's
                // value is taken for it.
                const char* value = element.attribute(attribute).value();
                return Text(*value ? value : section.attribute(attribute).value());
            };
            item.SetCaption(own("caption"));
            item.SetPageIndex(own("pageIndex"));
            item.SetItemNumber(own("itemNumber"));
        }

        item.SetEnabled(Text(element.attribute("enabled").value()));
        item.SetModule(Text(element.attribute("module").value()));
        item.SetAcceleratorChar(Text(element.attribute("acceleratorChar").value()));
        item.SetOnExecuteMethod(Text(element.attribute("onExecuteMethod").value()));
        item.SetMRUMenuItem(Text(element.attribute("mruMenuItem").value()));
        item.SetImageIndex(Text(element.attribute("imageIndex").value()));
        item.SetDisabledImageIndex(Text(element.attribute("disabledImageIndex").value()));
        item.SetMRUFileCount(-1);
        if (const char* shortCut = element.attribute("ShortCutKey").value(); *shortCut)
            item.SetShortCut(ParseShortCutKey(Text(shortCut)));
        if (const char* checked = element.attribute("Checked").value(); *checked)
            item.SetChecked(Text(checked).toUpper() == QLatin1String("TRUE"));

        const char* mruFileCount = element.attribute("mruFileCount").value();
        // "True" must be spelled exactly so here, while Checked above is accepted in any case.
        if (*mruFileCount && item.MRUMenuItem() == QLatin1String("True")) {
            item.SetMRUFileCount(StrToInt(Text(mruFileCount)));
            const QStringList recentFiles = RecentFiles();
            // With files to list, the placeholder becomes a "-" item that runs nothing; with an
            // empty list it keeps its own caption and method.
            if (!recentFiles.isEmpty()) {
                item.SetCaption(QStringLiteral("-"));
                item.SetOnExecuteMethod(QString());
            }
            // One item per entry of the list, whatever the placeholder's count says.
            for (int n = 1; n <= recentFiles.size(); ++n) {
                TUIMenuItem& recent = parent ? parent->Add() : static_cast<TUIMenuItem&>(menu.Add());
                recent.SetMRUMenuItem(QStringLiteral("True"));
                recent.SetId(QStringLiteral("mru_") + IntToStr(n));
                recent.SetCaption(IntToStr(n) + QLatin1Char(' ') + recentFiles.at(n - 1));
                // The method's suffix counts from 0, id and caption from 1: the first file has
                // "mru_1", a caption starting with "1 " and "MostRecentFilesExecute_0".
                recent.SetOnExecuteMethod(QStringLiteral("MostRecentFilesExecute_") + IntToStr(n - 1));
                recent.SetEnabled(item.Enabled());
            }
        }

        // Passing the item as parent puts the children below it; only the outermost call, without
        // a parent, adds to the menu itself.
        LoadNode(menu, element, &item, sections);
    }
}

} // namespace UIMenuUnit

// Shortcuts ---------------------------------------------------------------------------

TShortCut TextToShortCut(const QString& text)
{
    TShortCut modifiers = 0;
    QString rest = text;
    bool found = true;
    // Repeated until a pass removes nothing, so the order of the prefixes is free. "Alt+Shift+F4"
    // loses "Alt+" in the first pass and "Shift+" in the second, which leaves "F4".
    while (found) {
        found = false;
        for (const UIMenuUnit::TModifierName& modifier : UIMenuUnit::modifierNames) {
            if (rest.startsWith(QLatin1String(modifier.prefix), Qt::CaseInsensitive)) {
                modifiers |= modifier.flag;
                rest = rest.mid(static_cast<qsizetype>(qstrlen(modifier.prefix)));
                found = true;
            }
        }
    }
    const TShortCut key = UIMenuUnit::KeyCodeOfName(rest);
    // An unknown key voids the whole text: "Ctrl+Foo" gives 0, not a code made of the modifier
    // alone.
    return key == 0 ? 0 : static_cast<TShortCut>(modifiers | key);
}

TShortCut ParseShortCutKey(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // The character's code is added as it stands, without raising it to upper case: "S" gives
    // Command plus 0x53.
    if (text.size() == 1)
        return static_cast<TShortCut>(ShortCutCode::Command + text.at(0).unicode());
    if (text.at(0) == QLatin1Char('F') || text.at(0) == QLatin1Char('f')) {
        // Function keys count from 1, hence the base one below F1's code 0x70: "F5" gives 0x74. If
        // no number follows the letter, n is 1, so a longer text starting with F ends here and
        // does not reach TextToShortCut.
        const int n = StrToIntDef(text.mid(1, 9), 1);
        return static_cast<TShortCut>(0x6F + n);
    }
    return TextToShortCut(text);
}

// Menu item ---------------------------------------------------------------------------

std::unique_ptr<TUISection> TUIMenuItem::NewSubItem() const
{
    // The casts in SubItems and Add rely on this type: a child of another class would make them
    // invalid.
    return std::make_unique<TUIMenuItem>();
}

TUIMenuItem* TUIMenuItem::SubItems(int index) const
{
    return static_cast<TUIMenuItem*>(GetSubItem(index));
}

TUIMenuItem& TUIMenuItem::Add()
{
    return static_cast<TUIMenuItem&>(AppendSubItem());
}

// Menu model --------------------------------------------------------------------------

TUIMenu::TUIMenu()
{
    // Both documents serve the reading only: the items keep their texts.
    const TUISectionIndex sections;
    const TQarnXMLResource menu(QStringLiteral("UIMenu"), true);
    UIMenuUnit::LoadNode(*this, menu.DocumentElement().Raw(), nullptr, sections);
}

TUIMenu::~TUIMenu() = default;

std::unique_ptr<TUISection> TUIMenu::NewItem() const
{
    // Items and LoadNode cast the top entries to TUIMenuItem, so this must create that class or
    // one derived from it.
    return std::make_unique<TUIMenuItem>();
}

TUIMenuItem* TUIMenu::Items(int index) const
{
    return static_cast<TUIMenuItem*>(TUISectionCollection::Items(index));
}

TUIMenuItem* TUIMenu::FindByCaption(const QString& caption) const
{
    QString wanted = caption;
    wanted.remove(QLatin1Char('&'));
    const qsizetype prefixEnd = wanted.indexOf(QLatin1String(" - "));
    // Cuts a short prefix of at most eight characters: "12 - Income" is searched as "Income". In
    // "Medicare levy - Details" the dash comes at position 13, so the caption stays whole.
    if (prefixEnd >= 0 && prefixEnd < 9)
        wanted = wanted.mid(prefixEnd + 3);
    for (int i = 0; i < Count(); ++i) {
        if (TUIMenuItem* found = UIMenuUnit::FindByCaptionBelow(Items(i), wanted))
            return found;
    }
    return nullptr;
}

// The one model -----------------------------------------------------------------------

TUIMenu& MainMenuModel()
{
    // The reference returned holds until ReleaseMainMenuModel; a call after that reads the
    // resource again and builds a new tree.
    if (!UIMenuUnit::mainMenuModel)
        UIMenuUnit::mainMenuModel = std::make_unique<TUIMenu>();
    return *UIMenuUnit::mainMenuModel;
}

void ReleaseMainMenuModel()
{
    // Destroys the tree with its items, so no pointer or reference into it may be used afterwards.
    // Without a tree this does nothing.
    UIMenuUnit::mainMenuModel.reset();
}
