#include "shell/UIMenu.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/QarnRegistry.h"
#include "core/XMLResource.h"

#include <QtCore/QStringList>

namespace UIMenuUnit {

constexpr int incomeYear = 2015;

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

} // namespace UIMenuUnit

// Shortcuts ---------------------------------------------------------------------------

TShortCut TextToShortCut(const QString& text)
{
    TShortCut modifiers = 0;
    QString rest = text;
    bool found = true;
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
    return key == 0 ? 0 : static_cast<TShortCut>(modifiers | key);
}

TShortCut ParseShortCutKey(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() == 1)
        return static_cast<TShortCut>(ShortCutCode::Command + text.at(0).unicode());
    if (text.at(0) == QLatin1Char('F') || text.at(0) == QLatin1Char('f')) {
        const int n = StrToIntDef(text.mid(1, 9), 1);
        return static_cast<TShortCut>(0x6F + n);
    }
    return TextToShortCut(text);
}

// Menu item ---------------------------------------------------------------------------

std::unique_ptr<TUISection> TUIMenuItem::NewSubItem() const
{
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
    const TUISections sections;
    const TQarnXMLResource menu(QStringLiteral("UIMenu"), true);
    LoadNode(menu.DocumentElement(), nullptr, sections);
}

TUIMenu::~TUIMenu() = default;

std::unique_ptr<TUISection> TUIMenu::NewItem() const
{
    return std::make_unique<TUIMenuItem>();
}

TUIMenuItem* TUIMenu::Items(int index) const
{
    return static_cast<TUIMenuItem*>(TUISectionCollection::Items(index));
}

void TUIMenu::LoadNode(const TQarnXMLNode& node, TUIMenuItem* parent, const TUISections& sections)
{
    for (const TQarnXMLNode& element : node.ChildNodes()) {
        if (!element.IsElement())
            continue;
        const QString platform = element.Attribute(QStringLiteral("OsSpecific")).toUpper();
        if (!platform.isEmpty() && platform != QLatin1String("OSX"))
            continue;

        TUIMenuItem& item = parent ? parent->Add() : static_cast<TUIMenuItem&>(TUISectionCollection::Add());
        item.SetId(element.Attribute(QStringLiteral("id")));
        if (const TUISection* section = sections.Find(item.Id())) {
            const auto own = [&element](const char* attribute, const QString& fallback) {
                const QString value = element.Attribute(QLatin1String(attribute));
                return value.isEmpty() ? fallback : value;
            };
            item.SetCaption(own("caption", section->Caption()));
            item.SetPageIndex(own("pageIndex", section->PageIndex()));
            item.SetItemNumber(own("itemNumber", section->ItemNumber()));
        }

        item.SetEnabled(element.Attribute(QStringLiteral("enabled")));
        item.SetModule(element.Attribute(QStringLiteral("module")));
        item.SetAcceleratorChar(element.Attribute(QStringLiteral("acceleratorChar")));
        item.SetOnExecuteMethod(element.Attribute(QStringLiteral("onExecuteMethod")));
        item.SetMRUMenuItem(element.Attribute(QStringLiteral("mruMenuItem")));
        item.SetImageIndex(element.Attribute(QStringLiteral("imageIndex")));
        item.SetDisabledImageIndex(element.Attribute(QStringLiteral("disabledImageIndex")));
        item.SetMRUFileCount(-1);
        item.SetShortCut(ParseShortCutKey(element.Attribute(QStringLiteral("ShortCutKey"))));
        item.SetChecked(element.Attribute(QStringLiteral("Checked")).toUpper() == QLatin1String("TRUE"));

        const QString mruFileCount = element.Attribute(QStringLiteral("mruFileCount"));
        if (!mruFileCount.isEmpty() && item.MRUMenuItem() == QLatin1String("True")) {
            item.SetMRUFileCount(StrToInt(mruFileCount));
            const QStringList recentFiles = UIMenuUnit::RecentFiles();
            if (!recentFiles.isEmpty()) {
                item.SetCaption(QStringLiteral("-"));
                item.SetOnExecuteMethod(QString());
            }
            // One item per entry of the list, whatever the placeholder's count says.
            for (int n = 1; n <= recentFiles.size(); ++n) {
                TUIMenuItem& recent = parent ? parent->Add() : static_cast<TUIMenuItem&>(TUISectionCollection::Add());
                recent.SetMRUMenuItem(QStringLiteral("True"));
                recent.SetId(QStringLiteral("mru_") + IntToStr(n));
                recent.SetCaption(IntToStr(n) + QLatin1Char(' ') + recentFiles.at(n - 1));
                recent.SetOnExecuteMethod(QStringLiteral("MostRecentFilesExecute_") + IntToStr(n - 1));
                recent.SetEnabled(element.Attribute(QStringLiteral("enabled")));
            }
        }

        LoadNode(element, &item, sections);
    }
}

TUIMenuItem* TUIMenu::FindByCaption(const QString& caption) const
{
    QString wanted = caption;
    wanted.remove(QLatin1Char('&'));
    const qsizetype prefixEnd = wanted.indexOf(QLatin1String(" - "));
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
    if (!UIMenuUnit::mainMenuModel)
        UIMenuUnit::mainMenuModel = std::make_unique<TUIMenu>();
    return *UIMenuUnit::mainMenuModel;
}

void ReleaseMainMenuModel()
{
    UIMenuUnit::mainMenuModel.reset();
}
