/*
 * Places bank interest, dividend and KVO responses and checks the grids they fill: field 409 holds
 * interest rows of 11 cells, field 508 dividend rows of 13. Small builders turn member lists into
 * responses, the Place helpers apply them, and the tests read the grid back with ListOf or compare
 * it with the stored segment through ReportedLine. Bank interest and KVO rows share field 409 with
 * rows the user typed, so a run has to recognise its own rows by their marker cells. The totals
 * slots are global too; the spy borrows them for one test.
 */
#include "PrefillTestResponses.h"

#include "prefill/PrefillTypes.h"

#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <gtest/gtest.h>

namespace InterestDividendPrefillTestUnit {

// Built from the code point of the en dash, so the comparison does not depend on how the source
// file is encoded.
const QString Dash = QString(QChar(0x2013));

// An empty account number or investor count leaves the member out, which is how the tests reach
// the defaults for missing data. The extra members are appended without replacing anything, so
// they should not repeat a name set here.
TMembers Account(const QString& name, const QString& account, const QString& investors, const TMembers& more = {})
{
    TMembers members = {{"FinancialInstitutionName", name}};
    if (!account.isEmpty())
        members.append({"AccountNumber", account});
    if (!investors.isEmpty())
        members.append({"NumberOfInvestors", investors});
    return members + more;
}

std::unique_ptr<X52000> Interest(const QList<TMembers>& accounts)
{
    return SegmentResponse(QStringLiteral("BankInterest"), QStringLiteral("BankInterestLastUpdatedDate"), accounts);
}

std::unique_ptr<X52000> Dividends(const QList<TMembers>& holdings)
{
    return SegmentResponse(QStringLiteral("ShareDividend"), QStringLiteral("ShareDividendLastUpdatedDate"), holdings);
}

// A response whose KVOImposed segment holds the members.
std::unique_ptr<X52000> KVO(const TMembers& members)
{
    // The bank interest list is empty and only supplies the envelope. KVOImposed is a single
    // object, not a list, so it is added to the payload by hand together with its date stamp.
    auto response = SegmentResponse(QStringLiteral("BankInterest"), QString(), {});
    // This pointer leads into the response, which keeps ownership; the objects built below are
    // moved into the payload.
    TSoapObject* payload = ResponsePayload(response.get());
    std::unique_ptr<TSoapObject> segment = NewPrefillObject(QStringLiteral("KVOImposedType"));
    FillEntry(*segment, members);
    payload->SetObject(QStringLiteral("KVOImposed"), std::move(segment));
    std::unique_ptr<TSoapObject> stamp = NewPrefillObject(QStringLiteral("DateItemType"));
    stamp->SetDateTime(QStringLiteral("Value"), QDateTime(QDate(2015, 5, 13), QTime(0, 0), Qt::UTC));
    payload->SetObject(QStringLiteral("KVOImposedLastUpdatedDate"), std::move(stamp));
    return response;
}

void PlaceBI(X52000& response) { PlaceResponse(response, "TBankInterestPrefill", "BI"); }
void PlaceSD(X52000& response) { PlaceResponse(response, "TSDPrefill", "SD"); }
// The KVO section reports under TORI, but its rows land in the same grid as the bank interest.
void PlaceKVO(X52000& response) { PlaceResponse(response, "TKVOImposedPrefill", "TORI"); }

// Differs from a prefilled row in the marker cells: cell 3 is empty instead of "Y", cell 7 holds
// "2" instead of "0", and cell 8 names no source. Cell 9, the account id of a bank row, is empty
// as well.
QStringList UserInterestRow(const QString& description, const QString& amount)
{
    return {description, amount, "0.00", "", "1", amount, "0.00", "2", "", "", ""};
}

// Counts the calls of the totals slots, each with the grid as it stood then.
struct TTotalsSpy {
    int Interest = 0;
    int Dividends = 0;
    QStringList GridSeen;
    // The slots capture this object's address, so it has to stay in place until the destructor
    // puts the default slots back. Without that reset a later test would call into a destroyed
    // spy.
    TTotalsSpy()
    {
        PrefillCalcSlots().CalculateInterestTotals = [this] {
            ++Interest;
            // The copy lets a test prove that the new rows were already stored when the totals
            // were calculated.
            GridSeen = ListOf(409);
        };
        PrefillCalcSlots().CalculateDividendTotals = [this] { ++Dividends; };
    }
    ~TTotalsSpy() { PrefillCalcSlots() = TPrefillCalcSlots(); }
};

class InterestDividendPrefill : public ::testing::Test {
protected:
    void SetUp() override { InitialiseReviewLabels(); }
};

} // namespace InterestDividendPrefillTestUnit

using namespace InterestDividendPrefillTestUnit;

TEST_F(InterestDividendPrefill, BankAccountsBecomeRowsWithTheirCounts)
{
    TTotalsSpy spy;
    StoreFieldList(409, UserInterestRow("My savings", "10.00"));
    // The three accounts cover one holder, two holders and a count of zero; the second has no
    // account number and the third no amounts.
    const auto response = Interest({Account("Big Bank", "123", "1", {{"ApportionedInterestAmt", "0.00"},
                                                                      {"GrossInterestAmt", "250.5"}}),
                                    Account("Small Bank", "", "2", {{"ApportionedInterestAmt", "60"}}),
                                    Account("Third", "9", "0")});
    PlaceBI(*response);
    const QStringList grid = ListOf(409);
    ASSERT_EQ(grid.size(), 4 * 11);
    // Name and number are joined by a blank, 250.5 is written with two decimals, and amounts that
    // are missing become "0.00". Cell 9 holds the position of the account in the response, counted
    // from 1.
    EXPECT_EQ(grid.mid(11, 11), QStringList({"Big Bank 123", "0.00", "0.00", "Y", "1", "250.50", "0.00", "0", "BI",
                                             "1", ""}));
    EXPECT_EQ(grid.at(22), "Small Bank");
    EXPECT_EQ(grid.at(22 + 9), "2");
    EXPECT_EQ(GetFieldVal(2282), 1); // joint
    EXPECT_EQ(GetFieldVal(2283), 2); // sole, 0 holders included
    // The user's own row is in the grid but not in these counts: 1 joint and 2 sole accounts make
    // 3.
    EXPECT_EQ(GetFieldVal(2284), 3);
    EXPECT_EQ(spy.Interest, 1);
    EXPECT_EQ(spy.GridSeen, grid);
    EXPECT_TRUE(DisplayReviewLabel("TQ09_02"));
    // The last figures before the closing 1 read 2 sole, 1 joint and 3 unchanged.
    EXPECT_EQ(ReportedLine("TBankInterestPrefill", "BI"), "BI|1|0|0|2|1|3|1|^");

    // Status 0: the run removes the rows and leaves the totals alone.
    std::unique_ptr<TPrefillSection> section;
    // This response has a dividend segment and no bank interest, so the status is no data even
    // though the earlier response had accounts.
    const auto none = SegmentResponse(QStringLiteral("ShareDividend"), QString(), {});
    IPrefill& applier = MakeApplier(section, none.get(), "TBankInterestPrefill", "BI");
    EXPECT_EQ(applier.PrefillStatus(response.get()), psNoData);
    applier.RemovePrefilledData();
    EXPECT_EQ(ListOf(409), UserInterestRow("My savings", "10.00"));
    EXPECT_EQ(spy.Interest, 1);
}

TEST_F(InterestDividendPrefill, BankCompareReadsTheTextsAndTheIds)
{
    // Both accounts have the same name and no number, so only the id in cell 9 can tell their rows
    // apart.
    const auto response = Interest({Account("Same", "", "1", {{"ApportionedInterestAmt", "120"}}),
                                    Account("Same", "", "3", {{"ApportionedInterestAmt", "80"}})});
    PlaceBI(*response);
    std::unique_ptr<TPrefillSection> section;
    // With no response given, the comparison works from the stored one. The reference depends on
    // the section that MakeApplier fills in, so the section must outlive it.
    IPrefill& applier = MakeApplier(section, nullptr, "TBankInterestPrefill", "BI");
    EXPECT_EQ(applier.Compare(), "BI|1|0|0|1|1|2|1|^");
    // HasChanged follows the latest Compare, so it is read after the call.
    EXPECT_FALSE(section->HasChanged);
    QStringList grid = ListOf(409);
    grid[11 + 1] = "80";  // the second account: the same number, another text
    StoreFieldList(409, grid);
    EXPECT_EQ(applier.Compare(), "BI|1|1|0|1|1|1|1|^");
    EXPECT_TRUE(section->HasChanged);
    // Putting the text back first makes sure that the next report shows the effect of the id
    // alone. Account 1 then finds no row and counts as deleted, while its row still stands and the
    // sole count stays 1.
    grid[11 + 1] = "80.00";
    grid[9] = "7"; // the first row no longer carries the first account's id
    StoreFieldList(409, grid);
    EXPECT_EQ(applier.Compare(), "BI|1|0|1|1|1|1|1|^");
    StoreFieldList(409, {});
    EXPECT_EQ(applier.Compare(), "BI|1|0|2|0|0|0|0|^");
}

TEST_F(InterestDividendPrefill, TheInterestGridIsShared)
{
    StoreFieldList(409, UserInterestRow("Mine", "5.00"));
    const auto kvo = KVO({{"IEPAmount", "12"}});
    PlaceKVO(*kvo);
    const auto first = Interest({Account("Old Bank", "1", "1")});
    PlaceBI(*first);
    // The user's second row goes behind the bank row, so the next bank run has to take a row out
    // of the middle of the grid.
    StoreFieldList(409, ListOf(409) + UserInterestRow("Mine later", "6.00"));
    const auto second = Interest({Account("New Bank", "2", "1")});
    PlaceBI(*second);
    QStringList descriptions;
    const QStringList grid = ListOf(409);
    for (qsizetype i = 0; i < grid.size(); i += 11)
        descriptions << grid.at(i);
    // Only "Old Bank 1" was removed. The KVO row stayed, and the new bank row was appended at the
    // end instead of taking the old place.
    EXPECT_EQ(descriptions, QStringList({"Mine", "Interest on early payment " + Dash + " KVO", "Mine later", "New Bank 2"}));
    const auto again = KVO({{"IOPAmount", "3"}});
    PlaceKVO(*again);
    descriptions.clear();
    for (qsizetype i = 0; i < ListOf(409).size(); i += 11)
        descriptions << ListOf(409).at(i);
    // The same holds the other way round: the KVO run drops its early payment row, leaves the bank
    // row alone and appends the overpayment row.
    EXPECT_EQ(descriptions, QStringList({"Mine", "Mine later", "New Bank 2", "Interest on overpayment " + Dash + " KVO"}));
}

TEST_F(InterestDividendPrefill, KVOInterestRows)
{
    TTotalsSpy spy;
    // Of the three amounts only the positive one becomes a row; zero and -4 give none.
    const auto response = KVO({{"IEPAmount", "12"}, {"IOPAmount", "0"}, {"DRIAmount", "-4"}});
    PlaceKVO(*response);
    EXPECT_EQ(ListOf(409), QStringList({"Interest on early payment " + Dash + " KVO", "12.00", "0.00", "Y", "1",
                                        "12.00", "0.00", "0", "KVOImposed", "0", ""}));
    EXPECT_EQ(spy.Interest, 1);
    const std::string untouched = ReportedLine("TKVOImposedPrefill", "TORI");
    EXPECT_EQ(untouched, "TORI|1|0|0|0|0|1|1|^"); // the present 0.00 is not counted
    QStringList grid = ListOf(409);
    // Only cell 1 is edited and cell 5 keeps "12.00", yet the row already counts as changed.
    grid[1] = "12.50";
    StoreFieldList(409, grid);
    EXPECT_EQ(ReportedLine("TKVOImposedPrefill", "TORI"), "TORI|1|1|0|0|0|0|1|^");
}

TEST_F(InterestDividendPrefill, NoKVOInterestTakesBackOnlyItsOwnLabel)
{
    // The label is withdrawn in one situation only: it was shown, not by the rollover, and the
    // question holds no data. A rollover label or a user's row keeps it, and a hidden label stays
    // hidden.
    struct TCase {
        bool Shown;
        bool Rollover;
        bool UserRow;
        bool LabelAfter;
    };
    const QList<TCase> cases = {
        {true, false, false, false}, {true, true, false, true}, {true, false, true, true}, {false, false, false, false}};
    for (const TCase& c : cases) {
        StoreFieldList(409, c.UserRow ? UserInterestRow("Mine", "5.00") : QStringList());
        // The item's total is what tells the question holds data.
        if (c.UserRow)
            SetFieldVal(73, 5);
        else
            ClearField(73);
        // Labels carry over from one case to the next within a test, so both the rollover list and
        // the visible label are cleared before the case sets its own.
        ClearRolloverReviewLblLst();
        RemoveReviewLabelVisible("TQ09_02");
        if (c.Rollover)
            MakeReviewLabelVisibleForRollover("TQ09_02");
        else if (c.Shown)
            MakeReviewLabelVisible("TQ09_02");
        const auto response = KVO({});
        PlaceKVO(*response);
        EXPECT_EQ(ListOf(409).size(), c.UserRow ? 11 : 0);
        EXPECT_EQ(DisplayReviewLabel("TQ09_02"), c.LabelAfter) << c.Shown << c.Rollover << c.UserRow;
    }
}

TEST_F(InterestDividendPrefill, KVOInformationNeedsCharges)
{
    struct TCase {
        const char* Recorded;
        TMembers Segment;
        TPrefillStatus Status;
    };
    // An upper-case "Y" or a debit amount counts as a charge and lets the recorded status through;
    // a lower-case "y" or a credit of 0.00 turns it into no data. Recorded status 2 is reported
    // even with an empty segment.
    const QList<TCase> cases = {
        {"3", {{"ExclusionReasonCode", "Y"}}, psUpdatedDataDownloaded},
        {"1", {{"ExclusionReasonCode", "y"}}, psNoData},
        {"1", {{"GICSICLPIDebitAmount", "4.10"}}, psDataDownloaded},
        {"3", {{"GICSICLPICreditAmount", "0.00"}}, psNoData},
        {"2", {}, psNoUpdatedDataAvailable},
        {"", {{"ExclusionReasonCode", "X"}}, psNoData},
    };
    for (const TCase& c : cases) {
        SetRecordedPrefillStatus("TKVOImposedPrefill", c.Recorded);
        const auto response = KVO(c.Segment);
        std::unique_ptr<TPrefillSection> info = CreatePrefillSection("TKVOImposedInfo");
        info->SetResponseData(response.get());
        EXPECT_EQ(dynamic_cast<IInformationOnly&>(*info).GetPrefillStatus(), c.Status) << c.Recorded;
    }
}

TEST_F(InterestDividendPrefill, DividendRowsAndTheirComparison)
{
    TTotalsSpy spy;
    // Each of these rows carries one half of the prefill mark: this one has "Y" in cell 5 but "2"
    // in cell 11, the next has "0" in cell 11 but a lower-case "y". Neither may be removed.
    const QStringList userRow = {"Mine", "1.00", "0.00", "0.00", "0.00", "Y", "1", "", "", "", "", "2", ""};
    const QStringList lowerRow = {"Lower", "1.00", "0.00", "0.00", "0.00", "y", "1", "", "", "", "", "0", ""};
    StoreFieldList(508, userRow + lowerRow);
    const auto response = Dividends({Account("Acme Ltd", "", "", {{"ApportFrankedDividend", "70"},
                                                                    {"ApportFranking", "30"}}),
                                     Account("Bolt", "X1", "2")});
    PlaceSD(*response);
    const QStringList grid = ListOf(508);
    ASSERT_EQ(grid.size(), 4 * 13);
    // Acme sent no holder count, so cell 6 falls back to "1"; the amounts it did not send become
    // "0.00".
    EXPECT_EQ(grid.mid(26, 13), QStringList({"Acme Ltd", "0.00", "70.00", "30.00", "0.00", "Y", "1", "0.00", "0.00",
                                             "0.00", "0.00", "0", ""}));
    EXPECT_EQ(GetFieldVal(2288), 1);
    EXPECT_EQ(GetFieldVal(2289), 1);
    EXPECT_EQ(GetFieldVal(2290), 2);
    EXPECT_EQ(spy.Dividends, 1);
    EXPECT_TRUE(DisplayReviewLabel("TQ17_02"));
    // The defaulted holder count now belongs to the response and is written with it.
    const TSoapObject& acme = ResponsePayload(response.get())->ItemAt(QStringLiteral("ShareDividend"), 0);
    EXPECT_TRUE(acme.IsSpecified(QStringLiteral("NumberOfInvestors")));
    // The count was set after the response had been built, but it is written at its own place,
    // ahead of the dividend amount, not at the end.
    EXPECT_TRUE(WriteSoapDocument(acme, QStringLiteral("E"), QStringLiteral("urn:e"), QStringLiteral("urn:s"))
                    .contains("</FinancialInstitutionName><NumberOfInvestors><Value>1</Value></NumberOfInvestors>"
                              "<ApportFrankedDividend>"));
    // The stored segment has no holder count for Acme: neither sole nor joint.
    EXPECT_EQ(ReportedLine("TSDPrefill", "SD"), "SD|1|0|0|0|1|2|1|^");
    QStringList changed = grid;
    changed[26 + 3] = "31.00"; // the share of the franking credit is not compared
    StoreFieldList(508, changed);
    EXPECT_EQ(ReportedLine("TSDPrefill", "SD"), "SD|1|0|0|0|1|2|1|^");
    // The franked amount is compared, so 71.00 against the downloaded 70 moves Acme from unchanged
    // to changed.
    changed[26 + 2] = "71.00";
    StoreFieldList(508, changed);
    EXPECT_EQ(ReportedLine("TSDPrefill", "SD"), "SD|1|1|0|0|1|1|1|^");

    std::unique_ptr<TPrefillSection> section;
    MakeApplier(section, nullptr, "TSDPrefill", "SD").RemovePrefilledData();
    EXPECT_EQ(ListOf(508), userRow + lowerRow);
}

TEST_F(InterestDividendPrefill, AHoldingWithoutACompanyStopsThePlacement)
{
    StoreFieldList(508, {});
    const auto response = Dividends({Account("Acme", "", "1"), TMembers{{"NumberOfInvestors", "1"}}});
    // Prefill is called directly here, so the test stores the payload itself.
    SaveMessageSegment(*ResponsePayload(response.get()), StoredPayloadField);
    std::unique_ptr<TPrefillSection> section;
    EXPECT_ANY_THROW(MakeApplier(section, response.get(), "TSDPrefill", "SD").Prefill());
    // Acme's 13 cells were stored before the second holding failed, but the run ended before the
    // total in field 2290 was written.
    EXPECT_EQ(ListOf(508).size(), 13);
    EXPECT_EQ(GetFieldVal(2290), 0);
}
