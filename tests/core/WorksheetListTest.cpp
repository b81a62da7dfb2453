// The record list's own routines, on lists whose worksheets are split into several runs
// as a file may hold them.
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace WorksheetListTestUnit {

// Gives the record a number and a field but no cell value. The cast keeps 16 bits, so 65537 would
// become 1.
TWorksheetRec Rec(int number, int field)
{
    TWorksheetRec rec;
    rec.Number = uint16_t(number);
    rec.Field = field;
    return rec;
}

std::vector<std::pair<int, int>> Layout(const TWorksheetList& list)
{
    std::vector<std::pair<int, int>> layout;
    for (const TWorksheetRec& rec : list)
        layout.emplace_back(rec.Number, rec.Field);
    return layout;
}

using L = std::vector<std::pair<int, int>>;

TEST(WorksheetList, ReplaceTakesTheFirstRunsPlaceOrTheChosenEnd)
{
    TWorksheetList list{Rec(2, 1), Rec(1, 1), Rec(2, 2), Rec(3, 1)};
    // Number 2 has runs at positions 0 and 2. The new run takes position 0 and the later one goes
    // away.
    list.Replace(2, {Rec(2, 9)});
    EXPECT_EQ(Layout(list), (L{{2, 9}, {1, 1}, {3, 1}}));
    // Neither 5 nor 4 has a run to take over, so the place argument decides, and without one the
    // run goes to the end.
    list.Replace(5, {Rec(5, 1)}, TWorksheetList::TNewPlace::Front);
    list.Replace(4, {Rec(4, 1)});
    EXPECT_EQ(Layout(list), (L{{5, 1}, {2, 9}, {1, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(list.HighestNumber(), 5);
    // An empty replacement removes the number, and the highest number must drop with it.
    list.Replace(5, {});
    EXPECT_EQ(list.HighestNumber(), 4);
    EXPECT_EQ(list.size(), 4u);
}

TEST(WorksheetList, RemoveKeepsLaterNumbersDeleteRenumbersThem)
{
    TWorksheetList list{Rec(1, 1), Rec(2, 1), Rec(3, 1), Rec(2, 2), Rec(4, 1)};
    list.Remove(2);
    EXPECT_EQ(Layout(list), (L{{1, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(list.HighestNumber(), 4);
    // The former 4 moves down to 3, so the {3, 1} that remains is not the record just deleted.
    list.Delete(3);
    EXPECT_EQ(Layout(list), (L{{1, 1}, {3, 1}}));
    EXPECT_EQ(list.HighestNumber(), 3);
    list.Delete(3);
    // Removing a number that has no records changes nothing.
    list.Remove(7);
    EXPECT_EQ(Layout(list), (L{{1, 1}}));
    EXPECT_EQ(list.HighestNumber(), 1);
    EXPECT_EQ(list[0].Field, 1);
}

TEST(WorksheetList, RemoveFieldKeepsTheFirstWhenAskedAcrossRuns)
{
    TWorksheetList list{Rec(1, 5), Rec(2, 1), Rec(1, 5), Rec(1, 6), Rec(1, 5)};
    list.RemoveField(1, 5, true);
    EXPECT_EQ(Layout(list), (L{{1, 5}, {2, 1}, {1, 6}}));
    list.RemoveField(1, 5, false);
    EXPECT_EQ(Layout(list), (L{{2, 1}, {1, 6}}));
    // The new record goes ahead of the number's first run, here to index 1. A number without
    // records has no such place and gives null.
    ASSERT_NE(list.InsertFirst(1, 7), nullptr);
    EXPECT_EQ(Layout(list), (L{{2, 1}, {1, 7}, {1, 6}}));
    EXPECT_EQ(list.InsertFirst(9, 1), nullptr);
    EXPECT_EQ(list.Find(1, 6), &list[2]);
    EXPECT_EQ(list.size(), 3u);
}

} // namespace WorksheetListTestUnit
