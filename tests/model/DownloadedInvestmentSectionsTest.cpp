/*
 * Checks how investment, rental, government payment and prior-year sections turn downloaded text
 * into published values. Each test puts entries into the fixture's maps under an id and a path,
 * has a section created by class name and loaded, then reads its totals, items and messages back.
 * The maps are read during the load, so entries and dates must be in place before it. A second
 * store under the same id and path replaces the first, and a section loaded earlier is a separate
 * object.
 */
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include "DownloadedSectionsFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace DownloadedInvestmentSectionsTestUnit {

using TEntries = DownloadedSectionsFixture::TEntries;

// The stored messages by id and path, as the segment store gives them.
class DownloadedSections : public DownloadedSectionsFixture {
protected:
    // Gives the text alone, so the tests ask IsNull() on the field itself when a missing value has
    // to be told apart from an empty one.
    static QString Text(const TQarnSection& section, const char* name) { return section.StringValue(name).Value(); }
};

// An interest entry counts only when it has a BankDetail key, even one with empty text. The middle
// entry lacks it, so its 99 reaches neither the items nor the total: 10.50 + 20.25 = 30.75.
TEST_F(DownloadedSections, InterestAndDividendTotalsSumTheAccountsTaken)
{
    Store("BI", "BankInterest",
          {{{"BankDetail", ""}, {"BankDetail/AccountName", "Savings"}, {"GrossInterestAmt", "10.50"},
            {"NumberOfInvestors", "2"}},
           {{"GrossInterestAmt", "99"}},
           {{"BankDetail", ""}, {"GrossInterestAmt", "20.25"}, {"TFNWithheldCreditAmt", "5"}}});
    const auto interest = Loaded("TBankInterestCollection");
    ASSERT_EQ(interest->AsCollection()->Count(), 2);
    EXPECT_EQ(Text(*interest, "TotalGrossInterestTotal"), "30.75");
    EXPECT_EQ(Text(*interest, "TotalTFNAmountsWithheldTotal"), "5.00");
    // No entry supplies a share of the interest, yet the total still prints as a zero amount
    // instead of being null.
    EXPECT_EQ(Text(*interest, "ShareGrossInterestTotal"), "0.00");
    EXPECT_EQ(Text(Item(interest, 0), "AccountName"), "Savings");
    EXPECT_DOUBLE_EQ(Item(interest, 0).DoubleValue("NumOfAccountHolders").Value(), 2);
    // A missing NumberOfInvestors leaves the item's value null; it is not turned into 0 or 1.
    EXPECT_TRUE(Item(interest, 1).DoubleValue("NumOfAccountHolders").IsNull());

    // Dividends have no such BankDetail condition. The second entry has only an amount and is
    // still listed and summed: 1000 + 234.5 prints as 1,234.50.
    Store("SD", "ShareDividend",
          {{{"BankDetail", ""}, {"BankDetail/AccountName", "Acme"}, {"BankDetail/AccountNumber", "X1"},
            {"FrankedDividend", "1000"}},
           {{"FrankedDividend", "234.5"}}});
    const auto dividends = Loaded("TSDCollection");
    ASSERT_EQ(dividends->AsCollection()->Count(), 2);
    EXPECT_EQ(Text(*dividends, "FrankedDividendTotal"), "1,234.50");
    // The company name is the account name and account number joined by a space. Without
    // BankDetail it is null, as the second item shows.
    EXPECT_EQ(Text(Item(dividends, 0), "CompanyName"), "Acme X1");
    EXPECT_TRUE(Item(dividends, 1).StringValue("CompanyName").IsNull());
}

// Covers which amounts open the child data. The first fund has only zero and negative amounts, the
// second has one positive amount, and the third has no BankDetail and is dropped although its
// amount is positive.
TEST_F(DownloadedSections, ManagedFundsShowChildDataOnlyForAmountsAboveZero)
{
    Store("MFD", "ManagedFundDistribution",
          {{{"BankDetail", ""}, {"PrimaryProductionIncomeAmt", "0"}, {"NonPrimaryProductionIncomeAmt", "0"},
            {"ForeignRentAmt", "-3"}},
           {{"BankDetail", ""}, {"ForeignRentAmt", "5"}, {"NumberOfInvestors", "3"}},
           {{"ForeignRentAmt", "5"}}});
    const auto funds = Loaded("TManagedFundsCollection");
    ASSERT_EQ(funds->AsCollection()->Count(), 2);
    const TQarnSection& none = Item(funds, 0);
    // Zero is treated differently by field: a zero primary production amount becomes null, while a
    // zero non-primary amount is printed as 0.00. The negative rent of -3 also becomes null.
    EXPECT_TRUE(none.StringValue("PrimaryProductionIncomeAmt").IsNull());
    EXPECT_TRUE(none.StringValue("ForeignRentAmt").IsNull());
    EXPECT_EQ(Text(none, "NonPrimaryProductionIncomeAmt"), "0.00");
    EXPECT_FALSE(none.BooleanValue("ShowChildData").Value());
    const TQarnSection& rent = Item(funds, 1);
    EXPECT_EQ(Text(rent, "ForeignRentAmt"), "5.00");
    EXPECT_TRUE(rent.BooleanValue("ShowChildData").Value());
    EXPECT_EQ(rent.IntegerValue("NumOfAccHolders").Value(), 3);
    // Pins the number of published values on an item, so adding or removing one in the model means
    // changing this figure too.
    EXPECT_EQ(rent.PublishedCount(), 49);
}

// Needs no stored data. Names are separated by commas except the last two, which are joined by
// "and"; one name stands alone and an empty list gives an empty text.
TEST(BuybackCompanies, NamesJoinForASentence)
{
    EXPECT_EQ(GetBuybackCompanyString({}), "");
    EXPECT_EQ(GetBuybackCompanyString({"A"}), "A");
    EXPECT_EQ(GetBuybackCompanyString({"A", "B"}), "A and B");
    EXPECT_EQ(GetBuybackCompanyString({"A", "B", "C", "D"}), "A, B, C and D");
}

// Stores 25 disposals to pass the limit of 20 listed items, then marks four as buy-backs: a
// repeated name, one with markup characters, and one beyond the limit.
TEST_F(DownloadedSections, ShareDisposalsListTwentyAndNameTheirBuybacks)
{
    TEntries disposals;
    for (int i = 0; i < 25; ++i)
        disposals.append({{"IssuerName", QStringLiteral("Co %1").arg(i)}, {"NumberOfInvestors", "150"}});
    disposals[0]["BuybackTransactionInd"] = "B";
    disposals[0]["IssuerName"] = "A";
    disposals[3]["BuybackTransactionInd"] = "B";
    disposals[3]["IssuerName"] = "B <i>&</i> Co";
    disposals[5]["BuybackTransactionInd"] = "B";
    // Repeats the issuer of entry 0, so the alert must name A once only.
    disposals[5]["IssuerName"] = "A";
    // Entry 22 lies past the twenty listed, and its name, Co 22, must not appear in the alert.
    disposals[22]["BuybackTransactionInd"] = "B";
    Store("CSD", "CGTSoldSecurities/CGTSecurities", disposals);
    const auto section = Loaded("TShareDisposalsCollection");
    ASSERT_EQ(section->AsCollection()->Count(), 20);
    EXPECT_EQ(Item(section, 0).IntegerValue("NumInvestors").Value(), 150);
    EXPECT_EQ(Text(*section, "HeadingNumInvestors"), "Number of investors");
    EXPECT_EQ(Text(*section, "AlertHeading"), "Shares buy-back");
    // The expected sentence shows three rules at once: the duplicate A is merged, the unlisted Co
    // 22 is left out, and the issuer's own angle brackets and ampersand are escaped so they show
    // as text and not as markup.
    EXPECT_TRUE(Text(*section, "AlertText").startsWith("Our records show that you have participated in a share "
                                                       "buy-back for A and B &lt;i&gt;&amp;&lt;/i&gt; Co. For current"));
    EXPECT_TRUE(Text(*section, "IntroText").contains(QStringLiteral("in 2014\u201315 that")));
    EXPECT_FALSE(Text(*section, "IntroText").contains("If you sold shares"));

    // Replaces the 25 entries with one that is no buy-back. The general buy-back advice then
    // closes the intro and the alert is empty; with buy-backs present it is the other way round.
    Store("CSD", "CGTSoldSecurities/CGTSecurities", {{{"IssuerName", "Solo"}}});
    const auto plain = Loaded("TShareDisposalsCollection");
    EXPECT_TRUE(Text(*plain, "IntroText").endsWith(" If you sold shares as part of a share buy-back, go to "
                                                    "<b>www.kvo.gov.au/buybacks</b> for current information on "
                                                    "your tax obligations on share buy-backs."));
    EXPECT_EQ(Text(*plain, "AlertText"), "");
}

// Covers address joining, the address message that depends on a checked field, and a list that is
// stored but empty.
TEST_F(DownloadedSections, RentalAddressesAndAdvisories)
{
    Store("RPA", "RentalIncome/RentalSchedules",
          {{{"PropertyAddress", ""}, {"PropertyAddress/Line1", "1 Main St"}, {"PropertyAddress/Suburb", "Perth"},
            {"PropertyAddress/State", "WA"}},
           {{"PropertyAddress", ""}, {"PropertyAddress/Line1", "2 High St"}, {"PropertyAddress/PostCode", "6000"}},
           {{"DateIncomeFirstEarned", "2010-03-04T00:00:00"}}});
    // The message is decided while the section loads, so the field has to be set first. Unchecking
    // it below and loading again gives a single space, not an empty text.
    SetFieldChecked(2593);
    const auto rentals = Loaded("TRentalPropertyDownloadedCollection");
    ASSERT_EQ(rentals->AsCollection()->Count(), 3);
    // Each part before the postcode brings its own trailing space and a missing part adds nothing.
    // Without a postcode the text therefore ends in a space, while "2 High St 6000" does not.
    EXPECT_EQ(Text(Item(rentals, 0), "CompleteAddress"), "1 Main St Perth WA ");
    EXPECT_EQ(Text(Item(rentals, 1), "CompleteAddress"), "2 High St 6000");
    // An entry without PropertyAddress is still listed, with a null address and its other values
    // filled.
    EXPECT_TRUE(Item(rentals, 2).StringValue("CompleteAddress").IsNull());
    EXPECT_DOUBLE_EQ(Item(rentals, 2).DateTimeValue("DatePropFirstEarnedRI").Value(), EncodeDate(2010, 3, 4));
    // This message names the year before the one in the share disposal intro: 2013–14 here against
    // 2014–15 there.
    EXPECT_TRUE(Text(*rentals, "InvalidAddressDetailMessage").contains(QStringLiteral("your 2013\u201314 tax")));
    SetFieldUnchecked(2593);
    EXPECT_EQ(Text(*Loaded("TRentalPropertyDownloadedCollection"), "InvalidAddressDetailMessage"), " ");

    // The advisories date their message even when it holds no advisory.
    FDates["RENTALAD"] = "3/07/2014";
    // Storing an empty list differs from storing nothing: the lookup finds the key and returns a
    // list with no entries, so the load goes on to read the date.
    Store("RENTALAD", "CGTPropertiesSold/CGTRentalSales", {});
    const auto advisories = Loaded("TRentalCGTAdvisoriesCollection");
    EXPECT_EQ(advisories->AsCollection()->Count(), 0);
    EXPECT_DOUBLE_EQ(advisories->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3));
}

// Loads the same five entries twice, first in full and then with the flag that keeps only
// information-only payments.
TEST_F(DownloadedSections, GovernmentPaymentLabelsAndTheInformationOnlyFilter)
{
    Store("CL", "GovtPaymentSummary",
          {{{"TaxReturnLabel", "5"}, {"TaxableIncomeAmt", "100"}},
           {{"TaxReturnLabel", "IT3"}, {"TaxExemptAmt", "200"}},
           {{"TaxReturnLabel", "IT3"}, {"TaxExemptAmt", "200"}, {"RemoteAreaAllowanceAmt", "0"}},
           {{"TaxExemptAmt", "200"}},
           {{"TaxReturnLabel", ""}, {"TaxWithheldAmt", "0"}}});
    const auto all = Loaded("TCLCollection", false);
    ASSERT_EQ(all->AsCollection()->Count(), 5);
    // A plain number gets a Q in front, so 5 becomes Q5, while IT3 is kept as it is. A missing
    // label stays null.
    EXPECT_EQ(Text(Item(all, 0), "TaxReturnLabel"), "Q5");
    EXPECT_EQ(Text(Item(all, 1), "TaxReturnLabel"), "IT3");
    EXPECT_TRUE(Item(all, 3).StringValue("TaxReturnLabel").IsNull());

    const auto info = Loaded("TCLCollection", true);
    // Two of the five remain. The first is recognised by its RemoteAreaAllowanceAmt, which the
    // other entries lack; the IT3 entry with the same exempt amount but without that value is left
    // out.
    ASSERT_EQ(info->AsCollection()->Count(), 2);
    EXPECT_EQ(Text(Item(info, 0), "RemoteAreaAllowanceAmt"), "0.00");
    EXPECT_TRUE(Item(info, 1).StringValue("TaxReturnLabel").IsNull());
}

// The exclusion code decides both the shown amounts and the opening of the memo, so the test loads
// one record each with Y, no code and Q.
TEST_F(DownloadedSections, InterestImposedMemoByExclusionCode)
{
    FDates["TORI"] = "3/07/2014";
    // Each call overwrites the single TORI record and loads a new section, so no value carries
    // over from the previous case.
    auto load = [&](const TModelPrefillItem& record) {
        Store("TORI", "KVOImposed", {record});
        return Loaded("TKVOImposed");
    };
    const auto hardship = load({{"ExclusionReasonCode", "Y"}, {"GICSICLPICreditAmount", "12"}, {"IEPAmount", "-5"},
                                {"IOPAmount", "0"}});
    // With code Y both amounts are masked by an asterisk, including the debit amount that the
    // record does not contain.
    EXPECT_EQ(Text(*hardship, "GICSICLPICreditAmount"), "*");
    EXPECT_EQ(Text(*hardship, "GICSICLPIDebitAmount"), "*");
    EXPECT_EQ(Text(*hardship, "ExclusionReasonCode"), "Y");
    EXPECT_TRUE(Text(*hardship, "MemoText").startsWith("Our records indicate that you have been released"));
    // The negative IEPAmount becomes null, while the zero IOPAmount beside it is kept and printed.
    EXPECT_TRUE(hardship->StringValue("IEPAmount").IsNull());
    EXPECT_EQ(Text(*hardship, "IOPAmount"), "0.00");
    EXPECT_TRUE(hardship->StringValue("DRIAmount").IsNull());
    EXPECT_DOUBLE_EQ(hardship->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3));

    const auto plain = load({{"GICSICLPICreditAmount", "-12"}});
    // Without an exclusion code the credit amount is printed, and here a negative one keeps its
    // sign.
    EXPECT_EQ(Text(*plain, "GICSICLPICreditAmount"), "-12.00");
    EXPECT_TRUE(plain->StringValue("GICSICLPIDebitAmount").IsNull());
    EXPECT_TRUE(plain->StringValue("ExclusionReasonCode").IsNull());
    const QString memo = Text(*plain, "MemoText");
    EXPECT_TRUE(memo.startsWith("<b>Total net assessable interest income</b>\r\n\r\nThis amount"));
    EXPECT_TRUE(memo.contains(QStringLiteral("a tax deduction in 2014 \u2013 2015 or an earlier year")));
    EXPECT_TRUE(memo.endsWith("<b>www.kvo.gov.au/qarnprefilling</b> - Known issues heading."));

    // With code Q two line breaks come before the heading; without a code the memo starts directly
    // with it.
    EXPECT_TRUE(Text(*load({{"ExclusionReasonCode", "Q"}}), "MemoText").startsWith("\r\n\r\n<b>Total net"));

    // Without the record nothing changes.
    FStored.clear();
    // The section is created by hand because Loaded() makes a new object each time, which would
    // leave no earlier value to check.
    auto kept = CreateModelObject(QStringLiteral("TKVOImposed"));
    kept->StringValue("MemoText").SetValue("kept");
    kept->RunLoad(TLoadOp::LoadPrefillData, nullptr, false);
    EXPECT_EQ(Text(*kept, "MemoText"), "kept");
}

// Goes through single-record sections and the health rebates, mainly to show what an absent value
// or an absent record leaves behind.
TEST_F(DownloadedSections, PriorYearRecordsLossesHealthRebatesAndInstalments)
{
    Store("PERSONAL", "PriorYearData", {{{"CGTLossesCarryForward", "1234"}}});
    // This section is loaded with TLoadOp::Load instead of the default. Its amount carries a
    // dollar sign, and without a download date for PERSONAL its date is null.
    const auto losses = Loaded("TCarryForwardCapitalLosses", false, TLoadOp::Load);
    EXPECT_EQ(Text(*losses, "PriorYearCapitalLosses"), "$1,234.00");
    EXPECT_TRUE(losses->DateTimeValue("DateDownloaded").IsNull());

    Store("DED", "PriorYearData/Deductions", {{{"WorkRelatedCarExpenses", "300"}}});
    FDates["DED"] = "3/07/2014";
    const auto deductions = Loaded("TDeductionsDetails");
    EXPECT_EQ(Text(*deductions, "WorkRelatedCarExpenses"), "300.00");
    // The record has neither of these two values, but only the first is set to null.
    EXPECT_TRUE(deductions->StringValue("GiftOrDonations").IsNull());
    EXPECT_FALSE(deductions->StringValue("AustFilmIndustryIncentives").IsNull());
    EXPECT_DOUBLE_EQ(deductions->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3));
    // No HELP record: the section keeps its creation state.
    EXPECT_FALSE(Loaded("THELPSFSSDetails")->StringValue("HELPBalance").IsNull());

    Store("PHI", "PHIRebates",
          {{{"FundDetails", ""}, {"FundDetails/FundCode", "F1"}, {"RebatesReceivedAmt", "0"},
            {"YourRebatableComponent", "1234.5"}},
           {{"BenefitCode", "30"}}});
    const auto rebates = Loaded("TPrivHealthInsCollection");
    ASSERT_EQ(rebates->AsCollection()->Count(), 2);
    EXPECT_EQ(Text(Item(rebates, 0), "RebateReceived"), "0.00");
    // The rebatable component is printed without a thousands separator: 1234.50, not 1,234.50 as
    // in the quarters below.
    EXPECT_EQ(Text(Item(rebates, 0), "YourRebatableComponent"), "1234.50");
    EXPECT_EQ(Text(Item(rebates, 0), "HealthFundID"), "F1");
    EXPECT_TRUE(Item(rebates, 1).StringValue("HealthFundID").IsNull());

    // With no PAYG record stored, the quarters still show a zero amount and the date is not null.
    const auto none = Loaded("TPAYGSummary");
    EXPECT_EQ(Text(*none, "Quarter1"), "0.00");
    EXPECT_FALSE(none->DateTimeValue("DateDownloaded").IsNull());
    Store("PAYG", "PAYGInstalments", {{{"Quarter1", "abc"}, {"Quarter2", "1500"}, {"Quarter3", ""}}});
    const auto payg = Loaded("TPAYGSummary");
    // Covers the four kinds of quarter: text that is no number is kept, a number is formatted, and
    // both an empty and a missing value show 0.00.
    EXPECT_EQ(Text(*payg, "Quarter1"), "abc");
    EXPECT_EQ(Text(*payg, "Quarter2"), "1,500.00");
    EXPECT_EQ(Text(*payg, "Quarter3"), "0.00");
    EXPECT_EQ(Text(*payg, "Quarter4"), "0.00");
    EXPECT_EQ(Text(*payg, "TotalNetDebit"), "");
}

// Only the date text changes between loads; the stored entry stays the same. The day comes first:
// 13 cannot be a month, and 3/7/2014 must give July, not March. A time after the date is accepted.
TEST_F(DownloadedSections, DateDownloadedReadsTheRunsDayMonthYear)
{
    Store("MFD", "ManagedFundDistribution", {{{"BankDetail", ""}}});
    for (const char* text : {"3/7/2014", "13/07/2014", "3/07/2014 9:15:00"}) {
        FDates["MFD"] = text;
        const auto funds = Loaded("TManagedFundsCollection");
        // The reference points into the section, so funds has to live until the checks of this
        // round are done.
        const TQarnDateTimeField& date = funds->DateTimeValue("DateDownloaded");
        ASSERT_FALSE(date.IsNull()) << text;
        EXPECT_EQ(DateTimeToQDateTime(date.Value()).date().month(), 7) << text;
    }
    // Text that cannot be read as a date gives a null date.
    FDates["MFD"] = "not a date";
    EXPECT_TRUE(Loaded("TManagedFundsCollection")->DateTimeValue("DateDownloaded").IsNull());
}

} // namespace DownloadedInvestmentSectionsTestUnit
