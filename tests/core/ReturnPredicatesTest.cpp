/*
 * Checks predicates and small amount helpers that mostly read global state rather than arguments.
 * A test writes numbered fields or stored worksheets, or sets a calculation hook, and then
 * compares what the helpers return. Written values stay in place between calls, so the order of
 * writes and checks inside a test matters. Helpers for downloaded data take a TItem instead, and
 * the message box gets a scripted answer and is read back from its record.
 */
#include "core/CalcHooks.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/PrefillItems.h"
#include "core/ReturnPredicates.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"

#include "QarnFramework/Common/RunTime.h"

#include <gtest/gtest.h>

namespace ReturnPredicatesTestUnit {

using qarn::test::Dialogs;

TEST(ReturnPredicates, SpousePeriod)
{
    // An end one day early, 29/06/2015, loses both 30 June answers but keeps the part-year one; a
    // start in 2013 does the reverse. An impossible date such as 31/02/2015, or text such as
    // "abc", turns all three false.
    const struct {
        const char* from;
        const char* to;
        bool died;
        bool on30June, orPassedAway, partOrFullYear;
    } cases[] = {
        {"01/07/2014", "30/06/2015", false, true, true, true},
        {"01/07/2014", "29/06/2015", false, false, false, true},
        {"15/08/2013", "30/06/2015", false, true, true, false},
        {"01/07/2014", "", false, false, false, false},
        {"01/07/2014", "", true, false, true, false},
        {"01/07/2014", "31/02/2015", false, false, false, false},
        {"abc", "30/06/2015", false, false, false, false},
    };
    for (const auto& c : cases) {
        // Without this, the tick in 1312 from the fifth row would still count in the sixth, which
        // expects false.
        FreeFields(true);
        SetFieldStr(268, c.from);
        SetFieldStr(269, c.to);
        if (c.died)
            SetFieldChecked(1312);
        const std::string row = std::string(c.from) + " - " + c.to;
        EXPECT_EQ(IsSpouseThereOn30June(), c.on30June) << row;
        EXPECT_EQ(IsSpouseThereOn30JuneOrPassedAway(), c.orPassedAway) << row;
        EXPECT_EQ(IsSpouseTherePartYearOrFullYear(), c.partOrFullYear) << row;
    }
    FreeFields(true);
    // With no dates entered, the tick in 266 is enough for both answers.
    SetFieldChecked(266);
    EXPECT_TRUE(IsSpouseThereOn30June());
    EXPECT_TRUE(IsSpouseTherePartYearOrFullYear());
}

TEST(ReturnPredicates, SpouseDateOfBirthMessage)
{
    Dialogs().Answer(mrOk);
    ShowChangeSpouseDateOfBirthMessage();
    // ASSERT ends the test when no box was shown, so index 0 below exists.
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    const MessageBoxRequest& box = Dialogs().Shown()[0];
    EXPECT_EQ(box.text,
              QString::fromUtf8("If your spouse's date of birth you have entered is incorrect, you can change it after "
                                "you have completed this item by selecting 'Personal details' from the Menu bar and "
                                "then choosing 'Did you have a spouse at any time during 2014\u201315'."));
    EXPECT_EQ(box.type, mtCustom);
    EXPECT_EQ(box.buttons, mbOK);
    EXPECT_EQ(box.caption, "Qarn 2015");
}

TEST(ReturnPredicates, AmountsThresholdsAndPages)
{
    // The amounts fit 13464 + 4736 * months / 12 in whole dollars: 7 months gives 16226.67,
    // expected as 16227.
    for (auto [months, threshold] : {std::pair{0, 13464.0}, {6, 15832.0}, {7, 16227.0}, {12, 18200.0}})
        EXPECT_EQ(PartYearResidentCalc(months), threshold) << months;

    for (int page : {2002, 2004, 2098, 2100, 2119, 2121, 2199})
        EXPECT_TRUE(PageInCGTRange(page)) << page;
    // 2003, 2099 and 2120 lie between accepted pages, so a plain check from 2002 to 2199 would not
    // do.
    for (int page : {2000, 2001, 2003, 2099, 2120, 2200, 502})
        EXPECT_FALSE(PageInCGTRange(page)) << page;

    EXPECT_FALSE(ValueIsGreaterThanZero(EnteredZero));
    EXPECT_TRUE(ValueIsGreaterThanZero(0.01));
    SetFieldVal(80, -5);
    EXPECT_EQ(GetTagPosValue(80), 0);
    SetFieldVal(80, EnteredZero);
    EXPECT_EQ(GetTagPosValue(80), 0);

    // Must run before field 121 is written: empty gives 0, while an entered zero comes back as
    // EnteredZero.
    EXPECT_EQ(GetUnder18ExceptedIncome(), 0);
    SetFieldVal(121, EnteredZero);
    EXPECT_EQ(GetUnder18ExceptedIncome(), EnteredZero);
    SetFieldVal(121, 300);
    // The hook stands in for the tax calculation: 1000 less the 300 in field 121 leaves 700.
    CalcHooks().GetTaxableIncome = [] { return 1000.0; };
    EXPECT_EQ(GetUnder18EligibleIncome(), 700);

    EXPECT_EQ(GetFTBPrevScreenStop(), -1);
    SetFieldStr(1281, " 7");
    EXPECT_EQ(GetFTBPrevScreenStop(), 7);
    SetFieldStr(2026, "  ");
    EXPECT_FALSE(CentrelinkDownloaded());
    SetFieldStr(2026, "Y");
    EXPECT_TRUE(CentrelinkDownloaded());
}

TEST(ReturnPredicates, StripRolloverText)
{
    // One bracket on either side is enough for the word to go, together with the blanks around the
    // name. The bare word stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Rental 1 (Rollover)", "Rental 1"},
        {"ROLLOVER", "ROLLOVER"},
        {"(rollover) Shop (ROLLOVER", "Shop"},
        {"Unit 4 rollover)", "Unit 4"},
        {"Farm (rollover)(ROLLOVER)", "Farm"},
    };
    for (const auto& [name, expected] : cases) {
        QString text;
        StripRolloverText(name, text);
        EXPECT_EQ(text, expected) << name;
    }
}

// Two stored worksheets of a kind holding 100 and the entered zero in one field.
void TwoWorksheets(int kind, int field)
{
    // The field writes belong between create and free; the values can still be read by kind and
    // index after FreeWorksheet.
    for (auto [number, value] : {std::pair{1, 100.0}, {2, EnteredZero}}) {
        CreateWorksheet(kind, number);
        SetFieldStr(WorksheetTitleField, "W");
        SetFieldVal(field, value);
        FreeWorksheet(kind, number);
    }
}

TEST(ReturnPredicates, WorksheetFields)
{
    EXPECT_EQ(GetWorksheetTotal(10, 711), 0);
    EXPECT_TRUE(IsWorksheetTotalNull(10, {711}));
    TwoWorksheets(10, 711);
    // The index counts from 0, so worksheet number 1 is index 0. The entered zero at index 1 reads
    // as plain 0.
    EXPECT_EQ(GetWorksheetDoubleField(10, 0, 711), 100);
    EXPECT_EQ(GetWorksheetDoubleField(10, 1, 711), 0);
    EXPECT_EQ(GetWorksheetTotal(10, 711), 100);
    // One filled field in the list is enough to make the total not null, even though 712 is empty.
    EXPECT_FALSE(IsWorksheetTotalNull(10, {712, 711}));
    EXPECT_TRUE(IsWorksheetTotalNull(10, {712}));
    QString text = "x";
    GetWorksheetStringField(10, 0, WorksheetTitleField, text);
    EXPECT_EQ(text, "W");
    // A field without text clears the output, so the "W" from the call before does not linger.
    GetWorksheetStringField(10, 0, 711, text);
    EXPECT_EQ(text, "");
}

// Downloaded item with a fixed date and amount, so each test decides what the helpers see.
class TItem final : public IPrefillItem {
public:
    TItem(TDateTime date, double amount) : date_(date), amount_(amount) {}
    TDateTime DateTimeValue() const override { return date_; }
    double DecimalValue() const override { return amount_; }

private:
    TDateTime date_;
    double amount_;
};

TEST(ReturnPredicates, DownloadedItems)
{
    const TItem item(EncodeDate(2015, 3, 5) + EncodeTime(13, 30, 0, 0), 0);
    QString text;
    FormatDate(&item, text);
    EXPECT_EQ(text, "05/03/2015");
    EXPECT_EQ(GetDateOnly(&item), EncodeDate(2015, 3, 5));
    // The text still holds 05/03/2015 here; a null item has to empty it.
    FormatDate(nullptr, text);
    EXPECT_EQ(text, "");

    EXPECT_FALSE(MonetaryItemExistsAndIsGreaterThanZero(nullptr));
    EXPECT_FALSE(MonetaryItemExistsAndIsGreaterThanZero(&item)) << "a downloaded 0";
    const TItem amount(0, 0.01);
    EXPECT_TRUE(MonetaryItemExistsAndIsGreaterThanZero(&amount));
}

TEST(ReturnPredicates, ClearErrorListEmptiesTheListAndBothArrays)
{
    ErrorList() << "0101 one" << "0202 two";
    // One array is marked at its first slot and the other at index MaxErrors - 1, so clearing only
    // the start would show.
    ErrorScreenIds()[0] = 101;
    ErrorHelpContexts()[MaxErrors - 1] = 7;
    ClearErrorList();
    EXPECT_TRUE(ErrorList().isEmpty());
    EXPECT_EQ(ErrorScreenIds()[0], 0);
    EXPECT_EQ(ErrorHelpContexts()[MaxErrors - 1], 0);
}

} // namespace ReturnPredicatesTestUnit
