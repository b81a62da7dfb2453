/*
 * Checks the table of interview screens that TScreenItem keeps by page number. One group of tests
 * pins down the embedded definition: its counts, neighbouring pages, buttons, flags and banners,
 * and that the compiled records equal those read at run time. The other group loads small XML
 * definitions and checks how their elements, gaps and odd values are read. The table is shared
 * static state which LoadFixture replaces and CleanUp empties, so the edition's tests call DoInit
 * before each test, and a test that reads pages must first load what it expects.
 */
#include "core/XMLResource.h"
#include "shell/ScreenRecords.h"
#include "shell/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ScreenRegistryTestUnit {

// Goes through each possible page number, the last included, and skips empty slots. The result is
// therefore in ascending page order with each page once.
std::vector<const TScreenItem*> AllScreens()
{
    std::vector<const TScreenItem*> screens;
    for (int page = 0; page <= TScreenItem::MaxPageIndex; ++page) {
        if (const TScreenItem* item = TScreenItem::FindByPageIndex(page))
            screens.push_back(item);
    }
    return screens;
}

// Names the visible buttons in a fixed order, whatever their order in the definition, so that
// equal sets give equal texts and can serve as map keys. A screen without buttons gives an empty
// text.
QString ButtonSet(const TScreenItem& item)
{
    QStringList kinds;
    if (item.HelpButtonVisible())
        kinds << "Help";
    if (item.PrevButtonVisible())
        kinds << "Back";
    if (item.YesButtonVisible())
        kinds << "Yes";
    if (item.NoButtonVisible())
        kinds << "No";
    if (item.NextButtonVisible())
        kinds << "Next";
    return kinds.join(", ");
}

// Collects the page numbers that meet a condition, so that a test can compare the complete set: a
// page too many fails it just as a missing one does.
template <typename Pred>
std::set<int> PagesWhere(Pred pred)
{
    std::set<int> pages;
    for (const TScreenItem* item : AllScreens()) {
        if (pred(*item))
            pages.insert(item->PageIndex());
    }
    return pages;
}

// Loads a small definition in place of the embedded one.
void LoadFixture(const QString& sections)
{
    // With false the first argument is the XML itself; with true, as in the edition's tests, it is
    // the name of the embedded resource.
    const TQarnXMLResource definition("<qarnInterview><Sections>" + sections + "</Sections></qarnInterview>", false);
    // The definition ends with this function while the tests read names and texts afterwards, so
    // whatever LoadDefinition keeps must not point into it.
    TScreenItem::LoadDefinition(definition);
}

// The parts are joined as they stand, without escaping, so callers must pass well-formed XML. An
// empty defaultBanner makes a section that has no default to fall back on.
QString Section(const QString& defaultBanner, const QString& screens)
{
    return "<Section sectionId=\"s\" sectionGroup=\"g\">" + defaultBanner + screens + "</Section>";
}

QString Screen(int page, const QString& className, const QString& inside)
{
    // The page is filled in first and the two texts together in one call, so a percent sign with a
    // digit inside the class name is not taken for the next place to fill.
    return QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>%3</Screen>")
        .arg(page)
        .arg(className, inside);
}

// The embedded definition of this edition --------------------------------------------------

// Other tests load their own definitions: these read the embedded one afresh.
class ScreenRegistryEdition : public ::testing::Test {
protected:
    void SetUp() override { TScreenItem::DoInit(); }
};

TEST_F(ScreenRegistryEdition, DefinitionHoldsEverySectionScreenAndQuestion)
{
    const TQarnXMLResource definition("Interview", true);
    EXPECT_EQ(definition.FindNode("Sections").Children("Section").size(), 122u);

    const std::vector<const TScreenItem*> screens = AllScreens();
    EXPECT_EQ(screens.size(), 607u);
    EXPECT_EQ(TScreenItem::LowestPageIndex(), 0);
    EXPECT_EQ(TScreenItem::HighestPageIndex(), 8241);

    std::set<int> questions;
    // A page number is the question times 100 plus the screen: page 1745 is screen 45 of question
    // 17.
    for (const TScreenItem* item : screens)
        questions.insert(item->PageIndex() / 100);
    // The questions run from 0 to 82, which makes 83 numbers; without the seven empty ones listed
    // below, 76 remain.
    EXPECT_EQ(questions.size(), 76u);
    for (int empty : {12, 28, 33, 34, 53, 55, 58}) {
        EXPECT_EQ(questions.count(empty), 0u) << empty;
        EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(empty), 0) << empty;
    }
}

// The start takes the records the build read out of the definition; reading the embedded
// definition now must give the very same records and texts.
TEST_F(ScreenRegistryEdition, CompiledRecordsAreTheDefinitionAsReadAtRunTime)
{
    using ScreenRegistryUnit::TScreenRecord;
    // Puts the fields of a record into a tuple so that two records can be compared at once. A
    // field added to TScreenRecord is compared only when it is named here too.
    const auto fields = [](const TScreenRecord& r) {
        return std::make_tuple(r.Page, r.ClassName, r.HelpTopicId, r.BannerText, r.BannerColour, r.NavigatorPane, r.Flags);
    };
    const TQarnXMLResource definition("Interview", true, TXMLTexts::InElements);
    std::vector<TScreenRecord> records;
    std::string texts;
    ScreenRegistryUnit::ReadScreenRecords(definition.FindNode("Sections").Raw(), records, texts);

    // Must stop the test on a difference, since the loop below indexes the compiled array by the
    // number of records just read.
    ASSERT_EQ(ScreenRegistryUnit::CompiledScreenRecordCount, records.size());
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(fields(ScreenRegistryUnit::CompiledScreenRecords[i]), fields(records[i])) << i;
    // Built with its explicit length, so a zero character inside the texts does not cut the string
    // short.
    const std::string compiled(ScreenRegistryUnit::CompiledScreenTexts, ScreenRegistryUnit::CompiledScreenTextsSize);
    ASSERT_EQ(compiled.size(), texts.size());
    // This form of mismatch takes no end for the second range, so it relies on the equal sizes
    // asserted just before. On a difference the message gives the offset and up to 40 characters
    // of the compiled text from there.
    const auto differ = std::mismatch(compiled.begin(), compiled.end(), texts.begin());
    EXPECT_TRUE(differ.first == compiled.end()) << "texts differ at offset " << differ.first - compiled.begin() << ": "
                                                << compiled.substr(size_t(differ.first - compiled.begin()), 40);
}

TEST_F(ScreenRegistryEdition, QuestionMaxima)
{
    // The highest question number and not how many questions have screens, which would be 76.
    EXPECT_EQ(TScreenItem::MaximumQuestionCount(), 82);
    // Likewise the highest screen number within the question: 98 because its last page is 2098,
    // although there are gaps before it. Question numbers outside the table give 0.
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(20), 98);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(21), 40);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(0), 53);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(82), 41);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(-1), 0);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(100), 0);
}

TEST_F(ScreenRegistryEdition, NeighbouringPages)
{
    struct Case {
        int Page, Next, Previous;
    };
    // Where there is no neighbour the page itself comes back, as for 8241 going forward and 0
    // going back. The start need not be a page: from 9900 the way back leads to 8241, and from -5
    // the way forward leads to 0.
    for (const Case& c : std::vector<Case>{
             {5, 11, 4},
             {8241, 8241, 8240},
             {0, 1, 0},
             {6, 11, 5},        // an empty slot between two pages
             {2098, 2101, 2097}, // over the end of question 20
             {9900, 9900, 8241},
             {-5, 0, -5},
         }) {
        EXPECT_EQ(TScreenItem::FindNextPageIndex(c.Page), c.Next) << c.Page;
        EXPECT_EQ(TScreenItem::FindPreviousPageIndex(c.Page), c.Previous) << c.Page;
        // The count is a distance in page numbers and not a number of screens: from 2098 to 2101
        // it is 3, though no page lies between them. Without a neighbour it is 0.
        EXPECT_EQ(TScreenItem::CountToNextPageIndex(c.Page), c.Next - c.Page) << c.Page;
        EXPECT_EQ(TScreenItem::CountToPreviousPageIndex(c.Page), c.Page - c.Previous) << c.Page;
    }
}

TEST_F(ScreenRegistryEdition, LookupOutsideTheTableOrOfAnEmptySlotFindsNothing)
{
    // Page 6 is a gap inside question 0, 1200 falls in a question without screens, 8242 is just
    // past the highest page, and 9901 is beyond the last slot of the table.
    for (int page : {-1, 6, 1200, 8242, 9900, 9901, 10000})
        EXPECT_EQ(TScreenItem::FindByPageIndex(page), nullptr) << page;
}

TEST_F(ScreenRegistryEdition, EntriesOfNamedPages)
{
    const TScreenItem* welcome = TScreenItem::FindByPageIndex(41);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->ScreenType(), "wel_41.TWelcome41");
    EXPECT_EQ(welcome->BannerText(), "Qarn for vision impaired users");
    // The entry holds a colour name and GetBannerColour turns it into a value; this one is what
    // BannerColourTable expects for tsMarketSegment.
    EXPECT_EQ(welcome->GetBannerColour(), 0xFF5AB327u);

    const TScreenItem* estimate = TScreenItem::FindByPageIndex(8101);
    ASSERT_NE(estimate, nullptr);
    EXPECT_TRUE(estimate->ScreenType().endsWith(".TAssessScr1"));
    // The placeholder is still in the text: the registry hands it out as written and does not fill
    // in the year.
    EXPECT_EQ(estimate->BannerText(), "Tax estimate for year ended [@@EndTaxYear_Long@]");

    const TScreenItem* business = TScreenItem::FindByPageIndex(1701);
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->HelpTopicId(), 697);
    EXPECT_EQ(business->NavigatorType(), 2);
    EXPECT_EQ(business->GetBannerColour(), 0xFFD48625u);

    // One class serves several pages.
    for (int page : {351, 503, 3613, 3703, 3802, 3909, 4007})
        EXPECT_TRUE(TScreenItem::FindByPageIndex(page)->ScreenType().endsWith(".TQ03_03a")) << page;

    for (const TScreenItem* item : AllScreens())
        EXPECT_FALSE(item->UseDefaultVITextLbls());
}

TEST_F(ScreenRegistryEdition, OnlyTheTaxReturnViewHasNoNavigator)
{
    const TScreenItem* view = TScreenItem::FindByPageIndex(8105);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->NavigatorVisible());
    // A hidden navigator reports type 0, which is also the type of most visible ones. The type
    // says something only together with NavigatorVisible, so the count below leaves the hidden one
    // out.
    EXPECT_EQ(view->NavigatorType(), 0);
    EXPECT_FALSE(view->IncludeInHistoryList());
    EXPECT_EQ(ButtonSet(*view), "");

    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return !i.NavigatorVisible(); }), std::set<int>{8105});

    std::map<int, int> types;
    for (const TScreenItem* item : AllScreens()) {
        if (item->NavigatorVisible())
            ++types[item->NavigatorType()];
    }
    // The counts add up to 606, which is the 607 screens less page 8105.
    EXPECT_EQ(types, (std::map<int, int>{{0, 432}, {2, 113}, {3, 26}, {4, 4}, {5, 18}, {222, 13}}));
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return i.NavigatorType() == 4; }),
              (std::set<int>{7805, 7806, 7813, 7814}));
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return i.NavigatorType() == 222; }),
              (std::set<int>{201, 203, 204, 205, 218, 225, 227, 228, 229, 230, 231, 301, 310}));
}

TEST_F(ScreenRegistryEdition, ButtonSetsOfTheEdition)
{
    std::map<QString, int> sets;
    for (const TScreenItem* item : AllScreens())
        ++sets[ButtonSet(*item)];
    // The counts add up to 607, so each screen falls in exactly one row. Changing the buttons of
    // one screen moves it between two rows, and both need the new number.
    EXPECT_EQ(sets, (std::map<QString, int>{
                        {"Help, Back, Next", 300},
                        {"Help, Back, Yes, No", 127},
                        {"Help, Next", 64},
                        {"Back, Next", 36},
                        {"Help, Yes, No", 33},
                        {"Next", 19},
                        {"Yes, No", 10},
                        {"Back, Yes, No", 4},
                        {"Back", 4},
                        {"Help, Back", 4},
                        {"", 2},
                        {"Help", 1},
                        {"Help, Back, No", 1},
                        {"Help, Back, Yes, Next", 1},
                        {"Help, Back, Yes", 1},
                    }));
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return ButtonSet(i) == "Yes, No"; }),
              (std::set<int>{11, 13, 15, 310, 315, 320, 326, 8209, 8214, 8230}));
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return ButtonSet(i) == ""; }), (std::set<int>{5, 8105}));
    // The definition lists four custom buttons on page 1745 besides Help and Next.
    EXPECT_EQ(ButtonSet(*TScreenItem::FindByPageIndex(1745)), "Help, Next");
}

TEST_F(ScreenRegistryEdition, FlagsOfTheEdition)
{
    // The flag comes from the ValidateOnBack element, as the small definition in
    // EntryFieldsFallBackAsTheDefinitionAllows shows.
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return i.PrevValidate(); }),
              (std::set<int>{203, 504, 1706, 1707, 2201, 7701}));
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return i.ShowPellinorVolunteer(); }), (std::set<int>{3, 8213, 8240}));

    std::set<int> notInHistory{14, 16, 17, 50, 52, 320, 323, 325, 343, 1735, 1736, 1738, 1740, 1741, 1743, 1749,
                               4003, 4005, 4902, 4903, 4905, 8105, 8219, 8220};
    // Runs of neighbouring pages, with both ends included: {8222, 8225} adds four pages. They join
    // the single pages above to form the full expected set.
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{
             {312, 318}, {327, 330}, {1745, 1747}, {1751, 1753}, {2104, 2106}, {8204, 8217}, {8222, 8225}}) {
        for (int page = first; page <= last; ++page)
            notInHistory.insert(page);
    }
    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return !i.IncludeInHistoryList(); }), notInHistory);

    EXPECT_EQ(PagesWhere([](const TScreenItem& i) { return i.EnableAdditionalInfoMenu(); }),
              (std::set<int>{225, 229, 327, 328, 329, 330, 702, 1003, 2307, 2403, 2404, 2405, 2406, 2606, 5102, 7002,
                             7505, 7701, 7703, 8222, 8223, 8224, 8225}));
}

TEST_F(ScreenRegistryEdition, ScreensWithoutOwnBannerTakeTheirSectionsDefault)
{
    // The screens of section "parent" carry no banner of their own.
    const TScreenItem* first = TScreenItem::FindByPageIndex(6401);
    ASSERT_NE(first, nullptr);
    // Without this check the comparisons below would also pass if none of the screens had a banner
    // text.
    EXPECT_FALSE(first->BannerText().isEmpty());
    for (int page = 6401; page <= 6410; ++page) {
        const TScreenItem* item = TScreenItem::FindByPageIndex(page);
        ASSERT_NE(item, nullptr) << page;
        EXPECT_EQ(item->BannerText(), first->BannerText()) << page;
        // BannerColour gives the name as it stands in the definition; the value behind it comes
        // from GetBannerColour.
        EXPECT_EQ(item->BannerColour(), "tsTaxOffsets") << page;
    }
    // No screen has a colour of its own: every one is a colour of the table.
    for (const TScreenItem* item : AllScreens())
        EXPECT_NE(item->GetBannerColour(), 0xFF000000u) << item->PageIndex();
}

// Reading a definition -------------------------------------------------------------------

TEST(ScreenRegistry, LaterDuplicatePageReplacesTheEarlier)
{
    const QString banner = "<DefaultBanner><Text>Default</Text><Colour>tsIncome</Colour></DefaultBanner>";
    // The two entries for page 501 stand in different sections, so the later one wins across the
    // whole definition and not just within its section.
    LoadFixture(Section(banner, Screen(501, "u.TFirst", "<UI><Menu/><Buttons/></UI>")) +
                Section(banner, Screen(501, "u.TSecond", "<UI><Menu/><Buttons/></UI>")));
    ASSERT_NE(TScreenItem::FindByPageIndex(501), nullptr);
    EXPECT_EQ(TScreenItem::FindByPageIndex(501)->ScreenType(), "u.TSecond");
    EXPECT_EQ(TScreenItem::LowestPageIndex(), 501);
    EXPECT_EQ(TScreenItem::HighestPageIndex(), 501);
}

TEST(ScreenRegistry, CustomButtonSetsNoFlag)
{
    // The kind alone decides, and in exact letter case: captions that read "Next" or "Help" on
    // custom buttons do not count, nor does the kind "next". Page 8 is the counterpart, with each
    // known kind once.
    LoadFixture(Section("", Screen(7, "u.TCustom",
                                   "<UI><Menu/><Buttons><Button kind=\"Custom\" caption=\"Next\"/>"
                                   "<Button kind=\"Custom\" caption=\"Help\"/><Button kind=\"next\"/></Buttons></UI>") +
                                Screen(8, "u.TAll",
                                       "<UI><Menu/><Buttons><Button kind=\"Help\"/><Button kind=\"Back\"/>"
                                       "<Button kind=\"Yes\"/><Button kind=\"No\"/><Button kind=\"Next\"/></Buttons></UI>")));
    EXPECT_EQ(ButtonSet(*TScreenItem::FindByPageIndex(7)), "");
    EXPECT_EQ(ButtonSet(*TScreenItem::FindByPageIndex(8)), "Help, Back, Yes, No, Next");
}

TEST(ScreenRegistry, EntryFieldsFallBackAsTheDefinitionAllows)
{
    const QString banner = "<DefaultBanner><Text>Section banner</Text><Colour>tsLosses</Colour></DefaultBanner>";
    // Four screens, one for each fallback: 101 sets its own values, 102 gives texts where numbers
    // belong, 103 has no UI element, and 201 stands in a section without a default banner.
    LoadFixture(
        Section(banner,
                Screen(101, "u.TOwn",
                       "<HelpTopicId>12</HelpTopicId><HelpTopicId>13</HelpTopicId>"
                       "<UI><BannerText>Own</BannerText><BannerColour>tsGeneral</BannerColour>"
                       "<NavigatorPane>3</NavigatorPane><ValidateOnBack/><DontAddToHistoryList/>"
                       "<Menu><ShowPellinorVolunteer/><EnableAdditionalInformation/></Menu><Buttons/></UI>") +
                    Screen(102, "u.TDefaults", "<HelpTopicId>none</HelpTopicId><UI><NavigatorPane>x</NavigatorPane><Menu/><Buttons/></UI>") +
                    Screen(103, "u.TNoUI", "")) +
        Section("", Screen(201, "u.TNoBanner", "<UI><Menu/><Buttons/></UI>")));

    const TScreenItem* own = TScreenItem::FindByPageIndex(101);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->BannerText(), "Own");
    EXPECT_EQ(own->BannerColour(), "tsGeneral");
    EXPECT_EQ(own->HelpTopicId(), 12); // the first when repeated
    EXPECT_TRUE(own->NavigatorVisible());
    EXPECT_EQ(own->NavigatorType(), 3);
    EXPECT_TRUE(own->PrevValidate());
    EXPECT_FALSE(own->IncludeInHistoryList());
    EXPECT_TRUE(own->ShowPellinorVolunteer());
    EXPECT_TRUE(own->EnableAdditionalInfoMenu());

    const TScreenItem* defaults = TScreenItem::FindByPageIndex(102);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->BannerText(), "Section banner");
    EXPECT_EQ(defaults->BannerColour(), "tsLosses");
    // The text "none" is no number and counts as topic 0.
    EXPECT_EQ(defaults->HelpTopicId(), 0);
    // A pane value that is no number still leaves the navigator visible, with type 0, whereas
    // screen 103 without a UI element shows none.
    EXPECT_TRUE(defaults->NavigatorVisible());
    EXPECT_EQ(defaults->NavigatorType(), 0);
    EXPECT_FALSE(defaults->PrevValidate());
    // The definition states the opposite, DontAddToHistoryList, so a screen that says nothing is
    // in the history. That holds for screen 103 too.
    EXPECT_TRUE(defaults->IncludeInHistoryList());

    const TScreenItem* noUi = TScreenItem::FindByPageIndex(103);
    ASSERT_NE(noUi, nullptr);
    EXPECT_EQ(noUi->BannerText(), "Section banner");
    EXPECT_FALSE(noUi->NavigatorVisible());
    EXPECT_TRUE(noUi->IncludeInHistoryList());
    EXPECT_EQ(ButtonSet(*noUi), "");

    const TScreenItem* noBanner = TScreenItem::FindByPageIndex(201);
    ASSERT_NE(noBanner, nullptr);
    EXPECT_EQ(noBanner->BannerText(), "");
    EXPECT_EQ(noBanner->BannerColour(), "");
    // With no colour name to look up, the value is the same opaque black that an unknown name
    // gives.
    EXPECT_EQ(noBanner->GetBannerColour(), 0xFF000000u);

    // Pages 101 to 103 give question 1 its highest screen number, 3, and page 201 gives question 2
    // the number 1.
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(1), 3);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(2), 1);
    EXPECT_EQ(TScreenItem::MaximumQuestionCount(), 2);
}

TEST(ScreenRegistry, PageIndexesOutsideTheTableAreSkipped)
{
    // 9901 and -3 lie just outside and well below the table and are passed over without stopping
    // the load, while 9900 still fits into the last slot.
    LoadFixture(Section("", Screen(9901, "u.TTooHigh", "") + Screen(-3, "u.TNegative", "") +
                                Screen(9900, "u.TLast", "") + Screen(150, "u.TScreen50", "")));
    EXPECT_EQ(TScreenItem::FindByPageIndex(9900)->ScreenType(), "u.TLast");
    EXPECT_EQ(TScreenItem::LowestPageIndex(), 150);
    EXPECT_EQ(TScreenItem::HighestPageIndex(), 9900);
    // 9900 divided by 100 is question 99, and its screen number there is 0.
    EXPECT_EQ(TScreenItem::MaximumQuestionCount(), 99);
    // One page is enough for a maximum of 50, since 150 is screen 50 of question 1.
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(1), 50);

    // A page index that is no number counts as page 0.
    LoadFixture(Section("", Screen(0, "u.TZero", "") + "<Screen pageIndex=\"abc\"><ClassName>u.TText</ClassName></Screen>"));
    // Both entries land on page 0, and the later one replaces the earlier, as with any repeated
    // page.
    EXPECT_EQ(TScreenItem::FindByPageIndex(0)->ScreenType(), "u.TText");
}

TEST(ScreenRegistry, EmptyDefinitionAndCleanUp)
{
    // With no screens the lowest page is -1, which no real page can have, and looking for a
    // neighbour returns the page asked about.
    LoadFixture("");
    EXPECT_EQ(TScreenItem::LowestPageIndex(), -1);
    EXPECT_EQ(TScreenItem::MaximumQuestionCount(), 0);
    EXPECT_EQ(TScreenItem::FindNextPageIndex(5), 5);
    EXPECT_EQ(TScreenItem::FindPreviousPageIndex(5), 5);

    // Loads the embedded definition again first, so that CleanUp has something to remove and the
    // null result after it proves that it did.
    TScreenItem::DoInit();
    ASSERT_NE(TScreenItem::FindByPageIndex(41), nullptr);
    TScreenItem::CleanUp();
    EXPECT_EQ(TScreenItem::FindByPageIndex(41), nullptr);
    EXPECT_EQ(TScreenItem::LowestPageIndex(), -1);
    EXPECT_EQ(TScreenItem::MaximumScreenCountForQuestion(20), 0);
}

TEST(ScreenRegistry, BannerColourTable)
{
    // Each value is alpha, red, green and blue, with full alpha. The last rows show that the name
    // must match exactly: another letter case or a leading blank gives opaque black. None of the
    // known names is black, so black marks a failed lookup.
    const std::vector<std::pair<QString, uint32_t>> colours{
        {"tsGeneral", 0xFF0F447B},
        {"tsToneOfVoice", 0xFFEBEBEB},
        {"tsMarketSegment", 0xFF5AB327},
        {"tsIncome", 0xFFD48625},
        {"tsDeductions", 0xFF239D46},
        {"tsLosses", 0xFF81004F},
        {"tsTaxOffsets", 0xFF3C68AE},
        {"tsPrivateHealthInsurance", 0xFF80BB3D},
        {"tsMedicareLevy", 0xFFAC9A31},
        {"tsAdjustments", 0xFF24709B},
        {"tsCreditOnInterestOnTaxPaid", 0xFFC10077},
        {"tsIncomeTests", 0xFF5A60D6},
        {"", 0xFF000000},
        {"tsUnknown", 0xFF000000},
        {"tsincome", 0xFF000000},
        {" tsIncome", 0xFF000000},
    };
    for (const auto& [name, colour] : colours)
        EXPECT_EQ(TScreenItem::BannerColourByName(name), colour) << name.toStdString();
}

} // namespace ScreenRegistryTestUnit
