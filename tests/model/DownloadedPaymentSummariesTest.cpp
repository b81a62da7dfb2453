/*
 * Checks the downloaded payment summaries from single amounts up to the written XML. Most tests
 * store entries under an id and a path, load a section and compare its items, with the income type
 * and the load flag deciding what is listed, hidden or annotated. The last two tests pass sections
 * to the serializer, once for a whole return with nothing stored and once for a single item. Null
 * and empty text are different results throughout, and the written XML keeps them apart.
 */
#include "QarnFramework/Common/RunTime.h"
#include "model/ModelPrefill.h"
#include "model/QarnConvert.h"
#include "model/QarnData.h"
#include "model/QarnSection.h"
#include "model/XMLSerializer.h"

#include "DownloadedSectionsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace DownloadedPaymentSummariesTestUnit {

using TEntries = DownloadedSectionsFixture::TEntries;

using DownloadedPaymentSummaries = DownloadedSectionsFixture;

// Decimals beyond the second are rounded, so 1234567.891 becomes 1,234,567.89. Text that is no
// number comes back unchanged, and empty text stays empty instead of becoming 0.00.
TEST(DownloadedMoney, AmountsPrintWithSeparatorsAndTwoPlaces)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1234.5", "1,234.50"}, {"1234567.891", "1,234,567.89"}, {"0", "0.00"},
        {"-12.5", "-12.50"},    {"abc", "abc"},                   {"", ""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(DownloadedMoney(QString::fromLatin1(stored)), QString::fromLatin1(shown)) << stored;
}

// Four entries differ in income type and other income: P, S with zero, S with 0.01, and one
// without a type. They are loaded in full, then again with the information-only flag.
TEST_F(DownloadedPaymentSummaries, IncomeTypeDecidesTheLumpSumsAndTheNote)
{
    Store("DINB", "IndividualNonBusinessPaymentSummary",
          {{{"IncomeType", "P"}, {"LumpSumA", "500"}, {"DeductibleUPPAmt", "120"}, {"PayerName", QString(40, 'x')}},
           {{"IncomeType", "S"}, {"LumpSumA", "500"}, {"OtherIncome", "0"}, {"PayerCAC", "7"}},
           {{"IncomeType", "S"}, {"OtherIncome", "0.01"}},
           {{"OtherIncome", "99"}}});
    FDates["DINB"] = "3/07/2014";
    const auto all = Loaded("TDINBCollection");
    ASSERT_EQ(all->AsCollection()->Count(), 4);
    EXPECT_DOUBLE_EQ(all->DateTimeValue("DateDownloaded").Value(), EncodeDate(2014, 7, 3));

    const TQarnSection& pension = Item(all, 0);
    // For type P the stored lump sum of 500 is suppressed and the deductible amount is shown; for
    // type S the same 500 is printed.
    EXPECT_TRUE(pension.StringValue("LumpSumA").IsNull());
    EXPECT_EQ(pension.StringValue("DeductibleUPPAmt").Value(), "120.00");
    EXPECT_TRUE(pension.StringValue("NoteBold").IsNull());
    EXPECT_TRUE(pension.StringValue("NoteMessage").IsNull());
    // This section cuts the payer name at 36 characters, so four of the 40 are lost.
    EXPECT_EQ(pension.StringValue("PayerName").Value(), QString(36, 'x'));
    // The first entry has no PayerCAC, and the result is an empty text that is not null. The
    // termination section gives null in the same case.
    EXPECT_EQ(pension.StringValue("PayerCAC").Value(), "");
    EXPECT_FALSE(pension.StringValue("PayerCAC").IsNull());

    const TQarnSection& salary = Item(all, 1);
    EXPECT_EQ(salary.StringValue("LumpSumA").Value(), "500.00");
    EXPECT_TRUE(salary.StringValue("DeductibleUPPAmt").IsNull());
    EXPECT_EQ(salary.StringValue("NoteBold").Value(), "*Note: ");
    // The twelve leading spaces are part of the message; the full text appears again in the
    // expected XML of the last test.
    EXPECT_TRUE(salary.StringValue("NoteMessage").Value().startsWith(QString(12, ' ') + "This information"));
    // An entry without an income type gets the note as well, so the note does not depend on
    // finding S.
    EXPECT_EQ(Item(all, 3).StringValue("NoteBold").Value(), "*Note: ");

    // Only salary summaries with other income above zero; a second load keeps only its own.
    all->RunLoad(TLoadOp::LoadPrefillData, nullptr, true);
    // The count is 1 and not 5 because the second load clears the items of the first. Zero is not
    // above zero, and the 99 does not qualify because its entry has no income type.
    ASSERT_EQ(all->AsCollection()->Count(), 1);
    const TQarnSection& info = Item(all, 0);
    EXPECT_EQ(info.StringValue("OtherIncome").Value(), "0.01");
    // In this pass the absent deductible amount is not set to null and the note is empty, unlike
    // in the full load above.
    EXPECT_FALSE(info.StringValue("DeductibleUPPAmt").IsNull());
    EXPECT_EQ(info.StringValue("NoteBold").Value(), "");
}

// Name lengths and the treatment of missing codes differ between sections, so each expectation
// here holds for its own section only.
TEST_F(DownloadedPaymentSummaries, NamesAreCutPerSectionAndCodesKeptAsText)
{
    const QString name40 = QString(40, 'n');
    Store("EMP", "EmploymentTerminationPaymentSummary",
          {{{"PayerName", name40}, {"TotalAmtTaxPaid", "10"}, {"PaymentDate", "2014-10-01T00:00:00"}}});
    Store("DLHO", "BusinessAndPersonalServiceIncomePaymentSummary",
          {{{"PaymentType", "3"}, {"GrossPaymentAmt", "1000"}}, {{"PaymentSummaryType", "B"}}});
    Store("PEN", "NonGovtSuperPensionPaymentSummary", {{{"PayerName", QString(80, 'p')}}});

    const auto termination = Loaded("TEmploymentTerminationCollection");
    ASSERT_EQ(termination->AsCollection()->Count(), 1);
    const TQarnSection& etp = Item(termination, 0);
    // All 40 characters stay, where the individual summaries would cut the name at 36.
    EXPECT_EQ(etp.StringValue("PayerName").Value(), name40);
    EXPECT_EQ(etp.StringValue("TaxWithheld").Value(), "10.00");
    EXPECT_DOUBLE_EQ(etp.DateTimeValue("PaymentDate").Value(), EncodeDate(2014, 10, 1));
    // ETPCode and PayerCAC are both missing from the record, yet the first is empty text and the
    // second is null.
    EXPECT_EQ(etp.StringValue("ETPCode").Value(), "");
    EXPECT_FALSE(etp.StringValue("ETPCode").IsNull());
    EXPECT_TRUE(etp.StringValue("PayerCAC").IsNull());
    // No configuration entry for the id: the entries are listed without a date.
    EXPECT_TRUE(termination->DateTimeValue("DateDownloaded").IsNull());

    const auto dlho = Loaded("TDLHOCollection");
    ASSERT_EQ(dlho->AsCollection()->Count(), 2);
    // The payment type is a text code filled with zeros to three places: 3 becomes 003. A missing
    // type stays null and is not filled.
    EXPECT_EQ(Item(dlho, 0).StringValue("PaymentType").Value(), "003");
    EXPECT_EQ(Item(dlho, 0).StringValue("GrossPaymentAmt").Value(), "1,000.00");
    EXPECT_TRUE(Item(dlho, 1).StringValue("PaymentType").IsNull());
    EXPECT_EQ(Item(dlho, 1).StringValue("PaymentSummaryType").Value(), "B");
    EXPECT_TRUE(dlho->DateTimeValue("DateDownloaded").IsNull());

    const auto pension = Loaded("TSuperIncomeStreamCollection");
    // Here the name is cut at 76 of its 80 characters, and a missing PayerCAC is empty.
    EXPECT_EQ(Item(pension, 0).StringValue("PayerName").Value(), QString(76, 'p'));
    EXPECT_EQ(Item(pension, 0).StringValue("PayerCAC").Value(), "");
}

// With the flag off only the F and J entries are listed; the S entry and the one without a type
// are dropped.
TEST_F(DownloadedPaymentSummaries, ForeignEmploymentIncomeLabelsByIncomeType)
{
    Store("FEI", "ForeignEmploymentIncomePaymentSummary",
          {{{"IncomeType", "F"}, {"GrossPaymentAmt", "100"}},
           {{"IncomeType", "J"}, {"GrossPaymentAmt", "200"}},
           {{"IncomeType", "S"}},
           {{"GrossPaymentAmt", "300"}}});
    const auto prefill = Loaded("TFEIDataCollection", false);
    ASSERT_EQ(prefill->AsCollection()->Count(), 2);
    const TQarnSection& f = Item(prefill, 0);
    // Type F carries real return labels and its own explanation, and the note header stays empty.
    EXPECT_EQ(f.StringValue("GrossPaymentItem").Value(), "1 & 20");
    EXPECT_EQ(f.StringValue("ReportableEmployerSuperContribItem").Value(), "IT2");
    EXPECT_TRUE(f.StringValue("IncomeTypeFText").Value().startsWith("Amounts for Union"));
    EXPECT_EQ(f.StringValue("IncomeTypeNoteHeader").Value(), "");
    // The record has no such amount, but the value is still not null.
    EXPECT_FALSE(f.StringValue("WorkplaceGivingAmt").IsNull());
    const TQarnSection& j = Item(prefill, 1);
    // Type J replaces the gross payment label by an asterisk, which leads the reader to the "*
    // Note:" header and the J text.
    EXPECT_EQ(j.StringValue("GrossPaymentItem").Value(), "*");
    EXPECT_EQ(j.StringValue("LumpSumDItem").Value(), "");
    EXPECT_EQ(j.StringValue("IncomeTypeNoteHeader").Value(), "* Note:");
    EXPECT_TRUE(j.StringValue("IncomeTypeJText").Value().contains("<b>www.kvo.gov.au</b> and enter"));
    EXPECT_EQ(j.StringValue("IncomeTypeFText").Value(), "");

    const auto info = Loaded("TFEIDataCollection", true);
    // The information-only load leaves just the J entry, recognised by its 200.00.
    ASSERT_EQ(info->AsCollection()->Count(), 1);
    EXPECT_EQ(Item(info, 0).StringValue("GrossPaymentAmt").Value(), "200.00");
}

// Nothing is stored here, so each lookup returns no list. The sections must still be written with
// values that are not null, as created.
TEST_F(DownloadedPaymentSummaries, AReturnWithoutSegmentsWritesEverySection)
{
    TQarnData data;
    TQarnConvert convert;
    convert.LoadInfoOnlyItemsFromFieldsArray(data);
    convert.LoadPrefillItemsFromFieldsArray(data);
    TXMLSerializer serializer;
    // A pugi::xml_node is a handle that owns no data, so the serializer is a local that lives as
    // long as the checks on root.
    const pugi::xml_node root = serializer.SaveObject(&data);
    for (const char* section :
         {"DINB", "DBUS", "DLHO", "EmploymentTermination", "SuperIncomeStream", "FEIData", "TPARSummary", "BankInterest",
          "SD", "ManagedFunds", "RentalCGTAdvisories", "DividendsCGTAdvisories", "ShareDisposals",
          "RentalPropertyDownloaded", "CL", "PrivHealthIns"}) {
        // A missing child gives an empty handle. ASSERT_TRUE stops there, so the checks below do
        // not blame a wrong attribute for a missing section.
        const pugi::xml_node element = root.child(section);
        ASSERT_TRUE(element) << section;
        EXPECT_FALSE(element.child("Record")) << section;
        // The date is not null although none was downloaded. This differs from a section that has
        // entries but no date, whose date becomes null.
        EXPECT_STREQ(element.child("DateDownloaded").attribute("IsNull").value(), "false") << section;
        EXPECT_EQ(data.Section(section).AsCollection()->Count(), 0);
    }
    // These sections hold one record instead of a list, so each published value is checked and the
    // failure text names the one that was null.
    for (const char* section : {"DownloadedHELP", "DownloadedDeductions", "KVOImposed", "KVOImposedPrefill",
                                "CarryForwardCapitalLosses", "PAYGSummary"}) {
        ASSERT_TRUE(root.child(section)) << section;
        const TQarnSection& record = data.Section(section);
        for (int i = 0; i < record.PublishedCount(); ++i)
            EXPECT_FALSE(record.Published(i).Value->IsNull()) << section << " " << record.Published(i).Name;
    }
}

// Compares one record with its full expected text, so a renamed, moved or added published value
// fails here. The ampersand in the name also checks escaping.
TEST_F(DownloadedPaymentSummaries, OneItemWritesItsValuesInDeclarationOrder)
{
    Store("DINB", "IndividualNonBusinessPaymentSummary",
          {{{"IncomeType", "S"}, {"GrossPaymentAmt", "52000"}, {"PayerName", "Acme & Co"},
            {"PaymentPeriodStartDate", "2014-07-01T00:00:00"}}});
    const auto section = Loaded("TDINBCollection");
    TXMLSerializer serializer;
    // Only the Record element is taken, so the section's own values, such as DateDownloaded, play
    // no part in the comparison.
    const pugi::xml_node record = serializer.SaveObject(section.get()).child("Record");
    ASSERT_TRUE(record);
    std::ostringstream text;
    // Raw format with an empty indent adds no line breaks or spaces, which lets the text be
    // compared character by character.
    record.print(text, "", pugi::format_raw);
    // A null value and an empty one are both written as closed elements; only the IsNull attribute
    // separates them, as PayerABN and PayerCAC show. Dates are written as day numbers: 1 July 2014
    // is 41821.
    const std::string golden =
        "<Record>"
        "<LastUpdatedTimestamp type=\"TQarnDateTimeField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<OtherIncome type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<ReportedFringeBenefits type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<CDEPPaymentAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<LumpSumA type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<LumpSumAtype type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<LumpSumB type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<LumpSumD type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<LumpSumE type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<TotalAllowancesAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<GrossPaymentAmt type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\">52,000.00</GrossPaymentAmt>"
        "<IncomeType type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\">S</IncomeType>"
        "<PayerABN type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<PayerCAC type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\"/>"
        "<PayerName type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\">Acme &amp; Co</PayerName>"
        "<PaymentPeriodStartDate type=\"TQarnDateTimeField\" IsNull=\"false\" ZLTTag=\"\">41821</PaymentPeriodStartDate>"
        "<PaymentPeriodEndDate type=\"TQarnDateTimeField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<TotalAmtTaxPaid type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<PaymentSummaryType type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<AmendmentIndicator type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<ExemptForeignEmploymentIncomeAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<ReportableEmployerSuperContributionsAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<UnionAndProfessionalFees type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<WorkplaceGivingAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<DeductibleUPPAmt type=\"TQarnStringField\" IsNull=\"true\" ZLTTag=\"\"/>"
        "<NoteBold type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\">*Note: </NoteBold>"
        "<NoteMessage type=\"TQarnStringField\" IsNull=\"false\" ZLTTag=\"\">            This information cannot be "
        "pre-filled directly into your tax return. You should consult your records or your payer for details "
        "relating to this amount.</NoteMessage>"
        "</Record>";
    EXPECT_EQ(text.str(), golden);
}

} // namespace DownloadedPaymentSummariesTestUnit
