/*
 * Stores asset worksheets, copies them into the combined list or removes the copies again, and
 * reads back which records remain and what they hold. A source record and its copy are tied
 * together by the copy number kept in the source, which is how a second run finds the copy to
 * replace and a deletion finds the ones to remove. The last test asks whether the manual table or
 * an asset worksheet holds an active asset. Field values belong to the worksheet that is open, so
 * the helpers open a record, use it and release it before they return.
 */
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace CGTOtherAssetsTestUnit {

// Creating a record that exists opens it with its values, so a second call changes the given
// fields and keeps the others. The type goes into field 714.
void StoreRecord(int kind, int number, std::initializer_list<std::pair<int, double>> values, const QString& type = {})
{
    CreateWorksheet(kind, number);
    for (auto [field, value] : values)
        SetFieldVal(field, value);
    if (!type.isEmpty())
        SetFieldStr(714, type);
    FreeWorksheet(kind, number);
}

// The record numbers of the combined list, in stored order, each once.
std::vector<int> CombinedNumbers()
{
    // Several entries of one record stand next to each other, so comparing with the last number is
    // enough. A number that came back later in the list would show up twice.
    std::vector<int> numbers;
    if (const TWorksheetList* list = WorksheetList(CombinedOtherAssetsKind))
        for (const TWorksheetRec& rec : *list)
            if (numbers.empty() || numbers.back() != rec.Number)
                numbers.push_back(rec.Number);
    return numbers;
}

// The value is taken while the worksheet is open, and the worksheet is closed before returning so
// that the next call starts outside it.
double StoredValue(int kind, int number, int field)
{
    LoadWorksheet(kind, number);
    const double value = GetFieldVal(field);
    CloseWorksheet(kind);
    return value;
}

} // namespace CGTOtherAssetsTestUnit

using namespace CGTOtherAssetsTestUnit;

// With copies 1 and 2 in place the new one gets number 3 and goes to the front of the list, giving
// 3, 1, 2. The number is written to both the source and the copy.
TEST(CGTCombinedWorksheet, FirstCopyTakesTheNextNumberAndIsReplacedInPlace)
{
    StoreRecord(CombinedOtherAssetsKind, 1, {{742, 100}});
    StoreRecord(CombinedOtherAssetsKind, 2, {{742, 200}});
    StoreRecord(OtherAssetsKind, 1, {{742, 5000}});

    CombineFMISOtherAsset(OtherAssetsKind, 1);
    EXPECT_EQ(StoredValue(OtherAssetsKind, 1, CombinedCopyNumberField), 3);
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 3, 742), 5000);
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 3, CombinedCopyNumberField), 3);
    EXPECT_EQ(CombinedNumbers(), (std::vector<int>{3, 1, 2}));

    StoreRecord(CombinedOtherAssetsKind, 2, {{742, 250}});
    // Reopens the source and changes one value. Its copy number 3 stays in the record, so the next
    // run overwrites copy 3 and does not add a copy 4.
    CreateWorksheet(OtherAssetsKind, 1);
    SetFieldVal(742, 6000);
    FreeWorksheet(OtherAssetsKind, 1);
    CombineFMISOtherAsset(OtherAssetsKind, 1);
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 3, 742), 6000);
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 2, 742), 250);
    const std::vector<int> numbers = CombinedNumbers();
    // One entry for number 3 and three records in total show that the copy was replaced and not
    // added again.
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 3), 1);
    EXPECT_EQ(numbers.size(), 3u);
}

TEST(CGTCombinedWorksheet, NoListYetCreatesItWithCopyOne)
{
    StoreRecord(FMISInterestsKind, 1, {{742, 800}});
    ASSERT_EQ(WorksheetList(CombinedOtherAssetsKind), nullptr);
    CombineFMISOtherAsset(FMISInterestsKind, 1);
    EXPECT_EQ(CombinedNumbers(), std::vector<int>{1});
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 1, 742), 800);
    EXPECT_EQ(StoredValue(FMISInterestsKind, 1, CombinedCopyNumberField), 1);
}

// Copies 2 and 4 belong to the kind being deleted, 3 to another kind, and 1 to no source. Records
// 1 and 3 remain under their old numbers, because renumbering would break the link that the other
// source still holds.
TEST(CGTCombinedWorksheet, DeletingAKindsCopiesLeavesGaps)
{
    StoreRecord(CombinedOtherAssetsKind, 1, {{742, 1}});
    StoreRecord(FMISInterestsKind, 1, {{CombinedCopyNumberField, 2}});
    StoreRecord(FMISInterestsKind, 2, {{CombinedCopyNumberField, 4}});
    StoreRecord(OtherAssetsKind, 1, {{CombinedCopyNumberField, 3}});
    for (int number = 2; number <= 4; ++number)
        StoreRecord(CombinedOtherAssetsKind, number, {{742, double(number)}});

    DeleteFMISOtherAsset(FMISInterestsKind);
    EXPECT_EQ(CombinedNumbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(StoredValue(CombinedOtherAssetsKind, 3, 742), 3);

    // The argument is the number of the copy, not that of the source record, which is 1 here.
    DeleteFMISOtherAssetItem(3);
    EXPECT_EQ(CombinedNumbers(), std::vector<int>{1});
    // A missing list or kind ends quietly.
    FreeFields(true);
    DeleteFMISOtherAsset(FMISInterestsKind);
    DeleteFMISOtherAssetItem(1);
}

TEST(CGTActiveAsset, ManualTableThenTheAssetWorksheets)
{
    EXPECT_FALSE(CheckCGTHasActiveAsset());

    QStringList manual(46);
    manual[2] = "SN";
    manual[25] = "SA";
    ASSERT_TRUE(SetFieldLst(1201, new QStringList(manual)));
    EXPECT_TRUE(CheckCGTHasActiveAsset());
    (*GetFieldLst(1201))[25] = "sa"; // exact codes only
    // From here on the manual table holds no active code, so the later answers depend on the
    // worksheets.
    EXPECT_FALSE(CheckCGTHasActiveAsset());

    // Personal use (455) and depreciating (458) assets are never looked at.
    StoreRecord(455, 1, {}, "UA");
    StoreRecord(458, 1, {}, "ON");
    StoreRecord(451, 1, {}, "SN");
    EXPECT_FALSE(CheckCGTHasActiveAsset());
    // An active code in record 2 of a kind that is looked at is enough, without a record 1.
    StoreRecord(457, 2, {}, "OA");
    EXPECT_TRUE(CheckCGTHasActiveAsset());
}
