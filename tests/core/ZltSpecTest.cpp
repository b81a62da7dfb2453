#include "core/ZltSpec.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLResource.h"

#include <gtest/gtest.h>

namespace ZltSpecTestUnit {

struct Expected {
    int FieldNumber;
    const char* Tag;
    char Mandatory;
    char DataType;
    int MaxLength;
    int ChildNodesCount;
    const char* Checked;
    const char* UnChecked;
    const char* DisplayText;
};

void ExpectEntry(const TExpRecord& r, const Expected& e, size_t index)
{
    SCOPED_TRACE(testing::Message() << "entry " << index);
    EXPECT_EQ(r.FieldNumber, e.FieldNumber);
    EXPECT_EQ(r.TagStr, QString::fromLatin1(e.Tag));
    EXPECT_EQ(r.Mandatory, QLatin1Char(e.Mandatory));
    EXPECT_EQ(r.DataType, QLatin1Char(e.DataType));
    EXPECT_EQ(r.MaxLength, e.MaxLength);
    EXPECT_EQ(r.ChildNodesCount, e.ChildNodesCount);
    EXPECT_EQ(r.CheckedValue, QString::fromLatin1(e.Checked));
    EXPECT_EQ(r.UnCheckedValue, QString::fromLatin1(e.UnChecked));
    EXPECT_EQ(r.DisplayText, QString::fromLatin1(e.DisplayText));
}

size_t IndexOf(const TExpList& list, QChar dataType, int fieldNumber)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->DataType == dataType && list[i]->FieldNumber == fieldNumber)
            return i;
    }
    return list.size();
}

} // namespace ZltSpecTestUnit

TEST(ZltSpec, FixtureGivesOneEntryPerValueWithHeadersAndEndEntries)
{
    using ZltSpecTestUnit::Expected;
    const Expected expected[] = {
        {1, "AAA", 'Y', 'T', 9, 0, "", "", ""},
        // A tag over alternative fields: one entry per field, none for the tag itself.
        {11, "ABH", 'Y', 'T', 38, 1, "X", "", "Line: %s"},
        {12, "ABH", ' ', 'T', 38, 1, "", "", "Line: %s"},
        {5, "QQQ", ' ', 'Q', 0, 0, "1", " ", ""},
        {6, "FFF", ' ', 'F', 0, 0, "", "", ""}, // "F$" keeps its first letter; no mandatory attribute
        {404, "XXA", ' ', 'G', 14, 2, "", "", "^XXXA#13#10^AEB"},
        {2, "", 'M', 'T', 0, 0, "", "", "Name: %s"},
        {0, "AEI", 'M', '$', 0, 0, "", "", ""},
        {758, "", ' ', 'W', 99, 1, "", "", ""},
        {710, "CEZ", ' ', 'T', 20, 0, "", "", ""},
        {0, "", 'E', ' ', 0, 0, "", "", ""},
        {7, "NXT", ' ', '$', 0, 0, "", "", ""},
    };
    const TExpList list = GetZltSpec("testzlttags");
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i)
        ZltSpecTestUnit::ExpectEntry(*list[i], expected[i], i);
}

TEST(ZltSpec, UnreadableTagMapsRaise)
{
    EXPECT_THROW(GetZltSpec("NoSuchTags"), EResNotFound);
    // A grid must say how many cells a row has.
    EXPECT_THROW(GetZltSpec("TestZltTagsNoLength"), EConvertError);
}

TEST(ZltSpec, FreeExpListSkipsEntriesTheCallerFreedAlready)
{
    TExpList list = GetZltSpec("TestZltTags");
    list[0].reset();
    list[3].reset();
    FreeExpList(list);
    EXPECT_TRUE(list.empty());
}

TEST(ZltSpec, TheEmbeddedTagMapLoadsWhole)
{
    const TExpList list = GetZltSpec("ZLTTags");
    ASSERT_EQ(list.size(), 472u);

    // ABH: the postal address over fields 11 and 12.
    int abh = 0;
    for (const auto& r : list) {
        if (r->TagStr == "ABH") {
            ++abh;
            EXPECT_TRUE(r->FieldNumber == 11 || r->FieldNumber == 12);
            EXPECT_EQ(r->DataType, 'T');
            EXPECT_EQ(r->MaxLength, 38);
            EXPECT_EQ(r->ChildNodesCount, 1);
        }
    }
    EXPECT_EQ(abh, 2);

    // The salary grid: a header and eight columns, all mandatory "M".
    const size_t grid = ZltSpecTestUnit::IndexOf(list, 'G', 404);
    ASSERT_LT(grid + 9, list.size());
    EXPECT_EQ(list[grid]->TagStr, "");
    EXPECT_EQ(list[grid]->MaxLength, 14);
    EXPECT_EQ(list[grid]->ChildNodesCount, 8);
    for (size_t i = grid + 1; i <= grid + 8; ++i) {
        EXPECT_EQ(list[i]->Mandatory, 'M');
        if (list[i]->TagStr == "AEI" || list[i]->TagStr == "AEJ") {
            EXPECT_EQ(list[i]->FieldNumber, 0);
        }
    }
    EXPECT_NE(list[grid + 9]->Mandatory, 'M');

    // The car worksheet between the two XXW brackets: empty tag, no display text, ten
    // entries and the end entry.
    const size_t sheet = ZltSpecTestUnit::IndexOf(list, 'W', 758);
    ASSERT_LT(sheet + 12, list.size());
    EXPECT_EQ(list[sheet - 1]->TagStr, "XXW");
    EXPECT_EQ(list[sheet - 1]->DataType, 'a');
    EXPECT_EQ(list[sheet]->TagStr, "");
    EXPECT_EQ(list[sheet]->DisplayText, "");
    EXPECT_EQ(list[sheet]->ChildNodesCount, 10);
    EXPECT_EQ(list[sheet + 11]->Mandatory, 'E');
    EXPECT_EQ(list[sheet + 11]->FieldNumber, 0);
    EXPECT_EQ(list[sheet + 12]->TagStr, "XXW");
    EXPECT_EQ(list[sheet + 12]->Mandatory, 'E');

    // The first XXA grid is the trust lines of field 410.
    for (const auto& r : list) {
        if (r->DataType == 'G' && r->TagStr == "XXA") {
            EXPECT_EQ(r->FieldNumber, 410);
            break;
        }
    }
}

TEST(ZltSpec, EveryValueOfTheEmbeddedMapHasItsKind)
{
    const TExpList list = GetZltSpec("ZLTTags");
    const QString kinds = QStringLiteral("$CDILQTMaF");
    for (const auto& r : list) {
        if (r->DataType == 'G' || r->DataType == 'W' || (r->Mandatory == 'E' && r->DataType == ' '))
            continue;
        EXPECT_TRUE(kinds.contains(r->DataType))
            << r->TagStr.toStdString() << " field " << r->FieldNumber << " kind '" << r->DataType.toLatin1() << "'";
    }

    // Representative tags: (tag, field or column) -> kind, length and the pair values.
    const struct {
        const char* Tag;
        int Field;
        char Kind;
        int Length;
        const char* Checked;
    } cases[] = {
        {"AAD", 1, 'I', 9, ""},     {"ABF", 7, 'T', 30, ""},  {"ABN", 580, 'T', 15, ""}, {"ABQ", 27, 'D', 0, ""},
        {"BXA", 118, 'I', 2, ""},   {"DTH", 86, '$', 0, ""},  {"FZN", 165, 'C', 0, ""},  {"ATY", 96, 'L', 0, ""},
        {"BOM", 266, 'Q', 0, "Y"},  {"BOM", 267, 'Q', 0, "N"}, {"BLT", 179, 'Q', 0, ""}, {"XXA", 926, 'M', 0, ""},
        {"AQB", 7, 'C', 0, ""},     {"HDZ", 5, 'T', 1, ""},   {"GFA", 1, 'I', 11, ""},   {"CXM", 715, 'D', 0, ""},
        {"DAF", 716, 'I', 2, ""},   {"CYL", 740, 'L', 0, ""}, {"CFA", 740, '$', 5, ""},  {"KCC", 743, 'T', 0, ""},
        {"KAR", 711, '$', 0, ""},   {"IRY", 723, '$', 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << " " << c.Field);
        const TExpRecord* found = nullptr;
        for (const auto& r : list)
            if (r->TagStr == QLatin1String(c.Tag) && r->FieldNumber == c.Field)
                found = r.get();
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(found->DataType, QLatin1Char(c.Kind));
        EXPECT_EQ(found->MaxLength, c.Length);
        EXPECT_EQ(found->CheckedValue, QString::fromLatin1(c.Checked));
        EXPECT_EQ(found->UnCheckedValue, QString());
    }
}
