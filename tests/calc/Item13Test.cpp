/*
 * The tests check how partnership, trust and managed fund distributions become label fields. Rows
 * go into list fields 894 and 895 as flat lists of cells, funds are stored as worksheets, and the
 * calculations combine both through the shared field store. Many cases turn on when a label shows
 * the entered zero and when a plain 0, which depends on whether related inputs were filled. The
 * later tests cover the combined schedule rows, the column checks on grids and the removal of a
 * review label.
 */
#include "calc/CalcItem13.h"
#include "calc/CalcManagedFunds.h"
#include "CalcTestSupport.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <gtest/gtest.h>

#include <map>

namespace Item13TestUnit {

constexpr double EZ = EnteredZero;

// One grid row of cells cells with the given cells filled.
QStringList Row(int cells, const std::map<int, QString>& filled)
{
    QStringList row;
    // Unfilled cells are still appended, as empty strings, because a cell is found by its position
    // in the flat list. A key at or beyond the row width is dropped without notice.
    for (int i = 0; i < cells; ++i)
        row << (filled.count(i) ? filled.at(i) : QString());
    return row;
}

// A partnership row has 23 cells and a trust row 22, so the two helpers are not interchangeable.
// The new list is handed to the field and not deleted here.
void SetPartnershipRow(const std::map<int, QString>& filled) { SetFieldLst(894, new QStringList(Row(23, filled))); }
void SetTrustRows(const QList<std::map<int, QString>>& rows)
{
    // The rows are joined end to end without separators; only the fixed width of 22 tells where
    // the next one starts.
    auto* list = new QStringList;
    for (const auto& filled : rows)
        *list << Row(22, filled);
    SetFieldLst(895, list);
}

// Shortens the calls by defaulting everything after the two distributions to 0 and passing 0 for
// the last two arguments. All parameters are doubles, so a value in the wrong place compiles
// without complaint.
void Partnerships(double pp, double npp, double ppLandcare = 0, double ppNCL = 0, double ppOther = 0,
                  double nppLandcare = 0, double nppNCL = 0, double nppOther = 0, double tfn = 0, double imp = 0,
                  double shareTFN = 0)
{
    SetPartnershipsFields(pp, npp, ppLandcare, ppNCL, ppOther, nppLandcare, nppNCL, nppOther, tfn, imp, shareTFN, 0, 0);
}

TEST(Partnerships, EnteredZeroDistributions)
{
    // A "0" in the column is no amount: with nothing else entered the label is 0.
    SetPartnershipRow({{1, QStringLiteral("0")}});
    // The deductions are entered zeros as well, and they do not count as something entered either.
    Partnerships(EZ, EZ, EZ, 0, EZ);
    EXPECT_EQ(GetFieldVal(146), 0);
    EXPECT_EQ(GetFieldVal(151), 0);

    struct TCase {
        const char* What;
        std::map<int, QString> Cells;
        double PPOther;
        double Expected146;
    };
    // The distribution passed below is a mere 0.0009, so what else was filled decides the outcome:
    // a non-zero cell or a deduction of 300 gives the entered zero, nothing gives 0.
    const TCase cases[] = {
        {"amounts cancelling out", {{1, QStringLiteral("500")}, {0, QStringLiteral("x")}}, 0, EZ},
        {"a deduction entered", {}, 300, EZ},
        {"nothing entered", {}, 0, 0},
    };
    for (const TCase& c : cases) {
        FreeFields(true);
        SetPartnershipRow(c.Cells);
        Partnerships(0.0009, 0, 0, 0, c.PPOther);
        EXPECT_EQ(GetFieldVal(146), c.Expected146) << c.What;
    }
}

TEST(Partnerships, NonPrimaryProductionZeroNeedsEveryInputEmpty)
{
    struct TCase {
        const char* What;
        std::map<int, QString> Cells;
        bool Field2845;
        double ShareOfImpCredit;
        double Expected151;
    };
    // The distribution is the entered zero in each case, and it survives only if some related
    // input is present. Column 13 counts even with the text 0.00, unlike column 1, where a 0 was
    // no amount in the test above.
    const TCase cases[] = {
        {"nothing", {}, false, 0, 0},
        {"field 2845", {}, true, 0, EZ},
        {"imputation credit", {}, false, 20, EZ},
        {"zero entry in the closely held trusts column", {{13, QStringLiteral("0.00")}}, false, 0, EZ},
        {"non-zero cell", {{2, QStringLiteral("-7")}}, false, 0, EZ},
    };
    for (const TCase& c : cases) {
        FreeFields(true);
        SetPartnershipRow(c.Cells);
        if (c.Field2845)
            SetFieldVal(2845, 1);
        Partnerships(0, EZ, 0, 0, 0, 0, 0, 0, 0, c.ShareOfImpCredit);
        EXPECT_EQ(GetFieldVal(151), c.Expected151) << c.What;
    }
}

TEST(Partnerships, DeductionsAndCredits)
{
    // The 200 and 300 add up to 500 in field 419, and 40 + 80 to 120 in 420. The landcare amounts
    // 10 and 20 stay out of these sums and go to 820 and 821.
    Partnerships(1000, 2000.5, 10, 200, 300, 20, 40, 80, EZ, 5, 6);
    EXPECT_EQ(GetFieldVal(146), 1000);
    EXPECT_EQ(GetFieldVal(151), 2000.5);
    EXPECT_EQ(GetFieldVal(419), 500);
    EXPECT_EQ(GetFieldVal(1226), 200);
    EXPECT_EQ(GetFieldVal(2820), 300);
    EXPECT_EQ(GetFieldVal(420), 120);
    EXPECT_EQ(GetFieldVal(1228), 40);
    EXPECT_EQ(GetFieldVal(2821), 80);
    EXPECT_EQ(GetFieldVal(820), 10);
    EXPECT_EQ(GetFieldVal(821), 20);
    EXPECT_EQ(GetFieldVal(896), 0); // the entered zero is taken as 0
    EXPECT_EQ(GetFieldVal(898), 5);
    EXPECT_EQ(GetFieldVal(899), 6);
}

TEST(Trusts, DistributionFromTrustsWithManagedFunds)
{
    struct TCase {
        double K, FundPPIncome, Expected;
    };
    // Only the fund income is cut to whole dollars, before it is added: 1000.50 + 200 = 1200.50,
    // and -100.25 + 50 = -50.25. An income of 0.99 adds nothing, so the entered zero stays.
    const TCase cases[] = {
        {EZ, 1500.60, 1500},
        {1000.50, 200.99, 1200.50},
        {EZ, 0.99, EZ},
        {0, 0, 0},
        {-100.25, 50.5, -50.25},
    };
    for (const TCase& c : cases) {
        // Also removes the fund worksheet of the previous case, whose income would otherwise be
        // added to this one.
        FreeFields(true);
        CalcTestSupport::AddWorksheet(ManagedFundWorksheetKind, {{734, c.FundPPIncome}});
        EXPECT_EQ(DetermineDistributionFromTrusts(c.K), c.Expected) << c.K << " " << c.FundPPIncome;
    }
}

TEST(Trusts, PrimaryProductionTotalFromTheGrid)
{
    // Only a "0" entry: entered zero, and the column holds text so it stays that.
    SetTrustRows({{{1, QStringLiteral("0")}}});
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), EZ);

    // The same with a fund's primary production income of 1,500.60.
    CalcTestSupport::AddWorksheet(ManagedFundWorksheetKind, {{734, 1500.60}});
    // The entered zero gives way to the fund's whole dollars and adds nothing to them.
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), 1500);

    FreeFields(true);
    // The cell is read as an amount despite the dollar sign and the thousands comma: 1000.50 plus
    // 200 from the fund.
    SetTrustRows({{{1, QStringLiteral("$1,000.50")}}});
    CalcTestSupport::AddWorksheet(ManagedFundWorksheetKind, {{734, 200.99}});
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), 1200.5);

    // An empty column and no other primary production amount: plain 0.
    FreeFields(true);
    SetTrustRows({{{2, QStringLiteral("10")}}});
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), 0);
    // Column 5 is a deduction here, and a typed 0 in it does not count as one. The 300 further
    // down does.
    SetTrustRows({{{5, QStringLiteral("0")}}});
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), 0);
    // A primary production deduction keeps the distribution entered.
    SetTrustRows({{{5, QStringLiteral("300")}}});
    SetTrustsFields();
    EXPECT_EQ(GetFieldVal(147), EZ);
}

TEST(Trusts, ColumnTotalsAndManagedFundLabels)
{
    SetTrustRows({{{2, QStringLiteral("50.50")}, {3, QStringLiteral("7")}, {7, QStringLiteral("3")},
                   {10, QStringLiteral("1.5")}, {11, QStringLiteral("2")}, {13, QStringLiteral("4")},
                   {14, QStringLiteral("0.25")}, {15, QStringLiteral("9")}},
                  {{2, QStringLiteral("0.01")}, {8, QStringLiteral("6")}, {12, QStringLiteral("0")}}});
    CalcTestSupport::AddWorksheet(ManagedFundWorksheetKind,
                                  {{711, 100.80}, {712, 20.9}, {713, 1}, {714, 2}, {715, 3}, {738, 0.75}, {740, 1}});
    // This one call fills the trust totals from the grid as well as the labels that join trusts
    // and funds.
    CalculateTotalsForManagedFunds();

    // Column sums over both rows, for example 50.50 + 0.01 = 50.51 from column 2. The lone 0 typed
    // in column 12 gives the entered zero in 1571.
    const std::pair<int, double> trustFields[] = {{1568, 50.51}, {2880, 7}, {1569, 3}, {903, 6},    {1570, 1.5},
                                                  {1572, 2},     {1571, EZ}, {907, 4}, {1573, 0.25}, {2583, 9}};
    for (const auto& [field, value] : trustFields)
        EXPECT_EQ(GetFieldVal(field), value) << field;
    // Fund and trust amounts are added with their cents and cut once. Cutting each part first
    // would give 150 here and would still give 27 for 2878.
    EXPECT_EQ(GetFieldVal(152), 151);   // trunc(100.80 + 50.51)
    EXPECT_EQ(GetFieldVal(422), 4);
    EXPECT_EQ(GetFieldVal(2878), 27);   // trunc(20.9 + 7)
    EXPECT_EQ(GetFieldVal(905), 3.5);
    EXPECT_EQ(GetFieldVal(906), 5);
    EXPECT_EQ(GetFieldVal(1583), 1);
    EXPECT_EQ(GetFieldVal(2585), 10);
}

TEST(Item13Schedule, ManagedFundRowsBeforeTrustRows)
{
    // A schedule row has four cells. The funds' rows are in 1563 and the trusts' in 1574; the
    // result goes to 410.
    SetFieldLst(1563, new QStringList{QStringLiteral("Fund"), cLegalDisability, QString(), QStringLiteral("100.00")});
    SetFieldLst(1574, new QStringList{QStringLiteral("Trust"), cLegalDisability, QString(), QStringLiteral("50.00")});
    SetFieldVal(2072, 100);
    SetFieldVal(1576, 50);
    SetFieldVal(1566, 1);
    SetFieldVal(1577, 2);
    SetFieldVal(1555, 100);
    SetFieldVal(1575, 50.25);
    CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(nullptr, nullptr);
    EXPECT_EQ(*GetFieldLst(410), (QStringList{QStringLiteral("Fund"), cLegalDisability, QString(),
                                              QStringLiteral("100.00"), QStringLiteral("Trust"), cLegalDisability,
                                              QString(), QStringLiteral("50.00")}));
    // Each total is the fund's field plus the trust's: 100 + 50, 1 + 2, and 100 + 50.25.
    EXPECT_EQ(GetFieldVal(1391), 150);
    EXPECT_EQ(GetFieldVal(1392), 3);
    EXPECT_EQ(GetFieldVal(160), 150.25);

    // A trust screen hands in its edited rows; the stored trust rows are not read.
    const QStringList edited{QStringLiteral("Edited"), QString(), QString(), QStringLiteral("1")};
    CombineTrustsAndManagedFundsDataForAdditionalInformationSchedule(&edited, nullptr);
    EXPECT_EQ(GetFieldLst(410)->size(), 8);
    // Index 4 is the first cell of the second row, so the stored fund row still comes first and
    // the edited row replaces only the trust part.
    EXPECT_EQ(GetFieldLst(410)->at(4), QStringLiteral("Edited"));
}

TEST(Item13Grids, ColumnContainsValue)
{
    // Three cells a row; the last cell is short of a whole row but still looked at.
    SetFieldLst(900, new QStringList{QStringLiteral("a"), QStringLiteral("0.0011"), QString(), QStringLiteral("b"),
                                     QString(), QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("-0.01")});
    EXPECT_FALSE(GridColumnContainsNonZeroValue(900, 2, 3)); // "x" is no amount
    EXPECT_TRUE(GridColumnContainsValue(900, 2, 3));
    // Column 1 holds 0.0011, a blank and -0.01, the last of them in the short third row.
    EXPECT_TRUE(GridColumnContainsNonZeroValue(900, 1, 3));
    EXPECT_TRUE(GridColumnContainsValue(900, 1, 3));
    // Field 901 was given no list, which simply means that no value is found.
    EXPECT_FALSE(GridColumnContainsValue(901, 0, 3));
}

TEST(Item13ReviewLabels, FirstAnnuityLabelGoesWithTheOthers)
{
    InitialiseReviewLabels();
    MakeReviewLabelVisible(QStringLiteral("TQ06_01"));
    MakeReviewLabelVisible(QStringLiteral("TQ06_05"));
    // The first label is kept as long as another of the group is showing. Here TQ06_05 still is,
    // so the call changes nothing until that one has been removed.
    RemoveSuperannuationAndAnnuityReviewLabel();
    EXPECT_TRUE(DisplayReviewLabel(QStringLiteral("TQ06_01")));

    RemoveReviewLabelVisible(QStringLiteral("TQ06_05"));
    RemoveSuperannuationAndAnnuityReviewLabel();
    EXPECT_FALSE(DisplayReviewLabel(QStringLiteral("TQ06_01")));
}

} // namespace Item13TestUnit
