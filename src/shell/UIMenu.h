// The main menu as data: the embedded resource "UIMenu" lists the menus of the menu bar
// and their items by section id; captions, pages and item numbers come from the
// sections table under the same id. The menu builder and the enabling pass walk this
// model; the commands are reached through the handler names it carries.
#pragma once

#include "shell/UISections.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

// A keyboard shortcut as a 16-bit code: key code in the low byte, modifiers above.
using TShortCut = uint16_t;

namespace ShortCutCode {
inline constexpr TShortCut Command = 0x1000;
inline constexpr TShortCut Shift = 0x2000;
inline constexpr TShortCut Ctrl = 0x4000;
inline constexpr TShortCut Alt = 0x8000;
inline constexpr TShortCut KeyMask = 0x0FFF;
inline constexpr TShortCut F1 = 0x70;
} // namespace ShortCutCode

// "Shift+F6", "Ctrl+S", "Cmd+Alt+Del", ...: modifiers and a key name in any letter
// case; 0 for a text that names no key.
TShortCut TextToShortCut(const QString& text);
// The menu resource's ShortCutKey: one character is Command plus that character, "F" and
// a number a function key, anything else goes through TextToShortCut; empty gives 0.
TShortCut ParseShortCutKey(const QString& text);

class TUIMenuItem : public TUISection {
public:
    const QString& AcceleratorChar() const { return FAcceleratorChar; }
    // "Always", "GridOnly", "Never", "Debug", another text or empty: see the enabling pass.
    const QString& Enabled() const { return FEnabled; }
    const QString& OnExecuteMethod() const { return FOnExecuteMethod; }
    const QString& MRUMenuItem() const { return FMRUMenuItem; }
    // The resource's count on the recent-files placeholder; -1 on every other item.
    int MRUFileCount() const { return FMRUFileCount; }
    const QString& DisabledImageIndex() const { return FDisabledImageIndex; }
    const QString& ImageIndex() const { return FImageIndex; }
    // "CGT" for the capital gains items; empty for the main interview.
    const QString& Module() const { return FModule; }
    TShortCut ShortCut() const { return fShortCut; }
    bool Checked() const { return fChecked; }

    void SetAcceleratorChar(const QString& value) { FAcceleratorChar = value; }
    void SetEnabled(const QString& value) { FEnabled = value; }
    void SetOnExecuteMethod(const QString& value) { FOnExecuteMethod = value; }
    void SetMRUMenuItem(const QString& value) { FMRUMenuItem = value; }
    void SetMRUFileCount(int value) { FMRUFileCount = value; }
    void SetDisabledImageIndex(const QString& value) { FDisabledImageIndex = value; }
    void SetImageIndex(const QString& value) { FImageIndex = value; }
    void SetModule(const QString& value) { FModule = value; }
    void SetShortCut(TShortCut value) { fShortCut = value; }
    void SetChecked(bool value) { fChecked = value; }

    TUIMenuItem* SubItems(int index) const;
    // Appends a new, empty sub-item, owned by this item.
    TUIMenuItem& Add();
    using TUISection::Add;

protected:
    std::unique_ptr<TUISection> NewSubItem() const override;

private:
    QString FAcceleratorChar;
    QString FEnabled;
    QString FOnExecuteMethod;
    QString FMRUMenuItem;
    int FMRUFileCount = -1;
    QString FDisabledImageIndex;
    QString FImageIndex;
    QString FModule;
    TShortCut fShortCut = 0;
    bool fChecked = false;
};

// The menus of the menu bar, read once from "UIMenu".
class TUIMenu : public TUISectionCollection {
public:
    // Raises the reader's exception when a resource is missing or malformed.
    TUIMenu();
    ~TUIMenu() override;

    TUIMenuItem* Items(int index) const;
    // The item whose caption matches a built menu text ("&" removed, an item-number
    // prefix "… - " starting within the first nine characters cut off); nullptr when none.
    TUIMenuItem* FindByCaption(const QString& caption) const;

protected:
    std::unique_ptr<TUISection> NewItem() const override;
};

// The one model of the run: made on first use (before the main window builds its
// menu) and kept until ReleaseMainMenuModel.
TUIMenu& MainMenuModel();
void ReleaseMainMenuModel();
