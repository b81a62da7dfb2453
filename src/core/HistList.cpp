/*
 * Keeps visited page indexes as a stack in a list, the newest at the end. Adding and going back
 * work at that end, and the getters read without changing anything.
 */
#include "core/HistList.h"

#include "core/InterviewPosition.h"

THistList HistoryList;

void THistList::AddScreen()
{
    AddScreen(Global::PageIndex());
}

void THistList::AddScreen(int question, int screen)
{
    AddScreen(Global::CalcPageIndex(question, screen));
}

void THistList::AddScreen(int pageIndex)
{
    if (!FItems.isEmpty() && FItems.last() == pageIndex)
        return;
    FItems.append(pageIndex);
}

int THistList::GetCurrentPageIdx() const
{
    return FItems.isEmpty() ? -1 : FItems.last();
}

int THistList::GetPreviousPageIdx() const
{
    // With a single entry there is nothing below it, so Back's target is the page itself.
    if (FItems.size() < 2)
        return GetCurrentPageIdx();
    return FItems.at(FItems.size() - 2);
}

int THistList::GetPageIdxAt(int idx) const
{
    if (idx < 0 || idx >= FItems.size())
        return -1;
    return FItems.at(idx);
}

int THistList::GetPageIdxAtFromTop(int idx) const
{
    if (idx < 0 || idx >= FItems.size())
        return -1;
    // For the entries 4, 7, 9, idx 0 reads position 2 (9) and idx 2 reads position 0 (4).
    return FItems.at(FItems.size() - 1 - idx);
}

int THistList::GoBackScreen(int /*countBack*/)
{
    if (FItems.isEmpty())
        return 0;
    FItems.removeLast();
    // From 4, 7, 9 this returns 7. An emptied list gives 0 here, not the -1 the getters use, so 0
    // may also be a real entry.
    return FItems.isEmpty() ? 0 : FItems.last();
}

void THistList::Clear()
{
    FItems.clear();
}

int THistList::Count() const
{
    return static_cast<int>(FItems.size());
}
