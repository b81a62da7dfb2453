// A save writes what the user sees: before Save, Save As, the autosave and the close
// question look at the return, the interview host stores the shown page's controls
// (with its open worksheet) into the field store as leaving the page does, but the
// user stays on the page. The host installs the slot; without a host nothing is shown
// and nothing is stored.
#pragma once

#include <functional>

std::function<void()>& StoreShownPageSlot();

inline void StoreShownPage()
{
    if (const std::function<void()>& store = StoreShownPageSlot())
        store();
}
