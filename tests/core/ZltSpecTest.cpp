/*
 * Checks the tag map that GetZltSpec builds as a flat TExpList, where a grid or worksheet header
 * is followed directly by its members. A small fixture pins the result entry by entry, and the
 * embedded map is then checked by position, by kind and by representative tags. One test reads the
 * embedded XML itself, so its element counts do not depend on GetZltSpec. The last test parses the
 * lodgment tag table with TagTable and looks up each row's entry with EntryOf, so a change to the
 * table, the map or the loader can fail here.
 */
#include "core/ZltSpec.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLResource.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

namespace ZltSpecTestUnit {

// One expected entry in plain literals. A blank letter is written ' ', and an empty string also
// matches a null QString, because Qt compares the two as equal.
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

// Uses EXPECT throughout, so one run reports every differing member of an entry; the trace adds
// the index, which the values alone would not show.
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

// Answers the first match, or list.size() when there is none. Callers must check the result
// against the size before indexing with it.
size_t IndexOf(const TExpList& list, QChar dataType, int fieldNumber)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->DataType == dataType && list[i]->FieldNumber == fieldNumber)
            return i;
    }
    return list.size();
}

// One row of the lodgment tag table, by column name.
using TRow = QMap<QString, QString>;

// The table the map is generated from (tools/gen/data), as the test resources embed it.
std::vector<TRow> TagTable()
{
    QFile file(QStringLiteral(":/qarn/LodgmentTagTable"));
    // An ASSERT cannot be used in a function that returns a value. If the open fails, the text is
    // empty and no rows come back, which the caller's row count check then catches.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Starts with one empty record, so back() is valid before the first newline is met.
    std::vector<QStringList> records(1);
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a ""b""" gives a "b". Commas and line
            // breaks there belong to the cell.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                cell += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                cell += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            records.back().append(cell);
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            // The newline is what stores a record's last cell, so the table has to end with one:
            // without it the last row stays a cell short and is dropped below.
            records.back().append(cell);
            cell.clear();
            records.emplace_back();
        } else if (c != QLatin1Char('\r')) {
            // A carriage return outside quotes is dropped, so CRLF and LF tables read the same.
            cell += c;
        }
    }
    std::vector<TRow> rows;
    // Record 0 holds the column names. The newline at the end of the text leaves an empty record
    // behind, which the size check skips along with any row of another width.
    for (size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != records[0].size())
            continue;
        TRow row;
        for (qsizetype c = 0; c < records[0].size(); ++c)
            row.insert(records[0].at(c), records[r].at(c));
        rows.push_back(row);
    }
    return rows;
}

// The map keeps one character where the table may spell out more; an empty cell stays empty.
QString First(const QString& text) { return text.left(1); }

// The entry the row stands for: a grid's column or a worksheet's member within its
// owner's run, anything else at the top level; null when the map has none.
const TExpRecord* EntryOf(const TExpList& list, const TRow& row)
{
    const QString kind = row.value("kind");
    const QString tag = row.value("tag");
    // An empty cell converts to 0, which is also the field number of members that have no field,
    // such as the fixture's AEI.
    const int field = row.value("field_number").toInt();
    const int owner = row.value("grid_or_worksheet_list_field").toInt();
    const auto is = [&kind](const char* name) { return kind == QLatin1String(name); };
    for (size_t i = 0; i < list.size(); ++i) {
        const TExpRecord& r = *list[i];
        const bool grid = r.DataType == QLatin1Char('G');
        const bool sheet = r.DataType == QLatin1Char('W');
        if (grid || sheet) {
            if ((grid && is("Grid")) || (sheet && is("Worksheet")))
                if (r.FieldNumber == field)
                    return &r;
            // The run is walked even when it belongs to another owner, because its end has to be
            // found to step over it.
            const bool mine = r.FieldNumber == owner && ((grid && is("GridColumn")) || (sheet && is("WorksheetTag")));
            size_t k = i + 1;
            for (; k < list.size(); ++k) {
                const TExpRecord& m = *list[k];
                // A grid has no end entry, so its run stops at the first entry not marked 'M'. A
                // worksheet stops at its 'E' entry with a blank kind; the letter alone is not
                // enough, as the closing XXW bracket is 'E' too.
                if (grid ? m.Mandatory != QLatin1Char('M') : (m.Mandatory == QLatin1Char('E') && m.DataType == QLatin1Char(' ')))
                    break;
                if (mine && m.FieldNumber == field && m.TagStr == tag)
                    return &m;
            }
            // The loop's own increment follows. In the fixture the grid at 5 has columns 6 and 7,
            // so k is 8, i becomes 7 and the worksheet at 8 comes next. That worksheet ends at 10,
            // so i becomes 10 and the end entry is passed over. Members therefore never match as
            // top-level tags.
            i = grid ? k - 1 : k;
            continue;
        }
        // The two XXW brackets share tag and field: the mandatory letter tells them apart.
        if ((is("Tag") || is("Field-of-tag")) && r.FieldNumber == field && r.TagStr == tag
            && (r.DataType != QLatin1Char('a') || QString(r.Mandatory).trimmed() == row.value("mandatory")))
            return &r;
    }
    return nullptr;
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
    // The name is in lower case here and in mixed case in the FreeExpList test; both spellings
    // have to load a map.
    const TExpList list = GetZltSpec("testzlttags");
    // Must stop the test on a mismatch, since the loop indexes the expected array by the list's
    // size.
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
    // A reset entry stays in the list as a null pointer, so FreeExpList meets nulls at the front
    // and in the middle and still has to empty the list.
    list[0].reset();
    list[3].reset();
    FreeExpList(list);
    EXPECT_TRUE(list.empty());
}

TEST(ZltSpec, TheEmbeddedTagMapLoadsWhole)
{
    const TExpList list = GetZltSpec("ZLTTags");
    ASSERT_EQ(list.size(), 671u);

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
    // Also stops the test when the grid is missing, as IndexOf then answers the list's size.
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
    // The entry after the last column must not be 'M', or it would read as a ninth column.
    EXPECT_NE(list[grid + 9]->Mandatory, 'M');

    // The car worksheet between the two XXW brackets: empty tag, no display text, ten
    // entries and the end entry.
    const size_t sheet = ZltSpecTestUnit::IndexOf(list, 'W', 758);
    // The child count leaves out the end entry: members stand at sheet + 1 to sheet + 10, the end
    // entry at sheet + 11, and the scan for the closing bracket starts at sheet + 12.
    ASSERT_LT(sheet + 12, list.size());
    EXPECT_EQ(list[sheet - 1]->TagStr, "XXW");
    EXPECT_EQ(list[sheet - 1]->DataType, 'a');
    EXPECT_EQ(list[sheet]->TagStr, "");
    EXPECT_EQ(list[sheet]->DisplayText, "");
    EXPECT_EQ(list[sheet]->ChildNodesCount, 10);
    EXPECT_EQ(list[sheet + 11]->Mandatory, 'E');
    EXPECT_EQ(list[sheet + 11]->FieldNumber, 0);
    // The group goes on with the explanations and the travel and clothing grids up to the
    // closing bracket.
    size_t closing = sheet + 12;
    while (closing < list.size() && list[closing]->TagStr != "XXW")
        ++closing;
    ASSERT_LT(closing, list.size());
    EXPECT_EQ(list[closing]->Mandatory, 'E');
    for (const int grid : {449, 450}) {
        const size_t at = ZltSpecTestUnit::IndexOf(list, 'G', grid);
        // A missing grid fails here as well, because its index is the list's size and so not below
        // closing.
        EXPECT_TRUE(at > sheet && at < closing) << grid;
    }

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
        // Headers and worksheet end entries carry structure, not a value, so their letters are not
        // among the kinds.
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
        // Tag and field are needed together: BOM stands for "Y" at field 266 and "N" at 267, while
        // field 740 is shared by CYL and CFA. The scan runs on, so the last match counts.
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

TEST(ZltSpec, TheEmbeddedMapHasTheElementsOfTheLodgmentFormat)
{
    QFile file(QStringLiteral(":/qarn/ZLTTags"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QMap<QString, int> count;
    QMap<QString, int> types;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++count[xml.name().toString()];
        // A tag without a type attribute is counted under the empty key, which is expected to stay
        // at 0.
        if (xml.name() == QLatin1String("Tag"))
            ++types[xml.attributes().value("type").toString()];
    }
    // The reader also reports its end on malformed XML, so without this check a broken file would
    // show up only as wrong counts.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // These counts agree with the 671 entries of the loaded list: 608 tags less the 11 split over
    // fields, plus 38 fields, 22 grids, 7 worksheets and 7 end entries.
    EXPECT_EQ(count.value("Tag"), 608);
    EXPECT_EQ(count.value("Fields"), 11);
    EXPECT_EQ(count.value("Field"), 38);
    EXPECT_EQ(count.value("Grid"), 22);
    EXPECT_EQ(count.value("Worksheet"), 7);
    // Every value has its kind; the two XXW brackets are the only section markers.
    EXPECT_EQ(types.value(QString()), 0);
    EXPECT_EQ(types.value("a"), 2);
}

TEST(ZltSpec, EveryStatedPairingIsInTheEmbeddedMapAsStated)
{
    using namespace ZltSpecTestUnit;
    const std::vector<TRow> rows = TagTable();
    ASSERT_GT(rows.size(), 600u);
    const TExpList list = GetZltSpec("ZLTTags");
    QSet<QString> statedTags;
    int stated = 0;
    // The stated tags are gathered in a pass of their own, because a row of ours may come before
    // the stated row whose tag it must not reuse.
    for (const TRow& row : rows) {
        const QString origin = row.value("origin");
        ASSERT_TRUE(origin == QLatin1String("stated") || origin == QLatin1String("ours")) << origin.toStdString();
        if (origin == QLatin1String("stated"))
            statedTags.insert(row.value("tag"));
    }
    QMap<QString, QString> ourTags; // tag -> field, for ours
    for (const TRow& row : rows) {
        const QString kind = row.value("kind");
        const QString tag = row.value("tag");
        SCOPED_TRACE((tag + " " + kind + " " + row.value("field_number")).toStdString());
        if (row.value("origin") == QLatin1String("ours")) {
            // Ours: three capital letters, none of them a stated tag, one tag for one value
            // (a tag over alternative fields aside). XXA marks additional information.
            if (!tag.isEmpty() && tag != QLatin1String("XXA")) {
                EXPECT_TRUE(QRegularExpression("^[A-Z]{3}$").match(tag).hasMatch());
                EXPECT_FALSE(statedTags.contains(tag));
                // Has to run before the insert below, which would make every tag look already
                // used. Rows of a tag over alternative fields repeat it by design.
                EXPECT_TRUE(!ourTags.contains(tag) || kind == QLatin1String("Field-of-tag"));
                ourTags.insert(tag, row.value("field_number"));
            }
            EXPECT_NE(nullptr, EntryOf(list, row));
            continue;
        }
        // A stated row without a place in the map (no field, no grid) stays out of it.
        const bool placed = kind == QLatin1String("GridColumn") ? !row.value("grid_or_worksheet_list_field").isEmpty()
                                                                : !row.value("field_number").isEmpty();
        // Looked up even for a row without a place. Its empty number is searched as 0, and that
        // must not hit an entry that really has field 0.
        const TExpRecord* entry = EntryOf(list, row);
        if (!placed) {
            EXPECT_EQ(nullptr, entry);
            continue;
        }
        ++stated;
        ASSERT_NE(nullptr, entry);
        // Headers have no value letters to compare. A grid's length is checked just where the
        // table gives one.
        if (kind == QLatin1String("Grid") || kind == QLatin1String("Worksheet")) {
            EXPECT_EQ(entry->TagStr, tag);
            const QString display = row.value("display_text") == QLatin1String("(none)") ? QString() : row.value("display_text");
            EXPECT_EQ(entry->DisplayText, display);
            if (kind == QLatin1String("Grid") && !row.value("length").isEmpty())
                EXPECT_EQ(entry->MaxLength, row.value("length").toInt());
            continue;
        }
        EXPECT_EQ(QString(entry->DataType), First(row.value("type_letter")));
        // An empty length converts to 0, the value the map holds for an entry without a limit of
        // its own.
        EXPECT_EQ(entry->MaxLength, row.value("length").toInt());
        // Columns are expected as 'M' whatever the table's mandatory cell says, since that letter
        // marks membership of the grid's run.
        const QString mandatory = kind == QLatin1String("GridColumn") ? QStringLiteral("M") : First(row.value("mandatory"));
        EXPECT_EQ(QString(entry->Mandatory).trimmed(), mandatory);
        EXPECT_EQ(entry->CheckedValue, First(row.value("checked")));
        // Both sides are trimmed, so a blank and an empty unchecked value count as the same; the
        // checked value above is compared exactly.
        EXPECT_EQ(entry->UnCheckedValue.trimmed(), First(row.value("unchecked")).trimmed());
        EXPECT_EQ(entry->DisplayText, row.value("display_text"));
    }
    // Guards against a pass that proves little because most rows were skipped as ours or unplaced.
    EXPECT_GT(stated, 450);
}
