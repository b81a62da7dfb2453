#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/PrefillResponses.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace ItemPredicatesTestUnit {

// A stored worksheet holding one amount.
void WorksheetWith(int kind, int number, int field, double amount)
{
    CreateWorksheet(kind, number);
    SetFieldStr(WorksheetTitleField, "W");
    SetFieldVal(field, amount);
    FreeWorksheet(kind, number);
}

TEST(ItemPredicates, ScheduleBLReqdThresholds)
{
    const struct {
        std::optional<double> f1342, f1343, f338, f1345, f370, f1235;
        bool required;
    } cases[] = {
        {{}, {}, 15000, {}, {}, {}, false},
        {{}, {}, 15000.01, {}, {}, {}, true},
        {10, {}, 20000, {}, {}, {}, false},
        {EnteredZero, {}, 20000, {}, {}, {}, false},
        {{}, EnteredZero, 20000, {}, {}, {}, false},
        {{}, {}, {}, 75000, {}, {}, false},
        {{}, {}, {}, 75000.01, {}, {}, true},
        {{}, {}, {}, {}, 75000.01, {}, true},
        {{}, {}, {}, {}, {}, 1000, false},
        {{}, {}, {}, {}, {}, 1000.01, true},
        {{}, {}, {}, {}, {}, {}, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        FreeFields(true);
        const std::pair<int, std::optional<double>> values[] = {{1342, c.f1342}, {1343, c.f1343}, {338, c.f338},
                                                                {1345, c.f1345}, {370, c.f370},   {1235, c.f1235}};
        for (const auto& [field, value] : values)
            if (value)
                SetFieldVal(field, *value);
        EXPECT_EQ(ScheduleBLReqd(), c.required) << "row " << row;
        ++row;
    }
}

TEST(ItemPredicates, LodgedMarkerIsMovedAndNeedsTheLodgmentDetails)
{
    SetFieldStr(1491, LodgedMarker);
    EXPECT_FALSE(FormLodged());
    EXPECT_EQ(GetFieldStr(1491), "");
    EXPECT_EQ(GetFieldStr(1453), "999999999") << "moved although the details are missing";

    SetFieldStr(1478, "01/10/2015");
    SetFieldStr(1479, "LODGE123");
    EXPECT_FALSE(FormLodged());
    SetFieldStr(1490, "10:15");
    EXPECT_TRUE(FormLodged());

    SetFieldStr(1453, "99999999");
    EXPECT_FALSE(FormLodged());
    SetFieldStr(1491, "Service error 17");
    EXPECT_FALSE(FormLodged());
    EXPECT_EQ(GetFieldStr(1491), "Service error 17");
}

TEST(ItemPredicates, LodgedMessage)
{
    qarn::test::Dialogs().Answer(mrOk);
    ShowLodgedMsg();
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    const MessageBoxRequest& box = qarn::test::Dialogs().Shown()[0];
    EXPECT_EQ(box.type, mtInformation);
    EXPECT_EQ(box.buttons, mbOK);
    EXPECT_EQ(box.caption, "Qarn 2015");
    EXPECT_TRUE(box.text.startsWith("This data file has been lodged and is locked to preserve your lodgment details.\r\n\r\n"));
    EXPECT_TRUE(box.text.endsWith("\r\n\r\nHowever, you can continue to view the details of this file."));
}

TEST(ItemPredicates, SetDeprLabelFillsOnlyEmptyLabels)
{
    SetFieldVal(1345, 500);
    SetDeprLabel(700, 0, 30, 40);
    EXPECT_EQ(GetFieldVal(1345), 500);
    EXPECT_EQ(GetFieldVal(370), 0);
    EXPECT_EQ(GetFieldVal(1346), 30);
    EXPECT_EQ(GetFieldVal(371), 40);

    // Depreciation worksheets: the labels are worked out afresh.
    WorksheetWith(12, 1, 711, 1);
    SetDeprLabel(700, 0, 0, 45);
    EXPECT_EQ(GetFieldVal(1345), 700);
    EXPECT_EQ(GetFieldVal(370), 0);
    EXPECT_EQ(GetFieldVal(1346), 0);
    EXPECT_EQ(GetFieldVal(371), 45);
}

TEST(ItemPredicates, SetDeprLabelWithALowValuePool)
{
    WorksheetWith(5, 1, 711, 1);
    SetFieldVal(370, 80);
    SetFieldChecked(2467);
    SetDeprLabel(0, 10, 0, 0);
    EXPECT_EQ(GetFieldVal(370), 80);
    SetFieldUnchecked(2467);
    SetDeprLabel(0, 10, 0, 0);
    EXPECT_EQ(GetFieldVal(370), 10);
}

TEST(ItemPredicates, ManagedFunds)
{
    EXPECT_FALSE(IsDataEnteredAtManagedFunds());
    SetFieldChecked(2358);
    EXPECT_TRUE(IsDataEnteredAtManagedFunds()) << "only an option of page 307 answered";
    EXPECT_FALSE(IsAnyOptionOnScreen307Yes());
    EXPECT_FALSE(AreAllOptionsOnScreen307No());
    SetFieldChecked(2357);
    SetFieldChecked(2359);
    EXPECT_TRUE(AreAllOptionsOnScreen307No());
    SetFieldChecked(2356);
    EXPECT_TRUE(IsAnyOptionOnScreen307Yes());

    int recomputed = 0;
    CalcHooks().CalculateTotalsForManagedFunds = [&] {
        ++recomputed;
        SetFieldVal(1558, 5);
        SetFieldVal(2070, 6);
    };
    EXPECT_FALSE(IsTrustsDataEnteredAtManagedFunds());
    EXPECT_TRUE(IsCGTDataEnteredAtManagedFunds());
    EXPECT_TRUE(IsForeignIncomeDataEnteredAtManagedFunds());
    EXPECT_EQ(recomputed, 3);
}

TEST(ItemPredicates, WorksheetAmounts)
{
    EXPECT_FALSE(CreditForTaxPaidByTrusteeHasValue());
    WorksheetWith(799, 1, 737, EnteredZero);
    EXPECT_FALSE(CreditForTaxPaidByTrusteeHasValue()) << "an entered zero";
    WorksheetWith(799, 2, 737, 12);
    EXPECT_TRUE(CreditForTaxPaidByTrusteeHasValue());

    EXPECT_FALSE(SISIncomeIsPresent());
    WorksheetWith(1675, 1, 714, -3);
    EXPECT_FALSE(SISIncomeIsPresent());
    WorksheetWith(1675, 2, 714, 0.5);
    EXPECT_TRUE(SISIncomeIsPresent());
}

TEST(ItemPredicates, DownloadedData)
{
    EXPECT_FALSE(OtherIncomeIsDownloaded());
    SetFieldVal(2278, 100);
    EXPECT_TRUE(OtherIncomeIsDownloaded());

    EXPECT_FALSE(SurnameDownloaded());
    QString familyName;
    PrefillResponseHooks().StoredClientFamilyName = [&] { return familyName; };
    EXPECT_FALSE(SurnameDownloaded());
    familyName = "Citizen";
    EXPECT_TRUE(SurnameDownloaded());
    PrefillResponseHooks() = TPrefillResponseHooks();
}

} // namespace ItemPredicatesTestUnit
