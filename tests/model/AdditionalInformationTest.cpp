/*
 * Checks how the flat lines of list fields become the items and values of the additional
 * information sections. Each test writes lines to a list field, loads a section by its class name
 * and reads the values back by name. The fields must be filled before the section is loaded,
 * because a section takes its values at load time and sees later changes only after another
 * RunLoad. Row width differs by section, and the tests pin down which rows count as filled and
 * what blank cells turn into.
 */
#include "LoadedSection.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <gtest/gtest.h>

namespace AdditionalInformationTestUnit {

class AdditionalInformation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The field store is shared by the whole program, so it is emptied and set up again before
        // each test. Otherwise lines left by one test would show up in the next.
        FreeFields(true);
        InitFields();
    }
};

void SetLines(int field, const QStringList& lines)
{
    // The callback is asked for lines numbered from 1, hence the subtraction. An empty list stores
    // zero lines.
    ASSERT_TRUE(SetListLines(field, int(lines.size()), [&](int line) { return lines.at(line - 1); }));
}

// Every value of every item is set directly: never null, never tagged.
void ExpectUntagged(TQarnSection& section)
{
    const TQarnCollection* items = section.AsCollection();
    for (int i = 0; i < items->Count(); ++i) {
        const TQarnSection& item = *items->Items(i);
        // The loop follows the class description, so a value added to the section is checked
        // without a change here.
        for (int v = 0; v < int(item.Desc().ValueCount); ++v) {
            EXPECT_FALSE(item.ValueAt(v)->IsNull()) << item.Desc().Values[v].Name;
            EXPECT_EQ(item.ValueAt(v)->ZLTTag(), "") << item.Desc().Values[v].Name;
        }
    }
}

TEST_F(AdditionalInformation, GridRowsMemoLinesAndNumberCells)
{
    // One row of eight cells. The blank cells must come out as an empty string or as 0, not as
    // null.
    SetLines(410, {"Fund A", "", "1200.50", "", "", "", "", ""});
    SetLines(842, {"   ", "", "Bank", "1,200.00"});
    SetLines(977, {"Payment", "300", "2000"});
    SetLines(553, {"one", "", "three"});
    SetLines(926, {"one", "", "three"});
    QStringList contribution;
    // Each cell is named after its position, so the expected "C5" below says that the fund's
    // number comes from the fifth of the eleven cells.
    for (int line = 1; line <= 11; ++line)
        contribution << QStringLiteral("C%1").arg(line);
    SetLines(574, contribution);

    const auto trusts = LoadedSection("TAIPartnershipsAndTrustsCollection");
    ASSERT_EQ(trusts->AsCollection()->Count(), 1);
    const TQarnSection& trust = *trusts->AsCollection()->Items(0);
    EXPECT_EQ(trust.StringValue("NameOfTrust").Value(), "Fund A");
    EXPECT_EQ(trust.StringValue("Situation").Value(), "");
    EXPECT_DOUBLE_EQ(trust.DoubleValue("ShareOfIncome").Value(), 1200.5);
    EXPECT_DOUBLE_EQ(trust.DoubleValue("OtherTaxCredits").Value(), 0);
    ExpectUntagged(*trusts);

    // A cell of blanks counts as filled; a thousands separator is no number.
    const auto interest = LoadedSection("TAIGrossInterestCollection");
    ASSERT_EQ(interest->AsCollection()->Count(), 2);
    EXPECT_EQ(interest->AsCollection()->Items(0)->StringValue("Description").Value(), "   ");
    EXPECT_DOUBLE_EQ(interest->AsCollection()->Items(0)->DoubleValue("GrossInterest").Value(), 0);
    EXPECT_DOUBLE_EQ(interest->AsCollection()->Items(1)->DoubleValue("GrossInterest").Value(), 0);
    ExpectUntagged(*interest);

    const auto other = LoadedSection("TAIOtherIncomeCategoryOneCollection");
    ASSERT_EQ(other->AsCollection()->Count(), 1);
    // The cell order differs from what one might expect: the tax withheld (300) is the second cell
    // and the payment (2000) the third.
    EXPECT_DOUBLE_EQ(other->AsCollection()->Items(0)->DoubleValue("PaymentAmount").Value(), 2000);
    EXPECT_DOUBLE_EQ(other->AsCollection()->Items(0)->DoubleValue("TaxWithheld").Value(), 300);

    const auto spouse = LoadedSection("TAISpouseTaxOffsetCollection");
    // The same three lines give different counts in two sections. This one keeps the blank middle
    // line as an item, while the stand-alone section below drops it and has two.
    ASSERT_EQ(spouse->AsCollection()->Count(), 3);
    EXPECT_EQ(spouse->AsCollection()->Items(1)->StringValue("TextData").Value(), "");
    ExpectUntagged(*spouse);
    const auto standAlone = LoadedSection("TAIStandAloneCollection");
    ASSERT_EQ(standAlone->AsCollection()->Count(), 2);
    EXPECT_EQ(standAlone->AsCollection()->Items(1)->StringValue("TextData").Value(), "three");

    const auto contributions = LoadedSection("TAINonEmployerSuperContributionCollection");
    ASSERT_EQ(contributions->AsCollection()->Count(), 1);
    EXPECT_EQ(contributions->AsCollection()->Items(0)->StringValue("FundTFN").Value(), "C5");

    // Loading again gives the same items.
    trusts->RunLoad(TLoadOp::Load, nullptr, false);
    // A second load replaces the items. If it appended, the count would be 2.
    EXPECT_EQ(trusts->AsCollection()->Count(), 1);
}

TEST_F(AdditionalInformation, PensionRowsOfFiveCells)
{
    // Eleven cells make two full rows and one cell over. The second row is blank and the lone cell
    // is not a complete row, so only the first row becomes an item.
    SetLines(408, {"Annuity", "1000.25", "200", "D", "15.5", "", "", "", "", "", "Left over"});
    const auto pensions = LoadedSection("TAIOtherPensionsOrAnnuitiesCollection");
    ASSERT_EQ(pensions->AsCollection()->Count(), 1);
    const TQarnSection& pension = *pensions->AsCollection()->Items(0);
    EXPECT_EQ(pension.StringValue("Description").Value(), "Annuity");
    // The second and third cells are added together: 1000.25 + 200.
    EXPECT_DOUBLE_EQ(pension.DoubleValue("AmountReceived").Value(), 1200.25);
    EXPECT_EQ(pension.StringValue("DeathOrDisability").Value(), "D");
    EXPECT_DOUBLE_EQ(pension.DoubleValue("TaxOffset").Value(), 15.5);
    // No cell of the row feeds this value or the start date, yet both must be set, to 0 and an
    // empty string.
    EXPECT_DOUBLE_EQ(pension.DoubleValue("TaxDeducted").Value(), 0);
    EXPECT_EQ(pension.StringValue("DateStarted").Value(), "");
    ExpectUntagged(*pensions);
}

TEST_F(AdditionalInformation, OtherDeductionsRowsOfSixCells)
{
    // Page 5002's rows: description, expense type, amount, then the amount again under
    // its type (financial investments, foreign rental debt, other).
    using D15 = OtherDeductionsGrid;
    // Eighteen cells make three rows. The last is blank and gives no item, so two are expected.
    SetLines(D15::Field, {"Union fees", "O", "1200", "", "", "1200", "Share advice", "IT5", "60", "60", "", "",
                          "", "", "", "", "", ""});
    const auto deductions = LoadedSection("TAIOtherDeductionsCollection");
    ASSERT_EQ(deductions->AsCollection()->Count(), 2);
    const struct {
        const char* Description;
        const char* Type;
        double Amount;
    } expected[] = {{"Union fees", "O", 1200}, {"Share advice", "IT5", 60}};
    for (int i = 0; i < 2; ++i) {
        const TQarnSection& item = *deductions->AsCollection()->Items(i);
        EXPECT_EQ(item.StringValue("Description").Value(), expected[i].Description);
        EXPECT_EQ(item.StringValue("ExpenseType").Value(), expected[i].Type);
        EXPECT_DOUBLE_EQ(item.DoubleValue("Amount").Value(), expected[i].Amount);
    }
    ExpectUntagged(*deductions);
}

TEST_F(AdditionalInformation, ForeignTaxCreditNeedsFourLines)
{
    // With no lines at all both amounts are 0, and they are set rather than null.
    SetLines(2179, {});
    const auto empty = LoadedSection("TAIForeignTaxCredit");
    EXPECT_DOUBLE_EQ(empty->DoubleValue("NetForeignCapitalGain").Value(), 0);
    EXPECT_FALSE(empty->DoubleValue("ForeignTaxPaid").IsNull());

    SetLines(2179, {"Net foreign capital gain", "1500.5", "Foreign tax paid", "120"});
    empty->RunLoad(TLoadOp::Load, nullptr, false);
    // The amounts are taken from the second and fourth lines; the first and third are their
    // captions.
    EXPECT_DOUBLE_EQ(empty->DoubleValue("NetForeignCapitalGain").Value(), 1500.5);
    EXPECT_DOUBLE_EQ(empty->DoubleValue("ForeignTaxPaid").Value(), 120);
    // With two lines the load leaves the section alone. The same object is loaded again, so it
    // still holds 1500.5 from before and not 99 or 0.
    SetLines(2179, {"Net foreign capital gain", "99"});
    empty->RunLoad(TLoadOp::Load, nullptr, false);
    EXPECT_DOUBLE_EQ(empty->DoubleValue("NetForeignCapitalGain").Value(), 1500.5);
}

} // namespace AdditionalInformationTestUnit
