/*
 * Checks four prefill sections: loan balances, last year's deductions, Medicare levy surcharge
 * policies and private health insurance. The helpers write the segments as XML text,
 * PrefillResponseOf turns that text into a response, PlaceLoans applies it for the class named,
 * and the tests read the numbered fields or the comparison report. An applier built without a
 * response works on what an earlier placement stored, so the order is place, edit the fields, then
 * compare or remove. For deductions, placing only makes the offer; PreFillDeductions puts a row
 * into the return.
 */
#include "prefill/DeductionsPrefill.h"
#include "prefill/PrefillApplier.h"
#include "prefill/PrefillTypes.h"
#include "PrefillResponses.h"
#include "PrefillTestResponses.h"

#include "core/FieldStore.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace LoanBalancePrefillTestUnit {

// The balances go in as ready XML, so a test decides which elements exist at all. The date is a
// day only; midnight UTC is added here.
QString LoanSegment(const QString& balances, const QString& date = QStringLiteral("2015-11-07"))
{
    return "<HELP>" + balances + "</HELP><HELPLastUpdatedDate><Value>" + date +
           "T00:00:00.000Z</Value></HELPLastUpdatedDate>";
}

// Supplies the loan section as the default class and id; the other sections reuse it with their
// own names. Used as a temporary it lives until the end of the full expression, long enough for
// one call on the applier.
struct TLoanApplier : TPrefillApplierUnderTest {
    explicit TLoanApplier(X52000* response, const char* className = "THELPSFSSPrefill", const char* id = "HELP")
        : TPrefillApplierUnderTest(className, response, id)
    {
    }
};

void PlaceLoans(X52000& response, const char* className = "THELPSFSSPrefill") { ApplyPrefill(className, response); }

QString PriorDeductions(const QString& members)
{
    return "<PriorYearData><Deductions>" + members +
           "</Deductions></PriorYearData><PriorYearDataLastUpdatedDate><Value>2015-07-01T00:00:00.000Z</Value>"
           "</PriorYearDataLastUpdatedDate>";
}

// The value stays text, so cases can send blanks or a particular number of decimals.
QString Amount(const char* member, const char* value)
{
    return PrefillItem(member, QLatin1String(value));
}

// The report is copied into a std::string before the temporary applier goes away.
std::string DeductionsReport() { return (*TLoanApplier(nullptr, "TDeductionsPrefill", "DED")).Compare().toStdString(); }

} // namespace LoanBalancePrefillTestUnit

using namespace LoanBalancePrefillTestUnit;

TEST(HELPPrefill, BalancesLandAndAMissingOneIsZero)
{
    const struct {
        const char* hecs;
        // A downloaded zero is stored as 0.0011, which tells it from the plain 0 that a missing
        // balance gets.
        double stored;
    } cases[] = {{"1234.56", 1234.56}, {"0.00", 0.0011}};
    for (const auto& c : cases) {
        // The 77 stands for a leftover balance. The response does not mention this loan, and the
        // placement must still overwrite it with 0.
        SetFieldVal(3023, 77);
        const auto response = PrefillResponseOf(LoanSegment(QStringLiteral("<HECSBalance><Value>%1</Value></HECSBalance>").arg(c.hecs)));
        PlaceLoans(*response);
        EXPECT_DOUBLE_EQ(GetFieldVal(3022), c.stored) << c.hecs;
        EXPECT_DOUBLE_EQ(GetFieldVal(3023), 0);
        EXPECT_DOUBLE_EQ(GetFieldVal(3024), 0);
        EXPECT_TRUE(FieldChecked(2341));
        EXPECT_FALSE(GetFieldStr(2988).isEmpty());
    }
}

TEST(HELPPrefill, CompareFollowsTheAppliedMark)
{
    const auto response = PrefillResponseOf(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance><HESLBalance><Value>20</Value></HESLBalance>"));
    PlaceLoans(*response);
    EXPECT_EQ((*TLoanApplier(nullptr)).Compare(), "HELP|1|0|0|0|0|2|1|^");
    // The balances stay in their fields; clearing the mark alone turns both from unchanged into
    // deleted.
    SetFieldUnchecked(2341);
    EXPECT_EQ((*TLoanApplier(nullptr)).Compare(), "HELP|1|0|2|0|0|0|0|^");
}

TEST(HELPPrefill, StatusFollowsTheDatesNotTheBalances)
{
    const auto before = PrefillResponseOf(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>"));
    PlaceLoans(*before);
    // A new balance under the same date is no update, while a later date with the same balance of
    // 10 is one. The applier gets the current response and PrefillStatus the earlier one.
    const auto same = PrefillResponseOf(LoanSegment("<HECSBalance><Value>99</Value></HECSBalance>"));
    EXPECT_EQ((*TLoanApplier(same.get())).PrefillStatus(before.get()), psNoUpdatedDataAvailable);
    const auto later = PrefillResponseOf(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>", QStringLiteral("2015-12-01")));
    EXPECT_EQ((*TLoanApplier(later.get())).PrefillStatus(before.get()), psUpdatedDataDownloaded);
    const auto none = PrefillResponseOf(QString());
    EXPECT_EQ((*TLoanApplier(none.get())).PrefillStatus(before.get()), psNoData);
}

TEST(HELPPrefill, RemovalResetsOnlyDownloadedBalances)
{
    // Nothing has been placed yet in this test, so the 500 is the user's and the removal must not
    // touch it.
    SetFieldVal(3022, 500);
    (*TLoanApplier(nullptr)).RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(3022), 500);

    const auto response = PrefillResponseOf(LoanSegment("<HECSBalance><Value>10</Value></HECSBalance>"));
    PlaceLoans(*response);
    (*TLoanApplier(nullptr)).RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(3022), 0);
    // Removal empties the balance but leaves the applied mark set.
    EXPECT_TRUE(FieldChecked(2341));
}

// A downloaded balance goes when a later removal runs, also once its page stored it as the
// whole dollars it shows; one the user typed over stays.
TEST(HELPPrefill, RemovalKeepsABalanceTheUserTypedOver)
{
    const struct {
        double stored;
        double after; // 0: reset, which leaves the field empty
    } cases[] = {{10.40, 0}, {10, 0}, {11, 11}, {9, 9}};
    // The download is 10.40. A stored 10.40 or its whole-dollar form 10 is still recognised as
    // downloaded and reset, while 11 and 9 are one dollar off and count as typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto response = PrefillResponseOf(LoanSegment("<HECSBalance><Value>10.40</Value></HECSBalance>"));
        PlaceLoans(*response);
        SetFieldVal(3022, c.stored);
        (*TLoanApplier(nullptr)).RemovePrefilledData();
        // GetFieldVal also gives 0 for an emptied field, so IsNULL is needed to show that the
        // field was cleared.
        EXPECT_EQ(IsNULL(3022), c.after == 0);
        EXPECT_DOUBLE_EQ(GetFieldVal(3022), c.after);
    }
}

TEST(DeductionsPrefill, OfferOnlyForASimpleReturn)
{
    // A single disqualifying member is enough to stop the offer. A code of blanks counts as empty
    // and 0.0011 as zero, but one cent is a real amount.
    const struct {
        const char* member;
        const char* value;
        bool offered;
    } cases[] = {{"WorkRelatedCarExpenses", "1", false},
                 {"WorkRelatedCarExpenseActionCode", "   ", true},
                 {"TaxAffairManagementCost", "0.0011", true},
                 {"TaxAffairManagementCost", "0.01", false}};
    for (const auto& c : cases) {
        // The segment is read straight into a deductions object, since the check needs neither a
        // response nor stored fields.
        std::unique_ptr<TSoapObject> d = NewPrefillObject(QStringLiteral("DeductionsType"));
        ReadSoapDocument(("<R><Deductions>" + Amount(c.member, c.value) + "</Deductions></R>").toUtf8(), *d);
        EXPECT_EQ(TDeductionsPrefill::canPrefillTaxReturn(*d), c.offered) << c.member << " " << c.value;
    }
}

TEST(DeductionsPrefill, AUserDeductionStopsTheOffer)
{
    const auto response = PrefillResponseOf(PriorDeductions(Amount("WorkRelatedClothingCleaningExpenses", "150.50") +
                                                       Amount("OtherWorkRelatedExpenses", "20.00")));
    // Set beforehand so that the placement can be seen to clear it.
    SetFieldChecked(2351);
    // A filled field 554 stands for a deduction of the user's own; while it is there the amounts
    // are not offered, though mark 2344 is still set.
    qarn::test::FillField(554);
    PlaceLoans(*response, "TDeductionsPrefill");
    EXPECT_TRUE(FieldChecked(2344));
    EXPECT_FALSE(FieldChecked(2351));
    EXPECT_TRUE(IsNULL(2345));

    // The same response is placed again, which shows that the user's field was the only obstacle.
    // The offered amounts keep their cents: 150.50 arrives as 150.5.
    ClearField(554);
    PlaceLoans(*response, "TDeductionsPrefill");
    EXPECT_DOUBLE_EQ(GetFieldVal(2345), 150.5);
    EXPECT_DOUBLE_EQ(GetFieldVal(2346), 20);
}

TEST(DeductionsPrefill, OnlyAClothingCodeIsNoData)
{
    const auto response = PrefillResponseOf(PriorDeductions("<WorkRelatedClothingCleaningExpenseActionCode><Value>C"
                                                       "</Value></WorkRelatedClothingCleaningExpenseActionCode>"));
    // The code says only which kind of clothing it was; without an amount beside it there is
    // nothing to offer.
    EXPECT_EQ((*TLoanApplier(response.get(), "TDeductionsPrefill", "DED")).PrefillStatus(nullptr), psNoData);
}

TEST(DeductionsPrefill, CompareRoundsHalvesToEvenAndSeesChanges)
{
    // A half goes to the even neighbour: 150.50 becomes 150 and 151.50 becomes 152. The comparison
    // has to round the same way, or a row nobody touched would be reported as changed.
    const struct {
        const char* amount;
        const char* placed;
        const char* typed; // nullptr: the row as placed
        const char* report;
    } cases[] = {{"150.50", "150", nullptr, "DED|1|0|0|0|0|1|1|^"},
                 {"151.50", "152", nullptr, "DED|1|0|0|0|0|1|1|^"},
                 {"150.00", "150", "160", "DED|1|1|0|0|0|0|1|^"}};
    for (const auto& c : cases) {
        // The grid outlives a pass of the loop, so a row from the case before would otherwise
        // stand in front of the new one.
        ClearField(450);
        const auto response = PrefillResponseOf(PriorDeductions(Amount("WorkRelatedClothingCleaningExpenses", c.amount)));
        PlaceLoans(*response, "TDeductionsPrefill");
        TLoanApplier applier(response.get(), "TDeductionsPrefill", "DED");
        // PlaceLoans has only made the offer; this call creates the clothing row, whose amount is
        // in cell 1.
        dynamic_cast<TDeductionsPrefill&>(*applier.section).PreFillDeductions(3);
        EXPECT_EQ(GetFieldLst(450)->at(1), c.placed);
        if (c.typed) {
            QStringList grid = *GetFieldLst(450);
            grid[1] = QLatin1String(c.typed);
            StoreFieldList(450, grid);
        }
        EXPECT_EQ(DeductionsReport(), c.report) << c.amount;
    }
}

// The clothing page writes the user's own kind into the code field: with nothing of last
// year's placed, no offered amount counts as changed or deleted.
TEST(DeductionsPrefill, TheUsersOwnClothingCodeIsNoPlacement)
{
    const auto response = PrefillResponseOf(PriorDeductions(
        Amount("WorkRelatedClothingCleaningExpenses", "150.50") +
        "<WorkRelatedClothingCleaningExpenseActionCode><Value>C</Value></WorkRelatedClothingCleaningExpenseActionCode>" +
        Amount("OtherWorkRelatedExpenses", "20.00")));
    PlaceLoans(*response, "TDeductionsPrefill");
    // "C" is the same code that last year's data holds, and even so it does not count as a
    // placement; "P" differs from it. Both give a report of zeros.
    for (const char* code : {"C", "P"}) {
        SetFieldStr(85, QLatin1String(code));
        EXPECT_EQ(DeductionsReport(), "DED|1|0|0|0|0|0|0|^") << code;
    }
}

TEST(DeductionsPrefill, AnEmptiedCodeIsDeletedAndOtherRowsSurviveRemoval)
{
    const auto response = PrefillResponseOf(PriorDeductions(
        "<WorkRelatedClothingCleaningExpenseActionCode><Value>C</Value></WorkRelatedClothingCleaningExpenseActionCode>" +
        Amount("OtherWorkRelatedExpenses", "20.00")));
    // This row has "Y" and "0" in its marker cells, but its last cell names another source. The
    // removal must go by that cell too and leave the row alone.
    StoreFieldList(453, {"Payer", "35.00", "Y", "0", "", "DINB1"});
    SetFieldVal(591, 35);
    PlaceLoans(*response, "TDeductionsPrefill");
    TLoanApplier applier(response.get(), "TDeductionsPrefill", "DED");
    // The reference leads into the applier's section, so the applier has to stay alive while it is
    // used.
    auto& ded = dynamic_cast<TDeductionsPrefill&>(*applier.section);
    ded.PreFillDeductions(3);
    ded.PreFillDeductions(5);
    // The user's 35 plus the 20 just placed.
    EXPECT_DOUBLE_EQ(GetFieldVal(591), 55);
    // Emptying the placed clothing code makes it the one deleted item; the other expenses row is
    // still unchanged.
    SetFieldStr(85, QString());
    EXPECT_EQ(DeductionsReport(), "DED|1|0|1|0|0|1|1|^");

    ded.RemovePrefilledData();
    EXPECT_EQ(*GetFieldLst(453), QStringList({"Payer", "35.00", "Y", "0", "", "DINB1"}));
    // Only the 20 of its own row is taken off again: 55 - 20 = 35.
    EXPECT_DOUBLE_EQ(GetFieldVal(591), 35);
}

namespace LoanBalancePrefillTestUnit {

// An empty date leaves its element out instead of sending a blank one, and a policy can be built
// without fund details. The tests use this for open-ended and for incomplete policies.
QString CoverPolicy(const QString& start, const QString& end, bool fund = true)
{
    QString xml = "<MLSPolicyType>";
    if (!start.isEmpty())
        xml += "<MLSStartDate><Value>" + start + "T00:00:00.000Z</Value></MLSStartDate>";
    if (!end.isEmpty())
        xml += "<MLSEndDate><Value>" + end + "T00:00:00.000Z</Value></MLSEndDate>";
    if (fund)
        xml += "<FundDetails><FundCode><Value>HCF</Value></FundCode><MembershipNumber><Value>77</Value>"
               "</MembershipNumber><FundName><Value>Fund</Value></FundName></FundDetails>";
    return xml + "</MLSPolicyType>";
}

// An empty date here gives a segment that has policies but no date of last update.
QString CoverSegment(const QString& policies, const QString& date = QStringLiteral("2015-07-10"))
{
    QString xml = "<MLSPolicies>" + policies + "</MLSPolicies>";
    if (!date.isEmpty())
        xml += "<MLSPoliciesLastUpdatedDate><Value>" + date + "T00:00:00.000Z</Value></MLSPoliciesLastUpdatedDate>";
    return xml;
}

// The first response is the one being judged, the second the one it is measured against.
TPrefillStatus CoverStatus(X52000* current, const X52000* previous)
{
    return (*TLoanApplier(current, "TMedicareLevySurchargePrefill", "MLS")).PrefillStatus(previous);
}

std::string CoverReport() { return (*TLoanApplier(nullptr, "TMedicareLevySurchargePrefill", "MLS")).Compare().toStdString(); }

} // namespace LoanBalancePrefillTestUnit

TEST(MLSPrefill, PoliciesWithFundDetailsLandFiveCellsEach)
{
    // The second policy has no fund details and so gets no row; the report counts only the first
    // one.
    const auto response = PrefillResponseOf(CoverSegment(CoverPolicy("2014-07-01", "") + CoverPolicy("2014-08-01", "", false)));
    // A value from before the download, which the placement has to clear.
    SetFieldNum(3021, 200);
    PlaceLoans(*response, "TMedicareLevySurchargePrefill");
    // The day is written without a leading zero, and an open end gives an empty fifth cell, so a
    // row keeps its five cells.
    EXPECT_EQ(*GetFieldLst(972), QStringList({"HCF", "Fund", "77", "1/07/2014", ""}));
    EXPECT_TRUE(IsNULL(3021));
    EXPECT_EQ(CoverReport(), "MLS|1|0|0|0|0|1|1|^");

    ClearField(972);
    // With its row gone, the policy moves from unchanged to deleted.
    EXPECT_EQ(CoverReport(), "MLS|1|0|1|0|0|0|0|^");
}

TEST(MLSPrefill, ACoverPeriodIsTheDaysAsWritten)
{
    // Converting to UTC would shift the days: midnight at +10:00 falls on the day before, and
    // 23:00 at -10:00 on the day after. The cells must show the days in the text whatever the
    // offset, or none at all.
    for (const char* zone : {"+10:00", "-10:00", "Z", ""}) {
        SCOPED_TRACE(zone);
        // One arg call fills both %1 markers, so start and end carry the same offset.
        const QString policy = QStringLiteral("<MLSPolicyType><MLSStartDate><Value>2014-07-01T00:00:00%1</Value></MLSStartDate>"
                                              "<MLSEndDate><Value>2015-06-30T23:00:00%1</Value></MLSEndDate><FundDetails>"
                                              "<FundCode><Value>HCF</Value></FundCode><MembershipNumber><Value>77</Value>"
                                              "</MembershipNumber><FundName><Value>Fund</Value></FundName></FundDetails>"
                                              "</MLSPolicyType>")
                                   .arg(QLatin1String(zone));
        ClearField(972);
        const auto response = PrefillResponseOf(CoverSegment(policy));
        PlaceLoans(*response, "TMedicareLevySurchargePrefill");
        EXPECT_EQ(*GetFieldLst(972), QStringList({"HCF", "Fund", "77", "1/07/2014", "30/06/2015"}));
    }
}

TEST(MLSPrefill, StatusByDateAndCountNeverRaises)
{
    const auto before = PrefillResponseOf(CoverSegment(CoverPolicy("2014-07-01", "2015-06-30")));
    PlaceLoans(*before, "TMedicareLevySurchargePrefill");
    // Same date and same number of policies: the different start day alone is not an update.
    const auto same = PrefillResponseOf(CoverSegment(CoverPolicy("2014-09-01", "2015-06-30")));
    EXPECT_EQ(CoverStatus(same.get(), before.get()), psNoUpdatedDataAvailable);
    // The date is unchanged, but two policies against one count as an update.
    const auto more = PrefillResponseOf(CoverSegment(CoverPolicy("2014-07-01", "") + CoverPolicy("2014-09-01", "")));
    EXPECT_EQ(CoverStatus(more.get(), before.get()), psUpdatedDataDownloaded);
    // A missing date must not raise an error; the segment is reported as updated data.
    const auto undated = PrefillResponseOf(CoverSegment(CoverPolicy("2014-07-01", ""), QString()));
    EXPECT_EQ(CoverStatus(undated.get(), before.get()), psUpdatedDataDownloaded);
    const auto none = PrefillResponseOf(QString());
    EXPECT_EQ(CoverStatus(none.get(), before.get()), psNoData);
    (*TLoanApplier(none.get(), "TMedicareLevySurchargePrefill", "MLS")).RemovePrefilledData();
    // Removing the last row leaves no list at all, so the pointer is null, not an empty list.
    EXPECT_EQ(GetFieldLst(972), nullptr);
}

namespace LoanBalancePrefillTestUnit {

// A null rebate leaves the element out, which is different from sending 0.00: the first gives an
// empty cell, the second would be a present zero.
QString InsuranceLine(const char* rebatable, const char* rebate)
{
    QString xml = "<PHIRebateType><BenefitCode><Value>30</Value></BenefitCode>";
    if (rebate)
        xml += Amount("RebatesReceivedAmt", rebate);
    xml += Amount("YourRebatableComponent", rebatable);
    return xml + "<FundDetails><FundCode><Value>HCF</Value></FundCode><MembershipNumber><Value>77</Value>"
                 "</MembershipNumber></FundDetails></PHIRebateType>";
}

QString InsuranceSegment(const QString& lines)
{
    return "<PHIRebates>" + lines +
           "</PHIRebates><PHIRebatesLastUpdatedDate><Value>2015-07-10T00:00:00.000Z</Value></PHIRebatesLastUpdatedDate>";
}

std::string InsuranceReport() { return (*TLoanApplier(nullptr, "TPrivHealthInsPrefill", "PHI")).Compare().toStdString(); }

// Cell 2 holds the rebatable amount, cell 3 the rebate and cell 4 the benefit code. Cell 7 is
// empty, where a prefilled row has "0".
QStringList UserInsuranceRow() { return {"BUPA", "9", "100", "30", "35", "", "", "", "", "", "", ""}; }

} // namespace LoanBalancePrefillTestUnit

TEST(PHIPrefill, LinesLandInWholeDollarsAndTotalsIncludeUserRows)
{
    StoreFieldList(2906, UserInsuranceRow());
    const auto response = PrefillResponseOf(InsuranceSegment(InsuranceLine("1234.56", nullptr) + InsuranceLine("0.00", "12.40")));
    PlaceLoans(*response, "TPrivHealthInsPrefill");
    const QStringList grid = *GetFieldLst(2906);
    ASSERT_EQ(grid.size(), 36);
    // 1234.56 is rounded to 1235, and the rebate that was not sent stays an empty cell.
    EXPECT_EQ(grid.mid(12, 12), QStringList({"HCF", "77", "1235", "", "30", "", "Y", "0", "", "", "", ""}));
    // Cells 26 and 27 are cells 2 and 3 of the third row. The present 0.00 shows as "0", and 12.40
    // is rounded to 12.
    EXPECT_EQ(grid.at(26), "0");
    EXPECT_EQ(grid.at(27), "12");
    // The user's row is included: 100 + 1235 + 0 = 1335 here, and 30 + 12 = 42 for the rebates.
    EXPECT_DOUBLE_EQ(GetFieldVal(2908), 1335);
    EXPECT_DOUBLE_EQ(GetFieldVal(2909), 42);
}

TEST(PHIPrefill, CompareSeesChangedAmountsNotTheBenefitCode)
{
    const struct {
        int cell;
        const char* typed;
        const char* report;
    } cases[] = {{4, "31", "PHI|1|0|0|0|0|1|1|^"}, {3, "99", "PHI|1|1|0|0|0|0|1|^"}};
    // Cell 4 is the benefit code, so 31 in place of 30 goes unnoticed; cell 3 is the rebate, and
    // 99 against the downloaded 100 is a change.
    for (const auto& c : cases) {
        ClearField(2906);
        const auto response = PrefillResponseOf(InsuranceSegment(InsuranceLine("500", "100")));
        PlaceLoans(*response, "TPrivHealthInsPrefill");
        QStringList grid = *GetFieldLst(2906);
        grid[c.cell] = QLatin1String(c.typed);
        StoreFieldList(2906, grid);
        EXPECT_EQ(InsuranceReport(), c.report) << c.cell;
    }
}

TEST(PHIPrefill, RemovalTakesEverySourceZeroRow)
{
    QStringList odd = UserInsuranceRow();
    // This row was not downloaded and lacks the "Y" of a prefilled row, but the "0" in cell 7 is
    // enough for the removal to take it.
    odd[7] = "0";
    StoreFieldList(2906, UserInsuranceRow() + odd);
    (*TLoanApplier(nullptr, "TPrivHealthInsPrefill", "PHI")).RemovePrefilledData();
    EXPECT_EQ(*GetFieldLst(2906), UserInsuranceRow());
}

// Any download leaves the D5 and D9 totals as the user's pages made them: the D5 total
// holds the decline in value as well as the rows, and a download has no row of its own
// there to take off.
TEST(DeductionsPrefill, ADownloadLeavesTheTypedTotals)
{
    SetFieldLst(453, new QStringList{"Tools", "100.00", "N", "2", "", ""});
    SetFieldVal(951, 250);
    // The total is the row's 100 plus the 250 in field 951. A total rebuilt from the rows alone
    // would come out as 100 and lose the rest.
    SetFieldVal(591, 350);
    SetFieldLst(459, new QStringList{"Charity", "50", "N", "2", "", ""});
    SetFieldVal(90, 50);
    const auto response = PrefillResponseOf(PriorDeductions(Amount("OtherWorkRelatedExpenses", "120.50")));
    PlaceLoans(*response, "TDeductionsPrefill");
    // The placement made an offer but no row, so this removal has nothing to subtract and must not
    // take 120.50 off the total.
    TLoanApplier(response.get(), "TDeductionsPrefill", "DED")->RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(591), 350);
    EXPECT_DOUBLE_EQ(GetFieldVal(90), 50);
    EXPECT_EQ(ListOf(453), (QStringList{"Tools", "100.00", "N", "2", "", ""}));

    // Its own row, where one stands, goes with its amount alone.
    TLoanApplier applier(response.get(), "TDeductionsPrefill", "DED");
    dynamic_cast<TDeductionsPrefill&>(*applier.section).PreFillDeductions(5);
    // 350 + 120.50; the removal below subtracts just the 120.50 and returns to 350.
    EXPECT_DOUBLE_EQ(GetFieldVal(591), 470.5);
    applier->RemovePrefilledData();
    EXPECT_DOUBLE_EQ(GetFieldVal(591), 350);
    EXPECT_EQ(ListOf(453), (QStringList{"Tools", "100.00", "N", "2", "", ""}));
}
