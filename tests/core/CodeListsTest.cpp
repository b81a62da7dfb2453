/*
 * Checks the fixed lists of titles, countries, occupations and industry codes. Titles sit in one
 * list whose first five entries appear again in an alphabetical part, so the tests keep the two
 * positions of a code apart. Some lookups take their key from the shared field array instead of an
 * argument, and the tests fill fields 6 and 587 for them. Missing keys are checked as well: they
 * give -1, empty text, false or a null node, depending on the lookup.
 */
#include "core/CodeLists.h"
#include "core/FieldStore.h"
#include "core/IndustryCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace CodeListsTestUnit {

void SetTitleField(const QString& code)
{
    // The field array is shared by the process, so it is created only when absent and reused by
    // later calls.
    if (!FieldsArray())
        CreateFields();
    SetFieldStr(6, code);
}

} // namespace CodeListsTestUnit

TEST(Titles, CodesAndIndices)
{
    struct Case {
        const char* code;
        int index;
        int alphabetical;
    };
    // MR is entry 1 among the common titles and entry 82 in the alphabetical part; ABBOT, the
    // first entry after the common ones, maps to itself. Codes match by exact case, so Mrs is not
    // found.
    const Case cases[] = {
        {"MISS", 0, 79}, {"MR", 1, 82}, {"MRS", 2, 83}, {"MS", 3, 84}, {"DR", 4, 41},
        {"ABBOT", 5, 5}, {"WG CDR", 121, 121}, {"Mrs", -1, -1}, {"", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetTitleIndex(QString::fromLatin1(c.code)), c.index);
        EXPECT_EQ(ReturnIndexIfCommonTitles(c.index), c.alphabetical);
    }

    QString name, code;
    GetTitle(119, name, code);
    EXPECT_EQ(name, "Warrant Officer Class 1");
    EXPECT_EQ(code, "WO1");
    // name and code still hold the values for WO1, so this also shows that an index out of range
    // clears them.
    GetTitle(-1, name, code);
    EXPECT_TRUE(name.isEmpty() && code.isEmpty());
    GetTitle(TitleCount, name, code);
    EXPECT_TRUE(name.isEmpty() && code.isEmpty());
}

TEST(Titles, StringListsHoldTheCommonTitlesTwice)
{
    // The old entry must vanish: this call replaces the list, whereas LoadCountryList adds to it.
    QStringList codes{"stale"};
    GetTitleStrings(codes, false);
    ASSERT_EQ(codes.size(), TitleCount);
    EXPECT_EQ(codes.indexOf("DR"), 4);
    EXPECT_EQ(codes.lastIndexOf("DR"), 41);

    QStringList names;
    GetTitleStrings(names, true);
    EXPECT_EQ(names.first(), "Miss");
    EXPECT_EQ(names.last(), "Wing Commander");
}

TEST(Titles, ComboFormSelectsTheStoredCodeInTheAlphabeticalPart)
{
    struct Case {
        const char* stored;
        int index;
    };
    for (const Case& c : {Case{"MR", 82}, Case{"DR", 41}, Case{"MRS", 83}, Case{"Mrs", -1}, Case{"SEN", 103}, Case{"", -1}}) {
        SCOPED_TRACE(c.stored);
        CodeListsTestUnit::SetTitleField(QString::fromLatin1(c.stored));
        QStringList items{"stale"};
        // This overload fills the list and takes the code from field 6. For MR it selects 82, not
        // 1; with no match it returns -1 but still fills the list.
        EXPECT_EQ(GetTitleIndex(items), c.index);
        EXPECT_EQ(items.size(), TitleCount);
    }
}

TEST(Countries, ListAppendsDisplayNamesInOrderWithoutAustralia)
{
    QStringList list{"a", "b", "c"};
    LoadCountryList(list);
    // 3 entries already present plus 248 countries.
    ASSERT_EQ(list.size(), 251);
    EXPECT_EQ(list.at(3), "Afghanistan");
    EXPECT_EQ(list.last(), "Zimbabwe");
    EXPECT_FALSE(list.contains("Australia"));
    const QStringList names = list.mid(3);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));

    // Each name follows its key: upper case, at most 20 characters, no trailing blank.
    const QStringList lines = ReadResourceLines("COUNTRY_NAMES");
    ASSERT_EQ(lines.size(), 2 * 248);
    const qsizetype bosnia = lines.indexOf("Bosnia and Herzegovina");
    // The key is read at bosnia - 1, so a result of -1 or 0 must stop the test here.
    ASSERT_GT(bosnia, 0);
    EXPECT_EQ(lines.at(bosnia - 1), "BOSNIA AND HERZEGOVI");
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        // Trimming comes after the cut, since a cut at 20 may end on a blank. The Bosnia key loses
        // the last two of its 22 characters.
        EXPECT_EQ(lines.at(i), lines.at(i + 1).toUpper().left(20).trimmed());
        for (const QString& line : {lines.at(i), lines.at(i + 1)})
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 128; })) << line.toStdString();
    }
}

TEST(Occupations, CodeIsValidOnlyWhenListed)
{
    struct Case {
        const char* code;
        bool valid;
    };
    for (const Case& c : {Case{"221111", true}, Case{"111111", true}, Case{"999999", false}, Case{"22111", false},
                          Case{"", false}, Case{"131111", false} /* retired */}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OccupactionCodeIsValid(QString::fromLatin1(c.code)), c.valid);
    }
}

TEST(Occupations, HelpCodeIsNoListForAnEmptyKeyElseTheOccupationsTopics)
{
    // No value means there was no key to look up; an empty list means the lookup ran and found no
    // topics.
    EXPECT_FALSE(GetHelpCode(0, "").has_value());
    const auto known = GetHelpCode(221111, "Accountant (General)");
    ASSERT_TRUE(known.has_value());
    EXPECT_TRUE(known->isEmpty()); // the list carries no help topics
    const auto unknown = GetHelpCode(0, "Nobody|- bank");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->isEmpty());

    if (!FieldsArray())
        CreateFields();
    // GetHelpCode without arguments takes the occupation name from this field.
    SetFieldStr(587, "Accountant (General)");
    const auto fromFields = GetHelpCode();
    ASSERT_TRUE(fromFields.has_value());
    EXPECT_TRUE(fromFields->isEmpty());
}

TEST(Occupations, ChildLookupsByNameAndAttribute)
{
    const TQarnXMLResource xml(QStringLiteral("<occupation name=\"Accountant\" hasChild=\"True\">"
                                              "<codes><code name=\"- bank\" code=\"221111\"/><code code=\"221112\"/>"
                                              "<code name=\"- tax\" code=\"221113\"><helpLinks><link name=\"T1\"/></helpLinks></code>"
                                              "</codes></occupation>"),
                               false);
    const TQarnXMLNode codes = GetNodeByName(xml.FindNode(""), "codes");
    ASSERT_FALSE(codes.IsNull());
    EXPECT_TRUE(GetNodeByName(xml.FindNode(""), "Codes").IsNull()); // exact names only
    EXPECT_EQ(GetNodeByAttribute(codes, "name", "- tax").Attribute("code"), "221113");
    // The code without a name attribute never matches an empty value.
    EXPECT_TRUE(GetNodeByAttribute(codes, "name", "").IsNull());
    EXPECT_TRUE(GetNodeByAttribute(codes, "name", "- Bank").IsNull());
}

TEST(IndustryCodes, ListIsReadOnceSortedByDescriptionWithItsCodes)
{
    InitialiseItemsBusinessAct();
    const QList<TIndustryCode>& list = ItemsBusinessAct();
    ASSERT_EQ(list.size(), 506);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const TIndustryCode& a, const TIndustryCode& b) {
        return a.Description.compare(b.Description, Qt::CaseInsensitive) < 0;
    }));

    QString text = "unchanged";
    // The code is a number here, so the leading zero of the listed text is lost: 01110 becomes
    // 1110.
    EXPECT_TRUE(IndustryDescriptionOfCode(1110, text)); // code line "01110"
    EXPECT_EQ(text, "Nursery Production (Under Cover)");
    text = "unchanged";
    EXPECT_FALSE(IndustryDescriptionOfCode(99999, text));
    EXPECT_EQ(text, "unchanged");
    int code = 0;
    EXPECT_TRUE(IndustryCodeOfDescription("nursery production (outdoors)", code));
    EXPECT_EQ(code, 1120);
    EXPECT_FALSE(IndustryCodeOfDescription("No such industry", code));

    // An unchanged data pointer and count show that a second call neither rebuilds the list nor
    // appends to it.
    const TIndustryCode* first = list.constData();
    InitialiseItemsBusinessAct();
    EXPECT_EQ(ItemsBusinessAct().constData(), first);
    EXPECT_EQ(ItemsBusinessAct().size(), 506);
}
