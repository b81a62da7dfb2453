/*
 * Checks how supplement and business schedule sections turn stored fields into the values and
 * texts of the return. Most tests are tables: each case resets the global field store, sets a few
 * fields, loads one section by its class name and compares the named values, their null state and
 * sometimes their tag. Tags come from a map passed to the load. The last test converts a whole
 * return and reads the fixed texts from the XML written for it.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

#include <functional>

namespace SupplementSectionsTestUnit {

// The fields are global, so without this a case would still see what the case before it had set.
void Fresh()
{
    FreeFields(true);
    InitFields();
}

TEST(SupplementSections, AnAmountThatMayBeALossIsStoredAbsoluteWithItsSign)
{
    struct Case {
        const char* Class;
        int Field;
        // True leaves the field unset, which must give a null amount. That is a different case
        // from a field holding the entered-zero marker, which must give 0 and not null.
        bool Null;
        double Value;
        const char* Amount;
        double Expected;
        const char* Sign;
        const char* ExpectedSign;
    };
    // A negative amount is split in two: -300 is stored as 300 with L in the sign value. Zero,
    // unset and positive amounts leave the sign empty. The name of the sign value differs between
    // sections, hence the separate column.
    const Case cases[] = {
        {"TPartnershipsTrusts", 146, false, -300, "DistributionPartnerships", 300, "DistributionPartnershipsLoss", "L"},
        {"TPartnershipsTrusts", 146, true, 0, "DistributionPartnerships", 0, "DistributionPartnershipsLoss", ""},
        {"TPartnershipsTrusts", 146, false, EnteredZero, "DistributionPartnerships", 0, "DistributionPartnershipsLoss",
            ""},
        {"TForeignIncome", 2608, false, -75, "NetRent", 75, "NetRentType", "L"},
        {"TRentBonuses", 199, false, -75, "NetRent", 75, "NetRentLoss", "L"},
        {"TOtherIncome", 79, false, -12, "TotalSupplementIncome", 12, "TotalSupplementIncomeLoss", "L"},
        {"TNetIncomeLossBusiness", 164, false, 20, "NonPrimaryProduction", 20, "NonPrimaryProductionLoss", ""},
        {"TBusinessP8ReconItems", 364, false, -1.5, "NetBusinessIncomeOrLossTotal", 1.5,
            "NetBusinessIncomeOrLossTotalLoss", "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Amount);
        Fresh();
        if (!c.Null)
            SetFieldVal(c.Field, c.Value);
        const auto section = LoadedSection(c.Class);
        EXPECT_DOUBLE_EQ(section->DoubleValue(c.Amount).Value(), c.Expected);
        EXPECT_EQ(section->DoubleValue(c.Amount).IsNull(), c.Null);
        EXPECT_EQ(section->StringValue(c.Sign).Value(), c.ExpectedSign);
    }

    Fresh();
    SetFieldVal(387, -1234.5);
    TZltTagMap map;
    map.Set(387, QStringLiteral("NPSI"));
    const auto psi = LoadedSection("TBusinessPSI", &map);
    EXPECT_DOUBLE_EQ(psi->DoubleValue("NetPSI").Value(), 1234.5);
    // The tag mapped to field 387 goes on the amount; the sign derived from the same field carries
    // none.
    EXPECT_EQ(psi->DoubleValue("NetPSI").ZLTTag(), "NPSI");
    EXPECT_EQ(psi->StringValue("NetPSILoss").Value(), "L");
    EXPECT_EQ(psi->StringValue("NetPSILoss").ZLTTag(), "");
    // A later load finding no loss leaves the sign.
    SetFieldVal(387, 10);
    // Loads again into the same section object, so values that this load does not write keep what
    // the first load gave them.
    psi->RunLoad(TLoadOp::Load, &map, false);
    EXPECT_DOUBLE_EQ(psi->DoubleValue("NetPSI").Value(), 10);
    EXPECT_EQ(psi->StringValue("NetPSILoss").Value(), "L");

    Fresh();
    SetFieldVal(296, -5);
    SetFieldVal(297, 7);
    // The total comes from its own field and is not worked out from the other two: -5 and 7 would
    // give 2 without a loss, while the expected result is 3 with L.
    SetFieldVal(298, -3);
    const auto p8 = LoadedSection("TBusinessP8");
    EXPECT_DOUBLE_EQ(p8->DoubleValue("OtherBusIncomePP").Value(), 5);
    EXPECT_EQ(p8->StringValue("OtherBusIncomePPLoss").Value(), "L");
    EXPECT_DOUBLE_EQ(p8->DoubleValue("OtherBusIncomeNPP").Value(), 7);
    EXPECT_EQ(p8->StringValue("OtherBusIncomeNPPLoss").Value(), "");
    EXPECT_DOUBLE_EQ(p8->DoubleValue("OtherBusIncomeTotal").Value(), 3);
    EXPECT_EQ(p8->StringValue("OtherBusIncomeTotalLoss").Value(), "L");
}

TEST(SupplementSections, TheMarkerIsKeptOnlyWhereTheSourceSaysSo)
{
    SetFieldVal(174, EnteredZero);
    SetFieldVal(196, EnteredZero);
    SetFieldVal(195, EnteredZero);
    SetFieldVal(1339, EnteredZero);
    // EnteredZero marks a zero that was typed in, as opposed to an empty field. This value passes
    // the marker on unchanged, while GrossRent and the net loss below turn it into a plain 0.
    EXPECT_DOUBLE_EQ(LoadedSection("TFarmManagmentCapitalGains")->DoubleValue("NetCapitalGain").Value(), EnteredZero);
    const auto rent = LoadedSection("TRentBonuses");
    EXPECT_DOUBLE_EQ(rent->DoubleValue("InterestDeductions").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(rent->DoubleValue("GrossRent").Value(), 0);
    // The section is held in a variable because netLoss is a reference into it. Taking the field
    // from a temporary section would leave that reference dangling.
    const auto netLossSection = LoadedSection("TBusinessP9");
    const TQarnDoubleField& netLoss = netLossSection->DoubleValue("Activity_1_NetLoss");
    EXPECT_DOUBLE_EQ(netLoss.Value(), 0);
    // The marker becomes 0 but the value still counts as entered, so it must not be null.
    EXPECT_FALSE(netLoss.IsNull());
}

TEST(SupplementSections, AnswerPairsAsMinusOneOrTrueAsEachSectionWritesThem)
{
    struct Case {
        const char* Class;
        // A new return ticks the No boxes; a negative number unticks.
        std::vector<int> Boxes;
        const char* Yes;
        const char* YesText;
        const char* No;
        const char* NoText;
    };
    // Sections differ in how they write an answer pair: some use -1 and 0, others True and False.
    // With nothing ticked both exemption texts are False, 170 alone makes No true, and 170 with
    // 2952 makes Yes true and No False. The last row borrows the two columns for a False and a
    // fixed 20 that are not a pair.
    const Case cases[] = {
        {"TForeignEntities", {185, -184}, "FIFandFLPYes", "-1", "FIFandFLPNo", "0"},
        {"TForeignEntities", {179, -178}, "CFCYes", "True", "CFCNo", "False"},
        {"TCGTFMISRelated", {}, "AppliedExemptionOrRolloverYes", "False", "AppliedExemptionOrRolloverNo", "False"},
        {"TCGTFMISRelated", {170}, "AppliedExemptionOrRolloverYes", "False", "AppliedExemptionOrRolloverNo", "True"},
        {"TCGTFMISRelated", {170, 2952}, "AppliedExemptionOrRolloverYes", "True", "AppliedExemptionOrRolloverNo",
            "False"},
        {"TBusinessPSI", {2020}, "AnyPSIYes", "-1", "AnyPSINo", "0"},
        {"TSupplementOffsets", {}, "OffsetNetMedicalExpensesValidYes", "False", "OffsetPercentageRateOfClaim", "20"},
    };
    TZltTagMap map;
    // Both boxes of the PSI pair have a tag in the map, yet the loop below expects an empty tag,
    // so answer texts do not take the tag of their box.
    map.Set(2020, QStringLiteral("PSIY"));
    map.Set(2008, QStringLiteral("PSIN"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Yes);
        Fresh();
        for (int box : c.Boxes) {
            if (box > 0)
                SetFieldChecked(box);
            else
                SetFieldUnchecked(-box);
        }
        const auto section = LoadedSection(c.Class, &map);
        for (const auto& [name, text] : {std::pair{c.Yes, c.YesText}, std::pair{c.No, c.NoText}}) {
            const TQarnStringField& value = section->StringValue(name);
            EXPECT_EQ(value.Value(), text) << name;
            // Holds for the rows without any box too: an unanswered pair is written as text and is
            // not null.
            EXPECT_FALSE(value.IsNull()) << name;
            EXPECT_EQ(value.ZLTTag(), "") << name;
        }
    }
}

TEST(SupplementSections, TheExemptionOrRolloverCode)
{
    struct Case {
        const char* Name;
        const char* Method;
        const char* Entered;
        std::vector<std::pair<int, const char*>> Letters;
        const char* Code;
    };
    // Method D takes the entered code as it is, so an empty entry stays empty although field 2964
    // holds a letter. Method E looks at the letter fields first: 2964 wins over 2967 even when
    // 2967 is set earlier. A letter in 2959 gives no code there, and the entered code is used
    // instead. Method N or an empty method gives no code.
    const Case cases[] = {
        {"method 1", "D", "I", {{2959, "A"}}, "I"},
        {"method 1 without a code", "D", "", {{2959, "A"}, {2964, "I"}}, ""},
        {"method 2, first in order", "E", "", {{2967, "L"}, {2964, "I"}}, "I"},
        {"method 2, none, entered code", "E", "X", {}, "X"},
        {"method 2, another letter", "E", "", {{2959, "B"}}, ""},
        {"method 2, another letter, entered code", "E", "X", {{2959, "B"}}, "X"},
        {"no method", "N", "X", {{2959, "A"}}, ""},
        {"empty method", "", "X", {{2959, "A"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        SetFieldStr(2624, QString::fromLatin1(c.Method));
        SetFieldStr(2953, QString::fromLatin1(c.Entered));
        for (const auto& [field, letter] : c.Letters)
            SetFieldStr(field, QString::fromLatin1(letter));
        const auto codeSection = LoadedSection("TCGTFMISRelated");
        const TQarnStringField& code = codeSection->StringValue("Code");
        EXPECT_EQ(code.Value(), c.Code);
        EXPECT_FALSE(code.IsNull());
    }
}

TEST(SupplementSections, ForeignTaxCreditsAndTheEmployeeShareAnswer)
{
    struct Credit {
        bool Null;
        double Value;
        // A null pointer means that the credits must be null; otherwise this is the exact text,
        // with two decimals.
        const char* Text;
    };
    TZltTagMap map;
    map.Set(192, QStringLiteral("OTHER"));
    for (const Credit& c : {Credit{true, 0, nullptr}, Credit{false, EnteredZero, "0.00"}, Credit{false, -5, "-5.00"},
             Credit{false, 1234.5, "1234.50"}}) {
        Fresh();
        if (!c.Null)
            SetFieldVal(192, c.Value);
        const auto creditsSection = LoadedSection("TForeignIncome", &map);
        const TQarnStringField& credits = creditsSection->StringValue("TaxCredits");
        EXPECT_EQ(credits.IsNull(), c.Text == nullptr);
        EXPECT_EQ(credits.Value(), c.Text ? c.Text : "");
        // The map gives field 192 another tag, so this shows that the tag of the credits is fixed
        // and does not come from the map. It is expected on the null case as well.
        EXPECT_EQ(credits.ZLTTag(), "AWJ");
    }

    struct Share {
        double Value;
        double Amount;
        const char* Yes;
        const char* No;
    };
    // An entered zero and a stored 0 both select No with amount 0, and 10 selects Yes. The
    // selected side is -1 and the other 0.
    for (const Share& s : {Share{EnteredZero, 0, "0", "-1"}, Share{10, 10, "-1", "0"}, Share{0, 0, "0", "-1"}}) {
        Fresh();
        SetFieldVal(2578, s.Value);
        const auto other = LoadedSection("TOtherIncome");
        EXPECT_DOUBLE_EQ(other->DoubleValue("EmployeeShare").Value(), s.Amount);
        EXPECT_EQ(other->StringValue("EmployeeShareSelectedYes").Value(), s.Yes);
        EXPECT_EQ(other->StringValue("EmployeeShareSelectedNo").Value(), s.No);
    }
}

TEST(BusinessSchedule, TypesOfLossTheFixedPoolCostAndTheAddressWithoutCountry)
{
    SetFieldStr(235, QStringLiteral("0"));
    SetFieldStr(229, QStringLiteral("3"));
    // Field 16 is filled to show that its text does not reach the Country of the business address,
    // which must be empty but not null.
    SetFieldStr(16, QStringLiteral("Elsewhere"));
    SetFieldStr(279, QStringLiteral("1 Main St"));
    const auto p9 = LoadedSection("TBusinessP9");
    // The code 0 gets a trailing space while 3 stays as it is. The serializer writes a string of
    // exactly "0" without text, so the space makes this a different string.
    EXPECT_EQ(p9->StringValue("Activity_2_TypeOfLoss").Value(), "0 ");
    EXPECT_EQ(p9->StringValue("Activity_1_TypeOfLoss").Value(), "3");
    EXPECT_EQ(p9->StringValue("Activity_3_TypeOfLoss").Value(), "");
    EXPECT_TRUE(p9->StringValue("Activity_3_TypeOfLoss").IsNull());

    const auto costSection = LoadedSection("TBusinessP10toP19");
    const TQarnStringField& cost = costSection->StringValue("GeneralSBPoolMinAssetCost");
    // No field set in this test holds this text; the section supplies it itself.
    EXPECT_EQ(cost.Value(), "$20,000");
    EXPECT_FALSE(cost.IsNull());

    const auto details = LoadedSection("TBusinessP2toP7");
    const TQarnSection& address = details->NestedObject("BusinessAddress");
    EXPECT_EQ(address.StringValue("Street1").Value(), "1 Main St");
    EXPECT_EQ(address.StringValue("Country").Value(), "");
    EXPECT_FALSE(address.StringValue("Country").IsNull());
}

TEST(BusinessSchedule, AnEmptyReturnConvertsAndWritesTheFixedTexts)
{
    TQarnData data;
    TQarnConvert().LoadFromFieldsArray(data);
    TXMLSerializer serializer;
    // The node only points into the document, so the serializer has to stay alive while root is
    // read.
    const pugi::xml_node root = serializer.SaveObject(&data);
    EXPECT_STREQ(root.child("BusinessP10toP19").child("GeneralSBPoolMinAssetCost").text().get(), "$20,000");
    EXPECT_STREQ(root.child("SupplementOffsets").child("OffsetPercentageRateOfClaim").text().get(), "20");
    EXPECT_STREQ(root.child("GeneralTaxPayerInfo").child("TaxYearRange1").text().get(), "2014-2015");
    // The collection has six items although no salary record is stored by this test.
    EXPECT_EQ(data.Section("Salary").AsCollection()->Count(), 6);
}

} // namespace SupplementSectionsTestUnit
