#include "shell/MenuBuilder.h"

#include "QarnFramework/Common/RunTime.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "core/Globals.h"
#include "core/QarnRegistry.h"
#include "shell/MenuHooks.h"
#include "shell/NavigationAction.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <vector>

namespace MenuBuilderUnit {

constexpr int incomeYear = 2015;
const QString separatorId = QStringLiteral("separator");
const QString itemNamePrefix = QStringLiteral("mnu");

// The model's application menu, which this platform does not have.
const QString applicationMenuId = QStringLiteral("MacMenu1");
const QString quitItemId = QStringLiteral("quit");
const QString fileMenuId = QStringLiteral("file");
const QString helpMenuId = QStringLiteral("help");

struct TKeyMapping {
    TShortCut code;
    Qt::Key key;
};

constexpr TKeyMapping namedKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},   {0x0D, Qt::Key_Return}, {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp}, {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},   {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete},
};

// The key of a model key code; Qt::Key_unknown when it has none here.
Qt::Key KeyOfCode(TShortCut code)
{
    if ((code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A))
        return static_cast<Qt::Key>(code);
    if (code >= ShortCutCode::F1 && code < ShortCutCode::F1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (code - ShortCutCode::F1));
    for (const TKeyMapping& mapping : namedKeys) {
        if (mapping.code == code)
            return mapping.key;
    }
    return Qt::Key_unknown;
}

QString ItemText(const TUIMenuItem& item)
{
    if (item.ItemNumber().isEmpty())
        return item.Caption();
    return item.ItemNumber() + QStringLiteral(" - ") + item.Caption();
}

QString ItemName(const QString& id)
{
    return itemNamePrefix + id;
}

QList<QAction*> SubActions(const QAction* item)
{
    if (item && item->menu())
        return item->menu()->actions();
    return {};
}

QAction* FindBelow(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions) {
        if (action->objectName() == name)
            return action;
        if (QAction* found = FindBelow(SubActions(action), name))
            return found;
    }
    return nullptr;
}

// The built child of that id among actions, without descending.
QAction* FindChild(const QList<QAction*>& actions, const QString& id)
{
    const QString name = ItemName(id);
    for (QAction* action : actions) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void EnableItem(const TUIMenuItem& item, QAction* built, bool enable, const QString& module)
{
    if (!built)
        return;
    if (item.Enabled().isEmpty() && item.Id() != separatorId) {
        const bool enabled = enable && item.Module() == module;
        SetMenuItemEnabled(built, enabled);
        if (!enabled)
            return;
    } else if (item.Enabled() == QLatin1String("GridOnly") || item.Enabled() == QLatin1String("Never")) {
        SetMenuItemEnabled(built, true);
    }
    const QList<QAction*> children = SubActions(built);
    for (int i = 0; i < item.Count(); ++i) {
        const TUIMenuItem& child = *item.SubItems(i);
        EnableItem(child, FindChild(children, child.Id()), enable, module);
    }
}

QMenuBar* MainMenu()
{
    return MenuHostHooks().MainMenu();
}

// The key a built item is reached by (lower case).
const char* const mnemonicProperty = "qarnMnemonic";

// The caption with its mnemonic marked at the first occurrence of key (none when the
// caption lacks it); ampersands of the caption itself are doubled so Qt shows them.
QString MarkedCaption(const QString& caption, QChar key)
{
    QString escaped = caption;
    if (caption.contains(QLatin1Char('&')))
        escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (key.isNull())
        return escaped;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (escaped.at(i).toLower() == key)
            return escaped.insert(i, QLatin1Char('&'));
    }
    return escaped;
}

// One item of a menu as it is built: its caption, whether it is a separator line, and
// its key. A null item is a separator line the build adds itself.
struct TPlannedItem {
    const TUIMenuItem* item = nullptr;
    QString caption;
    bool separator = true;
    QChar key;
};

// Picks each item's key among its siblings: the model's letter when it is free, else the
// first free word start, else the first free letter or digit; none when all are taken.
void AssignMnemonics(std::vector<TPlannedItem>& items)
{
    // Only ASCII keys are ever taken.
    bool used[128] = {};
    for (TPlannedItem& planned : items) {
        if (planned.separator)
            continue;
        const QString& caption = planned.caption;
        QChar key;
        // Candidates in order of preference; the first that is free is taken.
        const auto take = [&](QChar c) {
            // An item whose caption comes at run time (the mode switch) keeps the model's key.
            if (c.unicode() >= 128 || used[c.unicode()])
                return false;
            if (!caption.isEmpty() && !caption.contains(c, Qt::CaseInsensitive))
                return false;
            key = c;
            return true;
        };
        const QString& preferred = planned.item->AcceleratorChar();
        bool taken = preferred.size() == 1 && take(preferred.at(0).toLower());
        for (qsizetype i = 0; i < caption.size() && !taken; ++i) {
            if (caption.at(i).isLetterOrNumber() && (i == 0 || caption.at(i - 1).isSpace()))
                taken = take(caption.at(i).toLower());
        }
        for (qsizetype i = 0; i < caption.size() && !taken; ++i) {
            if (caption.at(i).isLetterOrNumber())
                taken = take(caption.at(i).toLower());
        }
        if (!key.isNull())
            used[key.unicode()] = true;
        planned.key = key;
    }
}

TPlannedItem Planned(const TUIMenuItem& item, bool topLevel = false)
{
    TPlannedItem planned;
    planned.item = &item;
    planned.caption = ItemText(item);
    // A "-" is a separator line, unless the item is a menu of its own.
    planned.separator = !topLevel && item.Count() == 0 && planned.caption == QLatin1String("-");
    return planned;
}

// The items of a menu below the bar: Debug items are never built.
void AppendSubItems(std::vector<TPlannedItem>& items, const TUIMenuItem& parent)
{
    items.reserve(items.size() + size_t(parent.Count()));
    for (int i = 0; i < parent.Count(); ++i) {
        const TUIMenuItem& item = *parent.SubItems(i);
        if (item.Enabled() != QLatin1String("Debug"))
            items.push_back(Planned(item));
    }
}

// On Linux the application's items live where users look for them: quit at the end of
// the File menu, about (and anything else of the application menu) at the end of Help,
// each after a separator line unless one ends the menu already.
void AppendApplicationItems(std::vector<TPlannedItem>& items, const TUIMenuItem& applicationMenu, bool quit)
{
    for (int i = 0; i < applicationMenu.Count(); ++i) {
        const TUIMenuItem& item = *applicationMenu.SubItems(i);
        if (item.Enabled() == QLatin1String("Debug"))
            continue;
        TPlannedItem planned = Planned(item);
        if (planned.separator || (item.Id() == quitItemId) != quit)
            continue;
        if (!items.empty() && !items.back().separator)
            items.emplace_back();
        items.push_back(std::move(planned));
    }
}

const TUIMenuItem* FindTopItem(const TUIMenu& model, const QString& id)
{
    for (int i = 0; i < model.Count(); ++i) {
        if (model.Items(i)->Id() == id)
            return model.Items(i);
    }
    return nullptr;
}

struct TBuild {
    TNavigationAction* holder;
    // Where the application menu's items go instead of a menu of their own; null when
    // they keep their menu.
    const TUIMenuItem* applicationMenu = nullptr;
    const TUIMenuItem* fileMenu = nullptr;
    const TUIMenuItem* helpMenu = nullptr;
};

QAction* CreateItem(QWidget* parent, const TBuild& build, const TPlannedItem& planned);

// Builds the planned items, each with its final text, into parent.
void BuildItems(QWidget* parent, const TBuild& build, std::vector<TPlannedItem>& items)
{
    AssignMnemonics(items);
    for (const TPlannedItem& planned : items) {
        if (!planned.item) {
            static_cast<QMenu*>(parent)->addSeparator();
            continue;
        }
        parent->addAction(CreateItem(parent, build, planned));
    }
}

// The item (a QMenu's action when the model item has sub-items or the parent is the
// menu bar) with its sub-items, not yet added to parent.
QAction* CreateItem(QWidget* parent, const TBuild& build, const TPlannedItem& planned)
{
    const TUIMenuItem& item = *planned.item;
    QAction* built = nullptr;
    const bool topLevel = qobject_cast<QMenuBar*>(parent) != nullptr;
    if (item.Count() > 0 || topLevel) {
        auto* subMenu = new QMenu(MarkedCaption(planned.caption, planned.key), parent);
        built = subMenu->menuAction();
    } else if (planned.separator) {
        // Qt would draw a separator's text beside the line.
        built = new QAction(parent);
        built->setSeparator(true);
    } else {
        built = new QAction(MarkedCaption(planned.caption, planned.key), parent);
    }
    if (const TShortCut shortCut = item.ShortCut())
        built->setShortcut(ShortCutToKeySequence(shortCut));
    if (item.Checked()) {
        built->setCheckable(true);
        built->setChecked(true);
    }
    TNavigationAction::TMethod handler;
    if (!item.OnExecuteMethod().isEmpty()) {
        if (const TNavigationAction::TMethodEntry* method = TNavigationAction::GetMethodAddress(item.OnExecuteMethod()))
            handler = method->Method;
        built->setData(item.PageIndexNum());
    } else if (item.PageIndex() != QLatin1String("0")) {
        built->setData(item.PageIndexNum());
        handler = [](TNavigationAction& self, QObject* sender) { self.NavigatorMenuItemClick(sender); };
    }
    TNavigationAction* holder = build.holder;
    if (!holder)
        handler = nullptr;
    // A check mark is the commands' to set, not the click's: undo Qt's toggle before any
    // command runs, so a command sees the mark as it was. One connection per item does
    // both, the command only while its holder lives.
    QObject::connect(built, &QAction::triggered, built, [built, guard = QPointer<TNavigationAction>(holder), handler] {
        if (built->isCheckable())
            built->setChecked(!built->isChecked());
        if (handler && guard)
            handler(*guard, built);
    });

    if (item.Id() != separatorId)
        built->setObjectName(ItemName(item.Id()));
    if (!planned.separator)
        built->setProperty(mnemonicProperty, planned.key.isNull() ? QString() : QString(planned.key));

    if (QMenu* subMenu = built->menu()) {
        std::vector<TPlannedItem> children;
        AppendSubItems(children, item);
        if (&item == build.fileMenu)
            AppendApplicationItems(children, *build.applicationMenu, true);
        else if (&item == build.helpMenu)
            AppendApplicationItems(children, *build.applicationMenu, false);
        BuildItems(subMenu, build, children);
    }
    return built;
}

} // namespace MenuBuilderUnit

QString MenuItemCaption(const QAction* item)
{
    if (!item)
        return QString();
    QString caption;
    const QString text = item->text();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                caption += text.at(++i);
            continue;
        }
        caption += text.at(i);
    }
    return caption;
}

void SetMenuItemCaption(QAction* item, const QString& caption)
{
    if (!item)
        return;
    const QString key = item->property(MenuBuilderUnit::mnemonicProperty).toString();
    item->setText(MenuBuilderUnit::MarkedCaption(caption, key.isEmpty() ? QChar() : key.at(0)));
}

int MenuItemTag(const QAction* item)
{
    return item ? item->data().toInt() : 0;
}

QKeySequence ShortCutToKeySequence(TShortCut shortCut)
{
    const Qt::Key key = MenuBuilderUnit::KeyOfCode(shortCut & ShortCutCode::KeyMask);
    if (shortCut == 0 || key == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & ShortCutCode::Command)
        modifiers |= Qt::ControlModifier;
    if (shortCut & ShortCutCode::Ctrl)
        modifiers |= Qt::MetaModifier;
    if (shortCut & ShortCutCode::Shift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & ShortCutCode::Alt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

// Building ----------------------------------------------------------------------------

void InstantiateMenu(QMenuBar* menu)
{
    InstantiateMenu(menu, MainMenuModel());
}

void InstantiateMenu(QMenuBar* menu, const TUIMenu& model)
{
    using namespace MenuBuilderUnit;
    TBuild build{new TNavigationAction(menu)};
    build.applicationMenu = FindTopItem(model, applicationMenuId);
    build.fileMenu = FindTopItem(model, fileMenuId);
    build.helpMenu = FindTopItem(model, helpMenuId);
    if (!build.applicationMenu || !build.fileMenu || !build.helpMenu)
        build = TBuild{build.holder};

    std::vector<TPlannedItem> items;
    items.reserve(size_t(model.Count()));
    for (int i = 0; i < model.Count(); ++i) {
        const TUIMenuItem& item = *model.Items(i);
        if (&item != build.applicationMenu)
            items.push_back(Planned(item, true));
    }
    // Every menu and item is reachable from the keyboard (Alt + its underlined key),
    // each built with its final text.
    BuildItems(menu, build, items);
    HideEmptyMRUMenuItems(menu);
}

// Finding -----------------------------------------------------------------------------

QAction* FindMenuItem(const QMenuBar* menu, const QString& id)
{
    if (!menu)
        return nullptr;
    return MenuBuilderUnit::FindBelow(menu->actions(), MenuBuilderUnit::ItemName(id));
}

QAction* FindMenuItem(const QAction* item, const QString& id)
{
    return MenuBuilderUnit::FindBelow(MenuBuilderUnit::SubActions(item), MenuBuilderUnit::ItemName(id));
}

void SetMenuItemEnabled(QAction* item, bool enabled)
{
    if (item && item->isEnabled() != enabled)
        item->setEnabled(enabled);
}

// Menu state --------------------------------------------------------------------------

void EnableDisableSubMenuItems(QMenuBar* menu, bool enable, const QString& module)
{
    EnableDisableSubMenuItems(menu, MainMenuModel(), enable, module);
}

void EnableDisableSubMenuItems(QMenuBar* menu, const TUIMenu& model, bool enable, const QString& module)
{
    if (!menu)
        return;
    const QList<QAction*> topItems = menu->actions();
    for (int i = 0; i < model.Count(); ++i) {
        const TUIMenuItem& item = *model.Items(i);
        MenuBuilderUnit::EnableItem(item, MenuBuilderUnit::FindChild(topItems, item.Id()), enable, module);
    }
}

QString CurrentMenuModule()
{
    return CGTModuleActive ? QStringLiteral("CGT") : QString();
}

void ShowMRUMenuItems(QMenuBar* menu, bool enable)
{
    for (int i = 1; i <= 4; ++i) {
        if (QAction* item = FindMenuItem(menu, QStringLiteral("mru_") + IntToStr(i)))
            item->setEnabled(enable);
    }
}

void RefreshMRUMenuItems(QMenuBar* menu)
{
    const TQarnRegistry registry(MenuBuilderUnit::incomeYear);
    Q_UNUSED(registry);
    const QStringList recentFiles = TQarnRegistry::GetRecentFiles(QarnRecentFileListRegistryEntryPath());
    for (int i = 1; i <= 4 && i <= recentFiles.size(); ++i) {
        if (QAction* item = FindMenuItem(menu, QStringLiteral("mru_") + IntToStr(i)))
            SetMenuItemCaption(item, IntToStr(i) + QLatin1Char(' ') + recentFiles.at(i - 1));
    }
    HideEmptyMRUMenuItems(menu);
}

void HideEmptyMRUMenuItems(QMenuBar* menu)
{
    for (int i = 1; i <= 4; ++i) {
        if (QAction* item = FindMenuItem(menu, QStringLiteral("mru_") + IntToStr(i)))
            item->setVisible(!MenuItemCaption(item).mid(IntToStr(i).size()).trimmed().isEmpty());
    }
}

void SetToggleVIMenuCaption()
{
    if (QAction* item = FindMenuItem(MenuBuilderUnit::MainMenu(), QStringLiteral("togglevimode")))
        SetMenuItemCaption(item, VisionImpairedActive ? QStringLiteral("Enter Standard mode")
                                                      : QStringLiteral("Enter VI mode"));
}

void ToggleReturnToInterview(bool enable)
{
    SetMenuItemEnabled(FindMenuItem(MenuBuilderUnit::MainMenu(), QStringLiteral("returntointerview")), enable);
}
