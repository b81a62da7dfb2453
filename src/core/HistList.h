// The page history of the interview, walked by Back: page indexes, oldest first.
#pragma once

#include <QtCore/QList>

class THistList {
public:
    // Adds the current page (Global::PageIndex).
    void AddScreen();
    void AddScreen(int question, int screen);
    // Appends pageIndex unless it equals the newest entry; that is the only duplicate
    // suppression, so a page may stand several times further down.
    void AddScreen(int pageIndex);

    // The newest entry; -1 when the list is empty.
    int GetCurrentPageIdx() const;
    // The entry below the newest; the newest itself with fewer than two entries (-1 when empty).
    int GetPreviousPageIdx() const;
    // The entry at idx counted from the oldest (0); -1 outside the list.
    int GetPageIdxAt(int idx) const;
    // The entry idx places below the newest (0 = newest); -1 outside the list.
    int GetPageIdxAtFromTop(int idx) const;
    // Removes the newest entry and returns the new newest, 0 when the list is then empty.
    // countBack is accepted for the callers' sake (they pass 0 or 1) and removes nothing
    // further. An empty list stays empty and gives 0.
    int GoBackScreen(int countBack);
    void Clear();
    int Count() const;

private:
    QList<int> FItems;
};

// The one history list of the program.
extern THistList HistoryList;
