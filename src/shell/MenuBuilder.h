// Turns the menu model into the main window's menu bar and keeps the menu in step with
// the interview: which items are enabled on the page shown, the recent-file captions,
// the caption of the mode switch and the state of "Return to interview".
//
// A built item is a QAction named "mnu" + the model item's id (separators have no
// name); an item with sub-items, and every menu of the menu bar, is the menu action of
// a QMenu. Its data is the Tag: the page index as a number.
#pragma once

#include "shell/UIMenu.h"

#include <QtCore/QString>
#include <QtGui/QKeySequence>

class QAction;
class QMenuBar;

// The Tag of a built item.
int MenuItemTag(const QAction* item);
// The caption a built item shows, without the mark of its keyboard key.
QString MenuItemCaption(const QAction* item);
// Gives a built item a new caption, keeping its keyboard key where the caption has it.
void SetMenuItemCaption(QAction* item, const QString& caption);

// A model shortcut as the keys of this platform: Command is Ctrl here (and the Control
// key of the model Meta, as Qt spells them); 0 gives no shortcut.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

// Builds the whole menu of the model into menu, with one command holder (a child of the
// menu) for every item's handler. The application menu of the model has no menu of its
// own here: its quit item ends the File menu, its other items the Help menu.
void InstantiateMenu(QMenuBar* menu);
void InstantiateMenu(QMenuBar* menu, const TUIMenu& model);

// The first built item named "mnu" + id, letter case included: the menus of the bar in
// order, each depth first. nullptr when none bears the id.
QAction* FindMenuItem(const QMenuBar* menu, const QString& id);
// The same below one item (its sub-items, depth first).
QAction* FindMenuItem(const QAction* item, const QString& id);
// Sets Enabled only when it differs; nothing for nullptr.
void SetMenuItemEnabled(QAction* item, bool enabled);

// The enabling pass of the page shown: items without an "enabled" value follow enable
// and the module; "GridOnly" and "Never" items are enabled; the others keep their state.
void EnableDisableSubMenuItems(QMenuBar* menu, bool enable, const QString& module);
void EnableDisableSubMenuItems(QMenuBar* menu, const TUIMenu& model, bool enable, const QString& module);
// The module the pass limits the items to: "CGT" while the interview is in the
// capital gains pages, else empty.
QString CurrentMenuModule();

// Enables or disables the recent-file items "mru_1" to "mru_4" that exist.
void ShowMRUMenuItems(QMenuBar* menu, bool enable);
// Renames the recent-file items from the settings' recent-file list.
void RefreshMRUMenuItems(QMenuBar* menu);
// Hides the recent-file items whose entry is empty, shows the others.
void HideEmptyMRUMenuItems(QMenuBar* menu);
// The main menu's mode switch reads "Enter Standard mode" in vision-impaired mode, else
// "Enter VI mode".
void SetToggleVIMenuCaption();
// Enables or disables "Return to interview" of the main menu.
void ToggleReturnToInterview(bool enable);
