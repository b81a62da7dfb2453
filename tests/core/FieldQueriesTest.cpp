/*
 * Checks the helpers that read, sum and reshape fields, worksheet record lists and grids stored as
 * flat string lists. The small builders at the top make records and put them into the list of one
 * worksheet kind, which the functions under test then find through the store by kind number.
 * Record order in that list carries meaning: records of one worksheet stand together, and the
 * position of a new or repeated record decides the results.
 */
#include "core/FieldQueries.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace FieldQueriesTestUnit {

// Kind + 1 is used below as a kind that has no list at all.
constexpr int Kind = 12;

// The record list of the kind, made empty.
TWorksheetList& FreshKind(int kind)
{
    // The cell must be of the worksheet kind before it is given its new list. A second call for
    // the same kind puts another list in the cell, so a reference from an earlier call must not be
    // used after it.
    InitField(WorksheetBaseField + kind, dtWorksheet);
    TDataRecord* cell = FieldRecord(WorksheetBaseField + kind);
    cell->Worksheet = std::make_shared<TWorksheetList>();
    return *cell->Worksheet;
}

TWorksheetRec Number(int number, int field, double value, TDataType kind = dtCurrency)
{
    TWorksheetRec rec;
    rec.Number = uint16_t(number);
    rec.Field = field;
    // The kind is set before the value, so the cell is already a number cell when SetValue runs.
    // The cast keeps 16 bits, so numbers must lie between 0 and 65535.
    rec.Cell.DataType = kind;
    rec.Cell.SetValue(value);
    return rec;
}

TWorksheetRec Text(int number, int field, const QString& text)
{
    TWorksheetRec rec;
    rec.Number = uint16_t(number);
    rec.Field = field;
    // No kind is set here; SetDataRecStr is left to settle it along with the text.
    SetDataRecStr(rec.Cell, text);
    return rec;
}

QList<std::pair<int, int>> Layout(const TWorksheetList& list)
{
    // Reducing the list to pairs of number and field lets one comparison check both the order and
    // the absence of extra records.
    QList<std::pair<int, int>> layout;
    for (const TWorksheetRec& rec : list)
        layout.append({rec.Number, rec.Field});
    return layout;
}

void SetList(int field, const QStringList& cells)
{
    // A heap copy is passed because the cell becomes the owner of a list it accepts.
    SetFieldLst(field, new QStringList(cells));
}

TEST(FieldQueries, EnteredZeroSumsToZeroButIsNotNull)
{
    SetFieldVal(100, EnteredZero);
    SetFieldVal(101, EnteredZero);
    // EnteredZero marks a zero that was typed in and differs from a plain 0. The sum must come out
    // as exactly 0, so the markers are not added up as numbers.
    EXPECT_EQ(SumOfFields({100, 101}), 0.0);
    EXPECT_FALSE(AllFieldsNull({100, 101}));
    SetFieldVal(102, 12.5);
    // 100 holds the marker and 103 was never written; both add nothing, which leaves 12.5.
    EXPECT_DOUBLE_EQ(SumOfFields({100, 102, 103}), 12.5);
    EXPECT_TRUE(AnyFieldIsNull({100, 103}));
    EXPECT_FALSE(AnyFieldIsNull({100, 102}));
    EXPECT_TRUE(AnyFieldIsNotNull({103, 100}));
    EXPECT_FALSE(AnyFieldIsNotNull({103, 104}));
    EXPECT_TRUE(AllFieldsNull({103, 104}));
}

TEST(FieldQueries, SingleFieldReads)
{
    // An empty field gives a blank, not a null character.
    EXPECT_EQ(GetFieldChr(27), QChar(' '));
    SetFieldStr(27, "14/02/1970");
    EXPECT_EQ(GetFieldChr(27), QChar('1'));
    EXPECT_EQ(GetFieldDateDefault(27, 0), EncodeDate(1970, 2, 14));
    SetFieldStr(27, "not a date");
    // Text that is no date gives the caller's default back.
    EXPECT_EQ(GetFieldDateDefault(27, 7.0), 7.0);
    SetFieldStr(28, "smith");
    EXPECT_EQ(GetFieldUStr(28), "SMITH");
    EXPECT_TRUE(PrefillSegmentHadData(28));
    EXPECT_FALSE(PrefillSegmentHadData(29));
}

TEST(FieldQueries, WorksheetCountIsTheHighestNumber)
{
    EXPECT_FALSE(WorksheetExist(Kind));
    TWorksheetList& list = FreshKind(Kind);
    EXPECT_FALSE(WorksheetExist(Kind)) << "an empty list";
    EXPECT_TRUE(WorksheetNotExist(Kind));
    // The numbers 1, 3 and 3 name two worksheets, yet the count is 3: gaps in the numbering are
    // counted too.
    list = {Number(1, 711, 5), Number(3, 711, 6), Number(3, 712, 7)};
    EXPECT_TRUE(WorksheetExist(Kind));
    EXPECT_EQ(WorkSheetRecCount(Kind), 3);
    EXPECT_TRUE(WorksheetHasData(Kind));
}

TEST(FieldQueries, SingletonAttributeByCellKind)
{
    TWorksheetRec check;
    check.Number = 1;
    check.Field = 720;
    check.Cell.DataType = dtCheckBox;
    check.Cell.SetChecked(true);
    TWorksheetRec noText;
    noText.Number = 1;
    noText.Field = 721;
    noText.Cell.DataType = dtString;
    // The index asked for below starts at 0 while Number starts at 1, so index 0 reads the records
    // numbered 1. The two records for 711 in worksheet 2 are there to show that the later one, 9,
    // wins.
    FreshKind(Kind) = {Number(1, 711, 5),
                       Number(1, 712, 6, dtCurrencyCnt),
                       Number(1, 713, 7, dtNumeric),
                       Text(1, 714, "short"),
                       Text(1, 715, "a longer text"),
                       check,
                       noText,
                       Number(2, 711, 8),
                       Number(2, 711, 9)};

    const struct {
        int index;
        int field;
        QVariant expected;
    } cases[] = {
        {0, 711, 5.0},
        {0, 712, 6.0},
        {0, 713, QVariant()}, // dtNumeric gives nothing
        {0, 714, QString("short")},
        {0, 715, QString("a longer text")},
        {0, 720, true},
        {0, 721, QVariant()}, // a text cell without its text
        {1, 711, 9.0},        // the last match decides
        {2, 711, QVariant()},
        {0, 799, QVariant()},
    };
    for (const auto& c : cases) {
        // A stale value goes in, so the cases expecting an invalid QVariant prove that the
        // function resets its output when it finds nothing.
        QVariant value = "stale";
        GetWorkSheetSingletonAttribute(Kind, c.index, c.field, value);
        EXPECT_EQ(value, c.expected) << "index " << c.index << " field " << c.field;
    }
    QVariant value = 1;
    GetWorkSheetSingletonAttribute(Kind + 1, 0, 711, value);
    EXPECT_FALSE(value.isValid());
}

TEST(FieldQueries, ColumnSumKeepsAnEnteredZeroOnlyWhenAsked)
{
    // The text record "12" stands in the summed column and must not be counted. Two entered zeros
    // stay EnteredZero in the first function and become a plain 0 in the second.
    FreshKind(Kind) = {Number(1, 711, EnteredZero), Number(2, 711, EnteredZero), Text(1, 711, "12")};
    EXPECT_EQ(GetWorksheetColumnSumPutZeroInTag(Kind, 711), EnteredZero);
    EXPECT_EQ(GetWorksheetColumnSum(Kind, 711), 0.0);

    // Once a real amount is in the column the marker disappears: EnteredZero and 40 give exactly
    // 40. Column 712 mixes two number kinds, 3 and 4, and sums to 7.
    FreshKind(Kind) = {Number(1, 711, EnteredZero), Number(2, 711, 40), Number(2, 712, 3, dtNumeric),
                       Number(3, 712, 4)};
    EXPECT_EQ(GetWorksheetColumnSumPutZeroInTag(Kind, 711), 40.0);
    EXPECT_EQ(GetWorksheetColumnSum(Kind, 712), 7.0);
    EXPECT_EQ(GetWorksheetColumnSum(Kind + 1, 711), 0.0);
}

TEST(FieldQueries, RecordsAreInsertedBeforeTheirWorksheet)
{
    TWorksheetList& list = FreshKind(Kind);
    list = {Number(1, 711, 1), Number(2, 711, 2), Number(2, 712, 3)};

    // A record can be inserted only into a worksheet that already has one; number 3 has none, so
    // the list stays as it was.
    EXPECT_EQ(InsertRecordInWorksheets(&list, 3, 711), nullptr);
    EXPECT_EQ(list.size(), 3u);

    // With the last argument true a missing record is made. It goes before the first record of
    // worksheet 2 and has no kind yet, so the caller must give it one.
    TWorksheetRec* made = FindWorksheetRecord(&list, 2, 1199, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Cell.DataType, dtNone);
    EXPECT_EQ(Layout(list), (QList<std::pair<int, int>>{{1, 711}, {2, 1199}, {2, 711}, {2, 712}}));
    EXPECT_EQ(FindWorksheetRecord(&list, 2, 712, false)->Cell.Value(), 3.0);
    EXPECT_EQ(FindWorksheetRecord(&list, 1, 712, false), nullptr);
    // Even when asked to create, the function returns null for a worksheet number that is not in
    // the list.
    EXPECT_EQ(FindWorksheetRecord(&list, 4, 712, true), nullptr);
    EXPECT_EQ(FindWorksheetRecord(nullptr, 1, 711, true), nullptr);
}

TEST(FieldQueries, DataEntryMethodIsStoredByName)
{
    SetDataEntryMethod(itRollover);
    EXPECT_EQ(GetFieldStr(DataEntryMethodField), "itRollover");

    SetDataEntryMethodInWorksheet(Kind, 1, itPrePop); // no list: nothing
    EXPECT_EQ(WorksheetList(Kind), nullptr);
    FreshKind(Kind) = {Number(1, 711, 1), Number(2, 711, 2)};
    // The first call adds a record in front of worksheet 2, the second overwrites that record, and
    // the third finds no worksheet 5 and adds nothing. Two records therefore become three.
    SetDataEntryMethodInWorksheet(Kind, 2, itInformationOnly);
    SetDataEntryMethodInWorksheet(Kind, 2, itManual);
    SetDataEntryMethodInWorksheet(Kind, 5, itManual);
    const TWorksheetList& list = *WorksheetList(Kind);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].Field, DataEntryMethodField);
    EXPECT_EQ(GetDataRecStr(list[1].Cell), "itManual");

    const std::pair<TImportType, const char*> sources[] = {
        {itPrePop, "PRE-FILL"}, {itRollover, "ROLLOVER"}, {itManual, "MANUAL"}, {itInformationOnly, "INFORMATION ONLY"}};
    for (const auto& [type, text] : sources)
        EXPECT_EQ(GetSourceTypeString(type), text);
    // A value that matches none of the types gives an empty text.
    EXPECT_EQ(GetSourceTypeString(static_cast<TImportType>(9)), "");
}

TEST(FieldQueries, UnreviewedImportedWorksheetByItsDataLabel)
{
    InitialiseReviewLabels();
    FreshKind(10) = {Text(1, WorksheetTitleField, "Laptop"), Text(2, WorksheetTitleField, "Phone")};
    EXPECT_FALSE(UnreviewedImportedWorksheetExists(10, "D5.Depn", false));

    // The key is the prefix followed by the worksheet's title: "D5.Depn" and "Phone" make
    // "D5.DepnPhone". A visible label under that key means unreviewed.
    TReviewManager::AddDataLookupItem("D5.DepnPhone", "D05|4002|Depreciation");
    MakeDataReviewLabelVisible("D5.DepnPhone");
    EXPECT_TRUE(UnreviewedImportedWorksheetExists(10, "D5.Depn", false));
    EXPECT_FALSE(UnreviewedImportedWorksheetExists(10, "D5.Depn", true));

    // With the last argument true the key also holds the worksheet number, set off by bars:
    // "Phone" is worksheet 2, hence "|2|Phone".
    TReviewManager::AddDataLookupItem("Q14.NPP.Depn|2|Phone", "Q14|1727|Items|depr");
    MakeDataReviewLabelVisible("Q14.NPP.Depn|2|Phone");
    EXPECT_TRUE(UnreviewedImportedWorksheetExists(10, "Q14.NPP.Depn", true));
    EXPECT_FALSE(UnreviewedImportedWorksheetExists(11, "D5.Depn", false));
}

TEST(FieldQueries, CorrectInitFieldMakesAnEmptyCellOfTheKind)
{
    SetFieldStr(300, "a text longer than nine");
    // The old text goes and the cell gets a real empty list, so callers can append without testing
    // for null.
    CorrectInitField(300, dtList);
    EXPECT_EQ(FieldType(300), dtList);
    ASSERT_NE(GetFieldLst(300), nullptr);
    EXPECT_TRUE(GetFieldLst(300)->isEmpty());

    CorrectInitField(300, dtWorksheet);
    EXPECT_EQ(FieldType(300), dtWorksheet);
    EXPECT_NE(FieldRecord(300)->Worksheet, nullptr);
    EXPECT_EQ(FieldRecord(300)->List, nullptr);

    // Even when the kind stays the same the value is dropped, unlike InitField, which keeps a
    // number.
    SetFieldVal(301, 5);
    CorrectInitField(301, dtCurrency);
    EXPECT_EQ(GetFieldVal(301), 0.0);
    // Field numbers outside the range must be ignored; the test passes if both calls simply
    // return.
    CorrectInitField(0, dtList);
    CorrectInitField(MaxFieldNumber + 1, dtList);
}

TEST(FieldQueries, GridRowsAndCells)
{
    // Seven cells at a width of 3 make two whole rows and one loose cell, so row 2 does not count
    // as a row.
    QStringList cells{"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_FALSE(DeleteRowFromStringList(&cells, 3, 2)) << "a row beyond the whole rows";
    EXPECT_EQ(cells.size(), 7);
    EXPECT_FALSE(DeleteRowFromStringList(nullptr, 3, 0));
    EXPECT_TRUE(DeleteRowFromStringList(&cells, 3, 0));
    EXPECT_EQ(cells, (QStringList{"d", "e", "f", "g"}));

    QString text = "stale";
    // The cell is found at y * width + x: 1 * 0 does not matter here, since row 0 and column 1
    // give index 1, "e".
    GetElementXofRowY(&cells, 1, 0, 3, text);
    EXPECT_EQ(text, "e");
    // Index 3 does exist and holds "g", but it belongs to the next row, so a column equal to the
    // width gives an empty text.
    GetElementXofRowY(&cells, 3, 0, 3, text);
    EXPECT_EQ(text, "") << "x equal to the row width";
    text = "stale";
    GetElementXofRowY(&cells, 0, 2, 3, text);
    EXPECT_EQ(text, "");
    GetElementXofRowY(nullptr, 0, 0, 3, text);
    EXPECT_EQ(text, "");

    // The last argument is the column. Column 1 holds 2, 1 and 0, while column 0 holds letters
    // that are no source type.
    const QStringList grid{"x", "2", "y", "1", "z", "0"};
    EXPECT_TRUE(listContainsPrefillData(&grid, 2, 1));
    EXPECT_FALSE(listContainsPrefillData(&grid, 2, 0));
    // At a width of 2 the "0" begins a second row that is not complete, so it is not looked at.
    const QStringList partial{"x", "1", "0"};
    EXPECT_FALSE(listContainsPrefillData(&partial, 2, 0)) << "only whole rows count";
    EXPECT_FALSE(listContainsPrefillData(nullptr, 2, 0));
}

TEST(FieldQueries, ColumnsInsertedAndDeletedInEveryRow)
{
    SetList(404, {"a", "b", "c", "d", "e", "f"});
    InsertColumnInGrid(404, 3, 1);
    EXPECT_EQ(*GetFieldLst(404), (QStringList{"a", "", "b", "c", "d", "", "e", "f"}));
    // The insertion made the rows four cells wide, so the deletion must be given 4; with the old
    // width it would take out the wrong cells.
    DeleteColumnInGrid(404, 4, 1);
    EXPECT_EQ(*GetFieldLst(404), (QStringList{"a", "b", "c", "d", "e", "f"}));
    // A position equal to the width puts the new cell at the end of each row.
    InsertColumnInGrid(404, 3, 3);
    EXPECT_EQ(*GetFieldLst(404), (QStringList{"a", "b", "c", "", "d", "e", "f", ""}));

    // Only list fields that hold a list.
    SetFieldStr(405, "abc");
    InsertColumnInGrid(405, 1, 0);
    EXPECT_EQ(GetFieldStr(405), "abc");
    // A field that was never written must not gain a kind from the attempt.
    InsertColumnInGrid(406, 1, 0);
    EXPECT_EQ(FieldType(406), dtNone);
}

} // namespace FieldQueriesTestUnit
