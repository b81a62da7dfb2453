/*
 * Pins down the field store: which kind a cell takes, which writes it accepts, how values read
 * back, and how cells are cleared, initialised and laid out as bytes. The tests go through global
 * functions on one shared store and watch the global DataChanged flag, which stays set until a
 * test resets it. Questions to the user are answered by the scripted Dialogs(), so an answer has
 * to be given before the call that asks. Refused writes are gathered by TRecordedWrongKindWrites,
 * which must exist before the first of them.
 */
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

using qarn::test::Dialogs;

namespace FieldStoreTestUnit {

// A field of the given kind holding the value.
void SetNumber(int field, TDataType kind, double value)
{
    // The kind has to be fixed first: a plain SetFieldVal on an unused field makes it dtCurrency.
    InitField(field, kind);
    SetFieldVal(field, value);
}

QStringList* Lines(std::initializer_list<const char*> lines)
{
    // The caller owns the new list until SetFieldLst accepts it.
    auto* list = new QStringList;
    for (const char* line : lines)
        *list << QString::fromLatin1(line);
    return list;
}

} // namespace FieldStoreTestUnit

TEST(FieldStoreText, KindFollowsTheLengthOfTheText)
{
    // Nine characters are the most the short kind holds; the tenth moves the text to the long
    // kind.
    SetFieldStr(40, "abcdefghi");
    EXPECT_EQ(FieldType(40), dtSmallStr);
    EXPECT_EQ(GetFieldStr(40), "abcdefghi");

    SetFieldStr(40, "abcdefghij");
    EXPECT_EQ(FieldType(40), dtString);
    EXPECT_EQ(GetFieldStr(40), "abcdefghij");

    // Writing an empty text returns the cell to the short kind, not to dtNone.
    SetFieldStr(40, "");
    EXPECT_EQ(FieldType(40), dtSmallStr);
    EXPECT_EQ(GetFieldStr(40), "");
}

TEST(FieldStoreText, ForcingTheLongKindKeepsTheTextUntilTheNextWriteChoosesAgain)
{
    SetFieldStr(1710, "PR");
    ForceStringType(1710);
    EXPECT_EQ(FieldType(1710), dtString);
    EXPECT_EQ(GetFieldStr(1710), "PR");
    ForceStringType(1711); // empty
    EXPECT_EQ(FieldType(1711), dtString);
    EXPECT_EQ(GetFieldStr(1711), "");
    SetFieldStr(1712, "a long ruling text");
    ForceStringType(1712);
    EXPECT_EQ(GetFieldStr(1712), "a long ruling text");
    // The forced kind does not last: this write picks by length again, and two characters make a
    // short text.
    SetFieldStr(1710, "AN");
    EXPECT_EQ(FieldType(1710), dtSmallStr);
    EXPECT_EQ(GetFieldStr(1710), "AN");
}

TEST(FieldStoreText, LongTextIsCutAt255AndForeignCharactersBecomeQuestionMarks)
{
    SetFieldStr(1713, QString(300, 'x'));
    EXPECT_EQ(GetFieldStr(1713), QString(255, 'x'));

    // The accented e and the euro sign are kept, while the a with a macron has no place in the
    // stored character set and turns into a question mark.
    SetFieldStr(1714, QString::fromUtf8("Caf\u00e9 \u20ac5 \u0101"));
    EXPECT_EQ(GetFieldStr(1714), QString::fromUtf8("Caf\u00e9 \u20ac5 ?"));
}

TEST(FieldStoreText, DataChangedOnlyWhenTheTextDiffers)
{
    SetFieldStr(40, "Smith");
    EXPECT_TRUE(DataChanged);
    // An equal write does not lower the flag, so it is reset here to show that the write below
    // leaves it alone.
    DataChanged = false;
    SetFieldStr(40, "Smith");
    EXPECT_FALSE(DataChanged);
    // This text also moves the cell from the short to the long kind, and the change is still
    // noticed.
    SetFieldStr(40, "Smithers-Jones");
    EXPECT_TRUE(DataChanged);
}

TEST(FieldStoreKinds, FirstWriteFixesTheKindAndAWriteOfAnotherKindIsAReportedFault)
{
    qarn::test::TRecordedWrongKindWrites wrongWrites;
    SetFieldVal(1720, 12.5);
    EXPECT_EQ(FieldType(1720), dtCurrency);

    SetFieldChecked(1721);
    // The refused 7 leaves the box checked, and a check box read as a number gives 0.
    SetFieldVal(1721, 7);
    EXPECT_EQ(FieldType(1721), dtCheckBox);
    EXPECT_TRUE(FieldChecked(1721));
    EXPECT_EQ(GetFieldVal(1721), 0);

    SetFieldStr(1720, "text");
    EXPECT_EQ(FieldType(1720), dtCurrency);
    EXPECT_EQ(GetFieldVal(1720), 12.5);
    // Reading a currency cell as text gives an empty text, not the formatted amount; GetFieldAll
    // is the function that formats.
    EXPECT_EQ(GetFieldStr(1720), "");

    auto* list = FieldStoreTestUnit::Lines({"a"});
    // False means the list was not taken over. A caller that ignores the result would leak it, and
    // deleting it after true would free the cell's own list.
    EXPECT_FALSE(SetFieldLst(1720, list)); // not taken: still ours
    delete list;
    EXPECT_EQ(GetFieldLst(1720), nullptr);

    // Unchecking counts as a check box write too, so it is refused on a currency cell and reported
    // as the fourth entry below.
    SetFieldUnchecked(1720);
    EXPECT_EQ(GetFieldVal(1720), 12.5);
    // Number kinds take each other's writes, and so do the two text kinds.
    FieldStoreTestUnit::SetNumber(1722, dtNumeric, 3);
    // The value is accepted but the cell stays dtNumeric: the first kind decides, and the write is
    // not reported.
    SetFieldVal(1722, 4);
    EXPECT_EQ(FieldType(1722), dtNumeric);
    SetFieldStr(1723, "a long text of words");
    SetFieldStr(1723, "short");
    EXPECT_EQ(wrongWrites.Writes,
              QStringList({"1721: check box <- currency", "1720: currency <- short text", "1720: currency <- list",
                           "1720: currency <- check box"}));
    EXPECT_TRUE(ReadLog().contains("Field 1721 is a check box field; a currency write was refused"));
}

// A field takes only the kind the catalogue fixes for it, or for a scratch field the kind
// the shown page gives it while that page's worksheet is the open one; a cell a file or an
// earlier version left in another kind takes the declared kind with the first fitting write.
TEST(FieldStoreKinds, AFieldTakesOnlyItsDeclaredKind)
{
    qarn::test::TRecordedWrongKindWrites wrongWrites;
    const int checkField = 2830;
    ASSERT_EQ(CatalogueFieldKind(checkField), dtCheckBox);
    SetFieldVal(checkField, 1);
    EXPECT_EQ(FieldType(checkField), dtNone);
    // InitField and the write through the record go around the kind check, which plants an amount
    // in a check box field. SetFieldChecked then turns the cell into its declared kind.
    InitField(checkField, dtCurrency);
    FieldRecord(checkField)->SetValue(1);
    SetFieldChecked(checkField);
    EXPECT_EQ(FieldType(checkField), dtCheckBox);
    EXPECT_TRUE(FieldChecked(checkField));

    constexpr int scratch = 746;
    constexpr int groups = 2023;
    EXPECT_EQ(CatalogueFieldKind(scratch), dtNone);
    // The declaration alone names no worksheet; binding it to groups makes it hold while
    // OpenWorksheetKind equals groups.
    DeclareShownFieldKinds({{scratch, dtCheckBox}});
    BindShownScratchKinds(groups);
    OpenWorksheetKind = groups;
    SetFieldVal(scratch, 1);
    EXPECT_EQ(FieldType(scratch), dtNone);
    // Another worksheet opened meanwhile gives the field its own meaning.
    OpenWorksheetKind = 1;
    SetFieldVal(scratch, 1500);
    EXPECT_EQ(GetFieldVal(scratch), 1500);
    OpenWorksheetKind = groups;
    // The cell still holds the 1500 written under the other worksheet, but the declared kind is in
    // force again, so this write replaces it.
    SetFieldChecked(scratch);
    EXPECT_EQ(FieldType(scratch), dtCheckBox);
    EXPECT_TRUE(FieldChecked(scratch));
    // With the declaration forgotten and the cells emptied, a number is accepted even though
    // groups is still the open worksheet.
    ForgetShownFieldKinds();
    ClearFieldMaps();
    SetFieldVal(scratch, 2);
    EXPECT_EQ(GetFieldVal(scratch), 2);
    OpenWorksheetKind = 0;
    // Two entries prove that the other writes, 1500 and 2 among them, were accepted.
    EXPECT_EQ(wrongWrites.Writes, QStringList({"2830: check box <- currency", "746: check box <- currency"}));
}

TEST(FieldStoreKinds, InvalidFieldNumbersReadNeutralAndIgnoreWrites)
{
    // Valid numbers run from 1 to MaxFieldNumber; 0 and MaxFieldNumber + 1 are the nearest values
    // outside.
    for (int field : {0, -1, MaxFieldNumber + 1}) {
        SCOPED_TRACE(field);
        SetFieldVal(field, 5);
        SetFieldStr(field, "x");
        SetFieldChecked(field);
        EXPECT_FALSE(ValidFieldTag(field));
        EXPECT_EQ(FieldType(field), dtNone);
        EXPECT_EQ(GetFieldVal(field), 0);
        EXPECT_EQ(GetFieldStr(field), "");
        EXPECT_EQ(GetFieldAll(field), "");
        EXPECT_FALSE(FieldChecked(field));
        // FieldNotChecked is not the plain opposite of FieldChecked: both are false for an invalid
        // field.
        EXPECT_FALSE(FieldNotChecked(field));
        EXPECT_TRUE(IsNULL(field));
        EXPECT_EQ(GetFieldLst(field), nullptr);
    }
    EXPECT_FALSE(DataChanged);
    EXPECT_TRUE(ValidFieldTag(1));
    EXPECT_TRUE(ValidFieldTag(MaxFieldNumber));
}

TEST(FieldStoreKinds, InitFieldKeepsANumberAcrossNumberKindsAndReinitialiseEmpties)
{
    SetFieldVal(200, 12.34);
    InitField(200, dtCurrencyCnt);
    EXPECT_EQ(FieldType(200), dtCurrencyCnt);
    EXPECT_EQ(GetFieldVal(200), 12.34);

    SetFieldStr(201, "a text longer than nine");
    // A text is emptied even though the kind stays the same, whereas the number above survives its
    // change of kind.
    InitField(201, dtString);
    EXPECT_EQ(FieldType(201), dtString);
    EXPECT_EQ(GetFieldStr(201), "");

    ReinitialiseField(200, dtNumeric);
    EXPECT_EQ(FieldType(200), dtNumeric);
    EXPECT_EQ(GetFieldVal(200), 0);
    // The array starts at 0, so field 200 is element 199. Redundant repeats the kind and must
    // follow it.
    EXPECT_EQ(FieldsArray()->at(199).Redundant, dtNumeric);
}

TEST(FieldStoreNumbers, DataChangedOnlyWhenTheNumberDiffers)
{
    SetFieldVal(300, 0); // an empty cell holds 0 already
    EXPECT_FALSE(DataChanged);
    SetFieldVal(300, 10);
    EXPECT_TRUE(DataChanged);
    DataChanged = false;
    SetFieldNum(300, 10);
    EXPECT_FALSE(DataChanged);
}

TEST(FieldStoreNumbers, SmallValuesReadAsZeroOnlyWhenAskedAndOnlyAboveZero)
{
    // When asked, the entered zero and 0.0049 read as 0, while 0.006 is kept. The negative -0.003
    // is just as small but stays, because the rule applies above zero only.
    struct Case { double stored; double plain; double zeroed; } cases[] = {
        {EnteredZero, EnteredZero, 0}, {0.006, 0.006, 0.006}, {-0.003, -0.003, -0.003}, {0.0049, 0.0049, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetFieldVal(301, c.stored);
        EXPECT_EQ(GetFieldVal(301, false), c.plain);
        EXPECT_EQ(GetFieldVal(301, true), c.zeroed);
    }
}

TEST(FieldStoreNumbers, GetFieldNumRoundsHalvesToEven)
{
    // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour, while 2.51 is past the half
    // and gives 3.
    for (auto [value, expected] : {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}}) {
        SetFieldVal(302, value);
        EXPECT_EQ(GetFieldNum(302), expected) << value;
    }
}

TEST(FieldStoreCheckBoxes, CheckingOneMemberOfARadioPairUnchecksItsPartner)
{
    // The pairs are tried from either side, since checking must work in both directions.
    for (auto [first, second] : {std::pair{9, 10}, {10, 9}, {33, 34}, {132, 133}, {143, 142}}) {
        SCOPED_TRACE(first);
        SetFieldChecked(first);
        // Reset after the first box, so the flag seen below comes from the switch to the partner.
        DataChanged = false;
        SetFieldChecked(second);
        EXPECT_TRUE(FieldChecked(second));
        EXPECT_FALSE(FieldChecked(first));
        EXPECT_TRUE(DataChanged);

        DataChanged = false;
        SetFieldChecked(second); // no change
        EXPECT_FALSE(DataChanged);
    }
}

TEST(FieldStoreCheckBoxes, OtherBoxesLeaveDataChangedAloneWhenChecked)
{
    // Checking a box outside the radio pairs does not raise the flag, but unchecking a checked one
    // does.
    SetFieldChecked(30);
    EXPECT_TRUE(FieldChecked(30));
    EXPECT_FALSE(DataChanged);

    SetFieldUnchecked(31); // was not checked
    EXPECT_FALSE(DataChanged);
    EXPECT_TRUE(FieldNotChecked(31));
    SetFieldUnchecked(30);
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(FieldNotChecked(30));
    EXPECT_FALSE(FieldNotChecked(MaxFieldNumber + 1));
}

TEST(FieldStoreCheckBoxes, ARadioPartnerOfAnotherKindKeepsItsValue)
{
    // 10 is the partner of 9 but holds an amount here, so unchecking it would be a write of the
    // wrong kind and must not touch the value.
    SetFieldVal(10, 1234.5);
    SetFieldChecked(9);
    EXPECT_TRUE(FieldChecked(9));
    EXPECT_EQ(GetFieldVal(10), 1234.5);
}

TEST(FieldStoreLists, TheCellOwnsTheListItIsGiven)
{
    QStringList* first = FieldStoreTestUnit::Lines({"a", "b"});
    EXPECT_TRUE(SetFieldLst(400, first));
    EXPECT_EQ(FieldType(400), dtList);
    EXPECT_EQ(GetFieldLst(400), first);
    // Handing back the pointer the cell already holds must not free the list.
    EXPECT_TRUE(SetFieldLst(400, first)); // the same list stays
    EXPECT_EQ(GetFieldLst(400), first);
    // GetFieldLstAsStr puts line breaks between the lines, while GetFieldAll ends the last line
    // with one as well.
    EXPECT_EQ(GetFieldLstAsStr(400), "a\nb");
    EXPECT_EQ(GetFieldAll(400), "a\nb\n");

    // The cell owned the first list, so that pointer must not be used after this replacement.
    QStringList* second = FieldStoreTestUnit::Lines({"c"});
    EXPECT_TRUE(SetFieldLst(400, second));
    EXPECT_EQ(GetFieldLst(400), second);
    EXPECT_FALSE(DataChanged);

    // The caller may fill the cell's list in place.
    GetFieldLst(400)->append("d");
    EXPECT_EQ(GetFieldLstAsStr(400), "c\nd");
}

TEST(FieldStoreDisplay, GetFieldAllByKind)
{
    // dtCurrencyCnt shows cents. dtCurrency shows whole amounts with halves going away from zero,
    // so 12.5 gives 13 and -12.5 gives -13, and dtNumeric gives 12 for the same value. 0.0009
    // shows as empty, but an entered zero is shown.
    struct Case { TDataType kind; double value; const char* shown; } cases[] = {
        {dtCurrencyCnt, 12.5, "12.50"}, {dtCurrency, 12.5, "13"},   {dtCurrency, -12.5, "-13"},
        {dtNumeric, 12.5, "12"},        {dtNumeric, 0.0009, ""},    {dtCurrency, 0.0009, ""},
        {dtCurrency, EnteredZero, "0"}, {dtCurrencyCnt, EnteredZero, "0.00"}, {dtCurrency, 1234567, "1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ClearField(1740);
        FieldStoreTestUnit::SetNumber(1740, c.kind, c.value);
        EXPECT_EQ(GetFieldAll(1740), c.shown);
    }
    SetFieldChecked(1741);
    EXPECT_EQ(GetFieldAll(1741), "X");
    SetFieldUnchecked(1741);
    EXPECT_EQ(GetFieldAll(1741), "");
    SetFieldStr(1742, "Hello");
    EXPECT_EQ(GetFieldAll(1742), "Hello");
}

TEST(FieldStoreTests, NullByKind)
{
    // An entered zero counts as data, while the tiny 0.0009 counts as nothing.
    SetFieldVal(600, EnteredZero);
    SetFieldVal(601, 0.0009);
    SetFieldStr(602, "   ");
    SetFieldStr(603, "\t ");
    SetFieldUnchecked(604);
    SetFieldLst(605, new QStringList);
    SetFieldLst(606, FieldStoreTestUnit::Lines({""}));
    // The cell of a worksheet kind sits at 751 plus the kind, here kind 3. An initialised cell
    // without records is still null.
    InitField(751 + 3, dtWorksheet);

    EXPECT_FALSE(IsNULL(600));
    EXPECT_TRUE(IsNULL(601));
    EXPECT_TRUE(IsNULL(602));
    EXPECT_TRUE(IsNULL(603));
    EXPECT_TRUE(IsNULL(604));
    EXPECT_TRUE(IsNULL(605));
    EXPECT_FALSE(IsNULL(606)); // one empty line is a line
    EXPECT_TRUE(IsNULL(751 + 3));
    EXPECT_TRUE(IsNULL(607)); // never written
    // The entry made in 711 while the worksheet is open ends up in the worksheet cell:
    // FreeWorksheet closes the worksheet but keeps its data.
    CreateWorksheet(3, 1);
    SetFieldStr(711, "x");
    FreeWorksheet(3, 1);
    EXPECT_TRUE(IsNotNULL(751 + 3));
}

TEST(FieldStoreTests, ZeroAndSignTestsTellEnteredZeroFromAStoredZero)
{
    // A stored 0 means nothing was entered, so it is zero in the exact test and fails the others,
    // even less-or-equal. EnteredZero is the reverse: not exactly zero, but zero as entered and
    // less-or-equal.
    struct Case {
        double value;
        bool zeroExact, zeroEntered, greater, less, lessEqual;
    } cases[] = {
        {0, true, false, false, false, false},
        {EnteredZero, false, true, false, false, true},
        {-1, false, false, false, true, true},
        {0.006, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetFieldVal(610, c.value);
        EXPECT_EQ(IsZero(610, true), c.zeroExact);
        EXPECT_EQ(IsNotZero(610, true), !c.zeroExact);
        EXPECT_EQ(IsZero(610, false), c.zeroEntered);
        EXPECT_EQ(IsGreaterThanZero(610), c.greater);
        EXPECT_EQ(IsLessThanZero(610), c.less);
        EXPECT_EQ(IsLessEqualZero(610), c.lessEqual);
    }
}

TEST(FieldStoreClearing, ClearFieldByKind)
{
    SetFieldStr(1730, "short");
    SetFieldStr(1731, "a long text of words");
    SetFieldChecked(1732);
    SetFieldLst(1733, FieldStoreTestUnit::Lines({"a"}));
    FieldStoreTestUnit::SetNumber(1734, dtNumeric, 5);
    // The writes above raised the flag; it is lowered so the last check can show that ClearField
    // does not raise it.
    DataChanged = false;

    for (int field = 1730; field <= 1734; ++field)
        ClearField(field);

    // Short texts, check boxes and numbers keep their kind when cleared, while long texts and
    // lists fall back to dtNone.
    EXPECT_EQ(FieldType(1730), dtSmallStr);
    EXPECT_EQ(FieldType(1731), dtNone);
    EXPECT_EQ(FieldType(1732), dtCheckBox);
    EXPECT_EQ(FieldType(1733), dtNone);
    EXPECT_EQ(FieldType(1734), dtNumeric);
    for (int field = 1730; field <= 1734; ++field)
        EXPECT_TRUE(IsNULL(field)) << field;
    EXPECT_FALSE(DataChanged);
}

TEST(FieldStoreClearing, AskedQuestionDecidesAndIsLogged)
{
    const QList<int> fields{800, 801};
    // 801 stays empty: one filled field in the list is enough for the question.
    SetFieldVal(800, 5);

    Dialogs().Answer(mrNo);
    bool asked = false;
    // False tells the caller that the user declined and that nothing was cleared.
    EXPECT_FALSE(ClearFields(fields, true, asked, DataExistsQuestion));
    EXPECT_TRUE(asked);
    EXPECT_EQ(GetFieldVal(800), 5);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, DataExistsQuestion);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(Dialogs().Shown()[0].type, mtWarning);
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbYesNo);

    Dialogs().Answer(mrYes);
    EXPECT_TRUE(ClearFields(fields, true));
    EXPECT_TRUE(IsNULL(800));

    const QString log = ReadLog();
    EXPECT_LT(log.indexOf("declined"), log.indexOf("confirmed"));
    // indexOf gives -1 for a missing word, which would pass the comparison above, so the presence
    // of "declined" is checked separately.
    EXPECT_GE(log.indexOf("declined"), 0);
}

TEST(FieldStoreClearing, NoDataOrNoAskingClearsWithoutAQuestion)
{
    // Starts as true to prove that the function resets it when no question was needed.
    bool asked = true;
    EXPECT_TRUE(ClearFields({800}, true, asked, "unused"));
    EXPECT_FALSE(asked);

    SetFieldStr(800, "x");
    EXPECT_TRUE(ClearFieldsDetectDialog({800}, false));
    EXPECT_TRUE(IsNULL(800));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST(FieldStoreClearing, ABoxThatCouldNotBeShownKeepsTheData)
{
    SetFieldVal(800, 5);
    Dialogs().SetShowing(true); // the question comes back unanswered
    // No answer counts as a refusal, so the data survives when the question could not be put.
    EXPECT_FALSE(ClearFields({800}, true));
    EXPECT_FALSE(ClearSectionFields({800}, true));
    EXPECT_EQ(GetFieldVal(800), 5);
}

TEST(FieldStoreClearing, SectionClearingIgnoresEnteredZeroIn2682AndShortListsIn2714)
{
    // Neither field counts as data here: 2682 holds just an entered zero and 2714 five lines.
    SetFieldVal(2682, EnteredZero);
    SetFieldLst(2714, FieldStoreTestUnit::Lines({"1", "2", "3", "4", "5"}));
    // True does not mean the fields were emptied: with nothing that counts as data both keep their
    // contents.
    EXPECT_TRUE(ClearSectionFields({2682, 2714}, true)); // no question
    EXPECT_EQ(GetFieldVal(2682), EnteredZero);
    EXPECT_NE(GetFieldLst(2714), nullptr);

    // The sixth line makes the list count as data, so this time the question appears.
    GetFieldLst(2714)->append("6");
    Dialogs().Answer(mrNo);
    EXPECT_FALSE(ClearSectionFieldsMessage({2682, 2714}, "Delete?", true));
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, "Delete?");

    // Without asking, both fields are emptied whatever they hold.
    EXPECT_TRUE(ClearSectionFields({2682, 2714}, false));
    EXPECT_EQ(GetFieldLst(2714), nullptr);
    EXPECT_TRUE(IsNULL(2682));
}

TEST(FieldStoreLifecycle, InitFieldsWritesTheDefaultsOfANewReturn)
{
    InitFields();
    for (int field : {9, 19, 30, 33, 142, 178, 181, 184, 193, 2363})
        EXPECT_TRUE(FieldChecked(field)) << field;
    // 10, 34 and 143 are the radio partners of boxes checked by default, so they must be
    // unchecked.
    for (int field : {10, 20, 34, 143})
        EXPECT_FALSE(FieldChecked(field)) << field;
    // These fields get their kind although they are unchecked, which tells them apart from fields
    // never written.
    for (int field : {2215, 2577}) {
        EXPECT_EQ(FieldType(field), dtCheckBox);
        EXPECT_FALSE(FieldChecked(field));
    }
    for (int field : {2450, 2847, 2608, 89, 2686, 2692, 2708}) {
        EXPECT_EQ(FieldType(field), dtCurrency) << field;
        // The exact test is used because the default is a plain 0, not an entered zero.
        EXPECT_TRUE(IsZero(field, true));
    }
    EXPECT_EQ(GetFieldStr(997), "11110047");
    EXPECT_EQ(GetFieldVal(514), -1);
    // 587 is left alone outside the capital gains mode; the next test covers the other case.
    EXPECT_EQ(FieldType(587), dtNone);
    EXPECT_TRUE(DataChanged);
}

TEST(FieldStoreLifecycle, InitFieldsInCapitalGainsModeAlsoSets587)
{
    CGTModuleActive = true;
    InitFields();
    // Put back before the check, so the mode does not outlast the call that needs it.
    CGTModuleActive = false;
    EXPECT_EQ(GetFieldVal(587), -1);
}

TEST(FieldStoreLifecycle, FreeFieldsEmptiesTheStoreAndResetsTheChoices)
{
    CarExpenseMethodFlags[2] = true;
    SelfEducationCategoryFlags[4] = true;
    SetFieldStr(1735, "a text of some length");
    SetFieldStr(1736, "short");
    SetFieldVal(1737, 4);

    FreeFields(false);
    // FreeFields resets these two flag arrays along with the store, even with false.
    EXPECT_FALSE(CarExpenseMethodFlags[2]);
    EXPECT_FALSE(SelfEducationCategoryFlags[4]);
    // With false the cells end up as after ClearField: the long text loses its kind, the short
    // text and the number keep theirs. With true every cell returns to dtNone.
    EXPECT_EQ(FieldType(1735), dtNone);
    EXPECT_EQ(FieldType(1736), dtSmallStr);
    EXPECT_EQ(FieldType(1737), dtCurrency);
    EXPECT_TRUE(IsNULL(1737));

    FreeFields(true);
    for (int field = 1; field <= MaxFieldNumber; ++field)
        ASSERT_EQ(FieldType(field), dtNone) << field;
}

TEST(FieldStoreLifecycle, NothingHappensWithoutAStore)
{
    // With the store gone, reads give neutral values and writes do nothing. CreateFields at the
    // end makes a store again.
    DestroyFields();
    EXPECT_EQ(FieldsArray(), nullptr);
    InitFields();
    SetFieldVal(5, 1);
    EXPECT_EQ(GetFieldVal(5), 0);
    FreeFields(true);
    CreateFields();
    EXPECT_NE(FieldsArray(), nullptr);
}

TEST(FieldStoreImage, CellAndWorksheetRecordImagesHaveTheFileLayout)
{
    TWorksheetRec rec;
    rec.Number = 0x0102;
    rec.Field = 711;
    rec.Cell.DataType = dtCurrencyCnt;
    rec.Cell.Redundant = dtCurrencyCnt;
    rec.Cell.SetValue(12.5);

    const QByteArray image = rec.Image();
    // Two bytes for the number, four for the field and twelve for the cell make 18.
    ASSERT_EQ(image.size(), 18);
    // Both numbers are stored with the low byte first: 0x0102 becomes 02 01, and 711, which is
    // 0x02C7, becomes C7 02 00 00.
    EXPECT_EQ(image.left(6), QByteArray::fromHex("0201c7020000"));
    EXPECT_EQ(uint8_t(image[6]), dtCurrencyCnt);
    EXPECT_EQ(uint8_t(image[7]), dtCurrencyCnt);
    double value;
    // The value starts at byte 8, after the six bytes above and the two kind bytes. It is copied
    // out because a character buffer may not be read as a double directly.
    std::memcpy(&value, image.constData() + 8, 8);
    EXPECT_EQ(value, 12.5);

    const TWorksheetRec back = TWorksheetRec::FromImage(image.constData());
    EXPECT_EQ(back.Number, 0x0102);
    EXPECT_EQ(back.Field, 711);
    EXPECT_EQ(back.Cell.Value(), 12.5);

    TDataRecord checkBox;
    checkBox.DataType = dtCheckBox;
    checkBox.SetChecked(true);
    checkBox.SetEType(3);
    // After the two kind bytes come the checked state, 01, and the value given to SetEType, 03.
    EXPECT_EQ(checkBox.Image().mid(2, 2), QByteArray::fromHex("0103"));

    TDataRecord text;
    SetDataRecStr(text, "short");
    // A short text lies in the cell itself, as a length byte of 5 followed by its characters.
    EXPECT_EQ(text.Image().mid(2, 6), QByteArray("\x05short", 6));
    SetDataRecStr(text, "a long text block");
    // A long text leaves four zero bytes in the image, so the image alone cannot bring it back;
    // the text has to be stored separately.
    EXPECT_EQ(text.Image().mid(2, 4), QByteArray(4, '\0')); // no reference leaves the run
    EXPECT_EQ(GetDataRecStr(text), "a long text block");
}

// Helpers ----------------------------------------------------------------------------------

TEST(FieldStoreHelpers, AgesOnADate)
{
    const TDateTime birth = EncodeDate(1980, 7, 15);
    // The birthday decides, not the year: on 14 July 2015 the age is still 34, a day later it is
    // 35.
    EXPECT_EQ(CalcAge(birth, EncodeDate(2015, 6, 30)), 34);
    EXPECT_EQ(CalcAge(birth, EncodeDate(2015, 7, 14)), 34);
    EXPECT_EQ(CalcAge(birth, EncodeDate(2015, 7, 15)), 35);
    EXPECT_EQ(CalcAge(birth, EncodeDate(2015, 8, 1)), 35);

    EXPECT_DOUBLE_EQ(CalcExactAge(birth, EncodeDate(2015, 7, 15)), 35);
    // Five days short of the 35th birthday counts as 35 less 5/365.
    EXPECT_DOUBLE_EQ(CalcExactAge(birth, EncodeDate(2015, 7, 10)), 35 - 5.0 / 365);
    // Born on 29 February: the birthday of 2015 is taken as 28 February.
    EXPECT_DOUBLE_EQ(CalcExactAge(EncodeDate(1980, 2, 29), EncodeDate(2015, 3, 1)), 35 + 1.0 / 365);

    // Both limits belong to the range.
    EXPECT_TRUE(TaxPayerAgeFallsBetweenAges(60, 60, 64));
    EXPECT_TRUE(TaxPayerAgeFallsBetweenAges(64, 60, 64));
    EXPECT_FALSE(TaxPayerAgeFallsBetweenAges(65, 60, 64));
}

TEST(FieldStoreHelpers, NullDates)
{
    // An unfilled date mask and an impossible day such as 31 February count as no date.
    for (const char* text : {"", "   ", "  /  /    ", "31/02/2015", "hello"})
        EXPECT_TRUE(IsDateNull(text)) << text;
    for (const char* text : {"1/07/2014", "30/06/2015"})
        EXPECT_FALSE(IsDateNull(text)) << text;
}

TEST(FieldStoreHelpers, NumbersFromTexts)
{
    // Signs such as the dollar and the comma are dropped, and a text without digits gives 0. A
    // decimal point is not dropped, so "12.5" fails as a whole number and throws.
    EXPECT_EQ(StrToNum("$1,234"), 1234);
    EXPECT_EQ(StrToNum("-12 days"), -12);
    EXPECT_EQ(StrToNum("none"), 0);
    EXPECT_THROW(StrToNum("12.5"), EConvertError);

    EXPECT_EQ(PercStrToFloatDef("12.5%", -1), 12.5);
    EXPECT_EQ(PercStrToFloatDef("50", -1), 50);
    EXPECT_EQ(PercStrToFloatDef("half%", -1), -1);

    // A typed 0 becomes the marker here, so it can later be told from an empty field.
    EXPECT_EQ(GetDouble(0), EnteredZero);
    EXPECT_EQ(GetDouble(12.5), 12.5);
    // A value this close to zero is read as 0.
    EXPECT_EQ(StringToDouble("0.0011"), 0);
    EXPECT_EQ(StringToDouble("12.5"), 12.5);
    EXPECT_THROW(StringToDouble("twelve"), EConvertError);
}

TEST(FieldStoreHelpers, RoundUpAddsOneForAFraction)
{
    // The fraction adds one to the whole part: 15832.3 gives 15833, and -2.5 has the whole part -2
    // and gives -1. In the text case 7/12 of 4736 is about 2762.67, so the sum of about 16226.67
    // gives 16227.
    struct Case { bool byText; double x; int64_t expected; } cases[] = {
        {false, 15832, 15832}, {false, 15832.3, 15833}, {false, -2.5, -1}, {false, 0, 0},
        {true, 7, 7},          {true, 7.25, 8},         {false, 13464 + 7 / 12.0 * 4736, 16227},
        // A sum of cents a hair below the whole number is that number, not one more.
        {false, 10.10 + 20.20 + 0.70, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundUp(c.byText, c.x), c.expected) << c.x;
}

TEST(FieldStoreHelpers, IntInArrayLooksOnlyUpToTheHighestIndexAndNeverPastTheEnd)
{
    // A highest index of 1 covers 3 and 5, so 7 is not found; an index of 10 is cut to the end of
    // the array, where 7 is found.
    const int values[] = {3, 5, 7};
    EXPECT_TRUE(IntInArray(5, values, 1));
    EXPECT_FALSE(IntInArray(7, values, 1));
    EXPECT_TRUE(IntInArray(7, values, 10));
    EXPECT_FALSE(IntInArray(9, values, 10));
}
