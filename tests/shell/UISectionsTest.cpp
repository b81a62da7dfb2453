/*
 * Checks the section list, which gives menu entries their caption, page index and item number, and
 * the loader that fills a caller's collection from a menu resource. Lookup tests build a
 * TUISections, which fills itself, while the caption lookup and the loader are static and need no
 * object. For the loader, two derived classes override the factory methods so that entries get the
 * caller's own type, and a callback copies an extra attribute into each.
 */
#include "core/XMLResource.h"
#include "shell/UISections.h"

#include <gtest/gtest.h>

namespace UISectionsTestUnit {

// A section class of a loader's caller, with an attribute of its own.
class TTaggedSection : public TUISection {
public:
    // Filled by the test's callback, not by the loader, which knows only TUISection.
    QString Extra;

protected:
    // Makes the second-level entries. Without this override they would come from the base class
    // and fail the cast in the loader test's callback.
    std::unique_ptr<TUISection> NewSubItem() const override { return std::make_unique<TTaggedSection>(); }
};

class TTaggedSections : public TUISectionCollection {
protected:
    // Makes the first-level entries; the returned unique_ptr hands ownership to the caller.
    std::unique_ptr<TUISection> NewItem() const override { return std::make_unique<TTaggedSection>(); }
};

void ExpectSection(const TUISection* section, const QString& id, const QString& caption, const QString& pageIndex,
                   const QString& itemNumber)
{
    // ASSERT leaves only this helper, so the calling test goes on after a null section. The id is
    // streamed because a failure is reported at a line here, not at the call.
    ASSERT_NE(section, nullptr) << id.toStdString();
    EXPECT_EQ(section->Id(), id);
    EXPECT_EQ(section->Caption(), caption) << id.toStdString();
    EXPECT_EQ(section->PageIndex(), pageIndex) << id.toStdString();
    EXPECT_EQ(section->ItemNumber(), itemNumber) << id.toStdString();
}

} // namespace UISectionsTestUnit

TEST(UISections, LookupsByIdAreExactAndTakeTheFirstSection)
{
    const TUISections sections;
    // Pins the size of the section list; a section added or removed has to be counted here.
    EXPECT_EQ(sections.Count(), 179);

    // The interview section wins over the View command of the same id.
    const TUISection* estimate = sections.Find("taxestimate");
    ASSERT_NE(estimate, nullptr);
    EXPECT_EQ(estimate->PageIndex(), "8101");
    EXPECT_EQ(estimate->PageIndexNum(), 8101);

    // Ids are case-sensitive: "Welcome" fails where "welcome" succeeds.
    EXPECT_EQ(sections.Find("Welcome"), nullptr);
    UISectionsTestUnit::ExpectSection(sections.Find("welcome"), "welcome", "Welcome", "5", "");
    // The item number is a value of its own, not the id: "13pa" carries item number "13".
    UISectionsTestUnit::ExpectSection(sections.Find("13pa"), "13pa", "Partnerships", "1502", "13");
    UISectionsTestUnit::ExpectSection(sections.Find("D3"), "D3", "Work-related clothing, laundry and dry-cleaning expenses",
                                      "3801", "D3");
    UISectionsTestUnit::ExpectSection(sections.Find("cgtexit"), "cgtexit", "Exit Capital gains tax", "2103", "");
    EXPECT_EQ(sections.Find(""), nullptr);
}

TEST(UISections, MenuSectionsHavePageZero)
{
    const TUISections sections;
    EXPECT_EQ(sections.Find("MENUstart")->PageIndexNum(), 0);
    // Every section after the last page section is a menu command or a menu.
    int firstMenuSection = -1;
    // The border is searched for rather than fixed, so page sections can be added without changing
    // an index.
    for (int i = 0; i < sections.Count(); ++i) {
        if (sections.Items(i)->Id() == "file") {
            firstMenuSection = i;
            break;
        }
    }
    // Stops if "file" was not found (-1) and also makes sure that the index one below is valid.
    ASSERT_GT(firstMenuSection, 0);
    EXPECT_EQ(sections.Items(firstMenuSection - 1)->Id(), "lodgetoKR");
    for (int i = firstMenuSection; i < sections.Count(); ++i) {
        // The text is checked as well as the number, because PageIndexNum also gives 0 for text
        // that isn't a number.
        EXPECT_TRUE(sections.Items(i)->PageIndex().isEmpty()) << sections.Items(i)->Id().toStdString();
        EXPECT_EQ(sections.Items(i)->PageIndexNum(), 0) << sections.Items(i)->Id().toStdString();
    }
}

TEST(UISections, PageIndexNumIsLenient)
{
    // One section is reused for all rows, so each SetPageIndex must fully replace the number of
    // the row before.
    TUISection section;
    // The whole text has to be a number: "12x" gives 0, not 12. A negative number passes through
    // unchanged.
    for (const auto& [text, number] : std::vector<std::pair<QString, int>>{
             {"", 0}, {"8101", 8101}, {"abc", 0}, {"12x", 0}, {"0", 0}, {"-5", -5}}) {
        section.SetPageIndex(text);
        EXPECT_EQ(section.PageIndexNum(), number) << text.toStdString();
    }
}

TEST(UISections, FindCaptionBySectionIdComparesTheIdAsText)
{
    EXPECT_EQ(TUISections::FindCaptionBySectionId("D3"), "Work-related clothing, laundry and dry-cleaning expenses");
    EXPECT_EQ(TUISections::FindCaptionBySectionId("taxestimate"), "Tax estimate");
    EXPECT_EQ(TUISections::FindCaptionBySectionId("nosuchsection"), "");
    EXPECT_EQ(TUISections::FindCaptionBySectionId("d3"), "");
    // An id is never read as part of a query.
    EXPECT_EQ(TUISections::FindCaptionBySectionId("x' or '1'='1"), "");
    // Placed between the quotes of an XPath test on the id, this text would select D3 and D4
    // together and yield a caption. No section has it as its id, so the result is empty.
    EXPECT_EQ(TUISections::FindCaptionBySectionId("D3']|//Section[@id='D4"), "");
}

TEST(UISections, LoadMenuFromResourceFillsTwoLevelsFromTheSections)
{
    UISectionsTestUnit::TTaggedSections menu;
    int calls = 0;
    // The callback gets the node from the menu resource, so an attribute that the sections don't
    // know can be read there. It runs during the load, while the captured counter is alive.
    TUISections::LoadMenuFromResource("TestTwoLevelMenu", menu, [&calls](const TQarnXMLNode& node, TUISection& section) {
        ++calls;
        auto* tagged = dynamic_cast<UISectionsTestUnit::TTaggedSection*>(&section);
        ASSERT_NE(tagged, nullptr) << "the collection's item class makes every entry";
        tagged->Extra = node.Attribute("extra");
    });

    ASSERT_EQ(menu.Count(), 4);
    // One call per entry on both levels: 4 top entries and 3 sub-items make 7, with unknown and
    // repeated ids included.
    EXPECT_EQ(calls, 4 + 3);

    const TUISection* income = menu.Items(0);
    UISectionsTestUnit::ExpectSection(income, "income", "Income", "401", "");
    // The static cast relies on the callback having checked the type of each entry.
    EXPECT_EQ(static_cast<const UISectionsTestUnit::TTaggedSection*>(income)->Extra, "topic");
    // The lines below read sub-items 0 to 2, so the count must hold first.
    ASSERT_EQ(income->Count(), 3);
    UISectionsTestUnit::ExpectSection(income->GetSubItem(0), "1", "Salary or wages", "501", "1");
    EXPECT_EQ(static_cast<const UISectionsTestUnit::TTaggedSection*>(income->GetSubItem(0))->Extra, "first");
    // An id the sections lack leaves the entry without caption, page and item number.
    UISectionsTestUnit::ExpectSection(income->GetSubItem(1), "nosuchsection", "", "", "");
    // A third level is not read.
    UISectionsTestUnit::ExpectSection(income->GetSubItem(2), "18", "Capital gains", "2001", "18");
    EXPECT_EQ(income->GetSubItem(2)->Count(), 0);

    UISectionsTestUnit::ExpectSection(menu.Items(1), "missingtopic", "", "", "");
    // An id named twice makes two entries.
    UISectionsTestUnit::ExpectSection(menu.Items(2), "D3", "Work-related clothing, laundry and dry-cleaning expenses", "3801", "D3");
    UISectionsTestUnit::ExpectSection(menu.Items(3), "D3", "Work-related clothing, laundry and dry-cleaning expenses", "3801", "D3");
}

TEST(UISections, LoadMenuFromAMissingResourceRaises)
{
    UISectionsTestUnit::TTaggedSections menu;
    EXPECT_THROW(TUISections::LoadMenuFromResource("NoSuchNavigator", menu, nullptr), EResNotFound);
    // The exception comes before any entry is added, so the caller's collection is left as it was.
    EXPECT_EQ(menu.Count(), 0);
}
