#include "core/CGTHooks.h"
#include "core/CGTManagedFundRows.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace CGTManagedFundRowsTestUnit {

const char* const ItemLabels[] = {"TQCGT_01",           "TQCGT02_04",         "TQCGT_83",
                                  "TQnCGTMFDownloaded", "TQnCGTNonResident", "TQCGTEventSelection"};

// One downloaded row: a name, amounts 1..11, the record number.
QStringList DownloadRow(const QString& name, const QStringList& amounts, const QString& record)
{
    QStringList row{name};
    row << amounts;
    while (row.size() < 12)
        row << QString();
    row << record;
    return row;
}

// A grid row of 1215 with the worksheet number and the pre-fill mark.
QStringList GridRow(const QString& worksheet, const QString& mark)
{
    QStringList row;
    for (int i = 0; i < 48; ++i)
        row << QString();
    row[0] = "Fund " + worksheet;
    row[46] = mark;
    row[47] = worksheet;
    return row;
}

class CGTManagedFundRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseReviewLabels();
        CGTHooks().DeleteFromCGTEventNavigated = [this](const QString& name) { navigatedRemoved << name; };
    }
    QStringList navigatedRemoved;
};

TEST_F(CGTManagedFundRowsTest, DownloadedRowsAreCopied)
{
    SetFieldLst(1215, new QStringList(GridRow("1", "")));
    auto* download = new QStringList;
    *download << DownloadRow("Zero fund", {"0", "", "0.001"}, "4");
    *download << DownloadRow("Cell nine", {"", "", "", "", "", "", "7", "", "12.5"}, "5");
    *download << DownloadRow("Full", {"1", "2", "3", "41", "42", "43", "44"}, "6");
    SetFieldLst(3031, download);

    PrefillCGTDataInCGTItem();
    const QStringList* grid = GetFieldLst(1215);
    ASSERT_EQ(grid->size(), 4 * 48);
    EXPECT_EQ(grid->mid(48, 48), QStringList(48, QString())) << "an all-zero row stays an empty row";
    EXPECT_EQ(grid->at(96), "Cell nine");
    EXPECT_EQ(grid->at(96 + 44), "7");
    EXPECT_EQ(grid->at(96 + 46), "Y");
    EXPECT_EQ(grid->at(96 + 47), "5");
    EXPECT_EQ(grid->at(96 + 45), "0");
    const QStringList full = grid->mid(144, 48);
    EXPECT_EQ(full[1] + full[2] + full[3] + "|" + full[41] + full[42] + full[43] + full[44], "123|41424344");
    EXPECT_EQ(full[47], "6");
    for (int c = 4; c <= 40; ++c)
        EXPECT_EQ(full[c], "") << c;
    EXPECT_FALSE(DisplayReviewLabel("TQCGT_01")) << "3030 unticked";
    EXPECT_FALSE(FieldChecked(3032));
    EXPECT_TRUE(IsNULL(2611));
}

TEST_F(CGTManagedFundRowsTest, TickedBoxRaisesLabelsAndSelectsTheEventOnce)
{
    SetFieldLst(3031, new QStringList(DownloadRow("Fund", {"10"}, "1")));
    SetFieldChecked(3030);
    PrefillCGTDataInCGTItem();
    for (const char* label : ItemLabels)
        EXPECT_TRUE(DisplayReviewLabel(label)) << label;
    EXPECT_TRUE(FieldChecked(3032));
    EXPECT_EQ(*GetFieldLst(2611), QStringList{ManagedFundsEventName});
    AddCGTEventSelectionForManagedFunds();
    EXPECT_EQ(GetFieldLst(2611)->size(), 1);

    RemoveCGTEventSelectionForManagedFunds();
    EXPECT_TRUE(GetFieldLst(2611)->isEmpty());
    EXPECT_EQ(navigatedRemoved, QStringList{ManagedFundsEventName});
    RemoveCGTEventSelectionForManagedFunds();
    EXPECT_EQ(navigatedRemoved.size(), 1) << "nothing to drop the second time";
}

TEST_F(CGTManagedFundRowsTest, DeleteRowsOfAWorksheet)
{
    SetFieldLst(1215, new QStringList(GridRow("3", "") + GridRow("3", "") + GridRow("5", "")));
    SetFieldChecked(3030);
    SetFieldChecked(3032);
    DeleteCGTMFRecCorrespondingToWorksheet(3);
    ASSERT_EQ(GetFieldLst(1215)->size(), 48);
    EXPECT_EQ(GetFieldLst(1215)->at(47), "5");
    EXPECT_TRUE(FieldChecked(3030));

    SetFieldLst(1215, new QStringList(GridRow("3", "") + GridRow("3", "")));
    for (const char* label : ItemLabels)
        MakeReviewLabelVisible(label);
    DeleteCGTMFRecCorrespondingToWorksheet(3);
    EXPECT_TRUE(GetFieldLst(1215)->isEmpty());
    EXPECT_FALSE(FieldChecked(3030));
    EXPECT_FALSE(FieldChecked(3032));
    for (const char* label : ItemLabels)
        EXPECT_FALSE(DisplayReviewLabel(label)) << label;

    // A ragged list: the part row at the end is never read.
    QStringList ragged = GridRow("3", "");
    ragged << "3" << "x";
    SetFieldLst(1215, new QStringList(ragged));
    DeleteCGTMFRecCorrespondingToWorksheet(3);
    EXPECT_EQ(*GetFieldLst(1215), QStringList({"3", "x"}));
}

TEST_F(CGTManagedFundRowsTest, DeletePrefilledRows)
{
    SetFieldLst(1215, new QStringList(GridRow("1", "Y") + GridRow("2", "") + GridRow("3", "Y")));
    MakeReviewLabelVisible("TQCGT_01");
    DeletePrefilledCGTMFRecs();
    ASSERT_EQ(GetFieldLst(1215)->size(), 48);
    EXPECT_EQ(GetFieldLst(1215)->at(47), "2");
    EXPECT_FALSE(DisplayReviewLabel("TQCGT_01"));
}

} // namespace CGTManagedFundRowsTestUnit
