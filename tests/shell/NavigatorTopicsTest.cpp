// The navigator models: the two resources as read, the lookup of the entry for a page,
// selection, the singletons and the constructors that must not be used.
#include "shell/NavigatorTopics.h"

#include <gtest/gtest.h>

#include <optional>

namespace NavigatorTopicsTestUnit {

// An optional keeps "no entry at all" apart from any page number, so no number has to be set aside
// for that meaning.
struct TLocateCase {
    int page;
    std::optional<int> screenId; // none: no entry
    const char* caption;
};

void PrintTo(const TLocateCase& c, std::ostream* os)
{
    *os << "page " << c.page;
}

// Each model has its own suite because a list of values is bound to a suite: with one suite for
// both, every page would be tried on both models.
class NavigatorLocateQarn : public ::testing::TestWithParam<TLocateCase> {};
class NavigatorLocateCGT : public ::testing::TestWithParam<TLocateCase> {};

void ExpectLocated(const TCustomNavigatorData& model, const TLocateCase& c)
{
    const TNavigatorItem* found = model.LocateItemByScreenId(c.page);
    if (!c.screenId) {
        // The text after << is evaluated only when the comparison fails, that is when found is not
        // null, so asString is not called on a null pointer.
        EXPECT_EQ(found, nullptr) << found->asString().toStdString();
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->screenId(), *c.screenId);
    // The caption is checked besides the page because a topic and its item, or two items, can
    // share a page; the number alone would not tell which one was found.
    EXPECT_EQ(found->caption(), QString::fromUtf8(c.caption));
}

TEST_P(NavigatorLocateQarn, FindsTheEntryOfThePage)
{
    ExpectLocated(*TQarnNavigatorData::Instance(), GetParam());
}

TEST_P(NavigatorLocateCGT, FindsTheEntryOfThePage)
{
    ExpectLocated(*TCGTNavigatorData::Instance(), GetParam());
}

// The cases fit a rule in two steps: take the nearest page at or below, then require the same page
// / 100. Page 1505 finds 1502 (both 15) and page 4 finds 3 (both 0), but page 100 gives 1 against
// 0 and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Pages, NavigatorLocateQarn,
    ::testing::Values(
        // Entry 3 shares page 501 with entry 1 and is never located.
        TLocateCase{503, 501, "Salary or wages"}, TLocateCase{501, 501, "Salary or wages"},
        // The topic is tested before its own item of the same page.
        TLocateCase{310, 310, "Pre-filling"}, TLocateCase{1505, 1502, "Partnerships"},
        TLocateCase{1507, 1506, "Trusts"},
        // The best page at or below is 7201 (question 72), not of question 73.
        TLocateCase{7302, std::nullopt, ""}, TLocateCase{4, 3, "Our commitment to you"},
        TLocateCase{100, std::nullopt, ""}, TLocateCase{0, std::nullopt, ""},
        TLocateCase{3501, 3501, "Deductions"}, TLocateCase{8105, 8103, "Printing"},
        TLocateCase{9999, std::nullopt, ""}));

// Page 2127 falls back to 2126, both 21 when divided by 100. Page 2002 gives 20 and has no entry.
INSTANTIATE_TEST_SUITE_P(Pages, NavigatorLocateCGT,
                         ::testing::Values(TLocateCase{2103, 2103, "Application of choices or CGT summary"},
                                           TLocateCase{2002, std::nullopt, ""},
                                           TLocateCase{2127, 2126, "Simple worksheet for shares"}));

TEST(NavigatorTopics, TheResourcesAreReadWholeAndInOrder)
{
    const TQarnNavigatorData& qarn = *TQarnNavigatorData::Instance();
    ASSERT_EQ(qarn.topicCount(), 17);
    int items = 0;
    for (int i = 0; i < qarn.topicCount(); ++i)
        items += qarn.GetTopic(i)->itemCount();
    EXPECT_EQ(items, 87);
    EXPECT_EQ(qarn.GetTopic(0)->caption(), QStringLiteral("Welcome"));
    EXPECT_EQ(qarn.GetTopic(16)->caption(), QStringLiteral("Lodgment"));
    EXPECT_TRUE(qarn.GetTopic(0)->questionNumber().isEmpty());

    const TNavigatorTopic* deductions = qarn.GetTopic(7);
    EXPECT_EQ(deductions->caption(), QStringLiteral("Deductions"));
    // The question follows from the topic's page: 3501 / 100 = 35. It is not the printed number,
    // which for the first item here is D1.
    EXPECT_EQ(deductions->question(), 35);
    EXPECT_EQ(deductions->GetItem(0)->questionNumber(), QStringLiteral("D1"));
    EXPECT_EQ(deductions->GetItem(0)->caption(), QStringLiteral("Work-related car expenses"));
    EXPECT_EQ(deductions->GetItem(0)->screenId(), 3601);

    // The capital gains resource starts with a byte-order mark and has topics only.
    const TCGTNavigatorData& cgt = *TCGTNavigatorData::Instance();
    ASSERT_EQ(cgt.topicCount(), 17);
    EXPECT_EQ(cgt.GetTopic(0)->caption(), QStringLiteral("Worksheet, asset or CGT event selections"));
    EXPECT_EQ(cgt.GetTopic(16)->caption(), QStringLiteral("Exit Capital gains tax"));
    for (int i = 0; i < cgt.topicCount(); ++i)
        EXPECT_FALSE(cgt.GetTopic(i)->hasItems());
}

TEST(NavigatorTopics, SelectingAnItemMarksItAndItsTopicOnly)
{
    TQarnNavigatorData& model = *TQarnNavigatorData::Instance();
    TNavigatorTopic* income = model.GetTopic(6);
    TNavigatorItem* salary = income->GetItem(0);
    // Welcome is selected first so that selecting the salary item has an earlier mark to clear;
    // otherwise the check on topic 0 could pass without any clearing.
    model.SelectItem(model.GetTopic(0));
    model.SelectItem(salary);
    EXPECT_TRUE(salary->isSelected());
    EXPECT_TRUE(income->isSelected());
    EXPECT_TRUE(income->hasSelectedItem());
    EXPECT_FALSE(model.GetTopic(0)->isSelected());
    EXPECT_FALSE(income->GetItem(1)->isSelected());
    EXPECT_EQ(model.LocateTopicForItem(salary), income);
    // A topic can be passed where an item is expected, but it does not count as an item of itself,
    // so the lookup gives null.
    EXPECT_EQ(model.LocateTopicForItem(income), nullptr);

    // This changes the shared instance, and its entries stay disabled after the test until they
    // are enabled again or the instance is released.
    model.EnableAll(false);
    EXPECT_FALSE(salary->enabled());
    EXPECT_FALSE(income->enabled());
}

TEST(NavigatorTopics, InstanceIsOneObjectUntilReleased)
{
    TQarnNavigatorData* first = TQarnNavigatorData::Instance();
    EXPECT_EQ(TQarnNavigatorData::Instance(), first);
    EXPECT_NE(static_cast<TCustomNavigatorData*>(TCGTNavigatorData::Instance()),
              static_cast<TCustomNavigatorData*>(first));
    // The mark serves to tell the two objects apart. Comparing addresses would prove nothing,
    // since the second object may be placed where the first one was.
    first->GetTopic(0)->SetSelected(true);

    // From here on the first pointer is dangling and must not be used. The second release finds no
    // instance and has to do nothing.
    TQarnNavigatorData::ReleaseInstance();
    TQarnNavigatorData::ReleaseInstance(); // nothing to release
    TQarnNavigatorData* second = TQarnNavigatorData::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->topicCount(), 17);
    EXPECT_FALSE(second->GetTopic(0)->isSelected());
}

TEST(NavigatorTopics, PlainConstructorsRaise)
{
    // Each call returns the text of the exception, and a constructor that does not raise shows up
    // as "no exception". Exceptions of other types are not caught here and fail the test.
    const auto message = [](auto make) -> std::string {
        try {
            make();
        } catch (const ENavigatorConstruction& e) {
            return e.what();
        }
        return "no exception";
    };
    EXPECT_EQ(message([] { TQarnNavigatorData data; }), "Access class TQarnNavigatorDatavia Instance only");
    EXPECT_EQ(message([] { TCGTNavigatorData data; }), "Access class TCGTNavigatorDatavia Instance only");
    EXPECT_EQ(message([] { TSingleton single; }), "Access class TSingletonvia Instance only");
    EXPECT_EQ(message([] { TNavigatorItem item; }), "Use paramaterised constructor for TNavigatorItem.Create only");
    EXPECT_EQ(message([] { TNavigatorTopic topic; }),
              "Use paramaterised constructor for TNavigatorTopic.Create only");
}

TEST(NavigatorTopics, AsStringQuotesTextsAndCountsItems)
{
    // A null question number must print as a pair of quotes, like an empty one, and the quote
    // inside the caption must be doubled.
    TNavigatorTopic topic(QString(), 1401, QStringLiteral("Owner's dividends"));
    topic.AddItem(QStringLiteral("11"), QStringLiteral("Dividends"), 1401);
    topic.SetSelected(true);
    // The topic puts its own fields in parentheses and then adds the number of its items, while an
    // item prints its fields bare. Selecting the topic leaves the item's fSelected at False.
    EXPECT_EQ(topic.asString(), QStringLiteral("(fQuestionNumber: ''; fCaption: 'Owner''s dividends'; fScreenId: 1401; "
                                               "fEnabled: True; fSelected: True); fItems: (Count: 1)"));
    EXPECT_EQ(topic.GetItem(0)->asString(), QStringLiteral("fQuestionNumber: '11'; fCaption: 'Dividends'; "
                                                           "fScreenId: 1401; fEnabled: True; fSelected: False"));
}

} // namespace NavigatorTopicsTestUnit
