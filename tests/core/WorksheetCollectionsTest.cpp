/*
 * Checks worksheet collections, which hold the worksheets of one kind as objects in place of loose
 * records in the store. Classes are registered by name, and a kind counts as converted once both
 * its worksheet class and its item class are there. Data goes from the records through shared
 * scratch fields into the items on loading, and back the same way on saving. Two small classes
 * with a title and an amount play the part of real worksheets, and the helpers below write and
 * read records directly, so that results can be compared with what is stored.
 */
#include "core/FieldStore.h"
#include "core/QarnField.h"
#include "core/WorksheetCollections.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace WorksheetCollectionsTestUnit {

// Both kinds are configured for conversion once their classes are registered; the tests use 799
// and 7 as kinds that are not.
constexpr int LumpSumKind = 1682;
constexpr int SharesKind = 1985;


// An item with a title (710) and an amount (711).
class TTestItem final : public TWorksheetItem {
public:
    TQarnStringField Title;
    TQarnDoubleField Amount;

    QString GetTitleStr() const override { return Title.Value(); }
    // The two methods below mirror each other: this one writes the item to the scratch fields,
    // ReadFromFields takes them back. A field missing from either one would be lost between
    // loading and saving.
    void LoadItem() override
    {
        SetFieldStr(WorksheetTitleField, Title.Value());
        SetFieldVal(711, Amount.Value());
    }
    void ReadFromFields() override
    {
        SetStringValue(nullptr, Title, WorksheetTitleField, false);
        SetCurrencyValue(nullptr, Amount, 711);
    }
};

// The kind is a template argument, so one class serves both kinds and differs only in the number
// it reports.
template <int Kind>
class TTestWorksheet final : public TWorksheet {
public:
    using TWorksheet::TWorksheet;
    int GetwsID() const override { return Kind; }
};

void RegisterLumpSumClasses()
{
    // The class names are the keys by which the configuration finds the factories, so they have to
    // be spelled exactly as here. The item factory is handed in and moved on to the worksheet.
    RegisterWorksheetClass("TSuperLumpSumWorksheet", [](TWorksheetItemFactory items) {
        return std::make_unique<TTestWorksheet<LumpSumKind>>(std::move(items));
    });
    RegisterWorksheetItemClass("TSuperLumpSum", [] { return std::make_unique<TTestItem>(); });
}

// A worksheet stored the record way: title, amount and optionally a field no item owns.
void StoreRecords(int kind, int number, const QString& title, double amount, int foreignField = 0)
{
    CreateWorksheet(kind, number);
    // An empty title writes nothing to the title field, which differs from writing an empty text
    // into it.
    if (!title.isEmpty())
        SetFieldStr(WorksheetTitleField, title);
    SetFieldVal(711, amount);
    // Zero stands for no extra field. The text "stale" marks a value that must not turn up in
    // another worksheet.
    if (foreignField)
        SetFieldStr(foreignField, QStringLiteral("stale"));
    FreeWorksheet(kind, number);
}

// "number:field" of every record, in list order.
QStringList Layout(int kind)
{
    QStringList layout;
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            layout << QStringLiteral("%1:%2").arg(rec.Number).arg(rec.Field);
    return layout;
}

QString RecordText(int kind, int number, int field)
{
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == field)
                return GetDataRecStr(rec.Cell);
    // Tells a record that does not exist from one that holds an empty text.
    return QStringLiteral("<none>");
}

TTestItem* Item(TWorksheet* worksheet, int index)
{
    // The worksheet keeps ownership of the item. The result is null for an index out of range or
    // an item of another class, and the tests use it without checking, so they must ask only for
    // items that exist.
    return dynamic_cast<TTestItem*>(worksheet->GetWorksheetItem(index));
}

TEST(WorksheetCollections, ConvertedKindsAreThoseConfiguredWithRegisteredClasses)
{
    // Nothing registered: the configured kinds keep their records.
    EXPECT_FALSE(IsWorksheetConverted(LumpSumKind));
    // A kind that is not converted gives no collection, even when loading is asked for.
    EXPECT_EQ(TWorksheet::GetWorksheet(LumpSumKind, true), nullptr);

    RegisterLumpSumClasses();
    EXPECT_TRUE(IsWorksheetConverted(LumpSumKind));
    EXPECT_FALSE(IsWorksheetConverted(SharesKind));
    EXPECT_FALSE(IsWorksheetConverted(799));

    RegisterWorksheetClass("TESSWorksheet", [](TWorksheetItemFactory items) {
        return std::make_unique<TTestWorksheet<SharesKind>>(std::move(items));
    });
    EXPECT_FALSE(IsWorksheetConverted(SharesKind)); // its item class is still missing
    RegisterWorksheetItemClass("TESSWorksheetItem", [] { return std::make_unique<TTestItem>(); });
    EXPECT_TRUE(IsWorksheetConverted(SharesKind));
}

TEST(WorksheetCollections, LoadMakesOneItemPerWorksheetNumberIncludingGaps)
{
    RegisterLumpSumClasses();
    StoreRecords(LumpSumKind, 1, "First", 100);
    StoreRecords(LumpSumKind, 3, "Third", 300);

    TWorksheet* worksheet = TWorksheet::GetWorksheet(LumpSumKind, true);
    ASSERT_NE(worksheet, nullptr);
    // Worksheet number 2 was never stored, but it gets an item with null fields, so that number n
    // stays at index n - 1.
    ASSERT_EQ(worksheet->Count(), 3);
    EXPECT_EQ(Item(worksheet, 0)->Title.Value(), "First");
    EXPECT_TRUE(Item(worksheet, 1)->Title.IsNull());
    EXPECT_TRUE(Item(worksheet, 1)->Amount.IsNull());
    EXPECT_EQ(Item(worksheet, 2)->Amount.Value(), 300);
    EXPECT_EQ(worksheet->GetWorksheetItem(3), nullptr);
    EXPECT_EQ(worksheet->GetWorksheetItem(-1), nullptr);
    // The scratch fields keep the last worksheet.
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Third");

    // Without reloading the cached collection serves its own kind.
    EXPECT_EQ(TWorksheet::GetWorksheet(LumpSumKind, false), worksheet);
}

TEST(WorksheetCollections, SaveTitlesBlankItemsAndStoresOnlyWhatEachItemWrites)
{
    RegisterLumpSumClasses();
    // Worksheet 2 carries a field that no item owns; after loading it sits in the
    // scratch area and must not travel into the worksheets saved from the items.
    StoreRecords(LumpSumKind, 1, "", 100);
    StoreRecords(LumpSumKind, 2, "Second", 200, 745);

    TWorksheet* worksheet = TWorksheet::GetWorksheet(LumpSumKind, true);
    ASSERT_EQ(worksheet->Count(), 2);
    // The item is changed only in memory here; the records follow when Save is called.
    Item(worksheet, 0)->Title.SetValue(QString()); // leaves 710 blank
    worksheet->Save();

    // Field 745 is gone from worksheet 2, and both worksheets hold just the two fields that the
    // items write.
    EXPECT_EQ(Layout(LumpSumKind), QStringList({"1:710", "1:711", "2:710", "2:711"}));
    // The blank title was replaced by one made from the worksheet's number.
    EXPECT_EQ(RecordText(LumpSumKind, 1, WorksheetTitleField), "Worksheet 1");
    EXPECT_EQ(RecordText(LumpSumKind, 2, WorksheetTitleField), "Second");
}

TEST(WorksheetCollections, TitlesAndFindingByTitle)
{
    RegisterLumpSumClasses();
    StoreRecords(LumpSumKind, 1, "A", 1);
    StoreRecords(LumpSumKind, 2, "B", 2);
    StoreRecords(LumpSumKind, 3, "A", 3);
    TWorksheet* worksheet = TWorksheet::GetWorksheet(LumpSumKind, true);

    EXPECT_EQ(worksheet->GetTitleList(nullptr), QStringList({"A", "B", "A"}));
    // The callback gets the title, the kind and the number, which starts at 1, and returns the
    // text to show through its second parameter.
    const QStringList shown = worksheet->GetTitleList([](const QString& title, QString& result, int kind, int number) {
        result = QStringLiteral("%1 %2/%3").arg(title).arg(kind).arg(number);
    });
    EXPECT_EQ(shown, QStringList({"A 1682/1", "B 1682/2", "A 1682/3"}));

    // The second argument counts matches to skip and is not a number to start from: "A" stands in
    // worksheets 1 and 3, so 1 gives the second match, worksheet 3, and 2 finds none.
    EXPECT_EQ(worksheet->FindTitleWSNo("A", 0), 1);
    EXPECT_EQ(worksheet->FindTitleWSNo("A", 1), 3);
    EXPECT_EQ(worksheet->FindTitleWSNo("A", 2), -1);
    EXPECT_EQ(worksheet->FindTitleWSNo("C", 0), -1);
}

TEST(WorksheetCollections, InterviewRoutinesGoThroughTheInstalledCollections)
{
    RegisterLumpSumClasses();
    // From here on the general worksheet routines reach the collections for converted kinds; the
    // calls below are the ones used for record kinds as well.
    InstallWorksheetCollections(&WorksheetCollections());
    StoreRecords(LumpSumKind, 1, "Fund A", 100);

    QStringList titles;
    EXPECT_TRUE(CreateTitleList(LumpSumKind, titles, true, nullptr));
    EXPECT_EQ(titles, QStringList({"Fund A", NewWorksheetTitle}));

    // A new worksheet 2 is entered and stored: the collection appends an item.
    LoadWorksheet(LumpSumKind, 2);
    EXPECT_TRUE(GetFieldStr(WorksheetTitleField).isEmpty());
    SetFieldStr(WorksheetTitleField, "Fund B");
    SetFieldVal(711, 250);
    StoreWorksheet(LumpSumKind, 2, false);
    EXPECT_EQ(RecordText(LumpSumKind, 2, WorksheetTitleField), "Fund B");
    EXPECT_EQ(FindTitle(LumpSumKind, "Fund B", 0, false), 2);

    // Worksheet 1 has to come back from its item, since the scratch fields held the values of
    // worksheet 2 until now.
    LoadWorksheet(LumpSumKind, 1);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Fund A");
    EXPECT_EQ(GetFieldVal(711), 100);

    EXPECT_TRUE(DeleteWorksheet(LumpSumKind, 1));
    CloseWorksheet(LumpSumKind);
    // Deleting worksheet 1 moves the later one up, so "Fund B" is now number 1.
    EXPECT_EQ(WorkSheetRecCount(LumpSumKind), 1);
    EXPECT_EQ(RecordText(LumpSumKind, 1, WorksheetTitleField), "Fund B");

    // A kind the configuration does not list keeps the record way.
    StoreRecords(7, 1, "Plain", 5);
    EXPECT_FALSE(CreateTitleList(7, titles, false, nullptr));
    EXPECT_EQ(titles, QStringList({"Plain"}));
}

TEST(WorksheetCollections, ACachedCollectionIsNotHandedOutForAnotherKind)
{
    RegisterLumpSumClasses();
    InstallWorksheetCollections(&WorksheetCollections());
    StoreRecords(LumpSumKind, 1, "Lump sum", 100);
    // Fills the cache with the 1682 collection, which is what the calls for kind 799 could wrongly
    // be given.
    ASSERT_NE(TWorksheet::GetWorksheet(LumpSumKind, true), nullptr);

    // Kind 799 is not configured: the 1682 collection must not answer for it.
    EXPECT_EQ(WorksheetCollections().FindTitleWSNo(799, "Lump sum", 0), -1);
    EXPECT_EQ(TWorksheet::GetWorksheet(799, false), nullptr);
    // The amount stands before the title, the order in which StoreRecords leaves them. Save puts
    // the title first, as an earlier test shows, so the records have not been rewritten from the
    // items.
    EXPECT_EQ(Layout(LumpSumKind), QStringList({"1:711", "1:710"}));
}

} // namespace WorksheetCollectionsTestUnit
