/*
 * Checks what sections hold after loading from the global field store and its numbered worksheet
 * records. A test writes fields or stores records, loads a section by class name through
 * LoadedSection, then reads the values back, or serializes them to see the XML. Cleared values,
 * empty texts and zeros are different outcomes here, so many checks pair the value with IsNull.
 * Field store, open record, log and module flag are shared global state, so the fixture rebuilds
 * the fields before each test and drops the flag afterwards.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "core/WorksheetStore.h"
#include "model/CGTSectionRules.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

#include <functional>

namespace CGTScheduleAndOtherSectionsTestUnit {

// Fresh is static and can also be called in the middle of a test, to drop the fields of one
// scenario before the next one is set up.
class OtherSections : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // Fresh does not touch this flag. Resetting it here also covers a test that stops early at a
    // failed ASSERT while the flag is still on.
    void TearDown() override { CGTModuleActive = false; }
    static void Fresh()
    {
        FreeFields(true);
        InitFields();
    }
};

// A null text also compares equal to "", so a check through Str alone cannot tell a cleared value
// from an empty one. Tests that care add IsNull.
QString Str(const TQarnSection& section, const char* name)
{
    return section.StringValue(name).Value();
}

TEST_F(OtherSections, ScheduleAToGComeFromRecordOneOfTheScheduleWorksheet)
{
    // No records: a new section keeps its creation state, written without text.
    TZltTagMap map;
    // Field 1 is filled before the first load, so the empty TFN below is due to the absent record
    // and not to an absent source value. The same field gives "123456782" once record 1 exists.
    SetFieldStr(1, QStringLiteral("123456782"));
    const auto empty = LoadedSection("TCGTPartA", &map);
    TXMLSerializer serializer;
    const pugi::xml_node tfn = serializer.SaveObject(empty.get()).child("TFN");
    EXPECT_FALSE(tfn.first_child());
    EXPECT_STREQ(tfn.attribute("IsNull").value(), "false");
    EXPECT_EQ(LoadedSection("TCGTPartEtoG", &map)->StringValue("No").Value(), "");
    // A value set by hand survives a reload without a record: the load leaves the section alone
    // instead of clearing it.
    empty->StringValue("ABN").SetValue(QStringLiteral("kept"));
    empty->RunLoad(TLoadOp::Load, &map, false);
    EXPECT_EQ(Str(*empty, "ABN"), "kept");

    StoreRecord(2224, 1, [] {
        // EnteredZero is a zero that counts as input. It loads as 0 and not null, while
        // OtherSharesGain, which has no input, becomes null.
        SetFieldVal(711, EnteredZero);
        SetFieldVal(729, 40);
    });
    const auto partA = LoadedSection("TCGTPartA", &map);
    EXPECT_EQ(Str(*partA, "TFN"), "123456782");
    EXPECT_DOUBLE_EQ(partA->DoubleValue("SharesInASXGain").Value(), 0);
    EXPECT_FALSE(partA->DoubleValue("SharesInASXGain").IsNull());
    // The map has no entries, so amounts get the tag "XXX". The null amount below gets it as well:
    // tagging does not depend on a value being there.
    EXPECT_EQ(partA->DoubleValue("SharesInASXGain").ZLTTag(), "XXX");
    EXPECT_TRUE(partA->DoubleValue("OtherSharesGain").IsNull());
    EXPECT_EQ(partA->DoubleValue("OtherSharesGain").ZLTTag(), "XXX");
    EXPECT_DOUBLE_EQ(LoadedSection("TCGTPartBtoD", &map)->DoubleValue("TotalCurrentYearCapLoss").Value(), 40);
    // The load closes the record it opened.
    EXPECT_EQ(OpenWorksheetKind, 0);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "");

    struct Answer {
        bool Buyer;
        bool Seller;
        const char* Expected[3];
    };
    // Ticked gives "-1" and unticked "0". The third text is "-1" when neither box is ticked: Buyer
    // alone yields "-1", "0", "0".
    const Answer answers[] = {
        {false, false, {"0", "0", "-1"}},
        {true, false, {"-1", "0", "0"}},
        {true, true, {"-1", "-1", "0"}},
    };
    for (const Answer& answer : answers) {
        StoreRecord(2224, 1, [&] {
            // Both boxes are written in every pass, so the outcome does not depend on whether a
            // tick from the previous pass is still in record 1.
            answer.Buyer ? SetFieldChecked(1101) : SetFieldUnchecked(1101);
            answer.Seller ? SetFieldChecked(1102) : SetFieldUnchecked(1102);
        });
        const auto partE = LoadedSection("TCGTPartEtoG", &map);
        EXPECT_EQ(QStringList({Str(*partE, "YesBuyer"), Str(*partE, "YesSeller"), Str(*partE, "No")}),
                  QStringList({answer.Expected[0], answer.Expected[1], answer.Expected[2]}));
        EXPECT_EQ(partE->StringValue("YesBuyer").ZLTTag(), "");
    }
}

TEST_F(OtherSections, ScheduleHToOOnlyWhenTheReturnNeedsTheFullSchedule)
{
    TZltTagMap map;
    StoreRecord(469, 1, [] {
        SetFieldVal(1125, 500);
        SetFieldChecked(1180);
        SetFieldChecked(1181);
        SetFieldStr(1184, QStringLiteral("2"));
    });
    // The two amounts pin the limit to whole dollars. A plain comparison with 10000 would already
    // let 10000.99 through, yet it leaves the part unloaded, while 10001 loads it.
    SetFieldVal(169, 10000.99);
    EXPECT_TRUE(LoadedSection("TCGTPartHtoJ", &map)->DoubleValue("TotalCGTIndex").Value() == 0);
    EXPECT_EQ(Str(*LoadedSection("TCGTPartKtoO", &map), "EarnoutBuyerOrSeller"), "");

    SetFieldVal(169, 10001);
    EXPECT_DOUBLE_EQ(LoadedSection("TCGTPartHtoJ", &map)->DoubleValue("TotalCGTIndex").Value(), 500);
    const auto partK = LoadedSection("TCGTPartKtoO", &map);
    EXPECT_EQ(Str(*partK, "EarnoutBuyerOrSeller"), "1");
    EXPECT_EQ(Str(*partK, "CurrentEarnoutYear"), "2");
    // No total is stored in the record: the text is empty but not null, unlike the missing amounts
    // of part A.
    EXPECT_EQ(Str(*partK, "EarnoutYearsTotal"), "");
    EXPECT_FALSE(partK->StringValue("EarnoutYearsTotal").IsNull());

    // The ticked boxes pass the test whatever the amounts.
    ClearField(169);
    SetFieldChecked(2769);
    EXPECT_DOUBLE_EQ(LoadedSection("TCGTPartHtoJ", &map)->DoubleValue("TotalCGTIndex").Value(), 500);
}

TEST_F(OtherSections, TheConverterGivesBackTheRecordTheCallerHadOpen)
{
    StoreRecord(2224, 1, [] { SetFieldVal(711, 10); });
    StoreRecord(469, 1, [] { SetFieldVal(1125, 1); });
    // Field 169 is not set in this test, so the tick is what lets CGTPartHtoJ load its 1.
    SetFieldChecked(2427);
    // This record stays open while the converter runs. The converter has to read kinds 2224 and
    // 469 and then bring back kind 1906 with its title and amount.
    CreateWorksheet(1906, 1);
    SetFieldStr(WorksheetTitleField, QStringLiteral("Open parcel"));
    SetFieldVal(1123, 250);
    TQarnData data;
    TQarnConvert().LoadFromFieldsArray(data);
    EXPECT_DOUBLE_EQ(data.Section("CGTPartA").DoubleValue("SharesInASXGain").Value(), 10);
    EXPECT_DOUBLE_EQ(data.Section("CGTPartHtoJ").DoubleValue("TotalCGTIndex").Value(), 1);
    EXPECT_EQ(OpenWorksheetKind, 1906);
    EXPECT_EQ(GetFieldStr(WorksheetTitleField), "Open parcel");
    EXPECT_DOUBLE_EQ(GetFieldVal(1123), 250);
    // LoadCGTStuff reads the record that is open now. It runs after the full conversion, so
    // "250.00" also shows that field 1123 came back usable.
    TQarnConvert().LoadCGTStuff(data);
    EXPECT_EQ(Str(data.Section("CGTSimpleWorksheet"), "CapitalProceeds"), "250.00");
}

TEST_F(OtherSections, TheSimpleWorksheetsOwnRules)
{
    SetFieldStr(8, QStringLiteral("G"));
    SetFieldStr(7, QStringLiteral("F"));
    SetFieldVal(1130, EnteredZero);
    SetFieldStr(1114, QStringLiteral("lots"));
    SetFieldVal(1123, 4);
    auto simple = LoadedSection("TCGTSimpleWorksheetCollection");
    // Fields 7 and 8 are both filled, yet the name stays null: this section does not join them as
    // TCGTAssRegCollection does.
    EXPECT_TRUE(simple->StringValue("TaxPayerName").IsNull());
    EXPECT_TRUE(simple->DateTimeValue("Date").IsNull());
    EXPECT_EQ(Str(*simple, "CapitalProceedsIG"), "0.00");
    // A header amount that does not convert is cleared and logged; the rest loads.
    EXPECT_TRUE(simple->StringValue("CostBasedReduced").IsNull());
    EXPECT_EQ(ReadLog().count(QStringLiteral("TCGTSimpleWorksheetCollection: CostBasedReduced")), 1);
    EXPECT_EQ(Str(*simple, "CapitalProceeds"), "4.00");
    // The bad amount must go before the reloads below. Left in place, it would be logged again and
    // upset the comparison of log sizes at the end of the test.
    ClearField(1114);

    struct Case {
        int Lines;
        int Items;
    };
    // Rows have 12 cells. 36 lines are three full rows; 32 leave 8 cells over, which still count
    // as a row; 31 leave 7, which are dropped.
    for (const Case c : {Case{36, 3}, Case{32, 3}, Case{31, 2}}) {
        SCOPED_TRACE(c.Lines);
        ASSERT_TRUE(SetListLines(1105, c.Lines, [](int line) { return QString::number(line); }));
        simple->RunLoad(TLoadOp::Load, nullptr, false);
        EXPECT_EQ(simple->AsCollection()->Count(), c.Items);
    }
    // 32 lines: the third row has cells 1 to 7 (lines 25 to 31); cell 9 lies past the end.
    ASSERT_TRUE(SetListLines(1105, 32, [](int line) { return QString::number(line); }));
    simple->RunLoad(TLoadOp::Load, nullptr, false);
    const TQarnSection& third = *simple->AsCollection()->Items(2);
    EXPECT_EQ(Str(third, "CPIFigure"), "31.00");
    EXPECT_EQ(Str(third, "IndexFactor"), "");
    // A cell past the end gives an empty text that is not null here, whereas
    // TCGTWorksheetCollection gives null for the same 32 lines.
    EXPECT_FALSE(third.StringValue("IndexFactor").IsNull());

    // Letters in the first row's amount: the item keeps what came before, no later row.
    const qsizetype logged = ReadLog().size();
    ASSERT_TRUE(SetListLines(1105, 24, [](int line) { return line == 4 ? QStringLiteral("x1") : QString::number(line); }));
    simple->RunLoad(TLoadOp::Load, nullptr, false);
    ASSERT_EQ(simple->AsCollection()->Count(), 1);
    EXPECT_EQ(Str(*simple->AsCollection()->Items(0), "Amount"), "3.00");
    EXPECT_EQ(Str(*simple->AsCollection()->Items(0), "NetAmount"), "");
    // Unlike the header amount above, a bad cell in a row leaves no log entry.
    EXPECT_EQ(ReadLog().size(), logged);
}

TEST_F(OtherSections, ReturnSectionsOfPaymentsIncomeTestsFundsAndEarnouts)
{
    TZltTagMap map;
    map.Set(2683, QStringLiteral("NFIL"));

    // Payment summary rows: an empty row gives nothing, a name alone zero amounts; 13
    // lines hold two rows.
    ASSERT_TRUE(SetListLines(600, 13, [](int line) {
        switch (line) {
        case 1: return QStringLiteral("P");
        case 3: return QStringLiteral("100.5");
        case 4: return QStringLiteral("abc");
        case 12: return QStringLiteral("Payer Two");
        case 13: return QStringLiteral("stray");
        default: return QString();
        }
    }));
    const auto payments = LoadedSection("TPaymentSummaryScheduleCollection");
    ASSERT_EQ(payments->AsCollection()->Count(), 2);
    EXPECT_DOUBLE_EQ(payments->AsCollection()->Items(0)->DoubleValue("TaxWithheld").Value(), 100.5);
    // The text "abc" becomes 0 instead of stopping the load or dropping the row.
    EXPECT_DOUBLE_EQ(payments->AsCollection()->Items(0)->DoubleValue("GrossPayment").Value(), 0);
    EXPECT_EQ(Str(*payments->AsCollection()->Items(1), "PayerName"), "Payer Two");
    EXPECT_DOUBLE_EQ(payments->AsCollection()->Items(1)->DoubleValue("TaxWithheld").Value(), 0);
    Fresh();
    ASSERT_TRUE(SetListLines(600, 12, [](int line) { return line <= 6 ? QString() : QStringLiteral("B"); }));
    EXPECT_EQ(LoadedSection("TPaymentSummaryScheduleCollection")->AsCollection()->Count(), 1);

    // Income tests.
    SetFieldVal(126, EnteredZero);
    const auto tests = LoadedSection("TIncomeTests", &map);
    EXPECT_DOUBLE_EQ(tests->DoubleValue("FringeBenefits").Value(), 0);
    EXPECT_FALSE(tests->DoubleValue("FringeBenefits").IsNull());
    EXPECT_DOUBLE_EQ(tests->DoubleValue("NetFinInvestmentLoss").Value(), 0);
    // Nothing was entered for this amount, yet it is a real zero, while NetRentalPropertyLoss is
    // null. The two must not be treated alike.
    EXPECT_FALSE(tests->DoubleValue("NetFinInvestmentLoss").IsNull());
    // The map entry for 2683 replaces the "XXX" that unmapped values carry.
    EXPECT_EQ(tests->DoubleValue("NetFinInvestmentLoss").ZLTTag(), "NFIL");
    EXPECT_TRUE(tests->DoubleValue("NetRentalPropertyLoss").IsNull());

    // Managed funds: records 1 and 3 give three items, the gap cleared.
    StoreRecord(799, 1, [] {
        SetFieldStr(739, QStringLiteral("Fund One"));
        SetFieldVal(734, 1234.99);
        SetFieldVal(735, 1234.99);
    });
    StoreRecord(799, 3, [] { SetFieldVal(711, 5); });
    const auto funds = LoadedSection("TManagedFundsALLCollection", &map);
    ASSERT_EQ(funds->AsCollection()->Count(), 3);
    const TQarnSection& first = *funds->AsCollection()->Items(0);
    EXPECT_EQ(Str(first, "FundName"), "Fund One");
    // Equal inputs of 1234.99 come out differently: this amount is cut to whole dollars, not
    // rounded to 1235, and the next keeps its cents.
    EXPECT_DOUBLE_EQ(first.DoubleValue("TrustPPIncomeYourShare").Value(), 1234);
    EXPECT_DOUBLE_EQ(first.DoubleValue("TrustOthDeductionsRelatingToPPDistYourShare").Value(), 1234.99);
    EXPECT_EQ(first.DoubleValue("TrustPPIncomeYourShare").ZLTTag(), "XXX");
    const TQarnSection& second = *funds->AsCollection()->Items(1);
    // Record 2 was never stored, but its item keeps the third record in third place. Its values
    // are null and still tagged.
    EXPECT_TRUE(second.StringValue("FundName").IsNull());
    EXPECT_TRUE(second.DoubleValue("TrustNonPrimProductionIncomeYourShare").IsNull());
    EXPECT_EQ(second.StringValue("FundName").ZLTTag(), "XXX");
    EXPECT_DOUBLE_EQ(funds->AsCollection()->Items(2)->DoubleValue("TrustNonPrimProductionIncomeYourShare").Value(), 5);

    // Earnouts: outside the module with no grid, the header keeps its creation state.
    SetFieldStr(397, QStringLiteral("Gina Fox"));
    SetFieldStr(1101, QStringLiteral("1/07/2014"));
    auto earnouts = LoadedSection("TCGTEarnoutArrangementWSCollection");
    EXPECT_EQ(earnouts->AsCollection()->Count(), 0);
    EXPECT_EQ(Str(*earnouts, "TaxpayerName"), "");
    EXPECT_FALSE(earnouts->StringValue("TaxpayerName").IsNull());
    // With the flag on, the header loads even though there are no grid rows.
    CGTModuleActive = true;
    earnouts->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_EQ(Str(*earnouts, "TaxpayerName"), "Gina Fox");
    EXPECT_DOUBLE_EQ(earnouts->DateTimeValue("BaseDate").Value(), EncodeDate(2014, 7, 1));
    // The flag goes off again to show that grid rows load without the module.
    CGTModuleActive = false;
    ASSERT_TRUE(SetListLines(2873, 12, [](int line) { return QStringLiteral("L%1").arg(line); }));
    earnouts->RunLoad(TLoadOp::Load, nullptr, false);
    ASSERT_EQ(earnouts->AsCollection()->Count(), 2);
    EXPECT_EQ(Str(*earnouts->AsCollection()->Items(0), "PartyToEarnout"), "L2");
    EXPECT_EQ(Str(*earnouts->AsCollection()->Items(1), "PartyToEarnout"), "L8");
    EXPECT_EQ(Str(*earnouts->AsCollection()->Items(1), "CapitalGainOrLoss"), "L12");
}

} // namespace CGTScheduleAndOtherSectionsTestUnit
