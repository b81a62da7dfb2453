/*
 * Checks how the CGT worksheet collections turn list fields into items and single fields into
 * header values. Tests fill the global field store, load a collection by class name, and compare
 * its items and header with expected texts, dates and nulls. Two more globals steer the load:
 * CGTModuleActive decides whether some headers load without rows, and ModelClock supplies today's
 * date. Loading again into the same object is part of the contract, since values of the record
 * before must not survive. Texts that do not convert must not stop the rest of the load.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "model/CGTSectionRules.h"
#include "model/XMLSerializer.h"

#include <gtest/gtest.h>

namespace CGTSectionsTestUnit {

class CGTSections : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override
    {
        CGTModuleActive = false;
        // A test may install a fixed Today. Assigning a default clock removes it, so later tests
        // do not run on that date.
        ModelClock() = TModelClock();
    }
    static void Fresh()
    {
        FreeFields(true);
        InitFields();
    }
};

QString Str(const TQarnSection& section, const char* name)
{
    return section.StringValue(name).Value();
}

// The item count follows from the number of stored lines, not from what they contain. For 11-cell
// rows, 23 lines are two rows and one stray line, giving 2; for 12-cell rows, 32 lines leave 8
// cells, giving 3.
TEST_F(CGTSections, RowsCountAPartialRowPastTheHalfAndNeverReadPastTheEnd)
{
    struct Case {
        const char* Class;
        int Field;
        int Lines;
        int Items;
    };
    // Pairs such as 45 and 46 lines of the short form sit on both sides of the step where one more
    // item appears, so a change in the rounding shows up here.
    const Case cases[] = {
        {"TCGTAssRegCollection", 1102, 11, 1},      {"TCGTAssRegCollection", 1102, 22, 2},
        {"TCGTAssRegCollection", 1102, 23, 2},      {"TCGTWorksheetCollection", 1105, 24, 2},
        {"TCGTWorksheetCollection", 1105, 32, 3},   {"TCGTShortFormCollection", 1201, 45, 1},
        {"TCGTShortFormCollection", 1201, 46, 2},   {"TCGTNonAssWorksheetCollection", 1199, 23, 1},
        {"TCGTNonAssWorksheetCollection", 1199, 46, 2}, {"TCGTChoiceTableCollection", 803, 25, 1},
        {"TCGTChoiceTableCollection", 803, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Class).arg(c.Lines).toStdString());
        // The classes read the same global store, and some cases share a field, so each case
        // starts without the lines of the one before.
        Fresh();
        ASSERT_TRUE(SetListLines(c.Field, c.Lines, [](int line) { return QString::number(line); }));
        const auto section = LoadedSection(c.Class);
        EXPECT_EQ(section->AsCollection()->Count(), c.Items);
    }

    // The third row of 32 lines holds lines 25 to 32: cells 1 to 8; the rest read empty.
    Fresh();
    ASSERT_TRUE(SetListLines(1105, 32, [](int line) { return QString::number(line); }));
    const auto worksheet = LoadedSection("TCGTWorksheetCollection");
    const TQarnSection& third = *worksheet->AsCollection()->Items(2);
    EXPECT_EQ(Str(third, "DateIncurred"), "25");
    EXPECT_EQ(Str(third, "CPIFigure"), "31.00");
    EXPECT_TRUE(third.StringValue("IndexFactor").IsNull());
    EXPECT_TRUE(third.StringValue("ReducedCostBase").IsNull());

    // An all-empty row still gives an item, every loaded value cleared.
    Fresh();
    ASSERT_TRUE(SetListLines(1199, 23));
    const auto payments = LoadedSection("TCGTNonAssWorksheetCollection");
    // Blank rows are kept here, whereas TPaymentSummaryScheduleCollection skips them. The item's
    // values must be null, not just empty.
    ASSERT_EQ(payments->AsCollection()->Count(), 1);
    const TQarnSection& item = *payments->AsCollection()->Items(0);
    for (const char* name : {"DateIncurred", "Description", "Amount", "IndexFactor", "EventRedCostBase"})
        EXPECT_TRUE(item.Value(name).IsNull()) << name;
}

TEST_F(CGTSections, AmountsAreTextsInTheirPattern)
{
    // Asset register Amount is cell 7 of 11.
    const char* cells[] = {"O", "0", "12.5"};
    ASSERT_TRUE(SetListLines(1102, 33, [&](int line) { return line % 11 == 7 ? QString::fromLatin1(cells[line / 11]) : QString(); }));
    const auto reg = LoadedSection("TCGTAssRegCollection");
    ASSERT_EQ(reg->AsCollection()->Count(), 3);
    // The first text is the letter O, not a digit. It does not convert and is cleared, while the
    // real "0" beneath it becomes "0.00".
    EXPECT_TRUE(reg->AsCollection()->Items(0)->StringValue("Amount").IsNull());
    EXPECT_EQ(Str(*reg->AsCollection()->Items(1), "Amount"), "0.00");
    EXPECT_EQ(Str(*reg->AsCollection()->Items(2), "Amount"), "12.50");

    Fresh();
    SetFieldVal(749, 1500);
    SetFieldVal(1166, 1200);
    SetFieldVal(1131, 800);
    SetFieldVal(1127, EnteredZero);
    SetFieldVal(1106, 1234.56);
    // This header loads with the module flag off and no rows stored, unlike the headers in the
    // gate test.
    auto worksheet = LoadedSection("TCGTWorksheetCollection");
    // The component is a difference, 1500 - 1200 = 300, shown in a pattern without decimals.
    EXPECT_EQ(Str(*worksheet, "IndexationComponent"), "300");
    EXPECT_EQ(Str(*worksheet, "LessCostBaseIG"), "800");
    // No proceeds in field 742: the method with a cost base shows 0, the others nothing.
    EXPECT_EQ(Str(*worksheet, "CapitalProceedsIG"), "0");
    EXPECT_TRUE(worksheet->StringValue("CapitalProceedsDG").IsNull());
    // Whole-dollar fields give their display text.
    EXPECT_EQ(Str(*worksheet, "SubTotalNA"), "1235.00");
    // A zero in the "0" pattern is the text "0", written without text; its copy too.
    EXPECT_EQ(Str(*worksheet, "GainOrLossDG"), "0");
    EXPECT_EQ(Str(*worksheet, "AdjustedGainLossDG"), "0");
    TXMLSerializer serializer;
    const pugi::xml_node element = serializer.SaveObject(worksheet.get());
    EXPECT_FALSE(element.child("GainOrLossDG").first_child());
    EXPECT_STREQ(element.child("SubTotalNA").text().get(), "1235.00");

    // With one operand gone there is no difference to show. The reload must replace the earlier
    // "300" by null and not treat the missing field as zero, which would give "1500".
    ClearField(1166);
    worksheet->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_TRUE(worksheet->StringValue("IndexationComponent").IsNull());
    // A null text reads as "", which is why the IsNull check above is needed as well.
    EXPECT_EQ(Str(*worksheet, "IndexationComponent"), "");
}

TEST_F(CGTSections, TheNonTaxablePercentageOfEachMethodWithAGain)
{
    struct Case {
        const char* Text;
        double Field712;
        const char* Expected; // nullptr: all four cleared
    };
    // A percentage in field 711 is taken from 100: "40%" gives 60.00%. When it is "0" and field
    // 712 is set, the result is the share of 712 in 713, 3 / 4 = 75.00%; without 712 it is 100 -
    // 0. A text of "100", an empty text or letters clear the percentages.
    const Case cases[] = {
        {"40%", 0, "60.00%"}, {"0", 3, "75.00%"}, {"0", 0, "100.00%"},
        {"100", 3, nullptr},  {"", 3, nullptr},   {"abc", 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Fresh();
        SetFieldStr(711, QString::fromLatin1(c.Text));
        // For the rows with 0 the field stays untouched, so they test a missing amount and not an
        // entered zero.
        if (c.Field712 != 0)
            SetFieldVal(712, c.Field712);
        SetFieldVal(713, 4);
        // These three amounts give three of the four methods a gain. The fourth has none, so its
        // percentage must stay null whatever field 711 says.
        SetFieldVal(1132, 100);
        SetFieldVal(1135, 50);
        SetFieldVal(1141, 10);
        const auto worksheet = LoadedSection("TCGTWorksheetCollection");
        for (const char* name : {"NonTaxPercentageIG", "NonTaxPercentageDG", "NonTaxPercentageL"}) {
            if (c.Expected) {
                EXPECT_EQ(Str(*worksheet, name), c.Expected) << name;
            } else {
                // Comparing with "" would also pass for a value that was merely empty, so the
                // cleared cases ask for null.
                EXPECT_TRUE(worksheet->StringValue(name).IsNull()) << name;
            }
        }
        // No gain under the other method.
        EXPECT_TRUE(worksheet->StringValue("NonTaxPercentageOG").IsNull());
    }
}

TEST_F(CGTSections, GatesKeepTheHeaderOutsideTheModule)
{
    // The object is created without loading, so a marker text can be set first. If "before" is
    // still there after the load, the header was skipped, not loaded with empty values.
    auto reg = CreateModelObject(QStringLiteral("TCGTAssRegCollection"));
    reg->StringValue("Asset").SetValue(QStringLiteral("before"));
    SetFieldStr(710, QStringLiteral("Shares in X"));
    SetFieldStr(1101, QStringLiteral("1/07/2014"));
    reg->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(reg->AsCollection()->Count(), 0);
    EXPECT_EQ(Str(*reg, "Asset"), "before");
    // Nothing but the flag changes between the two loads, so the new header values are due to the
    // flag alone.
    CGTModuleActive = true;
    reg->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(reg->AsCollection()->Count(), 0);
    EXPECT_EQ(Str(*reg, "Asset"), "Shares in X");
    EXPECT_EQ(Str(*reg, "BaseDate"), "1/07/2014");

    CGTModuleActive = false;
    auto payments = CreateModelObject(QStringLiteral("TCGTNonAssWorksheetCollection"));
    payments->StringValue("NonIndexedCost").SetValue(QStringLiteral("before"));
    SetFieldVal(1152, 75);
    payments->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(Str(*payments, "NonIndexedCost"), "before");
    EXPECT_EQ(Str(*payments, "DescriptionOfAsset"), "");
    CGTModuleActive = true;
    payments->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(payments->AsCollection()->Count(), 0);
    EXPECT_EQ(Str(*payments, "NonIndexedCost"), "75.00");
    // Field 710 is still set from the first half of the test, as Fresh is not called in between.
    // The second collection shows the same field under another name.
    EXPECT_EQ(Str(*payments, "DescriptionOfAsset"), "Shares in X");
    // Once the gate opens, a header value without input is cleared to null and does not keep its
    // creation state.
    EXPECT_TRUE(payments->StringValue("IndexedCostBase").IsNull());
}

TEST_F(CGTSections, DatesAndTheTaxpayersName)
{
    const TDateTime today = EncodeDate(2015, 3, 4);
    // A fixed clock makes the fallback testable: field 396 is empty, so the worksheet's Date
    // becomes 4 March 2015.
    ModelClock().Today = [today] { return today; };
    CGTModuleActive = true;
    SetFieldStr(1121, QStringLiteral("31/02/2015"));
    SetFieldVal(1123, 900);
    const auto worksheet = LoadedSection("TCGTWorksheetCollection");
    EXPECT_DOUBLE_EQ(worksheet->DateTimeValue("Date").Value(), today);
    EXPECT_FALSE(worksheet->DateTimeValue("Date").IsNull());
    // 31 February matches the date pattern but is no real day. The date is cleared, and the load
    // still reaches the 900.00 of the next check.
    EXPECT_TRUE(worksheet->DateTimeValue("DateOFCGTEvent").IsNull());
    EXPECT_EQ(Str(*worksheet, "CapitalProceeds"), "900.00");
    // The same fields give null here: this collection does not fall back to today.
    EXPECT_TRUE(LoadedSection("TCGTNonAssWorksheetCollection")->DateTimeValue("Date").IsNull());

    // A stored date wins over the clock. Dates are read day first: 15/08 has no other reading, and
    // 1/05 must be 1 May, not 5 January.
    SetFieldStr(396, QStringLiteral("15/08/2015"));
    SetFieldStr(1121, QStringLiteral("1/05/2015"));
    const auto dated = LoadedSection("TCGTWorksheetCollection");
    EXPECT_DOUBLE_EQ(dated->DateTimeValue("Date").Value(), EncodeDate(2015, 8, 15));
    EXPECT_DOUBLE_EQ(dated->DateTimeValue("DateOFCGTEvent").Value(), EncodeDate(2015, 5, 1));

    SetFieldStr(8, QStringLiteral("G"));
    SetFieldStr(7, QStringLiteral("F"));
    // The flag set at the top of the test is still on. Without it, and with no rows stored, this
    // header would not load at all.
    EXPECT_EQ(Str(*LoadedSection("TCGTAssRegCollection"), "TaxpayerName"), "G F");
    ClearField(7);
    // The joined name needs both parts. With field 7 cleared, "G" alone is not used.
    EXPECT_TRUE(LoadedSection("TCGTAssRegCollection")->StringValue("TaxpayerName").IsNull());
    // Field 397 holds the whole name and is enough on its own: field 7 is still empty here.
    SetFieldStr(397, QStringLiteral("Gina Fox"));
    EXPECT_EQ(Str(*LoadedSection("TCGTAssRegCollection"), "TaxpayerName"), "Gina Fox");

    // The choice table never loads its date: no text, not null.
    ASSERT_TRUE(SetListLines(803, 25, [](int line) { return line == 2 ? QStringLiteral("Shares") : QString(); }));
    const auto choices = LoadedSection("TCGTChoiceTableCollection");
    TXMLSerializer serializer;
    const pugi::xml_node date = serializer.SaveObject(choices.get()).child("Record").child("Date");
    ASSERT_TRUE(date);
    EXPECT_FALSE(date.first_child());
    EXPECT_STREQ(date.attribute("IsNull").value(), "false");
}

TEST_F(CGTSections, ASecondRecordLeavesNothingOfTheFirst)
{
    SetFieldStr(711, QStringLiteral("40%"));
    SetFieldVal(749, 1500);
    SetFieldVal(1166, 1200);
    SetFieldVal(1132, 100);
    SetFieldVal(1110, 5);
    ASSERT_TRUE(SetListLines(1105, 12, [](int line) { return QString::number(line); }));
    auto worksheet = LoadedSection("TCGTWorksheetCollection");
    // These are ASSERTs because the nulls checked after the second load prove nothing unless the
    // first load really filled the values.
    ASSERT_EQ(Str(*worksheet, "NonTaxPercentageIG"), "60.00%");
    ASSERT_EQ(worksheet->AsCollection()->Count(), 1);

    // The store is emptied but the worksheet object is kept, so leftovers could come only from the
    // object itself.
    Fresh();
    SetFieldVal(1107, 7);
    worksheet->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(worksheet->AsCollection()->Count(), 0);
    for (const char* name : {"NonTaxPercentageIG", "IndexationComponent", "GainOrLossIG", "CapitalGainIG",
                             "BalancingAdjustmentCB", "AdjustedGainLossIG"})
        EXPECT_TRUE(worksheet->StringValue(name).IsNull()) << name;
    // The new amount shows that the second load ran; a skipped load would not have produced it.
    EXPECT_EQ(Str(*worksheet, "SubTotalCB"), "7.00");
}

// Codes match exactly. "ua" and " UA" both give "Other", so neither case nor blanks are adjusted,
// and an empty code gives "Other" too. One-letter codes are followed by two spaces, which belong
// to the expected text.
TEST_F(CGTSections, TheFourteenAssetTypeCodesAndNothingElse)
{
    const char* codes[][2] = {
        {"UA", "UA - Active asset - Units in a unit trust"},
        {"UN", "UN - Non-active asset - Units in a unit trust"},
        {"SA", "SA - Active asset - Shares"},
        {"SN", "SN - Non-active asset - Shares"},
        {"RA", "RA - Active asset - Real estate"},
        {"RN", "RN - Non-active asset - Real estate"},
        {"G", "G  - Goodwill"},
        {"A", "A  - Collectables"},
        {"P", "P  - Personal-use assets"},
        {"OA", "OA - Active asset - Other asset or CGT event"},
        {"ON", "ON - Non-active asset - Other asset or CGT event"},
        {"FA", "FA - Active asset - Forestry managed investment scheme interest"},
        {"FN", "FN - Non-active asset - Forestry managed investment scheme interest"},
        {"TN", "TN - Taxation of financial arrangements (TOFA) \u2013 hedging financial arrangements"},
        {"ua", "Other"},
        {" UA", "Other"},
        {"", "Other"},
    };
    for (const auto& code : codes)
        EXPECT_EQ(getFullAssetDescription(QString::fromLatin1(code[0])), QString::fromUtf8(code[1])) << code[0];

    SetFieldStr(714, QStringLiteral("SA"));
    EXPECT_EQ(Str(*LoadedSection("TCGTWorksheetCollection"), "TypeOfAsset"), "SA - Active asset - Shares");
}

TEST_F(CGTSections, AValueThatDoesNotConvertIsClearedAndLoggedAndTheLoadGoesOn)
{
    // Cell 6 (IndexedGain) of the first row holds letters; the second row is sound.
    ASSERT_TRUE(SetListLines(803, 50, [](int line) {
        if (line == 6)
            return QStringLiteral("abc");
        // Rows have 25 cells, so 25 + 7 is cell 7 of the second row. Both rows get 12.5 there,
        // which shows that loading goes on after the bad cell and into the next row.
        if (line == 7 || line == 25 + 7)
            return QStringLiteral("12.5");
        return line == 25 + 2 ? QStringLiteral("Second") : QString();
    }));
    const auto choices = LoadedSection("TCGTChoiceTableCollection");
    ASSERT_EQ(choices->AsCollection()->Count(), 2);
    const TQarnSection& first = *choices->AsCollection()->Items(0);
    EXPECT_TRUE(first.DoubleValue("IndexedGain").IsNull());
    // A cleared number still reads as 0, so code that needs to know whether there was a value must
    // ask IsNull.
    EXPECT_DOUBLE_EQ(first.DoubleValue("IndexedGain").Value(), 0);
    EXPECT_DOUBLE_EQ(first.DoubleValue("DiscountGained").Value(), 12.5);
    EXPECT_EQ(Str(*choices->AsCollection()->Items(1), "Description"), "Second");
    EXPECT_DOUBLE_EQ(choices->AsCollection()->Items(1)->DoubleValue("DiscountGained").Value(), 12.5);
    const QString log = ReadLog();
    EXPECT_EQ(log.count(QStringLiteral("TCGTChoiceTable: IndexedGain")), 1) << log.toStdString();
    // The log names the section and the value's name but must not contain the text that the user
    // entered.
    EXPECT_FALSE(log.contains(QStringLiteral("abc")));

    // A header amount and a date that do not convert: cleared, the rest loaded.
    SetFieldStr(1106, QStringLiteral("many"));
    SetFieldStr(396, QStringLiteral("31/02/2015"));
    SetFieldVal(1107, 3);
    const auto worksheet = LoadedSection("TCGTWorksheetCollection");
    EXPECT_TRUE(worksheet->StringValue("SubTotalNA").IsNull());
    // An impossible date in field 396 leaves Date null; today's date is not put in its place here.
    EXPECT_TRUE(worksheet->DateTimeValue("Date").IsNull());
    EXPECT_EQ(Str(*worksheet, "SubTotalCB"), "3.00");
}

TEST_F(CGTSections, ShortFormNumbersAndDeferralAnswers)
{
    const auto cell = [](int line) -> QString {
        switch (line) {
        case 2: return QStringLiteral("Parcel");
        // Short form numbers do not follow the choice table's rule: "12,5" and "abc" load as a
        // real 0, not null. The decimal point in "7.25" is understood, and an empty cell is null.
        case 6: return QStringLiteral("12,5");
        case 7: return QStringLiteral("abc");
        case 10: return QStringLiteral("7.25");
        // The answers are not taken as typed: "yes" in lower case is cleared to null, while "No"
        // is kept.
        case 12: return QStringLiteral("yes");
        case 13: return QStringLiteral("No");
        default: return QString();
        }
    };
    ASSERT_TRUE(SetListLines(1201, 23, cell));
    const auto form = LoadedSection("TCGTShortFormCollection");
    ASSERT_EQ(form->AsCollection()->Count(), 1);
    const TQarnSection& item = *form->AsCollection()->Items(0);
    EXPECT_EQ(Str(item, "AssetDescription"), "Parcel");
    EXPECT_DOUBLE_EQ(item.DoubleValue("IndexedGain").Value(), 0);
    EXPECT_FALSE(item.DoubleValue("IndexedGain").IsNull());
    EXPECT_DOUBLE_EQ(item.DoubleValue("DiscountGain").Value(), 0);
    EXPECT_DOUBLE_EQ(item.DoubleValue("OtherGain").Value(), 7.25);
    EXPECT_TRUE(item.DoubleValue("Loss").IsNull());
    EXPECT_TRUE(item.StringValue("CanDefer").IsNull());
    EXPECT_EQ(Str(item, "AutoDefer"), "No");
}

} // namespace CGTSectionsTestUnit
