#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/ReviewManager.h"
#include "core/RolloverRules.h"
#include "core/WorksheetStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace RolloverRulesTestUnit {

// Stores one worksheet filled by the callback.
void Sheet(int kind, int number, const std::function<void()>& fill)
{
    CreateWorksheet(kind, number);
    fill();
    FreeWorksheet(kind, number);
}

QVariant Attr(int kind, int number, int field)
{
    QVariant value;
    GetWorkSheetSingletonAttribute(kind, number - 1, field, value);
    return value;
}
double Num(int kind, int number, int field) { return Attr(kind, number, field).toDouble(); }
QString Text(int kind, int number, int field) { return Attr(kind, number, field).toString(); }

// A prime cost (or diminishing value) asset with its opening values.
void Asset(const QString& title, bool primeCost, double cost, double openWDV, double openAV, const QString& life = "4")
{
    SetFieldStr(WorksheetTitleField, title);
    SetFieldChecked(primeCost ? 745 : 1115);
    SetFieldVal(746, cost);
    SetFieldVal(713, 0);
    SetFieldStr(1120, life);
    SetFieldVal(715, openWDV);
    SetFieldVal(716, openAV);
}

// A prime cost asset as last year closed it.
void LastYearsAsset(const QString& title, double cost, double closingWDV, double closingAV)
{
    Asset(title, true, cost, 0, 0);
    SetFieldVal(726, closingWDV);
    SetFieldVal(727, closingAV);
}

QStringList RolloverLabels()
{
    const QStringList* list = GetFieldLst(RolloverReviewLabelsField);
    return list ? *list : QStringList();
}

class RolloverRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseReviewLabels();
        RentalKindList().clear();
    }
};

// DepCalculate ----------------------------------------------------------------------

struct TDepCase {
    const char* Name;
    std::function<void()> Fill;
    std::vector<std::pair<int, double>> Expected;
};

TEST_F(RolloverRulesTest, DepCalculateTable)
{
    const std::vector<TDepCase> cases = {
        {"prime cost all year", [] { Asset("A", true, 1000, 750, 750); },
         {{714, 1000}, {722, 250}, {725, 250}, {726, 500}, {727, 500}}},
        {"diminishing value life 4", [] { Asset("A", false, 1000, 1000, 1000); },
         {{723, 375}, {725, 375}, {726, 625}, {727, 625}}},
        {"diminishing value life 1 declines whole", [] { Asset("A", false, 1000, 1000, 1000, "1"); },
         {{721, 0}, {723, 1000}, {725, 1000}, {726, EnteredZero}, {727, EnteredZero}}},
        {"acquired 01/01/2015 holds 181 days",
         [] {
             Asset("A", true, 1000, 1000, 1000);
             SetFieldStr(711, "01/01/2015");
         },
         {{722, 124}, {725, 124}, {727, 876}}},
        {"private use 40",
         [] {
             Asset("A", false, 1000, 1000, 1000);
             SetFieldStr(724, "40%");
         },
         {{723, 375}, {725, 225}, {726, 775}, {727, 625}}},
        {"disposed above cost",
         [] {
             Asset("A", true, 1000, 750, 750);
             SetFieldStr(717, "31/12/2014");
             SetFieldVal(718, 1200);
             SetFieldChecked(1114);
         },
         {{722, 126}, {719, 376}, {720, 0}, {1112, 200}, {1121, 200}, {726, 0}, {727, 0}}},
        {"disposed below closing value",
         [] {
             Asset("A", true, 1000, 750, 750);
             SetFieldStr(717, "31/12/2014");
             SetFieldVal(718, 500);
         },
         {{719, 0}, {720, 124}, {1112, 0}}},
        {"cost equal to closing adjustable value",
         [] {
             Asset("A", false, 811, 1000, 1000);
             SetFieldVal(714, 811);
             SetFieldStr(717, "31/12/2014");
             SetFieldVal(718, 500);
         },
         {{723, 189}, {719, 0}, {720, 0}}},
        {"no opening value", [] { Asset("A", true, 1000, 0, 750); }, {{722, 0}, {725, 0}, {726, 0}, {727, 0}}},
    };
    for (const TDepCase& test : cases) {
        SCOPED_TRACE(test.Name);
        FreeFields(true);
        CreateWorksheet(10, 1);
        test.Fill();
        DepCalculate();
        for (const auto& [field, value] : test.Expected) {
            EXPECT_TRUE(std::isfinite(GetFieldVal(field))) << field;
            EXPECT_DOUBLE_EQ(GetFieldVal(field), value) << field;
        }
        FreeWorksheet(10, 1);
    }
}

TEST_F(RolloverRulesTest, RollDepreciationDropsEarlierDisposalsAndRollsTheRest)
{
    Sheet(10, 1, [] {
        Asset("Desk", true, 1000, 750, 750);
        SetFieldStr(717, "30/06/2014");
    });
    Sheet(10, 2, [] {
        LastYearsAsset("Laptop", 1000, 750.4, 750);
        SetFieldStr(717, "01/07/2014");
        SetFieldVal(718, 500);
    });
    Sheet(10, 3, [] {
        LastYearsAsset("Ch=air", 1000, 750, 750);
    });

    ASSERT_TRUE(RolloverDepreciation(10));
    EXPECT_EQ(WorkSheetRecCount(10), 2);
    EXPECT_EQ(Text(10, 1, 710), "(ROLLOVER) Laptop");
    EXPECT_EQ(Text(10, 1, 729), "(ROLLOVER)");
    EXPECT_EQ(Text(10, 1, 1199), "itRollover");
    EXPECT_EQ(Num(10, 1, 715), 750);
    EXPECT_EQ(Num(10, 1, 720), 249); // one day held, then sold below its closing value
    EXPECT_EQ(Text(10, 2, 710), "(ROLLOVER) Chair");
    EXPECT_EQ(Num(10, 2, 725), 250);
    EXPECT_EQ(GetFieldVal(927), 0);
    EXPECT_EQ(GetFieldVal(928), 249);
    EXPECT_EQ(GetFieldVal(929), 250);
    EXPECT_TRUE(DisplayDataReviewLabel("D5.Depn(ROLLOVER) Chair"));
    EXPECT_EQ(TReviewManager::GetReviewLabel(TReviewManager::GetLookupDataPrefixString() + "D5.Depn(ROLLOVER) Chair"),
              "D05|4002|Depreciation|(ROLLOVER) Chair");

    // Next year's rollover adds the prefix again.
    RolloverDepreciation(10);
    EXPECT_EQ(Text(10, 2, 710), "(ROLLOVER) (ROLLOVER) Chair");
    EXPECT_FALSE(RolloverDepreciation(11));
}

TEST_F(RolloverRulesTest, BusinessAssetSplitsIntoPrimaryAndOtherProduction)
{
    Sheet(12, 1, [] {
        LastYearsAsset("Tractor", 404, 404, 404);
        SetFieldStr(1141, "60%");
        SetFieldStr(1142, "40");
    });
    RolloverDepreciation(12);
    EXPECT_EQ(Num(12, 1, 725), 101);
    EXPECT_EQ(Num(12, 1, 1147), 61);
    EXPECT_EQ(Num(12, 1, 1148), 40);
    EXPECT_TRUE(DisplayDataReviewLabel("Q14.NPP.Depn(ROLLOVER) Tractor"));
}

// Rental properties ----------------------------------------------------------------------

TEST_F(RolloverRulesTest, EachRentalPropertyTakesOnlyItsOwnAssetsTotals)
{
    std::vector<int> recomputed;
    CalcHooks().ProcessWorksheet = [&](int kind) { recomputed.push_back(kind); };
    Sheet(4, 1, [] {
        SetFieldStr(WorksheetTitleField, "(ROLLOVER) (ROLLOVER) House");
        SetFieldChecked(741);
        SetFieldVal(744, 1725);
        SetFieldVal(730, 99);
    });
    Sheet(4, 2, [] {
        SetFieldStr(WorksheetTitleField, "Flat");
        SetFieldChecked(741);
        SetFieldVal(744, 1726);
    });
    Sheet(1725, 1, [] {
        LastYearsAsset("Oven", 1000, 750, 750);
    });
    Sheet(1726, 1, [] {
        LastYearsAsset("Fridge", 1000, 750, 750);
        SetFieldStr(717, "01/07/2014");
        SetFieldVal(718, 1200);
    });
    Sheet(1726, 2, [] {
        LastYearsAsset("Carpet", 400, 400, 400);
    });

    ASSERT_TRUE(RolloverRental());
    EXPECT_EQ(recomputed, (std::vector<int>{1725, 1726}));
    EXPECT_EQ(Text(4, 1, 710), "(ROLLOVER) House");
    EXPECT_EQ(Text(4, 1, 747), "(ROLLOVER)");
    EXPECT_TRUE(Attr(4, 1, 730).isNull());
    EXPECT_EQ(Num(4, 1, 725), 250);
    EXPECT_EQ(Num(4, 1, 742), 0);
    EXPECT_EQ(Num(4, 2, 725), 100);
    EXPECT_EQ(Num(4, 2, 742), 251);
    EXPECT_EQ(Text(1725, 1, 710), "(ROLLOVER) Oven");
    EXPECT_TRUE(DisplayDataReviewLabel("Q20|2403|(ROLLOVER) Flat"));
    EXPECT_TRUE(DisplayDataReviewLabel("Q20.Rent1726|2|(ROLLOVER) Carpet"));
    EXPECT_EQ(RentalKindList(), (QStringList{"1725", "1726"}));
}

TEST_F(RolloverRulesTest, LegacyRentalAssetKindsMoveAndUnreferencedOnesGo)
{
    Sheet(4, 1, [] {
        SetFieldStr(WorksheetTitleField, "House");
        SetFieldVal(744, 180);
    });
    Sheet(180, 1, [] { SetFieldStr(WorksheetTitleField, "Oven"); });
    Sheet(181, 1, [] { SetFieldStr(WorksheetTitleField, "Old"); });
    UpdateRentalDepreciation();
    EXPECT_EQ(Num(4, 1, 744), 1725);
    EXPECT_EQ(Text(4, 1, 1199), "itRollover");
    EXPECT_EQ(Text(1725, 1, 710), "Oven");
    EXPECT_TRUE(WorksheetExist(180));

    RentalKindList() = QStringList{"180"};
    ClearUnreferencedLegacyRentalKinds();
    EXPECT_TRUE(WorksheetExist(180));
    EXPECT_FALSE(WorksheetExist(181));
    EXPECT_TRUE(RentalKindList().isEmpty());
}

// Low-value pool ------------------------------------------------------------------------

TEST_F(RolloverRulesTest, LowValuePoolOpensWithLastYearsClosingBalance)
{
    Sheet(5, 1, [] {
        InitField(724, dtCurrencyCnt);
        SetFieldVal(724, 1000);
        SetFieldChecked(725);
    });
    RolloverWorksheet(5);
    CreateWorksheet(5, 1);
    EXPECT_EQ(GetFieldVal(712), 1000);
    EXPECT_EQ(GetFieldVal(721), 375);
    EXPECT_EQ(GetFieldVal(723), 375);
    EXPECT_EQ(GetFieldAll(724), "625.00");
    FreeWorksheet(5, 1);
    EXPECT_EQ(GetFieldVal(1334), 375);
    EXPECT_TRUE(DisplayReviewLabel("TQLPD_01.D6"));

    FreeFields(true);
    InitialiseReviewLabels();
    CreateWorksheet(5, 1);
    SetFieldVal(712, EnteredZero);
    SetFieldChecked(726);
    SetFieldStr(728, "60%");
    SetFieldVal(714, 1000);
    CalcLVPDepreciation();
    EXPECT_EQ(GetFieldVal(1376), 375);
    EXPECT_EQ(GetFieldVal(1377), 225);
    EXPECT_EQ(GetFieldVal(1378), 150);
    SetFieldVal(714, 0);
    CalcLVPDepreciation();
    EXPECT_EQ(GetFieldVal(724), EnteredZero);
    FreeWorksheet(5, 1);
}

// Single fields ------------------------------------------------------------------------

TEST_F(RolloverRulesTest, FieldPassKeepsTheKeepListAndRaisesItsLabels)
{
    SetFieldStr(16, "gone");
    SetFieldStr(11, "1 Main St");
    SetFieldStr(35, "123456");
    SetFieldVal(2890, 5);
    CorrectInitField(500, dtList);
    Sheet(6, 1, [] { SetFieldStr(WorksheetTitleField, "Loss"); });
    MakeReviewLabelVisible("TQ29_02");
    std::vector<int> grids;
    RolloverFieldPass([&](int field) { grids.push_back(field); });

    EXPECT_TRUE(IsNULL(16));
    EXPECT_EQ(GetFieldStr(11), "1 Main St");
    EXPECT_EQ(GetFieldVal(2890), 5);
    EXPECT_TRUE(WorksheetExist(6));
    EXPECT_EQ(grids, (std::vector<int>{500, RolloverReviewLabelsField}));
    EXPECT_EQ(RolloverLabels(), (QStringList{"TWelcome06d", "TWelcome06l"}));
    EXPECT_FALSE(DisplayReviewLabel("TQ29_02"));
    EXPECT_FALSE(AllowToClear(929));
    EXPECT_TRUE(AllowToClear(930));

    SetFieldChecked(34);
    SetFieldStr(35, "099111");
    SetFieldStr(379, "x");
    RolloverBankDetails();
    EXPECT_TRUE(AllFieldsNull({34, 35, 379}));
    EXPECT_FALSE(DisplayReviewLabel("TWelcome06l"));
}

TEST_F(RolloverRulesTest, SpouseRule)
{
    struct TCase {
        const char* Name;
        bool WholeYear;
        QString Ended;
        bool Prefilled;
        bool SpouseKept;
        bool PartYearCleared;
    };
    const TCase cases[] = {
        {"whole year", true, "", false, true, true},
        {"ended 30/06/2014", false, "30/06/2014", false, true, true},
        {"ended 31/03/2014", false, "31/03/2014", false, false, true},
        {"pre-filled this year", true, "", true, false, true},
        {"no details", false, "", false, true, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        FreeFields(true);
        InitialiseReviewLabels();
        SetFieldChecked(250);
        SetFieldChecked(267);
        if (test.WholeYear)
            SetFieldChecked(266);
        if (!test.Ended.isEmpty())
            SetFieldStr(269, test.Ended);
        RolloverSpouse(test.Prefilled);
        EXPECT_EQ(IsNotNULL(250), test.SpouseKept);
        EXPECT_EQ(IsNULL(267), test.PartYearCleared);
        EXPECT_EQ(DisplayReviewLabel("TWelcome06g"), test.SpouseKept && test.PartYearCleared);
    }
}

TEST_F(RolloverRulesTest, CarriedForwardAmounts)
{
    SetFieldVal(175, 12);
    Sheet(469, 1, [] { SetFieldVal(1132, 10); });
    SetFieldVal(1314, 77);
    SetFieldVal(1421, EnteredZero);
    SetFieldVal(1423, 0);
    RolloverCarriedForwardAmounts();
    EXPECT_EQ(GetFieldVal(1429), 12);
    EXPECT_EQ(GetFieldVal(1430), 10);
    EXPECT_EQ(GetFieldVal(1314), 77);

    SetFieldVal(1425, 500);
    SetFieldVal(1426, 200);
    RolloverCarriedForwardAmounts();
    EXPECT_EQ(GetFieldVal(1316), 300);
    EXPECT_EQ(GetFieldVal(1314), 0);

    SetFieldChecked(1084);
    RolloverFields1083();
    EXPECT_TRUE(FieldChecked(1449));
    EXPECT_TRUE(IsNULL(1084));
}

// Worksheets ----------------------------------------------------------------------------

TEST_F(RolloverRulesTest, DeferredLossesDropFinishedWorksheets)
{
    for (int n = 1; n <= 3; ++n)
        Sheet(6, n, [n] {
            SetFieldStr(WorksheetTitleField, QString("Loss %1").arg(n));
            SetFieldVal(728, 10 * n);
            SetFieldVal(729, EnteredZero);
            if (n == 2)
                SetFieldChecked(716);
        });
    ASSERT_TRUE(RolloverWorksheet(6));
    EXPECT_EQ(WorkSheetRecCount(6), 2);
    EXPECT_EQ(Text(6, 1, 710), "Loss 1");
    EXPECT_EQ(Text(6, 2, 710), "Loss 3");
    EXPECT_EQ(Num(6, 2, 725), 30);
    EXPECT_TRUE(DisplayDataReviewLabel("Q15.DeferredWorksheetsLoss 3"));
    EXPECT_FALSE(RolloverWorksheet(7));
}

TEST_F(RolloverRulesTest, ProjectPoolsRollAndFinishedOnesGo)
{
    Sheet(16, 1, [] {
        SetFieldStr(WorksheetTitleField, "Mine");
        SetFieldVal(720, 1000);
        SetFieldVal(713, 3);
        SetFieldStr(714, "50%");
        SetFieldStr(717, "30/06/2020");
    });
    Sheet(16, 2, [] {
        SetFieldStr(WorksheetTitleField, "Ended");
        SetFieldVal(720, 0);
        SetFieldStr(717, "30/06/2014");
    });
    Sheet(16, 3, [] {
        SetFieldStr(WorksheetTitleField, "Last day");
        SetFieldVal(720, 0);
        SetFieldStr(717, "01/07/2014");
    });
    Sheet(16, 4, [] {
        SetFieldStr(WorksheetTitleField, "Two years");
        SetFieldVal(720, 0);
        SetFieldStr(716, "01/07/2010");
        SetFieldVal(713, 2);
    });
    ASSERT_TRUE(RolloverWorksheet(16));
    EXPECT_EQ(WorkSheetRecCount(16), 2);
    EXPECT_EQ(Num(16, 1, 721), 500);
    EXPECT_EQ(Num(16, 1, 720), 500);
    EXPECT_EQ(Num(16, 1, 715), 250);
    EXPECT_EQ(Text(16, 2, 710), "Last day");
    EXPECT_EQ(Num(16, 2, 721), EnteredZero);
    EXPECT_EQ(Num(16, 2, 715), EnteredZero);
    EXPECT_EQ(Num(16, 2, 720), 0);
    EXPECT_TRUE(DisplayReviewLabel("TQPPD_01"));
}

TEST_F(RolloverRulesTest, SmallBusinessPoolKeepsOnlyItsOpeningRow)
{
    for (double closing : {1234.0, 0.0}) {
        SCOPED_TRACE(closing);
        FreeFields(true);
        InitialiseReviewLabels();
        Sheet(17, 1, [closing] {
            SetFieldStr(WorksheetTitleField, "Pool");
            SetFieldVal(747, closing);
            SetFieldVal(746, 5);
            InitField(745, dtList);
            auto* grid = new QStringList;
            for (int i = 0; i < 18; ++i)
                grid->append(QString::number(i));
            SetFieldLst(745, grid);
        });
        RolloverWorksheet(17);
        if (closing == 0) {
            EXPECT_FALSE(WorksheetExist(17));
            continue;
        }
        CreateWorksheet(17, 1);
        EXPECT_EQ(*GetFieldLst(745), (QStringList{"0", "1", "2", "1234", "4", "5", "6", "7"}));
        EXPECT_TRUE(IsNULL(746));
        FreeWorksheet(17, 1);
        EXPECT_TRUE(DisplayReviewLabel("TQSTS_gen"));
    }
}

} // namespace RolloverRulesTestUnit
