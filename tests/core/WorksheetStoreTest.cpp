/*
 * Checks how worksheets move between the scratch fields, where one is edited at a time, and the
 * record list kept for each kind. One group of tests opens with CreateWorksheet and puts back with
 * FreeWorksheet, which share list payloads with the records; the interview group uses
 * LoadWorksheet, StoreWorksheet and CloseWorksheet, which work on deep copies. Kinds that are
 * converted bypass the records and go to a collection service, played here by a fake that logs its
 * calls. The scratch fields, the open kind and number and DataChanged are global, so the order of
 * calls within a test matters.
 */
#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

namespace WorksheetStoreTestUnit {

constexpr int Kind = 5; // its records live in field 756

// Stores one worksheet through the scratch fields.
void StoreDirect(int kind, int number, const QString& title, double amount)
{
    // Opening comes first because it brings in what the number already holds, so fields not set
    // here keep their stored values.
    CreateWorksheet(kind, number);
    // An empty title leaves the title field untouched, which lets FreeWorksheet supply a numbered
    // one.
    if (!title.isEmpty())
        SetFieldStr(WorksheetTitleField, title);
    SetFieldVal(711, amount);
    FreeWorksheet(kind, number);
}

// (number, field) of every record, in list order.
QList<std::pair<int, int>> Layout(int kind)
{
    // Keeps list order and skips nothing, so a test sees both where a worksheet sits and how its
    // fields are ordered. A kind without a list gives an empty layout.
    QList<std::pair<int, int>> layout;
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            layout.append({rec.Number, rec.Field});
    return layout;
}

QString TitleOf(int kind, int number)
{
    if (const TWorksheetList* list = WorksheetList(kind))
        for (const TWorksheetRec& rec : *list)
            if (rec.Number == number && rec.Field == WorksheetTitleField)
                return GetDataRecStr(rec.Cell);
    return "<none>";
}

bool ScratchEmpty()
{
    // Both scratch ranges include their ends. Field 751 and above are left out because the record
    // lists themselves live there, at 751 plus the kind, and stay filled after a worksheet is
    // closed.
    for (int field = 710; field <= 750; ++field)
        if (FieldType(field) != dtNone)
            return false;
    for (int field = 1100; field <= 1199; ++field)
        if (FieldType(field) != dtNone)
            return false;
    return true;
}

// A collection service that records what the worksheet routines ask of it.
class FakeCollections final : public IWorksheetCollections {
public:
    // Requests are kept as text in the order they arrive, so one comparison checks the arguments,
    // the order and that nothing else was asked.
    QStringList calls;
    QStringList titles;
    int found = -1;

    // Just this one kind is converted, so in the same test another kind can still be seen to use
    // its records.
    bool IsWorksheetConverted(int kind) override { return kind == 1682; }
    void LoadItem(int kind, int index) override { calls << QString("load %1 %2").arg(kind).arg(index); }
    void StoreItem(int kind, int index) override { calls << QString("store %1 %2").arg(kind).arg(index); }
    void Close(int kind) override { calls << QString("close %1").arg(kind); }
    bool DeleteItem(int kind, int index) override
    {
        calls << QString("delete %1 %2").arg(kind).arg(index);
        return true;
    }
    QStringList TitleList(int kind, const TGetDisplayNameEvent&) override
    {
        calls << QString("titles %1").arg(kind);
        return titles;
    }
    int FindTitleWSNo(int kind, const QString& title, int skip) override
    {
        calls << QString("find %1 %2 %3").arg(kind).arg(title).arg(skip);
        // The test sets this beforehand to choose between a hit and the -1 that means no match.
        return found;
    }
};

} // namespace WorksheetStoreTestUnit

TEST(WorksheetStoreDirect, CreateAndFreeRoundTripEveryKindOfValue)
{
    // The values cover text, number, check mark and list, in both scratch ranges, with two blanks
    // among them that must not turn into records.
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(OpenWorksheetKind, WorksheetStoreTestUnit::Kind);
    SetFieldStr(710, "Rental 1");
    SetFieldVal(711, 1500.25);
    SetFieldStr(712, "14 Long Street, Brisbane");
    SetFieldChecked(713);
    SetFieldUnchecked(714); // blank: no record
    SetFieldLst(1100, new QStringList{"a", "b"});
    SetFieldVal(1199, 0); // blank: no record
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);

    // FreeWorksheet both stores and closes: the open kind and number go back to 0 and the scratch
    // fields are emptied, so nothing carries over into the next worksheet.
    EXPECT_EQ(OpenWorksheetKind, 0);
    EXPECT_EQ(OpenWorksheetNo, 0);
    EXPECT_TRUE(WorksheetStoreTestUnit::ScratchEmpty());
    // Stored in descending field order.
    EXPECT_EQ(WorksheetStoreTestUnit::Layout(WorksheetStoreTestUnit::Kind),
              (QList<std::pair<int, int>>{{1, 1100}, {1, 713}, {1, 712}, {1, 711}, {1, 710}}));

    // Opening the same number again must bring back each value with its type, and the blank field
    // 714 must still have no type.
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(GetFieldStr(710), "Rental 1");
    EXPECT_EQ(GetFieldVal(711), 1500.25);
    EXPECT_EQ(GetFieldStr(712), "14 Long Street, Brisbane");
    EXPECT_TRUE(FieldChecked(713));
    EXPECT_EQ(FieldType(714), dtNone);
    // A list read as a string has its rows joined by a line feed.
    EXPECT_EQ(GetFieldLstAsStr(1100), "a\nb");
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
    // Storing the reopened worksheet replaces its records instead of adding a second worksheet.
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 1);
}

TEST(WorksheetStoreDirect, ATitleOnlyWorksheetStoresOneRecordAndABlankTitleGetsANumberedOne)
{
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldStr(710, "Only a title");
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(WorksheetStoreTestUnit::Layout(WorksheetStoreTestUnit::Kind), (QList<std::pair<int, int>>{{1, 710}}));

    // The title is left out here, and FreeWorksheet writes "Worksheet No 2". StoreWorksheet words
    // it differently, as "Worksheet 2", so the two defaults are not interchangeable.
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 2, "", 10);
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 2), "Worksheet No 2");
}

TEST(WorksheetStoreDirect, RestoringAWorksheetKeepsItsPlaceAmongTheOthers)
{
    for (int number = 1; number <= 3; ++number)
        WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, number, QString("W%1").arg(number), number);

    // Number 2 is in the middle, so a store that removed its records and appended the new ones
    // would show up as 1, 3, 2 in the layout.
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 2);
    // Only the amount is set. The title record in the layout below comes from the values that
    // opening brought in.
    SetFieldVal(711, 222);
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 2);

    EXPECT_EQ(WorksheetStoreTestUnit::Layout(WorksheetStoreTestUnit::Kind),
              (QList<std::pair<int, int>>{{1, 711}, {1, 710}, {2, 711}, {2, 710}, {3, 711}, {3, 710}}));
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 2);
    EXPECT_EQ(GetFieldVal(711), 222);
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 2);
}

TEST(WorksheetStoreDirect, ANewNumberOpensAnEmptyScratchAreaAndMakesTheList)
{
    // Written while no worksheet is open. If opening a new number did not clear it, the text would
    // be stored as part of worksheet 1.
    SetFieldStr(715, "left over");
    EXPECT_FALSE(IsWorksheetExist(WorksheetStoreTestUnit::Kind));
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_TRUE(IsWorksheetExist(WorksheetStoreTestUnit::Kind));
    EXPECT_TRUE(WorksheetStoreTestUnit::ScratchEmpty());
    // The list hangs on an ordinary field whose number is 751 plus the kind, so 756 for kind 5.
    EXPECT_EQ(FieldType(751 + WorksheetStoreTestUnit::Kind), dtWorksheet);
    // Opening makes the list but no records, so a worksheet does not count until something has
    // been stored.
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 0);
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
}

TEST(WorksheetStoreDirect, DeletingAWorksheetRenumbersTheLaterOnes)
{
    for (int number = 1; number <= 3; ++number)
        WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, number, QString("W%1").arg(number), number);

    // Removing 2 moves W3 from 3 to 2. Numbers stay without gaps, so a number held from before a
    // delete may then name another worksheet.
    EXPECT_TRUE(DeleteWorksheet2(WorksheetStoreTestUnit::Kind, 2));
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 2);
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 1), "W1");
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 2), "W3");

    // W3 moves once more, from 2 to 1, this time through the other delete routine, which renumbers
    // in the same way.
    EXPECT_TRUE(DeleteWorksheet(WorksheetStoreTestUnit::Kind, 1));
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 1), "W3");

    // Having nothing to delete still counts as success, and no record appears for the kind.
    EXPECT_TRUE(DeleteWorksheet2(40, 1)); // a kind without a list
    EXPECT_EQ(WorkSheetRecCount(40), 0);
}

TEST(WorksheetStoreDirect, ForgettingTheScratchFieldsLeavesTheRecordsIntact)
{
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldStr(710, "A title of some length");
    SetFieldLst(712, new QStringList{"kept"});
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);

    // Emptying the store while the worksheet is open releases each payload once.
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    // At this point the scratch fields and the records refer to the same list payload, so both
    // owners let go of it in one call.
    FreeFields(false);
    EXPECT_FALSE(IsWorksheetExist(WorksheetStoreTestUnit::Kind));
    EXPECT_EQ(GetFieldStr(710), "");

    // Opened shallow, changed, then forgotten: the records keep their payloads.
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldStr(710, "A title of some length");
    SetFieldLst(712, new QStringList{"kept"});
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    // Setting a text gives the scratch field a new value and does not write through to the record
    // it was opened from.
    SetFieldStr(710, "Changed but never stored");
    // Drops the scratch fields without storing, unlike FreeWorksheet, so the changed title is lost
    // and the next opening reads the stored one.
    ClearFieldMaps();
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(GetFieldStr(710), "A title of some length");
    EXPECT_EQ(GetFieldLstAsStr(712), "kept");
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
}

TEST(WorksheetStoreDirect, FillWorksheetUsesTheSettersAndCopiesLists)
{
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldStr(710, "Fund");
    SetFieldVal(711, 99);
    SetFieldChecked(713);
    SetFieldLst(714, new QStringList{"x"});
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);
    const TWorksheetList* list = WorksheetList(WorksheetStoreTestUnit::Kind);

    // The flag is global and the setters above may have raised it, so it is lowered to show what
    // FillWorksheet alone does.
    DataChanged = false;
    FillWorksheet(list, 2); // no records
    EXPECT_TRUE(WorksheetStoreTestUnit::ScratchEmpty());
    EXPECT_FALSE(DataChanged);

    // FillWorksheet goes through the field setters, which is why it marks the data as changed.
    // SetWorksheet below places the same values without raising the flag.
    FillWorksheet(list, 1);
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(GetFieldStr(710), "Fund");
    EXPECT_EQ(GetFieldVal(711), 99);
    EXPECT_TRUE(FieldChecked(713));
    // The scratch field got its own copy of the list, so a row added here must leave the record at
    // one row.
    GetFieldLst(714)->append("only in the scratch field");
    EXPECT_EQ(FindFieldRecordInWorksheet(list, 714)->Cell.List->size(), 1);
    InitFieldMaps();

    DataChanged = false;
    SetWorksheet(list, 1);
    EXPECT_FALSE(DataChanged);
    EXPECT_EQ(GetFieldVal(711), 99);
    // Both sides hold the very same list object after SetWorksheet, so an edit in place through
    // the scratch field would also change the record.
    EXPECT_EQ(GetFieldLst(714), FindFieldRecordInWorksheet(list, 714)->Cell.List.get()); // shared, not copied
    InitFieldMaps();
}

TEST(WorksheetStoreDirect, RecordsNamingInvalidFieldsOrHoldingWorksheetsAreNotOpened)
{
    // The list is built by hand because the setters would not produce records such as these, while
    // a list read from elsewhere may hold them.
    InitField(751 + WorksheetStoreTestUnit::Kind, dtWorksheet);
    FieldRecord(751 + WorksheetStoreTestUnit::Kind)->Worksheet = std::make_shared<TWorksheetList>();
    TWorksheetList& list = *WorksheetList(WorksheetStoreTestUnit::Kind);
    TWorksheetRec bad;
    bad.Number = 1;
    // One past the highest field number, so there is no scratch field to put the value in.
    bad.Field = MaxFieldNumber + 1;
    bad.Cell.DataType = dtCurrency;
    bad.Cell.SetValue(5);
    TWorksheetRec nested;
    nested.Number = 1;
    nested.Field = 720;
    // A worksheet inside a worksheet: the field number is valid, but the type must keep the record
    // from being opened.
    nested.Cell.DataType = dtWorksheet;
    TWorksheetRec good;
    good.Number = 1;
    good.Field = 721;
    good.Cell.DataType = dtCurrency;
    good.Cell.SetValue(7);
    // The good record comes last on purpose. Its value of 7 shows that the two before it are
    // passed over and do not end the loading.
    list = {bad, nested, good};

    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(FieldType(720), dtNone);
    EXPECT_EQ(GetFieldVal(721), 7);
    InitFieldMaps();
    // The same list is opened the interview's way, since LoadWorksheet has to leave out the same
    // records as CreateWorksheet.
    LoadWorksheet(WorksheetStoreTestUnit::Kind, 1);
    EXPECT_EQ(FieldType(720), dtNone);
    EXPECT_EQ(GetFieldVal(721), 7);
    ClearFieldMaps();
}

TEST(WorksheetStoreDirect, AssignWorksheetRecCopiesThePayloadDeeply)
{
    TWorksheetRec rec;
    rec.Number = 3;
    rec.Field = 712;
    rec.Cell.DataType = dtList;
    rec.Cell.List = std::make_shared<QStringList>(QStringList{"one"});

    // The second argument becomes the copy's number, so 3 turns into 7 while the field stays 712.
    const TWorksheetRec copy = AssignWorksheetRec(rec, 7);
    EXPECT_EQ(copy.Number, 7);
    EXPECT_EQ(copy.Field, 712);
    // The source sets only DataType, yet the copy must carry the same type in Redundant as well.
    EXPECT_EQ(copy.Cell.Redundant, dtList);
    ASSERT_NE(copy.Cell.List, nullptr);
    EXPECT_NE(copy.Cell.List, rec.Cell.List);
    // Growing the source after the copy was made shows that the two lists are separate objects
    // with separate rows.
    rec.Cell.List->append("two");
    EXPECT_EQ(copy.Cell.List->size(), 1);
}

TEST(WorksheetStoreDirect, CopyWorksheetCopiesEveryWorksheetOfAKind)
{
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 1, "First", 10);
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 2, "Second", 20);

    // Kind 9 has no list beforehand, so the copy has to make one. Numbers are kept, which is why
    // "Second" is found under 2 again.
    CopyWorksheet(WorksheetStoreTestUnit::Kind, 9);
    EXPECT_EQ(WorkSheetRecCount(9), 2);
    CreateWorksheet(9, 2);
    EXPECT_EQ(GetFieldStr(710), "Second");
    EXPECT_EQ(GetFieldVal(711), 20);
    FreeWorksheet(9, 2);
    // Copying must leave the source kind with both of its worksheets.
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 2);
}

TEST(WorksheetStoreDirect, InitWorksheetGivesTheOpenKindANewEmptyList)
{
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 1, "Gone", 1);
    // InitWorksheet takes no argument and works on the open kind, so the global is set by hand in
    // place of opening a worksheet.
    OpenWorksheetKind = WorksheetStoreTestUnit::Kind;
    InitWorksheet();
    EXPECT_TRUE(IsWorksheetExist(WorksheetStoreTestUnit::Kind));
    // The kind still has a list, but a fresh one, and the worksheet stored above is gone with the
    // old records.
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 0);
}

// Interview routines -----------------------------------------------------------------------

TEST(WorksheetStoreInterview, LoadWorksCopiesAndStoreWritesBackWithItsOwnTitle)
{
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 1, "Kept", 10);
    CreateWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldLst(712, new QStringList{"r"});
    FreeWorksheet(WorksheetStoreTestUnit::Kind, 1);

    LoadWorksheet(WorksheetStoreTestUnit::Kind, 1);
    GetFieldLst(712)->append("edited"); // deep copy: the record does not see it yet
    // This pointer is used again after the store, so StoreWorksheet must rewrite the records
    // inside the same list object. The record itself is looked up anew each time, because storing
    // may replace it.
    const TWorksheetList* list = WorksheetList(WorksheetStoreTestUnit::Kind);
    EXPECT_EQ(FindFieldRecordInWorksheet(list, 712)->Cell.List->size(), 1);
    // Only now does the edited list reach the record, whose size goes from 1 to 2.
    StoreWorksheet(WorksheetStoreTestUnit::Kind, 1, false);
    EXPECT_EQ(FindFieldRecordInWorksheet(list, 712)->Cell.List->size(), 2);

    // A second worksheet without a title.
    LoadWorksheet(WorksheetStoreTestUnit::Kind, 2);
    SetFieldVal(711, 5);
    StoreWorksheet(WorksheetStoreTestUnit::Kind, 2, false);
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 2), "Worksheet 2");

    CloseWorksheet(WorksheetStoreTestUnit::Kind);
    // Closing empties the scratch fields but leaves both stored worksheets in place.
    EXPECT_TRUE(WorksheetStoreTestUnit::ScratchEmpty());
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 2);

    StoreWorksheet(WorksheetStoreTestUnit::Kind, 0, false); // no number: nothing
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 2);
}

TEST(WorksheetStoreInterview, StoringABlankWorksheetRemovesIt)
{
    for (int number = 1; number <= 3; ++number)
        WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, number, QString("W%1").arg(number), number);

    LoadWorksheet(WorksheetStoreTestUnit::Kind, 2);
    // The last argument says the worksheet is blank. It is then removed as a delete would do it,
    // so W3 moves from 3 to 2 instead of leaving a gap.
    StoreWorksheet(WorksheetStoreTestUnit::Kind, 2, true);
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 2);
    EXPECT_EQ(WorksheetStoreTestUnit::TitleOf(WorksheetStoreTestUnit::Kind, 2), "W3");
    ClearFieldMaps();
}

TEST(WorksheetStoreInterview, StoringWithoutAListStillKeepsTheEntries)
{
    // Kind 5 has no records yet, so there is nothing to load. The store that follows has to make
    // the list itself, or the 12 typed below would be lost.
    LoadWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldVal(711, 12);
    StoreWorksheet(WorksheetStoreTestUnit::Kind, 1, false);
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 1);
    ClearFieldMaps();
}

TEST(WorksheetStoreInterview, ClosingRecomputesTheTotalsOfTheListedKinds)
{
    QList<int> processed;
    // Stands in for the recalculation and notes the kinds in the order they are closed.
    CalcHooks().ProcessWorksheet = [&](int kind) { processed << kind; };
    // The kinds sit next to each other where the answer changes: 22 is recomputed and 23 is not,
    // 450 but not 449, 470 but not 471, 1725 but not 1724, 1824 but not 1825.
    for (int kind : {1, 22, 23, 449, 450, 470, 471, 799, 1486, 1724, 1725, 1824, 1825})
        CloseWorksheet(kind);
    EXPECT_EQ(processed, (QList<int>{1, 22, 450, 470, 799, 1486, 1725, 1824}));
}

TEST(WorksheetStoreInterview, TitlesArePrefilledFirstThenRolledOverThenTheRest)
{
    // Each of the three groups is present and stored out of the wanted order, with an empty title
    // in third place.
    const char* titles[] = {"B", "(ROLLOVER) A", "", "(PRE-FILL) C"};
    for (int number = 1; number <= 4; ++number) {
        CreateWorksheet(WorksheetStoreTestUnit::Kind, number);
        SetFieldStr(710, titles[number - 1]);
        SetFieldVal(711, 1);
        FreeWorksheet(WorksheetStoreTestUnit::Kind, number);
    }
    // The third is stored as "Worksheet No 3"; an empty title needs the callback.
    QStringList list{"stale"};
    // The result tells whether the kind is converted, not whether any titles were found.
    const bool converted = CreateTitleList(WorksheetStoreTestUnit::Kind, list, true,
                                           [](const QString& title, QString& shown, int kind, int number) {
                                               // The text to show starts out as the stored title,
                                               // which is why numbers 2 and 4 come through
                                               // unchanged. Clearing it drops the worksheet from
                                               // the list, as happens to number 3.
                                               if (number == 3)
                                                   shown.clear();
                                               else if (number == 1)
                                                   shown = QString("%1 #%2/%3").arg(title).arg(kind).arg(number);
                                           });
    EXPECT_FALSE(converted);
    EXPECT_EQ(list, (QStringList{"(PRE-FILL) C", "(ROLLOVER) A", "B #5/1", NewWorksheetTitle}));

    // Without a callback the stored titles are shown as they are, so "Worksheet No 3" appears.
    // Passing false leaves off the entry for a new worksheet.
    CreateTitleList(WorksheetStoreTestUnit::Kind, list, false, nullptr);
    EXPECT_EQ(list, (QStringList{"(PRE-FILL) C", "(ROLLOVER) A", "B", "Worksheet No 3"}));
}

TEST(WorksheetStoreInterview, FindTitleMatchesSuffixesSkipsDuplicatesAndOffersANewNumber)
{
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 1, "Rental 1", 1);
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 2, "Rental 1", 2);
    WorksheetStoreTestUnit::StoreDirect(WorksheetStoreTestUnit::Kind, 3, "Rental 10", 3);

    // The suffix is not part of the stored title and must be ignored in the search. The third
    // argument passes over earlier hits: 0 gives worksheet 1, 1 gives its namesake 2, and 2 leaves
    // none.
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, "Rental 1 (PRE-FILL)", 0, false), 1);
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, "Rental 1 (PRE-FILL)", 1, false), 2);
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, "Rental 1 (PRE-FILL)", 2, false), -1);
    // "Rental 1" is the beginning of this title, so a match on the beginning alone would wrongly
    // give 1.
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, "Rental 10", 0, false), 3);
    // Three worksheets are stored, so the next number is 4. It is offered only when the last
    // argument allows it; otherwise the title is simply not found.
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, NewWorksheetTitle, 0, true), 4);
    EXPECT_EQ(FindTitle(WorksheetStoreTestUnit::Kind, NewWorksheetTitle, 0, false), -1);
    EXPECT_EQ(FindTitle(41, "Rental 1", 0, false), -1);
}

TEST(WorksheetStoreInterview, ConvertedKindsGoToTheCollections)
{
    WorksheetStoreTestUnit::FakeCollections fake;
    fake.titles = {"Fund B", "(PRE-FILL) Fund A", ""};
    // From here on the routines ask the fake about each kind, and those it calls converted never
    // touch the record lists.
    InstallWorksheetCollections(&fake);
    QList<int> processed;
    CalcHooks().ProcessWorksheet = [&](int kind) { processed << kind; };

    // Worksheet numbers start at 1 and collection indexes at 0, so worksheet 2 is logged as item
    // 1, and deleting worksheet 1 below as item 0.
    LoadWorksheet(1682, 2);
    StoreWorksheet(1682, 2, false);
    StoreWorksheet(1682, 3, true); // blank: nothing
    StoreWorksheet(1682, 0, false); // no number: nothing
    CloseWorksheet(1682);
    EXPECT_TRUE(DeleteWorksheet(1682, 1));
    QStringList titles;
    EXPECT_TRUE(CreateTitleList(1682, titles, true, nullptr));
    // A number found by the service is returned as it is, and the skip count is handed on to it.
    fake.found = 2;
    EXPECT_EQ(FindTitle(1682, "Fund B", 1, true), 2);
    // With no match, the title for a new worksheet gives 1, and the log shows no further call
    // after the search.
    fake.found = -1;
    EXPECT_EQ(FindTitle(1682, NewWorksheetTitle, 0, true), 1);

    // The blank store and the store with number 0 have no entry here, so neither reached the
    // service.
    EXPECT_EQ(fake.calls, (QStringList{"load 1682 1", "store 1682 1", "close 1682", "delete 1682 0", "titles 1682",
                                       "find 1682 Fund B 1", "find 1682 ** Create new worksheet ** 0"}));
    // Titles from the service are sorted like those from records: the pre-filled one moves to the
    // front, and the empty one is dropped.
    EXPECT_EQ(titles, (QStringList{"(PRE-FILL) Fund A", "Fund B", NewWorksheetTitle}));
    // Closing a converted kind goes to the service and does not run the recalculation hook.
    EXPECT_TRUE(processed.isEmpty());

    // Other kinds keep their records.
    LoadWorksheet(WorksheetStoreTestUnit::Kind, 1);
    SetFieldVal(711, 3);
    StoreWorksheet(WorksheetStoreTestUnit::Kind, 1, false);
    EXPECT_EQ(WorkSheetRecCount(WorksheetStoreTestUnit::Kind), 1);
    ClearFieldMaps();
}

namespace WorksheetStoreTestUnit {

// A borrower that opens other worksheets, edits a list in place and throws leaves the
// user's open worksheet exactly as it was.
TEST(ScratchFieldsGuard, PutsBackTheOpenWorksheetAfterABorrowerThrows)
{
    StoreDirect(Kind, 1, "Stored", 10);
    CreateWorksheet(Kind, 1);
    OpenWorksheetNo = 1; // as the host marks the worksheet it shows
    SetFieldVal(711, 55.5); // typed, not yet stored
    SetFieldLst(1100, new QStringList{"a", "b"});
    try {
        TScratchFieldsGuard guard;
        // Storing another worksheet overwrites and then empties the same scratch fields the user's
        // worksheet occupies.
        StoreDirect(Kind + 1, 3, "Other", 99);
        // Left open on purpose, so at the throw the open kind and the fields belong to the
        // borrower and only the guard can put them back.
        CreateWorksheet(Kind + 1, 3);
        // Uses the same field number as the user's list, so a guard that kept only a reference to
        // the field would bring back the wrong rows.
        SetFieldLst(1100, new QStringList{"x"});
        if (QStringList* list = GetFieldLst(1100)) // edited in place: must not leak out
            list->append("leak");
        // Leaving the block destroys the guard before the handler runs, so everything checked
        // below is already restored.
        throw std::runtime_error("borrower failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(OpenWorksheetKind, Kind);
    EXPECT_EQ(OpenWorksheetNo, 1);
    // The record holds 10. Getting 55.5 shows that the guard restores what was typed and does not
    // reopen the stored worksheet.
    EXPECT_DOUBLE_EQ(GetFieldVal(711), 55.5);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Stored");
    ASSERT_NE(GetFieldLst(1100), nullptr);
    EXPECT_EQ(*GetFieldLst(1100), (QStringList{"a", "b"}));
}

} // namespace WorksheetStoreTestUnit
