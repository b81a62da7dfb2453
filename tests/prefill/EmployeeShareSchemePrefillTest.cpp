/*
 * Places employee share scheme responses and checks what they leave in the worksheets, the
 * numbered fields, the review labels and the one-line comparison report. EssStatement describes
 * one statement, EssResponse wraps a list of them, EssPlace applies the result, and EssItems or
 * EssSheetValue read it back. The worksheets are global state, so a sheet's fields are read or
 * written between CreateWorksheet and FreeWorksheet with the same number. The fixture prepares the
 * labels once per test; a test that loops over cases resets the state itself.
 */
#include "PrefillTestResponses.h"

#include "prefill/EmployeeShareSchemePrefill.h"
#include "prefill/PrefillTypes.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace EmployeeShareSchemePrefillTestUnit {

const QString EssSegment = QStringLiteral("EmployeeShareSchemes");

// Changes override the defaults by member name. A null value drops the member altogether, which is
// how a case tells a missing amount from a zero one.
TMembers EssStatement(const QString& provider, const TMembers& changes = {})
{
    // The defaults describe a statement that is applied: the deferral and assessable amounts are
    // present but zero, and tax withheld is present. The blanks round the business number let a
    // test see that field 711 holds it trimmed.
    TMembers members = {{"ProviderName", provider},
                        {"ProviderABNOrWPN", " 11222333444 "},
                        {"DiscountTaxedUpfrontEligibleReductionAmt", "1000"},
                        {"DiscountTaxedUpfrontNotEligibleReductionAmt", "250.75"},
                        {"DiscountDeferralSchemesAmt", "0"},
                        {"AssessableDiscountSharesAcquiredAmt", "0"},
                        {"TFNWithheldAmt", "45.60"}};
    for (const auto& [member, value] : changes) {
        // The default has to go first, or the list would carry the same member twice.
        members.removeIf([&](const auto& m) { return m.first == member; });
        if (!value.isNull())
            members.append({member, value});
    }
    return members;
}

std::unique_ptr<X52000> EssResponse(const QList<TMembers>& statements)
{
    return SegmentResponse(EssSegment, QStringLiteral("EmployeeShareSchemesLastUpdatedDate"), statements);
}

void EssPlace(X52000& response) { PlaceResponse(response, "TESSPrefill", "ESS"); }
std::string EssReported() { return ReportedLine("TESSPrefill", "ESS"); }

// Holds plain values, so the list outlives the local worksheet it was read from.
struct TEssItemView {
    QString Title;
    bool HasId;
    int Id;
};

QList<TEssItemView> EssItems()
{
    TESSWorksheet worksheet;
    worksheet.Load();
    QList<TEssItemView> items;
    for (int i = 0; i < worksheet.Count(); ++i) {
        const TESSWorksheetItem& item = *worksheet.Items(i);
        items.append({item.GetTitleStr(), !item.ID.IsNull(), item.ID.Value()});
    }
    return items;
}

QStringList EssTitles()
{
    QStringList titles;
    for (const TEssItemView& item : EssItems())
        titles << item.Title;
    return titles;
}

// Appends a sheet after the existing ones. Field 720 stays unset, and that is what makes the item
// count as the user's; a discount of 0 leaves field 717 untouched instead of storing a zero.
void EssAddUserSheet(const QString& title, const QString& provider, double foreignDiscount = 0)
{
    const int number = WorkSheetRecCount(TESSWorksheet::Kind) + 1;
    CreateWorksheet(TESSWorksheet::Kind, number);
    SetFieldStr(710, title);
    SetFieldStr(719, provider);
    if (foreignDiscount != 0)
        SetFieldVal(717, foreignDiscount);
    FreeWorksheet(TESSWorksheet::Kind, number);
}

// The value is fetched before the sheet is closed. Numbers start at 1 and follow the present
// order, so a user's first sheet is number 2 once a prefilled item stands before it.
double EssSheetValue(int number, int field)
{
    CreateWorksheet(TESSWorksheet::Kind, number);
    const double value = GetFieldVal(field);
    FreeWorksheet(TESSWorksheet::Kind, number);
    return value;
}

class ESSPrefill : public ::testing::Test {
protected:
    void SetUp() override { InitialiseReviewLabels(); }
};

} // namespace EmployeeShareSchemePrefillTestUnit

using namespace EmployeeShareSchemePrefillTestUnit;

TEST_F(ESSPrefill, OnlyStatementsTaxedUpFrontAreAppliedAndNumbered)
{
    // The deferred statement sits in the middle so that a gap in the numbering would show: Cole
    // must get ID 2, not 3.
    const auto response = EssResponse({EssStatement("Acme"), EssStatement("Deferred", {{"DiscountDeferralSchemesAmt", "150"}}),
                                    EssStatement("Cole")});
    EssPlace(*response);
    const QList<TEssItemView> items = EssItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Title, "(PRE-FILL) Acme");
    EXPECT_EQ(items[0].Id, 1);
    EXPECT_EQ(items[1].Title, "(PRE-FILL) Cole");
    EXPECT_EQ(items[1].Id, 2);
    CreateWorksheet(TESSWorksheet::Kind, 1);
    EXPECT_EQ(GetFieldStr(711), "11222333444");
    EXPECT_DOUBLE_EQ(GetFieldVal(712), 1000);
    // Cents are cut off, not rounded: 250.75 gives 250 and 45.60 gives 45, where rounding would
    // give 251 and 46.
    EXPECT_DOUBLE_EQ(GetFieldVal(713), 250); // whole dollars, as its page shows them
    EXPECT_DOUBLE_EQ(GetFieldVal(716), 45); // whole dollars
    FreeWorksheet(TESSWorksheet::Kind, 1);
    EXPECT_TRUE(DisplayReviewLabel("TEmployeeShareSchemes_01"));
    EXPECT_TRUE(DisplayDataReviewLabel("TEmployeeShareSchemes_02|2"));

    // The deferred statement is what the information-only class makes known.
    SetRecordedPrefillStatus("TESSPrefill", "3");
    // This section is handed no response, so its answer rests on what the placement stored and on
    // the status recorded for the applying class.
    std::unique_ptr<TPrefillSection> info = CreatePrefillSection("TESSSummaries");
    EXPECT_EQ(dynamic_cast<IInformationOnly&>(*info).GetPrefillStatus(), psUpdatedDataDownloaded);
}

TEST_F(ESSPrefill, TheSelectionAndTheEnteredZeros)
{
    struct TCase {
        const char* Name;
        TMembers Changes;
        bool Applied;
    };
    // Each case departs from the accepted defaults in one respect. Zero may be written "0" or
    // "0.00", but a missing deferral amount or missing tax withheld is not read as zero and
    // rejects the statement.
    const TCase cases[] = {
        {"zero texts of two forms", {{"DiscountDeferralSchemesAmt", "0.00"}, {"AssessableDiscountSharesAcquiredAmt", "0"}},
         true},
        {"no deferral discount", {{"DiscountDeferralSchemesAmt", QString()}}, false},
        {"an assessable discount", {{"AssessableDiscountSharesAcquiredAmt", "5"}}, false},
        {"no tax withheld", {{"TFNWithheldAmt", QString()}}, false},
    };
    for (const TCase& c : cases) {
        // SetUp ran once for the whole test, so without this an item from one case could be
        // counted in the next.
        qarn::test::ResetCoreState();
        InitialiseReviewLabels();
        const auto response = EssResponse({EssStatement("Acme", c.Changes)});
        EssPlace(*response);
        EXPECT_EQ(EssItems().size(), c.Applied ? 1 : 0) << c.Name;
    }

    qarn::test::ResetCoreState();
    InitialiseReviewLabels();
    const auto zeros = EssResponse({EssStatement("Zero", {{"TFNWithheldAmt", "0"},
                                                    {"DiscountTaxedUpfrontEligibleReductionAmt", "0"},
                                                    {"DiscountTaxedUpfrontNotEligibleReductionAmt", "0.00"}})});
    EssPlace(*zeros);
    // A downloaded zero is stored as the EnteredZero marker, which keeps it apart from an empty
    // field. The deferral and assessable amounts are already "0" in the defaults, so all five
    // amounts are zero here.
    for (int field : {712, 713, 714, 715, 716})
        EXPECT_DOUBLE_EQ(EssSheetValue(1, field), EnteredZero) << field;
}

TEST_F(ESSPrefill, PrefilledItemsGoFirstAndTheUsersStay)
{
    EssAddUserSheet("Mine", "Mine", 200);
    EssAddUserSheet("(ROLLOVER) Old Co", "Old Co");
    const auto earlier = EssResponse({EssStatement("Earlier")});
    EssPlace(*earlier);
    // The stored "(ROLLOVER)" prefix is gone because titles are rebuilt from the provider.
    ASSERT_EQ(EssTitles(), QStringList({"(PRE-FILL) Earlier", "Mine", "Old Co"}));

    const auto response = EssResponse({EssStatement("Acme")});
    EssPlace(*response);
    // A second run replaces the item of the first and keeps the user's sheets in their order, so
    // "Mine" is still sheet 2 with its 200.
    EXPECT_EQ(EssTitles(), QStringList({"(PRE-FILL) Acme", "Mine", "Old Co"}));
    EXPECT_DOUBLE_EQ(EssSheetValue(2, 717), 200);
    EXPECT_FALSE(DisplayDataReviewLabel("TEmployeeShareSchemes_02|prefilled before"));
}

TEST_F(ESSPrefill, CompareMeetsEachStatementsOwnItem)
{
    const auto response = EssResponse({EssStatement("Acme"), EssStatement("Deferred", {{"DiscountDeferralSchemesAmt", "150"}}),
                                    EssStatement("Cole")});
    EssPlace(*response);
    // The deferred statement has no item, yet it counts among the 3 unchanged ones. Changing Acme
    // below leaves 2 unchanged, and deleting Cole's item leaves 1, the deferred statement.
    EXPECT_EQ(EssReported(), "ESS|1|0|0|0|0|3|1|^");
    // Cole is item 2 although it is the third statement.
    CreateWorksheet(TESSWorksheet::Kind, 1);
    SetFieldVal(712, 1001);
    FreeWorksheet(TESSWorksheet::Kind, 1);
    EXPECT_EQ(EssReported(), "ESS|1|1|0|0|0|2|1|^");
    DeleteWorksheet2(TESSWorksheet::Kind, 2);
    EXPECT_EQ(EssReported(), "ESS|1|1|1|0|0|1|1|^");
}

TEST_F(ESSPrefill, ADiscountThatIsNoNumberStopsTheRunAfterTheEarlierStatements)
{
    EssAddUserSheet("Mine", "Mine");
    const auto response =
        EssResponse({EssStatement("Acme"), EssStatement("Bad", {{"DiscountTaxedUpfrontEligibleReductionAmt", "12,x"}})});
    EXPECT_THROW(EssPlace(*response), EConvertError);
    // Acme was stored before the conversion failed, and it still stands behind "Mine" because the
    // run never got as far as moving prefilled items to the front.
    EXPECT_EQ(EssTitles(), QStringList({"Mine", "(PRE-FILL) Acme"}));
    EXPECT_TRUE(DisplayReviewLabel("TEmployeeShareSchemes_02"));
}

TEST_F(ESSPrefill, ItemsRebuildTheirTitleFromTheProvider)
{
    CreateWorksheet(TESSWorksheet::Kind, 1);
    SetFieldStr(710, "Anything");
    SetFieldStr(719, "Provider");
    FreeWorksheet(TESSWorksheet::Kind, 1);
    CreateWorksheet(TESSWorksheet::Kind, 2);
    SetFieldStr(710, "Anything");
    SetFieldStr(719, "Provider");
    // The 4 in field 720 is the one difference between the two sheets, and it alone brings the
    // "(PRE-FILL)" prefix.
    SetFieldNum(720, 4);
    FreeWorksheet(TESSWorksheet::Kind, 2);
    EXPECT_EQ(EssTitles(), QStringList({"Provider", "(PRE-FILL) Provider"}));
    TESSWorksheet worksheet;
    worksheet.Load();
    // Saving writes the rebuilt titles over "Anything" and must leave an unset field 720 empty, or
    // the user's item would change its kind.
    worksheet.Save();
    CreateWorksheet(TESSWorksheet::Kind, 1);
    EXPECT_EQ(GetFieldStr(710), "Provider");
    EXPECT_TRUE(GetFieldStr(720).isEmpty());
    FreeWorksheet(TESSWorksheet::Kind, 1);
    CreateWorksheet(TESSWorksheet::Kind, 2);
    EXPECT_EQ(GetFieldStr(710), "(PRE-FILL) Provider");
    FreeWorksheet(TESSWorksheet::Kind, 2);
}
