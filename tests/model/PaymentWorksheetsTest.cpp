/*
 * Checks the collections whose items come from worksheet records: termination payments, income
 * streams, annuities and forestry interests. A test stores records with StoreRecord, loads the
 * collection and looks at its items, which count from 0 while records count from 1. Much of the
 * checking is about how a blank, an entered zero and a null differ, since each value has its own
 * rule for them. The field store is shared, so the fixture starts each test with fresh fields.
 */
#include "LoadedSection.h"

#include "core/FieldStore.h"
#include "model/XMLSerializer.h"
#include "model/ZltTagMap.h"

#include <gtest/gtest.h>

namespace PaymentWorksheetsTestUnit {

class PaymentWorksheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeFields(true);
        InitFields();
    }
    TZltTagMap Map;
};

const TQarnSection& Item(TQarnSection& collection, int index)
{
    return *collection.AsCollection()->Items(index);
}

TEST_F(PaymentWorksheets, TerminationPaymentsSetTheirAmountsDirectly)
{
    StoreRecord(1684, 1, [] {
        SetFieldStr(720, QStringLiteral("51824753556"));
        SetFieldVal(712, EnteredZero);
    });
    const auto terminations = LoadedSection("TEmploymentTerminationWorksheetOnlyCollection", &Map);
    ASSERT_EQ(terminations->AsCollection()->Count(), 1);
    const TQarnSection& payment = Item(*terminations, 0);
    // The amount turns EnteredZero into a plain 0 and carries no tag, but it is not null. PayerABN
    // below does get a tag: XXX, which it has although the map is empty.
    EXPECT_DOUBLE_EQ(payment.DoubleValue("TaxWithheld").Value(), 0);
    EXPECT_FALSE(payment.DoubleValue("TaxWithheld").IsNull());
    EXPECT_EQ(payment.DoubleValue("TaxWithheld").ZLTTag(), "");
    EXPECT_DOUBLE_EQ(payment.DoubleValue("TaxableComponent").Value(), 0);
    EXPECT_TRUE(payment.StringValue("PayerName").IsNull());
    EXPECT_EQ(payment.StringValue("PayerABN").ZLTTag(), "XXX");
    // Neither the code nor the payer name was filled in, yet they differ: the name is null and the
    // code is an empty text that is not null.
    EXPECT_EQ(payment.StringValue("ETPCode").Value(), "");
    EXPECT_FALSE(payment.StringValue("ETPCode").IsNull());
}

TEST_F(PaymentWorksheets, IncomeStreamAndAnnuityTaxWithheldAsTwoDecimalText)
{
    // The three cases are an ordinary amount, a field left blank and an entered zero. A blank
    // gives empty text and null, while an entered zero gives 0.00 and is not null, so the two stay
    // apart in the print.
    const struct {
        bool Filled;
        double Amount;
        const char* Text;
    } cases[] = {{true, 1234.5, "1234.50"}, {false, 0, ""}, {true, EnteredZero, "0.00"}};
    for (int i = 0; i < 3; ++i)
        StoreRecord(1675, i + 1, [&] {
            if (cases[i].Filled)
                SetFieldVal(712, cases[i].Amount);
        });
    const auto streams = LoadedSection("TSuperIncomeStreamWorksheetCollection", &Map);
    ASSERT_EQ(streams->AsCollection()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TQarnStringField& withheld = Item(*streams, i).StringValue("TaxWithheld");
        EXPECT_EQ(withheld.Value(), cases[i].Text) << i;
        EXPECT_EQ(withheld.IsNull(), !cases[i].Filled) << i;
    }

    StoreRecord(1680, 1, [] {
        SetFieldVal(712, EnteredZero);
        SetFieldVal(715, 12);
    });
    const auto annuities = LoadedSection("TNonSuperAnnuityWorksheetCollection", &Map);
    ASSERT_EQ(annuities->AsCollection()->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(*annuities, 0).DoubleValue("GrossAmount").Value(), 0);
    EXPECT_FALSE(Item(*annuities, 0).DoubleValue("GrossAmount").IsNull());
    // The 12 in field 715 is the tax here, whereas the income streams above read it from 712. The
    // payer's name is the record's title, which StoreRecord sets to Record 1.
    EXPECT_EQ(Item(*annuities, 0).StringValue("TaxWithheld").Value(), "12.00");
    EXPECT_EQ(Item(*annuities, 0).StringValue("PayerName").Value(), "Record 1");

    // Never loaded: written without text, not null.
    TXMLSerializer serializer;
    const pugi::xml_node date = serializer.SaveObject(annuities.get()).child("DateDownloaded");
    EXPECT_FALSE(date.first_child());
    EXPECT_STREQ(date.attribute("IsNull").value(), "false");
}

} // namespace PaymentWorksheetsTestUnit

namespace PaymentWorksheetsTestUnit {

TEST_F(PaymentWorksheets, ForestryInterestsBySubsequentAndInitialParticipant)
{
    SetFieldVal(2465, 640);
    auto subsequent = LoadedSection("TFMISIncomeCollection", &Map);
    EXPECT_EQ(subsequent->AsCollection()->Count(), 0);
    // The total comes from field 2465 and needs no worksheet record. Without items CGTEventOccured
    // is null, and it becomes No once an item is loaded.
    EXPECT_DOUBLE_EQ(subsequent->DoubleValue("FMISIncome").Value(), 640);
    EXPECT_TRUE(subsequent->StringValue("CGTEventOccured").IsNull());
    EXPECT_EQ(subsequent->StringValue("CGTEventOccured").Value(), "");

    // Both records are of kind 1710, and the text in field 711 decides which collection takes
    // them. Each collection below therefore has one item although two records are stored.
    StoreRecord(1710, 1, [] {
        SetFieldStr(711, QStringLiteral("Subsequent participant"));
        SetFieldStr(712, QStringLiteral("yes"));
        SetFieldVal(715, EnteredZero);
    });
    StoreRecord(1710, 2, [] {
        SetFieldStr(711, QStringLiteral("Initial participant"));
        SetFieldVal(714, 300);
        SetFieldVal(726, 20);
    });
    subsequent = LoadedSection("TFMISIncomeCollection", &Map);
    ASSERT_EQ(subsequent->AsCollection()->Count(), 1);
    EXPECT_EQ(subsequent->StringValue("CGTEventOccured").Value(), "No");
    const TQarnSection& interest = Item(*subsequent, 0);
    // ThinningProceeds keeps the EnteredZero of field 715. TotalIncome was left blank in this
    // record and stays 0, not null and without a tag.
    EXPECT_DOUBLE_EQ(interest.DoubleValue("ThinningProceeds").Value(), EnteredZero);
    EXPECT_DOUBLE_EQ(interest.DoubleValue("TotalIncome").Value(), 0);
    EXPECT_FALSE(interest.DoubleValue("TotalIncome").IsNull());
    EXPECT_EQ(interest.DoubleValue("TotalIncome").ZLTTag(), "");

    const auto initial = LoadedSection("TFMISIncomeInitialCollection", &Map);
    ASSERT_EQ(initial->AsCollection()->Count(), 1);
    const TQarnSection& first = Item(*initial, 0);
    // Field 714 gives the 300 and field 726 the 20. For an initial participant ThinningProceeds is
    // null, while the blank MarketValue is a plain value that is not null.
    EXPECT_DOUBLE_EQ(first.DoubleValue("TotalIncome").Value(), 300);
    EXPECT_DOUBLE_EQ(first.DoubleValue("AmountMarketValueReduced").Value(), 20);
    EXPECT_FALSE(first.DoubleValue("MarketValue").IsNull());
    EXPECT_EQ(first.DoubleValue("MarketValue").ZLTTag(), "");
    EXPECT_TRUE(first.DoubleValue("ThinningProceeds").IsNull());
}

} // namespace PaymentWorksheetsTestUnit
