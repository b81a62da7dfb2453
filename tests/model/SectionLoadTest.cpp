/*
 * Checks how a table-driven load turns the shared field store into typed values. A test writes
 * numbered source fields, builds a section or collection from a TClassDesc, calls RunLoad and then
 * reads the results by name, so the fields have to be set before the load. Collections make their
 * items from a string list or from a walk over worksheet records, and find the item class by its
 * registered name. The field store, worksheet lists and class registry are global to the program,
 * so the expected counts depend on what those hold when a load starts. The last tests cover the
 * registry and the rounding helpers.
 */
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "model/QarnMath.h"
#include "model/QarnSection.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace SectionLoadTestUnit {

// A computed value sees the values loaded before it.
void UpperTitle(TQarnSection& self, TQarnField& value, const TZltTagMap*)
{
    // The cast holds because the Shout row declares a String; a row of another kind using this
    // function would make it undefined behaviour. Title already holds "Dr" by then, so this writes
    // "DR".
    static_cast<TQarnStringField&>(value).SetValue(self.StringValue("Title").Value().toUpper());
}

// Order matters here: Shout reads Title, so its row stands below Title's. LossFlag and GainFlag
// name the value whose sign they report, and TitleAgain names the one it shares, so renaming a row
// means changing those strings too. Field 100 feeds two rows to show the same source with and
// without soMarkerAsZero.
const TValueDesc SetterValues[] = {
    vDouble("Marker", 100),
    vDouble("MarkerZero", 100, soMarkerAsZero),
    vDouble("Zero", 101),
    vRounded("RoundedHalfDown", 102),
    vRounded("RoundedHalfUp", 103),
    vTruncated("Truncated", 104),
    vString("Title", 6),
    vString("Unmapped", 105),
    vDouble("Loss", 106),
    vLossSign("LossFlag", "Loss"),
    vDouble("Gain", 107),
    vLossSign("GainFlag", "Gain"),
    vCheckMinus1("Ticked", 108),
    vCheckTrueFalse("Unticked", 109),
    vFixed("Constant", "fixed"),
    vSameAs("TitleAgain", "Title"),
    vNotLoaded(TValueKind::Integer, "Untouched"),
    vComputed(TValueKind::String, "Shout", UpperTitle, 6),
};
const TClassDesc SetterSection = {"TSetterSection", TShape::Section, SetterValues, CountOf(SetterValues), nullptr,
                                  {}, {StandardLoad}, nullptr};

// Gives every listed field the tag "T" plus its number, so field 102 becomes "T102". Field 105 has
// no entry, which is what lets the Unmapped row show the tag for a field the map does not know.
struct TagMap {
    TZltTagMap Map;
    TagMap()
    {
        for (int field : {100, 101, 102, 103, 104, 6, 106, 107, 108})
            Map.Set(field, QStringLiteral("T%1").arg(field));
    }
};

TEST(SectionLoad, TheSourceWordsFillEachValueOfTheTable)
{
    // EnteredZero is distinct from a plain 0. Marker passes it on unchanged, MarkerZero turns it
    // into 0, and neither is null, while the plain 0 in field 101 leaves Zero null.
    SetFieldVal(100, EnteredZero);
    SetFieldVal(101, 0);
    // Both ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding half up would give
    // 3 for the first, so it takes the pair to tell the rules apart. Truncation drops the fraction
    // towards zero, so -7.9 gives -7 and not -8.
    SetFieldVal(102, 2.5);
    SetFieldVal(103, 3.5);
    SetFieldVal(104, -7.9);
    SetFieldStr(6, QStringLiteral(" DR "));
    SetFieldStr(105, QStringLiteral("text"));
    // Loss comes out as the positive 250.5 and its sign moves to LossFlag as "L". Gain is
    // positive, so GainFlag keeps its empty text.
    SetFieldVal(106, -250.5);
    SetFieldVal(107, 12);
    SetFieldChecked(108);

    TagMap tags;
    TQarnSection section(SetterSection);
    section.RunLoad(TLoadOp::Load, &tags.Map, false);

    struct Row {
        const char* Name;
        double Value;
        bool IsNull;
        const char* Tag;
    };
    const Row doubles[] = {
        {"Marker", EnteredZero, false, "T100"},   {"MarkerZero", 0, false, "T100"},
        {"Zero", 0, true, "T101"},                {"RoundedHalfDown", 2, false, "T102"},
        {"RoundedHalfUp", 4, false, "T103"},      {"Truncated", -7, false, "T104"},
        {"Loss", 250.5, false, "T106"},           {"Gain", 12, false, "T107"},
    };
    for (const Row& row : doubles) {
        SCOPED_TRACE(row.Name);
        const TQarnDoubleField& value = section.DoubleValue(row.Name);
        EXPECT_DOUBLE_EQ(value.Value(), row.Value);
        EXPECT_EQ(value.IsNull(), row.IsNull);
        EXPECT_EQ(value.ZLTTag(), QLatin1String(row.Tag));
    }
    // The load trims the source and recases it, so " DR " becomes "Dr".
    EXPECT_EQ(section.StringValue("Title").Value(), "Dr");
    EXPECT_EQ(section.StringValue("Title").ZLTTag(), "T6");
    // Comparing addresses proves that both names give one object; equal texts would also pass for
    // a copy.
    EXPECT_EQ(&section.StringValue("TitleAgain"), &section.StringValue("Title"));
    EXPECT_EQ(section.StringValue("Unmapped").Value(), "text");
    // With a map, a field missing from it gets "XXX"; with a null map the tag is empty, as the
    // second load below shows.
    EXPECT_EQ(section.StringValue("Unmapped").ZLTTag(), "XXX");
    EXPECT_EQ(section.StringValue("LossFlag").Value(), "L");
    EXPECT_EQ(section.StringValue("GainFlag").Value(), ""); // not touched
    EXPECT_EQ(section.StringValue("Ticked").Value(), "-1");
    // Field 109 was not set in this test. The two check rows also differ in their texts: one
    // writes "-1" for a tick, the other "False" for no tick.
    EXPECT_EQ(section.StringValue("Unticked").Value(), "False");
    // Direct sets leave the tag and the null mark alone.
    EXPECT_EQ(section.StringValue("Ticked").ZLTTag(), "");
    EXPECT_EQ(section.StringValue("Constant").Value(), "fixed");
    EXPECT_FALSE(section.StringValue("Constant").IsNull());
    EXPECT_EQ(section.IntegerValue("Untouched").Value(), 0);
    EXPECT_EQ(section.StringValue("Shout").Value(), "DR");
    EXPECT_EQ(section.StringValue("Shout").ZLTTag(), "");

    // A title that starts with a digit keeps it; without a map every tag is empty.
    SetFieldStr(6, QStringLiteral("1st"));
    TQarnSection unmapped(SetterSection);
    unmapped.RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(unmapped.StringValue("Title").Value(), "1st");
    EXPECT_EQ(unmapped.StringValue("Title").ZLTTag(), "");
    EXPECT_EQ(unmapped.DoubleValue("Marker").ZLTTag(), "");
    EXPECT_EQ(unmapped.StringValue("Unmapped").ZLTTag(), "");
}

// SetterSection lists StandardLoad alone, so asking for LoadPrefillData throws instead of loading
// nothing. A typed getter throws the same exception for a value of another kind as for an unknown
// name, so a caller cannot tell the two apart by type.
TEST(SectionLoad, ALoadTheClassLacksAndANameItDoesNotPublishAreRefused)
{
    TQarnSection section(SetterSection);
    EXPECT_THROW(section.RunLoad(TLoadOp::LoadPrefillData, nullptr, false), std::logic_error);
    EXPECT_THROW(section.Value("Nothing"), EClassNotFound);
    EXPECT_THROW(section.StringValue("Marker"), EClassNotFound); // a Double, not a String
}

// Grid items ----------------------------------------------------------------------------

const TValueDesc GridItemValues[] = {
    vCell(TValueKind::String, "Name", 1),
    vCell(TValueKind::Double, "Amount", 2, soAsNumber),
    vCell(TValueKind::String, "Comment", 3),
};
// An item class has no load list of its own, because the owning collection fills its cells.
const TClassDesc GridItem = {"TTestGridItem", TShape::Item, GridItemValues, CountOf(GridItemValues), nullptr,
                             {}, {}, nullptr};
// Registration lets the collection below find this class by the text "TTestGridItem"; the two
// strings have to match exactly.
QARN_REGISTER_MODEL_CLASS(GridItem);
const TValueDesc GridOwnValues[] = {vDouble("Total", 200)};
// Rows come from the list in field 300, three cells wide. Bits 0 and 1 of the mask 0b011 stand for
// cells 1 and 2: a row with both empty makes no item, whatever its third cell holds.
const TClassDesc GridCollection = {"TTestGridCollection", TShape::Collection, GridOwnValues,
                                   CountOf(GridOwnValues), "TTestGridItem",
                                   {TItemSourceKind::Grid, 300, 3, 0b011, 0}, {StandardLoad}, nullptr};

// Thirteen strings at three a row make four whole rows and one left over. Row 2 is dropped, so
// Items(1) is the third row, "b", and the count is 3.
TEST(SectionLoad, GridRowsBecomeItemsAndLinesPastTheLastWholeRowAreIgnored)
{
    // Row 2's tested cells (1 and 2) are empty though its comment holds text.
    SetFieldLst(300, new QStringList{"a", "12.5", "x", "", "", "orphan comment", "b", "12,5", "", "c", "zz",
                                     "", "dangling"});
    SetFieldVal(200, 7);
    TQarnCollection collection(GridCollection);
    // The second pass shows that a load replaces the items; if it appended, the count would be 6.
    for (int pass = 0; pass < 2; ++pass) {
        collection.RunLoad(TLoadOp::Load, nullptr, false);
        ASSERT_EQ(collection.Count(), 3);
    }
    EXPECT_EQ(collection.Items(0)->StringValue("Name").Value(), "a");
    EXPECT_DOUBLE_EQ(collection.Items(0)->DoubleValue("Amount").Value(), 12.5);
    EXPECT_EQ(collection.Items(1)->StringValue("Name").Value(), "b");
    EXPECT_EQ(collection.Items(1)->DoubleValue("Amount").Value(), 0); // comma is no decimal mark
    EXPECT_EQ(collection.Items(2)->DoubleValue("Amount").Value(), 0); // letters
    EXPECT_EQ(collection.Items(0)->StringValue("Name").ZLTTag(), "");
    EXPECT_FALSE(collection.Items(0)->StringValue("Name").IsNull());
    EXPECT_EQ(collection.DoubleValue("Total").Value(), 7);

    // 7 lines of 3 columns: two rows, the seventh line ignored.
    SetFieldLst(301, new QStringList{"1", "2", "3", "4", "5", "6", "7"});
    // Only the source field differs in this copy; the item class, column count and mask stay the
    // same. It is declared before the collection built from it and so outlives it.
    TClassDesc sevenLines = GridCollection;
    sevenLines.Items.Field = 301;
    TQarnCollection seven(sevenLines);
    seven.RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(seven.Count(), 2);
    EXPECT_EQ(seven.Items(1)->StringValue("Name").Value(), "4");

    // No list: no items.
    ClearField(300);
    // The same collection still holds three items here, so a count of 0 proves that loading
    // without a list empties it.
    collection.RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(collection.Count(), 0);
}

// Worksheet items --------------------------------------------------------------------------

constexpr int Kind = 7; // records in field 758

const TValueDesc WorksheetItemValues[] = {vString("Title", 710), vDouble("Amount", 711)};
const TClassDesc WorksheetItem = {"TTestWorksheetItem", TShape::Item, WorksheetItemValues,
                                  CountOf(WorksheetItemValues), nullptr, {}, {}, nullptr};
QARN_REGISTER_MODEL_CLASS(WorksheetItem);
const TClassDesc WorksheetCollection = {"TTestWorksheetCollection", TShape::Collection, nullptr, 0,
                                        "TTestWorksheetItem", {TItemSourceKind::Worksheet, Kind},
                                        {StandardLoad}, nullptr};

// Opens a record, fills its fields and closes it, which stores it. The fields have to be set
// between the two calls. An empty title is not written at all.
void StoreRecord(int number, const QString& title, double amount)
{
    CreateWorksheet(Kind, number);
    if (!title.isEmpty())
        SetFieldStr(WorksheetTitleField, title);
    SetFieldVal(711, amount);
    FreeWorksheet(Kind, number);
}

// The list holds one entry per field, so a record with a title and an amount appears twice; the
// check on contains keeps its number once, in order of first appearance. A kind without a list
// gives an empty result.
QList<int> StoredNumbers()
{
    QList<int> numbers;
    if (const TWorksheetList* list = WorksheetList(Kind))
        for (const TWorksheetRec& rec : *list)
            if (!numbers.contains(rec.Number))
                numbers << rec.Number;
    return numbers;
}

// Items follow record numbers, so Items(2) is record 3 and the missing record 2 becomes an item
// with null values. WorkSheetRecCount gives 3 although two records are stored: it follows the
// highest number. The counts hold only if the kind has no other records at the start.
TEST(SectionLoad, AWorksheetWalkKeepsAnItemForAGapButStoresNoRecordForIt)
{
    StoreRecord(1, QStringLiteral("First"), 10);
    StoreRecord(3, QStringLiteral("Third"), 30);
    TZltTagMap map;
    TQarnCollection collection(WorksheetCollection);
    collection.RunLoad(TLoadOp::Load, &map, false);
    ASSERT_EQ(collection.Count(), 3);
    EXPECT_EQ(collection.Items(0)->StringValue("Title").Value(), "First");
    EXPECT_EQ(collection.Items(0)->StringValue("Title").ZLTTag(), "XXX");
    EXPECT_TRUE(collection.Items(1)->StringValue("Title").IsNull());
    EXPECT_DOUBLE_EQ(collection.Items(2)->DoubleValue("Amount").Value(), 30);
    EXPECT_EQ(StoredNumbers(), (QList<int>{1, 3}));
    EXPECT_EQ(WorkSheetRecCount(Kind), 3);
}

TEST(SectionLoad, AnOpenRecordKeepsItsEditsThroughAWalkOfItsKindEvenOneThatFails)
{
    StoreRecord(1, QStringLiteral("First"), 10);
    StoreRecord(2, QStringLiteral("Second"), 20);
    // The user has record 2 open and has typed into it.
    CreateWorksheet(Kind, 2);
    OpenWorksheetNo = 2;
    SetFieldStr(WorksheetTitleField, QStringLiteral("Second, edited"));
    SetFieldVal(711, 25);

    // The walk uses the same fields 710 and 711 the user is typing into. It has to read the stored
    // "Second" for the item, then put the unsaved text and the 25 back.
    TQarnCollection collection(WorksheetCollection);
    collection.RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.Items(1)->StringValue("Title").Value(), "Second");
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Second, edited");
    EXPECT_EQ(GetFieldVal(711), 25);
    EXPECT_EQ(OpenWorksheetKind, Kind);
    EXPECT_EQ(OpenWorksheetNo, 2);

    // An item class that is not registered fails the walk with a record open.
    TClassDesc broken = WorksheetCollection;
    // The unknown name surfaces in RunLoad, not in the constructor. The fields and the open
    // record's number must come back on this path too, or the exception would cost the user the
    // edits.
    broken.ItemClassName = "TNoSuchItem";
    TQarnCollection failing(broken);
    EXPECT_THROW(failing.RunLoad(TLoadOp::Load, nullptr, false), EClassNotFound);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Second, edited");
    EXPECT_EQ(GetFieldVal(711), 25);
    EXPECT_EQ(OpenWorksheetKind, Kind);
    EXPECT_EQ(OpenWorksheetNo, 2);
}

// Builds one list entry directly, without opening a record, so a test can lay out entries in an
// order that storing would not produce. The number has to fit 16 bits.
TWorksheetRec NumberRecord(int number, int field, double value)
{
    TWorksheetRec rec;
    rec.Number = uint16_t(number);
    rec.Field = field;
    rec.Cell.DataType = dtNumeric;
    rec.Cell.SetValue(value);
    return rec;
}

// Turns entries into hex texts in list order, so comparing two results checks both the bytes and
// the sequence.
QStringList RecordImages(const TWorksheetList& list)
{
    QStringList images;
    for (const TWorksheetRec& rec : list)
        images << QString::fromLatin1(rec.Image().toHex());
    return images;
}

// A walk leaves each record as closing it with a store would: one split in two, out of
// the stored order or without a title is put in order; one in order stays as it is.
TEST(SectionLoad, AWorksheetWalkLeavesTheRecordsAsStoringEachWould)
{
    CreateWorksheet(Kind, 1); // makes the kind's list
    TWorksheetList& list = *WorksheetList(Kind);
    list.push_back(NumberRecord(1, 712, 5));
    StoreRecord(2, QStringLiteral("Second"), 20);
    list.push_back(NumberRecord(1, 711, 10)); // record 1 in order, but split by record 2
    list.push_back(NumberRecord(1, 710, 1));
    list.push_back(NumberRecord(3, 710, 3)); // a store writes 711 first
    list.push_back(NumberRecord(3, 711, 30));
    list.push_back(NumberRecord(4, 711, 40)); // no title
    StoreRecord(5, QStringLiteral("Fifth"), 50);
    // A full copy, because the loop below rewrites the list in place. Opening and closing records
    // 1 to 5 yields the layout the walk is measured against.
    const TWorksheetList before = list;
    for (int number = 1; number <= 5; ++number) {
        CreateWorksheet(Kind, number);
        FreeWorksheet(Kind, number);
    }
    const QStringList stored = RecordImages(list);
    // If storing changed nothing, the final comparison would pass for a walk that does nothing
    // either.
    ASSERT_NE(RecordImages(before), stored);

    // Assigns into the store's own list through the reference, so the walk starts from the same
    // disorder.
    list = before;
    TQarnCollection collection(WorksheetCollection);
    collection.RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(collection.Count(), 5);
    EXPECT_EQ(RecordImages(list), stored);
}

// Names match exactly; a name registered again, even after lookups, gives its new table.
TEST(ModelClasses, LookupsByNameSeeTheLatestRegistration)
{
    // These are static because the registry hands back the very object it was given, as the
    // address checks show; a descriptor has to outlive its registration.
    static const TClassDesc first = {"TRegistryProbe", TShape::Section, nullptr, 0, nullptr, {}, {}, nullptr};
    static const TClassDesc second = {"TRegistryProbe", TShape::Collection, nullptr, 0, nullptr, {}, {}, nullptr};
    static const TClassDesc neighbour = {"TRegistryProbe2", TShape::Section, nullptr, 0, nullptr, {}, {}, nullptr};
    RegisterModelClass(first);
    // The neighbour's name begins with the probe's whole name, so a prefix match or a careless
    // replacement would show up here.
    RegisterModelClass(neighbour);
    EXPECT_EQ(&FindModelClass("TRegistryProbe"), &first);
    RegisterModelClass(second);
    EXPECT_EQ(&FindModelClass("TRegistryProbe"), &second);
    EXPECT_EQ(&FindModelClass("TRegistryProbe2"), &neighbour);
    EXPECT_EQ(&FindModelClass("TTestGridItem"), &GridItem); // registered while the program started
    // Wrong case, a missing last letter, a trailing space and an empty name all have to miss.
    for (const char* name : {"tregistryprobe", "TRegistryProb", "TRegistryProbe ", ""}) {
        EXPECT_FALSE(IsModelClassRegistered(name)) << name;
        EXPECT_THROW(FindModelClass(name), EClassNotFound) << name;
    }
}

// Rounding ----------------------------------------------------------------------------------

TEST(QarnMath, RoundUpAndRoundDown)
{
    // Positive values round half up, so 2.5 gives 3 and 2.49 gives 2. Negative ones simply lose
    // their fraction: -2.7 gives -2, where rounding to the nearest would give -3.
    const std::pair<double, int> up[] = {{1.5, 2}, {1.4999, 1}, {-1.5, -1}, {0, 0}, {2.5, 3}, {-2.7, -2},
                                         {-1.2, -1}, {-3.2, -3}, {-0.4, 0}, {2.49, 2}};
    for (const auto& [value, expected] : up)
        EXPECT_EQ(TQarnMath::RoundUp(value), expected) << value;
    // This one is a floor, so negative values move away from zero: -2.1 gives -3.
    const std::pair<double, int> down[] = {{-0.5, -1}, {7, 7}, {7.999, 7}, {2.9, 2}, {-2.1, -3}};
    for (const auto& [value, expected] : down)
        EXPECT_EQ(TQarnMath::RoundDown(value), expected) << value;
    // A share is worked exactly before it is rounded: 7 % of 150 is the tie 10.5.
    EXPECT_EQ(TQarnMath::RoundUpShare(150, 7), 11);
    // The shares follow the same two rules: -10.5 goes up to -10, and 4 % of -30 is -1.2, which
    // goes up to -1 and down to -2.
    EXPECT_EQ(TQarnMath::RoundUpShare(-150, 7), -10);
    EXPECT_EQ(TQarnMath::RoundUpShare(-30, 4), -1);
    EXPECT_EQ(TQarnMath::RoundDownShare(150, 7), 10);
    EXPECT_EQ(TQarnMath::RoundDownShare(-30, 4), -2);
}

} // namespace SectionLoadTestUnit
