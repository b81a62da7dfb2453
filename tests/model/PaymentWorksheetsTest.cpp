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
    EXPECT_DOUBLE_EQ(payment.DoubleValue("TaxWithheld").Value(), 0);
    EXPECT_FALSE(payment.DoubleValue("TaxWithheld").IsNull());
    EXPECT_EQ(payment.DoubleValue("TaxWithheld").ZLTTag(), "");
    EXPECT_DOUBLE_EQ(payment.DoubleValue("TaxableComponent").Value(), 0);
    EXPECT_TRUE(payment.StringValue("PayerName").IsNull());
    EXPECT_EQ(payment.StringValue("PayerABN").ZLTTag(), "XXX");
    EXPECT_EQ(payment.StringValue("ETPCode").Value(), "");
    EXPECT_FALSE(payment.StringValue("ETPCode").IsNull());
}

TEST_F(PaymentWorksheets, IncomeStreamAndAnnuityTaxWithheldAsTwoDecimalText)
{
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
    EXPECT_EQ(Item(*annuities, 0).StringValue("TaxWithheld").Value(), "12.00");
    EXPECT_EQ(Item(*annuities, 0).StringValue("PayerName").Value(), "Record 1");

    // Never loaded: written without text, not null.
    TXMLSerializer serializer;
    const pugi::xml_node date = serializer.SaveObject(annuities.get()).child("DateDownloaded");
    EXPECT_FALSE(date.first_child());
    EXPECT_STREQ(date.attribute("IsNull").value(), "false");
}

} // namespace PaymentWorksheetsTestUnit
