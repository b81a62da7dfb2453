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

// The autosave's store: a grid cell or typed edit still being typed into, its entry not
// yet checked, is left out (a timer shows no message, and a refused entry must not reach
// the file). Without a slot of its own it stores as StoreShownPage does.
std::function<void()>& StoreCheckedShownPageSlot();

inline void StoreCheckedShownPage()
{
    if (const std::function<void()>& store = StoreCheckedShownPageSlot())
        store();
    else
        StoreShownPage();
}
