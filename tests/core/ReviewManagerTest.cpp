// The review-label store on a small registration of its own: which labels count as
// outstanding, what removing a label takes with it, and which item validation names.
#include "core/ReviewManager.h"

#include <gtest/gtest.h>

namespace ReviewManagerTestUnit {

class ReviewManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        TReviewManager::Initialise();
        TReviewManager::AddFormClassLookupItem("TQ03_03", "Q01", 501, "Item 1 & 3 - Salary and wages");
        TReviewManager::AddFormClassLookupItem("TQ03_03a", "Q01|Item 1 - occupation", -1, "");
        TReviewManager::AddFormClassLookupItem("TQ03_07", "Q01|Item 1 - Table", -1, "");
        TReviewManager::AddFormClassLookupItem("TQ09_01", "Q10", 1301, "Item 10 - Gross interest");
    }

    static void Outstanding(const QStringList& labels) { TReviewManager::LoadReviewLabels(&labels); }
    static QStringList Outstanding()
    {
        QStringList labels;
        TReviewManager::GetReviewLabelListCopy(labels);
        return labels;
    }
    static QStringList ValidationText()
    {
        QStringList lines{"left over"};
        TReviewManager::ReviewLabelsValidationErrors(&lines);
        return lines;
    }
};

TEST_F(ReviewManager, WhichScreensShowTheirLabel)
{
    const struct {
        QStringList outstanding;
        const char* key;
        bool shows;
    } cases[] = {
        {{"Q01|Item 1 - Table"}, "TQ03_03", true},   // the group while a member waits
        {{"Q01|Item 1 - Table"}, "TQ03_07", true},   // the member itself
        {{"Q01|Item 1 - Table"}, "TQ03_03a", false}, // another member
        {{"Q01"}, "TQ03_07", false},                 // a group does not show its members
        {{"q01"}, "TQ03_03", true},                  // other letter case
        {{"Q01"}, "TNoSuchScreen", false},           // no label registered
        {{}, "TQ03_03", false},
    };
    for (const auto& c : cases) {
        Outstanding(c.outstanding);
        EXPECT_EQ(TReviewManager::DisplayReviewLabel(c.key), c.shows)
            << c.key << " with " << c.outstanding.join(",").toStdString();
    }
}

TEST_F(ReviewManager, RemovingAGroupTakesItsMembersInAnyLetterCase)
{
    Outstanding({"Q01|Item 1 - Table", "q01", "Q10", "Q01|Item 1 - occupation"});
    // "q01" was raised in another letter case; it must go with its group, or the item
    // would wait for review forever.
    TReviewManager::RemoveReviewLabelVisible("TQ03_03");
    EXPECT_EQ(Outstanding(), QStringList{"Q10"});

    Outstanding({"Q01|Item 1 - Table", "Q01|Item 1 - occupation"});
    TReviewManager::RemoveReviewLabelVisible("TQ03_07");
    EXPECT_EQ(Outstanding(), QStringList{"Q01|Item 1 - occupation"});
    EXPECT_TRUE(TReviewManager::DisplayReviewLabel("TQ03_03"));

    TReviewManager::RemoveReviewLabelVisible("TNoSuchScreen");
    EXPECT_EQ(Outstanding(), QStringList{"Q01|Item 1 - occupation"});
}

TEST_F(ReviewManager, ValidationNamesOnlyTheFirstRegisteredOutstandingItem)
{
    EXPECT_TRUE(ValidationText().isEmpty());
    Outstanding({"Q10", "Q01|Item 1 - Table"});
    EXPECT_EQ(ValidationText(), QStringList{"0501Item 1 & 3 - Salary and wages"});
    TReviewManager::RemoveReviewLabelVisible("TQ03_03");
    EXPECT_EQ(ValidationText(), QStringList{"1301Item 10 - Gross interest"});
}

} // namespace ReviewManagerTestUnit
