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

QMenu* TopMenu(QMenuBar* menu, const QString& id)
{
    QAction* item = FindChild(menu->actions(), id);
    return item ? item->menu() : nullptr;
}

// On Linux the application's items live where users look for them: quit at the end of
// the File menu, about (and anything else of the application menu) at the end of Help.
void PlaceApplicationMenu(QMenuBar* menu)
{
    QAction* applicationItem = FindChild(menu->actions(), applicationMenuId);
    if (!applicationItem || !applicationItem->menu())
        return;
    QMenu* applicationMenu = applicationItem->menu();
    QMenu* fileMenu = TopMenu(menu, fileMenuId);
    QMenu* helpMenu = TopMenu(menu, helpMenuId);
    if (!fileMenu || !helpMenu)
        return;

    for (QAction* action : applicationMenu->actions()) {
        if (action->isSeparator())
            continue;
        QMenu* target = action->objectName() == ItemName(quitItemId) ? fileMenu : helpMenu;
        const QList<QAction*> existing = target->actions();
        if (!existing.isEmpty() && !existing.last()->isSeparator())
            target->addSeparator();
        applicationMenu->removeAction(action);
        action->setParent(target);
        target->addAction(action);
    }
    menu->removeAction(applicationItem);
    delete applicationMenu;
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

// The key a built item is reached by (lower case), and the letter the model prefers.
const char* const mnemonicProperty = "qarnMnemonic";
const char* const preferredMnemonicProperty = "qarnPreferredMnemonic";

// The caption with its mnemonic marked at the first occurrence of key (none when the
// caption lacks it); ampersands of the caption itself are doubled so Qt shows them.
QString MarkedCaption(const QString& caption, QChar key)
{
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (key.isNull())
        return escaped;
    for (int i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (escaped.at(i).toLower() == key)
            return escaped.left(i) + QLatin1Char('&') + escaped.mid(i);
    }
    return escaped;
}

// Picks each item's key among its siblings: the model's letter when it is free, else the
// first free word start, else the first free letter or digit; none when all are taken.
void AssignMnemonics(const QList<QAction*>& actions)
{
    QString used;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = MenuItemCaption(action);
        QChar key;
        // Candidates in order of preference; the first that is free is taken.
        const auto take = [&](QChar c) {
            // An item whose caption comes at run time (the mode switch) keeps the model's key.
            if (c.unicode() >= 128 || used.contains(c))
                return false;
            if (!caption.isEmpty() && !caption.contains(c, Qt::CaseInsensitive))
                return false;
            key = c;
            return true;
        };
        const QString preferred = action->property(preferredMnemonicProperty).toString();
        bool taken = preferred.size() == 1 && take(preferred.at(0).toLower());
        for (int i = 0; i < caption.size() && !taken; ++i) {
            if (caption.at(i).isLetterOrNumber() && (i == 0 || caption.at(i - 1).isSpace()))
                taken = take(caption.at(i).toLower());
        }
        for (int i = 0; i < caption.size() && !taken; ++i) {
            if (caption.at(i).isLetterOrNumber())
                taken = take(caption.at(i).toLower());
        }
        if (!key.isNull())
            used.append(key);
        action->setProperty(mnemonicProperty, key.isNull() ? QString() : QString(key));
        action->setText(MarkedCaption(caption, key));
        if (action->menu())
            AssignMnemonics(action->menu()->actions());
    }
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
    auto* holder = new TNavigationAction(menu);
    for (int i = 0; i < model.Count(); ++i)
        CreateTopMenuItem(menu, holder, *model.Items(i));
    MenuBuilderUnit::PlaceApplicationMenu(menu);
    // Every menu and item is reachable from the keyboard (Alt + its underlined key).
    MenuBuilderUnit::AssignMnemonics(menu->actions());
    HideEmptyMRUMenuItems(menu);
}

QAction* CreateTopMenuItem(QMenuBar* menu, TNavigationAction* holder, const TUIMenuItem& item)
{
    QAction* built = CreateMenuItem(menu, holder, item);
    for (int i = 0; i < item.Count(); ++i)
        CreateSubMenuItem(built, holder, *item.SubItems(i));
    menu->addAction(built);
    return built;
}

void CreateSubMenuItem(QAction* parent, TNavigationAction* holder, const TUIMenuItem& item)
{
    if (item.Enabled() == QLatin1String("Debug"))
        return;
    QMenu* parentMenu = parent->menu();
    QAction* built = CreateMenuItem(parentMenu, holder, item);
    for (int i = 0; i < item.Count(); ++i)
        CreateSubMenuItem(built, holder, *item.SubItems(i));
    parentMenu->addAction(built);
}

QAction* CreateMenuItem(QWidget* parent, TNavigationAction* holder, const TUIMenuItem& item)
{
    const QString text = MenuBuilderUnit::ItemText(item);
    // An "&" of the caption is shown as it stands, never taken for a key mark.
    const QString shown = MenuBuilderUnit::MarkedCaption(text, QChar());
    QAction* built = nullptr;
    if (item.Count() > 0 || qobject_cast<QMenuBar*>(parent)) {
        auto* subMenu = new QMenu(shown, parent);
        built = subMenu->menuAction();
    } else {
        // A "-" is a separator line; Qt would draw its text beside the line.
        const bool separator = text == QLatin1String("-");
        built = new QAction(separator ? QString() : shown, parent);
        built->setSeparator(separator);
    }
    built->setShortcut(ShortCutToKeySequence(item.ShortCut()));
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

    if (item.Id() != MenuBuilderUnit::separatorId)
        built->setObjectName(MenuBuilderUnit::ItemName(item.Id()));
    built->setProperty(MenuBuilderUnit::preferredMnemonicProperty, item.AcceleratorChar());
    return built;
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
