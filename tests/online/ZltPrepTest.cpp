// The lodgment text rule by rule, each over a small hand-written tag map, then the real
// map over a filled return.
#include "ZltTagFixture.h"

#include "online/ZltPrep.h"

#include "core/FieldCatalogue.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace ZltPrepTestUnit {

using ZltTagFixture::End;
using ZltTagFixture::R;
using ZltTagFixture::Spec;
using ZltTagFixture::StoreRecord;

// The lines between the framing.
QStringList Body(std::initializer_list<TExpRecord> records)
{
    // The map is a named variable because PrepZltEI is handed it by reference and the records must
    // live through the call.
    TExpList spec = Spec(records);
    QStringList lines = PrepZltEI(spec).split("\r\n");
    // value() gives an empty string for an index that does not exist, so a text that is too short
    // fails the comparison instead of stopping the run.
    EXPECT_EQ("^AWRSI", lines.value(0));
    EXPECT_EQ("^ABB2015", lines.value(1));
    EXPECT_EQ("^ZZZ", lines.value(lines.size() - 1));
    // Drops two lines at the front and one at the end. With ^AWRSI, ^ABB2015, ^DOL12, ^ZZZ the
    // size is 4, so one line from index 2 remains: ^DOL12.
    return lines.mid(2, lines.size() - 3);
}

// ASSERT_TRUE leaves this helper, not the test that called it: a failed store is reported and the
// test runs on. It also requires the helper to return void.
void SetList(int field, const QStringList& lines) { ASSERT_TRUE(SetFieldLst(field, new QStringList(lines))); }

// Installs the answer to whether the capital gains schedule is required, for as long as the object
// lives. The destructor puts default services back, not the earlier ones, so of two objects alive
// together the first to go clears the hook for both.
struct TServices {
    // The flag is captured by value, since the parameter is gone by the time the hook is called.
    explicit TServices(bool cgtSchedule) { ZltServices().BWScheduleRequired = [cgtSchedule] { return cgtSchedule; }; }
    ~TServices() { ZltServices() = TZltServices(); }
};

} // namespace ZltPrepTestUnit

// Mandatory 'Y' decides what an untouched field writes: the number tag stands bare as ^AAD, a
// question lodges its unchecked value, N by default or the record's own F. The same kinds without
// 'Y' write no line.
TEST(ZltPrep, AnEmptyReturnWritesTheFramingAndTheMandatoryTags)
{
    using namespace ZltPrepTestUnit;
    TExpList spec = Spec({R(1, "AAD", 'I', 9, 'Y'), R(100, "QQA", 'Q', 1, 'Y'), R(101, "QQB", 'Q', 1, 'Y', {}, "T", "F"),
                          R(102, "QQC", 'Q', 1), R(103, "TTT", 'T', 10), R(104, "DOL", '$', 8)});
    const QString text = PrepZltEI(spec);
    // The lines are joined by CR LF and nothing follows ^ZZZ, which is why Body can split the text
    // without an empty last entry.
    EXPECT_EQ("^AWRSI\r\n^ABB2015\r\n^AAD\r\n^QQAN\r\n^QQBF\r\n^ZZZ", text);
}

TEST(ZltPrep, ScalarValuesByType)
{
    using namespace ZltPrepTestUnit;
    // One record a row. A loss loses its sign and gains /L, and the mark does not count toward the
    // length: 1234/L passes a length of 4. Cents under '$' are cut, not rounded: 12.99 gives 12.
    // The impossible 31/02/2015 writes nothing. The occupation code drops its hyphen and is filled
    // to four digits: 1-23, 123, 0123. Boxes 4 and 5 both lodge through the record of field 4, as
    // 250 and 251 do through 250. Text is trimmed before it is cut, or "  Longname  " would give "
    // Lo".
    const struct {
        const char* Name;
        std::function<void()> Fill;
        TExpRecord Record;
        QStringList Expected;
    } cases[] = {
        {"loss", [] { SetFieldVal(100, -1234); }, R(100, "LOS", 'L', 10), {"^LOS1234/L"}},
        {"loss mark beyond the length", [] { SetFieldVal(100, -1234); }, R(100, "LOS", 'L', 4), {"^LOS1234/L"}},
        {"cents under a dollars tag",
         [] { InitField(100, dtCurrencyCnt); SetFieldVal(100, 12.99); }, R(100, "DOL", '$', 8), {"^DOL12"}},
        {"date", [] { SetFieldStr(27, "5/07/2015"); }, R(27, "ABQ", 'D', 8), {"^ABQ05072015"}},
        {"no date", [] { SetFieldStr(27, "31/02/2015"); }, R(27, "ABQ", 'D', 8), {}},
        {"occupation code padded", [] { SetFieldStr(38, "1-23"); }, R(38, "JDN", 'I', 6), {"^JDN0123"}},
        {"cents in its width", [] { InitField(100, dtCurrencyCnt); SetFieldVal(100, 1234.5); }, R(100, "CEN", 'C', 10),
         {"^CEN1234.50"}},
        {"male", [] { SetFieldChecked(4); }, R(4, "SEX", 'T', 1), {"^SEXM"}},
        {"female", [] { SetFieldChecked(5); }, R(4, "SEX", 'T', 1), {"^SEXF"}},
        {"spouse female", [] { SetFieldChecked(251); }, R(250, "SPX", 'T', 1), {"^SPXF"}},
        {"text trimmed and cut", [] { SetFieldStr(7, "  Longname  "); }, R(7, "ABF", 'T', 4), {"^ABFLong"}},
        {"checked with its value", [] { SetFieldChecked(275); }, R(275, "QQC", 'Q', 1, ' ', {}, "T"), {"^QQCT"}},
    };
    for (const auto& c : cases) {
        // Several rows use field 100, some after typing it as cents with InitField, so the store
        // is emptied before each fill.
        FreeFields(true);
        c.Fill();
        EXPECT_EQ(c.Expected, Body({c.Record})) << c.Name;
    }
}

TEST(ZltPrep, ExemptionCodesFollowTheMethod)
{
    using namespace ZltPrepTestUnit;
    // The three records stay the same throughout; the stored fields alone decide which are
    // written.
    const auto codes = [] {
        return Body({R(2953, "EXA", 'T', 2), R(2960, "EXB", 'T', 2), R(2974, "EXZ", 'T', 2)});
    };
    SetFieldStr(2953, "A");
    SetFieldStr(2960, "B");
    SetFieldStr(2624, "D");
    // Under D field 2953 alone counts: the B in 2960 stays unwritten although it is filled.
    EXPECT_EQ(QStringList({"^EXAA"}), codes());
    SetFieldStr(2624, "E");
    EXPECT_EQ(QStringList({"^EXBB", "^EXZA"}), codes()); // 2974 falls back to 2953's code
    SetFieldStr(2974, "Z");
    // A code of its own in 2974 takes the place of the one borrowed from 2953.
    EXPECT_EQ(QStringList({"^EXBB", "^EXZZ"}), codes());
    SetFieldStr(2624, "I");
    EXPECT_EQ(QStringList({"^EXAA", "^EXBB", "^EXZZ"}), codes());
}

TEST(ZltPrep, WithoutAHomeAddressThePostalOneIsLodged)
{
    using namespace ZltPrepTestUnit;
    // Each value names its field, P11 to P16, so the expected lines show where a value came from.
    // The home fields lie ten higher: 21 takes from 11, 26 from 16.
    for (int field = 11; field <= 16; ++field)
        SetFieldStr(field, QStringLiteral("P%1").arg(field));
    const auto home = [] {
        return Body({R(21, "HMA", 'T', 38), R(22, "HMB", 'T', 38), R(26, "HMF", 'T', 38), R(11, "ABH", 'T', 38)});
    };
    EXPECT_EQ(QStringList({"^HMAP11", "^HMBP12", "^HMFP16", "^ABHP11"}), home());
    SetFieldStr(21, "H21");
    // The fallback covers the address as a whole. One filled home field turns it off, so 22 and 26
    // write nothing instead of mixing P12 and P16 into another address. The postal tag is lodged
    // either way.
    EXPECT_EQ(QStringList({"^HMAH21", "^ABHP11"}), home());
}

// Fields 563 and 2066 each write a block of five lines with a fixed description, and the amount
// stands in it twice, under KFM and CZD. The tag in the record does not show: 563 is mapped to
// CZF, yet its block ends with CZD. Field 543, with CZF too, holds nothing and writes nothing.
TEST(ZltPrep, SpecialAmountBlocks)
{
    using namespace ZltPrepTestUnit;
    SetFieldVal(563, 300);
    SetFieldVal(2066, 50);
    // These two feed KFS and KFL of the second block; the first block writes 0 for both.
    SetFieldStr(2942, "1");
    SetFieldStr(2943, "2");
    EXPECT_EQ(QStringList({"^CZCBalancing Adj on sale of Car", "^KFS0", "^KFL0", "^KFM300", "^CZD300",
                           "^CZCProfit on disposal of asset or pool", "^KFS1", "^KFL2", "^KFM50", "^CZD50"}),
              Body({R(563, "CZF", '$', 11), R(543, "CZF", '$', 11), R(2066, "CZD", '$', 11)}));
}

TEST(ZltPrep, Grids)
{
    using namespace ZltPrepTestUnit;
    // Grid 448: per row the description, KFS and KFL as "0", the amount twice.
    SetList(448, {"Tools", "120", "Desk", "80"});
    // The length of a grid record is the number of cells in a row, here 2. The members that follow
    // are marked 'M', and their field number is the column: 1 reads "Tools", 2 reads 120 for both
    // KFM and CZD, while 0 names no column and gives 0 here.
    const TExpRecord grid448 = R(448, "", 'G', 2, ' ', {}, {}, {}, 5);
    EXPECT_EQ(QStringList({"^CZCTools", "^KFS0", "^KFL0", "^KFM120", "^CZD120", "^CZCDesk", "^KFS0", "^KFL0",
                           "^KFM80", "^CZD80"}),
              Body({grid448, R(1, "CZC", 'T', 30, 'M'), R(0, "KFS", '$', 11, 'M'), R(0, "KFL", '$', 11, 'M'),
                    R(2, "KFM", '$', 11, 'M'), R(2, "CZD", '$', 11, 'M')}));

    // An XXA grid: heading lines, then text lines, all but the last marked " //".
    SetList(600, {"first", "second", "third", "fourth"});
    // The heading's "#13#10" becomes a line break, so one text yields two lines. "Note: %s"
    // belongs to column 2 and wraps the second cell of each row. The marks run through the whole
    // grid and not by row, so "Note: second" still carries one.
    EXPECT_EQ(QStringList({"^XXXA", "^AEBHeading", "first //", "Note: second //", "third //", "Note: fourth"}),
              Body({R(600, "XXA", 'G', 2, ' ', "^XXXA#13#10^AEBHeading"), R(1, "", 'T', 0, 'M'),
                    R(2, "", 'T', 0, 'M', "Note: %s")}));
    // One column lodged of four a row holds: the last row's line still ends the text.
    SetList(601, {"first", "x", "x", "x", "second", "x", "x", "x"});
    // Without a heading in the record the lines ^XXXA and ^AEB are written. Cells 2 to 4 of each
    // row have no member and are passed over.
    EXPECT_EQ(QStringList({"^XXXA", "^AEB", "first //", "second"}),
              Body({R(601, "XXA", 'G', 4), R(1, "", 'T', 0, 'M')}));

    // Grid 540 only for a return whose field 201 begins "C"; cells are never cut.
    SetList(540, {"A long description", "10.5"});
    // The lengths of 4 are there to be exceeded: the description has 18 characters and 10.50 has
    // five, and both must arrive whole.
    const auto grid540 = [] { return Body({R(540, "", 'G', 2), R(1, "GDA", 'T', 4, 'M'), R(2, "GDB", 'C', 4, 'M')}); };
    SetFieldStr(201, "N");
    EXPECT_TRUE(grid540().isEmpty());
    SetFieldStr(201, "C");
    EXPECT_EQ(QStringList({"^GDAA long description", "^GDB10.50"}), grid540());

    // Grid 2873 only after the capital gains schedule was written.
    SetList(2873, {"x"});
    // Worksheet records are stored under a kind, the list's field number less 751: 2975 gives
    // 2224. The number after it counts the records of that kind from 1, and the pairs give member
    // field and text.
    StoreRecord(2975 - 751, 1, {{710, "Schedule"}});
    for (const bool required : {false, true}) {
        // Created inside the loop, so the hook of one round is gone before the next begins.
        TServices services(required);
        const QStringList lines = Body({R(2975, "XXT", 'W', 99, ' ', "^XXXBW"), R(710, "CGA", 'T', 20), End(),
                                        R(2873, "", 'G', 1), R(1, "CGB", 'T', 5, 'M')});
        // When the schedule is not required the grid is silent as well, although its cell "x" is
        // stored in both rounds.
        EXPECT_EQ(required ? QStringList({"^XXXBW", "^CGASchedule", "^CGBx"}) : QStringList(), lines);
    }
}

// The tag decides about the marks: under XXA all lines but the last end in " //", under another
// tag they stand as typed. A record without a heading gets ^XXXA and ^AEB.
TEST(ZltPrep, MultiLineTexts)
{
    using namespace ZltPrepTestUnit;
    SetList(2006, {"one", "two", "three"});
    EXPECT_EQ(QStringList({"^CEY", "one //", "two //", "three"}), Body({R(2006, "XXA", 'M', 0, ' ', "^CEY")}));
    EXPECT_EQ(QStringList({"^XXXA", "^AEB", "one", "two", "three"}), Body({R(2006, "OTH", 'M', 0)}));
}

TEST(ZltPrep, Worksheets)
{
    using namespace ZltPrepTestUnit;
    const auto lumpSums = [] {
        return Body({R(2433, "XXT", 'W', 99), R(710, "PLA", 'T', 20), R(711, "PLB", 'T', 20), End()});
    };
    StoreRecord(2433 - 751, 1, {{710, "First"}, {711, "1"}});
    // A single record of worksheet 2433 is not written out at all; the detail starts with the
    // second.
    EXPECT_TRUE(lumpSums().isEmpty());
    StoreRecord(2433 - 751, 2, {{710, "Second"}, {711, "2"}});
    // This header stands once before all records, unlike the rental header below, which is
    // repeated for each.
    EXPECT_EQ(QStringList({"^XXXPL", "^PLAFirst", "^PLB1", "^PLASecond", "^PLB2"}), lumpSums());

    // The rental address's second part (Mandatory 'S') only when it holds something; the
    // worksheet's header before every record.
    StoreRecord(755 - 751, 1, {{720, "1 Main St"}, {722, "500"}});
    StoreRecord(755 - 751, 2, {{720, "2 High St"}, {721, "Unit 3"}, {722, "600"}});
    // The first record has no 721, so a single ^RAD line is written; the second has one, and the
    // 'S' lets its tag appear twice in the same record.
    EXPECT_EQ(QStringList({"^XXXR", "^RAD1 Main St", "^RNT500", "^XXXR", "^RAD2 High St", "^RADUnit 3", "^RNT600"}),
              Body({R(755, "XXR", 'W', 99, ' ', "^XXXR"), R(720, "RAD", 'T', 38), R(721, "RAD", 'T', 38, 'S'),
                    R(722, "RNT", 'T', 11), End()}));
}

// Values are left out by tag, not by value, and the memory of written tags must start anew with
// each record and each worksheet. If it did not, the second of two equal lump sums would be lost,
// or the first amount of the next worksheet, which uses IRY again.
TEST(ZltPrep, EveryRecordOfEveryWorksheetLodgesItsValues)
{
    using namespace ZltPrepTestUnit;
    const QList<TExpRecord> lumpSums = {R(2433, "XPL", 'W', 99), R(723, "IRY", '$', 11), End()};
    const QList<TExpRecord> etps = {R(2435, "XPY", 'W', 99), R(723, "IRY", '$', 11), End()};
    // Here 721 lacks the 'S' that the previous test gives it, so "Rear" is dropped as a repeat of
    // ^RAD within the record.
    const QList<TExpRecord> rental = {R(755, "XXB", 'W', 99, ' ', "^XXXR"), R(720, "RAD", 'T', 38),
                                      R(721, "RAD", 'T', 38), R(722, "RNT", 'T', 11), End()};
    const struct {
        const char* Name;
        QList<TExpRecord> Map;
        QList<QPair<int, QList<QPair<int, QString>>>> Records; // kind, then the record's texts
        QStringList Expected;
    } cases[] = {
        {"two lump sums", lumpSums, {{2433 - 751, {{723, "4000"}}}, {2433 - 751, {{723, "5000"}}}},
         {"^XXXPL", "^IRY4000", "^IRY5000"}},
        {"two equal lump sums", lumpSums, {{2433 - 751, {{723, "4000"}}}, {2433 - 751, {{723, "4000"}}}},
         {"^XXXPL", "^IRY4000", "^IRY4000"}},
        {"the next worksheet starts with the tag the last one ended with", lumpSums + etps,
         {{2433 - 751, {{723, "1"}}}, {2433 - 751, {{723, "2"}}}, {2435 - 751, {{723, "3"}}},
          {2435 - 751, {{723, "4"}}}},
         {"^XXXPL", "^IRY1", "^IRY2", "^XXXPY", "^IRY3", "^IRY4"}},
        // Within one record a tag repeated by a second field lodges once.
        {"a repeated tag within a record", rental,
         {{755 - 751, {{720, "1 Main St"}, {721, "Rear"}, {722, "500"}}}, {755 - 751, {{720, "2 High St"}, {722, "500"}}}},
         {"^XXXR", "^RAD1 Main St", "^RNT500", "^XXXR", "^RAD2 High St", "^RNT500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        // Counts the records of each kind separately. A new key starts at 0 and is raised before
        // use, so the first record of each kind is number 1.
        QMap<int, int> numbers;
        for (const auto& [kind, texts] : c.Records)
            StoreRecord(kind, ++numbers[kind], texts);
        // PrepZlt takes no map as an argument, so the row's own map has to be in place before the
        // call and stay there until the lines are compared.
        ZltTagFixture::TScopedTagMap map(c.Map);
        PrepZlt();
        const QStringList* lines = GetFieldLst(ZltTextField);
        ASSERT_NE(nullptr, lines);
        // The same cut as in Body: two framing lines at the front, one at the end.
        EXPECT_EQ(c.Expected, lines->mid(2, lines->size() - 3));
    }
}

TEST(ZltPrep, WorkRelatedDetailSitsBetweenTheMarkers)
{
    using namespace ZltPrepTestUnit;
    const auto body = [] {
        // The records of type 'a' are the markers around the detail. The second carries 'E' as
        // well, but as a marker it does not end a worksheet; End() does that for 758. The record
        // for field 7 comes after the closing marker and so is lodged in either case.
        return Body({R(9998, "XXW", 'a', 0), R(758, "XXC", 'W', 99), R(710, "CAR", 'T', 20), End(),
                     R(9998, "XXW", 'a', 0, 'E'), R(7, "ABF", 'T', 30)});
    };
    SetFieldStr(7, "Citizen");
    StoreRecord(758 - 751, 1, {{710, "Sedan"}});
    EXPECT_EQ(QStringList({"^ABFCitizen"}), body()); // field 275 unchecked
    SetFieldChecked(275);
    // Ticking 275 brings both markers and what lies between them; before that the stored "Sedan"
    // had no effect.
    EXPECT_EQ(QStringList({"^XXXW", "^CARSedan", "^XXXW", "^ABFCitizen"}), body());
}

TEST(ZltPrep, UserTextNeverStartsALineAndAmountsAreNeverCut)
{
    using namespace ZltPrepTestUnit;
    // Line breaks are dropped and a caret becomes a blank: "Smith" CR LF "^ZZZ" gives "Smith ZZZ",
    // and a^b LF c gives "a bc". Left in, the typed text would put a second ^ZZZ at the start of a
    // line and look like the closing tag.
    SetFieldStr(7, "Smith\r\n^ZZZ");
    SetList(600, {"a^b\nc", "ok"});
    SetList(2006, {"x^y", "z"});
    EXPECT_EQ(QStringList({"^ABFSmith ZZZ", "^GDAa bc", "^GDBok", "^XXXA", "^AEB", "x y", "z"}),
              Body({R(7, "ABF", 'T', 30), R(600, "", 'G', 2), R(1, "GDA", 'T', 9, 'M'), R(2, "GDB", 'T', 9, 'M'),
                    R(2006, "OTH", 'M', 0)}));

    // Nine digits meet a length of six. Text is cut to its length, but 123456 would be another
    // amount, so the build stops with an error.
    SetFieldVal(100, 123456789);
    TExpList spec = Spec({R(100, "DOL", '$', 6)});
    try {
        PrepZltEI(spec);
        // Reached when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const EZltValueTooLong& error) {
        // The error must name the tag, so that the amount concerned can be found.
        EXPECT_TRUE(error.Text().contains("DOL")) << error.Text().toStdString();
    }
}

TEST(ZltPrep, TheRealMapOverAFilledReturnWritesOnlyItsTags)
{
    using namespace ZltPrepTestUnit;
    SetFieldStr(1, "123456782");
    SetFieldStr(262, "Citizen");
    SetFieldStr(11, "1 Main St");
    SetFieldStr(27, "1/01/1980");
    SetFieldStr(38, "1234");
    SetFieldChecked(4);
    SetFieldVal(55, 1000);
    SetFieldVal(56, 50000);
    SetFieldVal(73, 120);
    SetFieldVal(96, 40000);
    PrepZlt();
    const QStringList* lines = GetFieldLst(ZltTextField);
    ASSERT_NE(nullptr, lines);
    EXPECT_EQ("^ZZZ", lines->last());
    // The framing tags and the XXX of the headers are added by hand, because they need not appear
    // as the tag of a record.
    QSet<QString> tags{"AWR", "ABB", "ZZZ", "XXX"};
    TExpList spec = GetZltSpec("ZLTTags");
    for (const auto& record : spec)
        if (record && !record->TagStr.isEmpty())
            tags.insert(record->TagStr);
    for (const QString& line : *lines) {
        // Holds for this return because no free-text grid is filled; those write lines without a
        // caret, as the Grids test shows.
        ASSERT_TRUE(line.startsWith('^')) << line.toStdString();
        // The three characters after the caret are the tag.
        EXPECT_TRUE(tags.contains(line.mid(1, 3))) << line.toStdString();
    }
    EXPECT_TRUE(lines->contains("^ABMCitizen"));
    EXPECT_TRUE(lines->contains("^AAD123456782"));
}

// Fields 266 and 267 share the tag BOM. Checking that the opposite line is absent matters as much
// as the first check, since an unticked partner must not add its own answer.
TEST(ZltPrep, EitherBoxOfAYesNoPairLodgesItsOwnAnswer)
{
    const struct {
        int Ticked;
        const char* Line;
        const char* NotLine;
    } cases[] = {{266, "^BOMY", "^BOMN"}, {267, "^BOMN", "^BOMY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ticked);
        // Empties the store, or the box ticked in the first round would still be there in the
        // second.
        FreeFields(true);
        SetFieldStr(262, "Citizen");
        SetFieldChecked(c.Ticked);
        PrepZlt();
        const QStringList* lines = GetFieldLst(ZltTextField);
        ASSERT_NE(nullptr, lines);
        EXPECT_TRUE(lines->contains(c.Line));
        EXPECT_FALSE(lines->contains(c.NotLine));
    }
}

namespace ZltPrepTestUnit {

// The scalar records of the real map outside grids and worksheets.
std::vector<const TExpRecord*> TopLevelScalars(const TExpList& spec)
{
    // The pointers refer to records owned by spec, so spec must outlive the result.
    std::vector<const TExpRecord*> scalars;
    for (size_t i = 0; i < spec.size(); ++i) {
        const TExpRecord& r = *spec[i];
        // A grid has no end record: its members are the run of 'M' records after the header. With
        // the header at 3 and members at 4 and 5, i stops at 5 and the outer loop goes on at 6.
        if (r.DataType == QLatin1Char('G')) {
            while (i + 1 < spec.size() && spec[i + 1]->Mandatory == QLatin1Char('M'))
                ++i;
        } else if (r.DataType == QLatin1Char('W')) {
            // A worksheet runs to its 'E' record. An 'E' on a record of type 'a' is the closing
            // marker of the work-related part and is not taken as the end.
            while (i + 1 < spec.size()
                   && !(spec[i + 1]->Mandatory == QLatin1Char('E') && spec[i + 1]->DataType != QLatin1Char('a')))
                ++i;
            // Steps onto the end record itself, which the outer loop then leaves behind.
            ++i;
        } else if (IsScalarData(r.DataType) && r.FieldNumber > 0) {
            scalars.push_back(&r);
        }
    }
    return scalars;
}

// Largest also stands for "filled" where a type knows no amounts: dates, texts and boxes are set
// for this kind alone.
enum class TValueKind { Zero, Negative, Largest, Empty };

// What the screens store for one record at one kind of value, and the value its tag
// must carry whole (empty: the tag writes no line of its own).
QString Fill(const TExpRecord& r, TValueKind kind)
{
    const int f = r.FieldNumber;
    // A record without a length gets texts and numbers of eight characters.
    const int length = r.MaxLength > 0 ? r.MaxLength : 8;
    switch (r.DataType.toLatin1()) {
    case '$':
        switch (kind) {
        // A zero that was entered lodges 0, while an untouched field is expected to write nothing;
        // the two cases are stored differently and must not be mixed up.
        case TValueKind::Zero: SetFieldVal(f, EnteredZero); return "0";
        case TValueKind::Negative: SetFieldVal(f, -500); return "-500";
        case TValueKind::Largest: SetFieldVal(f, 99999999); return "99999999";
        // Field 2390 is the exception among the dollar tags: it lodges 0 even when nothing was
        // stored.
        case TValueKind::Empty: return f == 2390 ? "0" : "";
        }
        break;
    case 'C':
        // The field is typed as cents before its value goes in, as in the cents rows of
        // ScalarValuesByType.
        InitField(f, dtCurrencyCnt);
        switch (kind) {
        case TValueKind::Zero: SetFieldVal(f, EnteredZero); return "0.00";
        case TValueKind::Negative: SetFieldVal(f, -500.25); return "-500.25";
        case TValueKind::Largest: SetFieldVal(f, 99999999.99); return "99999999.99";
        case TValueKind::Empty: return "";
        }
        break;
    case 'L':
        switch (kind) {
        case TValueKind::Zero: SetFieldVal(f, EnteredZero); return "0";
        // The longest loss: ten digits, with the sign replaced by the /L mark.
        case TValueKind::Negative: SetFieldVal(f, -9999999999.0); return "9999999999/L";
        case TValueKind::Largest: SetFieldVal(f, 9999999999.0); return "9999999999";
        // The exception among the loss tags, like 2390 among the dollars.
        case TValueKind::Empty: return f == 2389 ? "0" : "";
        }
        break;
    case 'I':
        switch (kind) {
        // Field 38 is the occupation code, which is filled to four digits.
        case TValueKind::Zero: SetFieldStr(f, "0"); return f == 38 ? "0000" : "0";
        case TValueKind::Largest: SetFieldStr(f, QString(length, '9')); return QString(length, '9');
        default: return "";
        }
    case 'D':
        if (kind == TValueKind::Largest) {
            SetFieldStr(f, "31/12/2099");
            return "31122099";
        }
        return "";
    case 'T':
        // These fields lodge a pair of boxes under a text tag; the first box of each pair means M.
        if (f == 4 || f == 250) {
            if (kind != TValueKind::Largest)
                return "";
            SetFieldChecked(f);
            return "M";
        }
        // A box lodged under a text tag: its mark.
        if (CatalogueFieldKind(f) == dtCheckBox) {
            if (kind != TValueKind::Largest)
                return "";
            SetFieldChecked(f);
            return "X";
        }
        if (kind == TValueKind::Largest) {
            // Filled to the very last character allowed, so that a cut by even one would show.
            SetFieldStr(f, QString(length, 'W'));
            return QString(length, 'W');
        }
        return "";
    case 'Q':
        if (kind == TValueKind::Largest) {
            SetFieldChecked(f);
            // A record that names no checked value lodges Y.
            return r.CheckedValue.isEmpty() ? QStringLiteral("Y") : r.CheckedValue;
        }
        return "";
    default:
        break;
    }
    return "";
}

} // namespace ZltPrepTestUnit

// Every tag of the real map that two or more answer boxes share: each box ticked alone
// lodges one line of the tag, with a value of its own, so that No is never lodged as Yes.
TEST(ZltPrep, EachAnswerOfASharedTagLodgesItsOwnValue)
{
    using namespace ZltPrepTestUnit;
    // Field 2003 holds a year, never a tick.
    const std::set<int> notABox = {2003};
    TExpList spec = GetZltSpec("ZLTTags");
    // Collects the question boxes by tag. A tag with a single box has no other answer to be
    // confused with and is skipped in the loop.
    QMap<QString, QList<int>> boxes;
    for (const TExpRecord* r : TopLevelScalars(spec)) {
        if (r->DataType == QLatin1Char('Q') && !notABox.count(r->FieldNumber))
            boxes[r->TagStr] << r->FieldNumber;
    }
    int shared = 0;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        ++shared;
        const QString tag = QStringLiteral("^") + it.key();
        // Belongs to one tag: the same line from two of its boxes would mean that two different
        // answers are lodged alike.
        QSet<QString> values;
        for (int field : it.value()) {
            SCOPED_TRACE((it.key() + QStringLiteral(" field ") + QString::number(field)).toStdString());
            FreeFields(true);
            SetFieldStr(262, "Citizen");
            SetFieldChecked(field);
            PrepZlt();
            const QStringList* lines = GetFieldLst(ZltTextField);
            ASSERT_NE(nullptr, lines);
            QStringList own;
            // A bare tag is the empty form of a mandatory one and is no answer, so the line has to
            // be longer than the tag.
            for (const QString& line : *lines)
                if (line.startsWith(tag) && line.size() > tag.size())
                    own << line;
            // Exactly one line: the boxes left unticked must not add their own answers beside it.
            ASSERT_EQ(own.size(), 1) << own.join(' ').toStdString();
            EXPECT_FALSE(values.contains(own.first())) << own.first().toStdString();
            values << own.first();
        }
    }
    // Keeps the loop from passing without having checked anything, should the grouping find few
    // shared tags or none.
    EXPECT_GE(shared, 10);

    // The answers the PSI pages store: results test No, no PSI received.
    const struct {
        int Ticked;
        const char* Line;
    } answers[] = {{1335, "^GUWY"}, {1336, "^GUWN"}, {2020, "^IFPY"}, {2008, "^IFPN"}, {177, "^LCJY"}, {176, "^LCJN"}};
    // Each box is ticked in an otherwise empty return, so the line can come from that box alone.
    for (const auto& a : answers) {
        FreeFields(true);
        SetFieldChecked(a.Ticked);
        PrepZlt();
        const QStringList* lines = GetFieldLst(ZltTextField);
        ASSERT_NE(nullptr, lines);
        EXPECT_TRUE(lines->contains(a.Line)) << a.Ticked << ": " << lines->join(' ').toStdString();
    }
}

// Fills every top-level field, one grid and one worksheet with the same kind of value, builds the
// text and looks for each value uncut. All fields are filled in one return, so a tag may draw on
// several; the check therefore asks for the presence of a line and not for its place.
TEST(ZltPrep, EveryValueTheScreensAcceptLodgesWhole)
{
    using namespace ZltPrepTestUnit;
    const struct {
        const char* Name;
        TValueKind Kind;
        QString Dollars; // grid and worksheet amounts as the cells hold them
        QString Cents;
        QString Expected$;
        QString ExpectedC;
        QString ExpectedLoss;
    } cases[] = {
        {"zero", TValueKind::Zero, "0", "0.00", "0", "0.00", "0"},
        {"negative", TValueKind::Negative, "-500", "-500.25", "-500", "-500.25", "500/L"},
        {"largest", TValueKind::Largest, "99999999", "99999999.99", "99999999", "99999999.99", "99999999"},
        {"empty", TValueKind::Empty, "", "", "", "", ""},
    };
    // Must stay alive for the whole test, because scalars and expected hold pointers into it.
    const TExpList spec = GetZltSpec("ZLTTags");
    const std::vector<const TExpRecord*> scalars = TopLevelScalars(spec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        QList<QPair<const TExpRecord*, QString>> expected;
        // Fill both stores the value and returns what its tag should carry, so storing and
        // expecting cannot drift apart.
        for (const TExpRecord* r : scalars)
            expected.append({r, Fill(*r, c.Kind)});
        // A grid (payment summaries: 14 cells a row) and a worksheet (a rental property).
        QStringList row(14);
        // The indices count cells from 0. In the checks below cell 0 is read under GFA, cell 2 in
        // dollars under AQE and cell 6 in cents under AQB.
        row[0] = "12345678901";
        row[2] = c.Dollars;
        row[6] = c.Cents;
        SetList(Y1Grid::Field, row);
        SetFieldChecked(275);
        // Field 1100 is looked for under CXP and 740 under CYL. Both get the same text, but CYL is
        // a loss tag: -500 arrives there as 500/L.
        StoreRecord(755 - 751, 1, {{748, "1 Main St"}, {1100, c.Dollars}, {740, c.Dollars}});

        // The largest values must fit their tags; an amount longer than its length would end the
        // build with an exception.
        ASSERT_NO_THROW(PrepZlt());
        ASSERT_NE(nullptr, GetFieldLst(ZltTextField));
        // A copy, not the pointer: the next build writes the same field, and comparing through a
        // pointer would set the second text against itself.
        const QStringList lines = *GetFieldLst(ZltTextField);
        ASSERT_NO_THROW(PrepZlt());
        EXPECT_EQ(lines, *GetFieldLst(ZltTextField)) << "a second build differs";
        const auto has = [&lines](const QString& line) { return lines.contains(line); };
        for (const auto& [record, value] : expected) {
            const int f = record->FieldNumber;
            // A radio pair keeps one answer: its second box ticked cleared the first.
            if (value.isEmpty() || (record->DataType == QLatin1Char('Q') && !FieldChecked(f)))
                continue;
            // These two fields write their amount inside a block, where it stands under CZD
            // whatever tag the record names.
            const QString tag = f == 563 || f == 2066 ? QStringLiteral("CZD") : record->TagStr;
            EXPECT_TRUE(has("^" + tag + value)) << tag.toStdString() << " " << f << " " << value.toStdString();
        }
        EXPECT_TRUE(has("^GFA12345678901"));
        // For the empty kind this looks for the bare ^AQE: an empty grid cell still writes its
        // tag, unlike an empty worksheet value.
        EXPECT_TRUE(has("^AQE" + c.Expected$)) << c.Expected$.toStdString();
        EXPECT_TRUE(has("^AQB" + c.ExpectedC)) << c.ExpectedC.toStdString();
        EXPECT_TRUE(c.Expected$.isEmpty() || has("^CXP" + c.Expected$)); // an empty worksheet value writes nothing
        EXPECT_TRUE(c.ExpectedLoss.isEmpty() || has("^CYL" + c.ExpectedLoss)) << c.ExpectedLoss.toStdString();
    }
}

namespace ZltPrepTestUnit {

// The tag of the real map's top-level record for the field.
QString TagOf(const TExpList& spec, int field)
{
    // Fields inside grids and worksheets are not found here, since their numbers are columns or
    // members and may repeat. The first match wins.
    for (const TExpRecord* r : TopLevelScalars(spec))
        if (r->FieldNumber == field)
            return r->TagStr;
    ADD_FAILURE() << "no tag for field " << field;
    // Not a tag of the map: the caller's own check then fails too, and the test goes on to its
    // other fields.
    return QStringLiteral("???");
}

// The lodged lines of the current return.
QStringList Lodged()
{
    PrepZlt();
    const QStringList* lines = GetFieldLst(ZltTextField);
    // Returns a copy, so a later build does not change lines already taken. Without a stored text
    // the list is empty.
    return lines ? *lines : QStringList();
}

// The lines, one after another, somewhere in the text.
::testing::AssertionResult Holds(const QStringList& lines, const QStringList& run)
{
    // The run has to stand unbroken and in order. Lines that are all present but have another one
    // between them do not count.
    if (std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << run.join(" | ").toStdString() << "\n  not in: "
                                         << lines.join(" | ").toStdString();
}

// The records that follow the grid's or worksheet's header in the real map.
std::vector<const TExpRecord*> MembersOf(const TExpList& spec, char kind, int field)
{
    std::vector<const TExpRecord*> members;
    for (size_t i = 0; i < spec.size(); ++i) {
        // The search goes on after a match, so the members of a header that occurs twice are
        // gathered from both places.
        if (spec[i]->DataType != QLatin1Char(kind) || spec[i]->FieldNumber != field)
            continue;
        for (size_t k = i + 1; k < spec.size(); ++k) {
            const TExpRecord& m = *spec[k];
            // A grid ends at the first record not marked 'M'; a worksheet at the 'E' record whose
            // type is blank, which leaves out the markers of type 'a'.
            if (kind == 'G' ? m.Mandatory != QLatin1Char('M') : (m.Mandatory == QLatin1Char('E') && m.DataType == QLatin1Char(' ')))
                break;
            members.push_back(&m);
        }
    }
    return members;
}

} // namespace ZltPrepTestUnit

TEST(ZltPrep, TheRealMapLodgesEveryPersonalDetail)
{
    using namespace ZltPrepTestUnit;
    const TExpList spec = GetZltSpec("ZLTTags");
    FreeFields(true);
    // Most texts are lodged as typed. The date becomes eight digits, 1/02/1980 to 01021980, and
    // the numbers in 29 and 35 lose their blank or hyphen: 062-000 gives 062000.
    const struct {
        int Field;
        const char* Typed;
        const char* Lodged;
    } texts[] = {
        {7, "Citizen", "Citizen"},     {576, "Jane", "Jane"},          {577, "Mary", "Mary"},
        {11, "1 Post St", "1 Post St"}, {12, "PO Box 9", "PO Box 9"},   {13, "Sydney", "Sydney"},
        {14, "NSW", "NSW"},            {15, "2000", "2000"},           {16, "Australia", "Australia"},
        {21, "5 High St", "5 High St"}, {22, "Unit 2", "Unit 2"},      {23, "Melbourne", "Melbourne"},
        {24, "VIC", "VIC"},            {25, "3000", "3000"},           {26, "Australia", "Australia"},
        {27, "1/02/1980", "01021980"}, {28, "02", "02"},               {29, "9999 8888", "99998888"},
        {35, "062-000", "062000"},     {36, "12345678", "12345678"},   {37, "J M Citizen", "J M Citizen"},
    };
    for (const auto& t : texts)
        SetFieldStr(t.Field, QLatin1String(t.Typed));
    // Box 5 has no entry of its own to look up here; its F is expected under the tag of field 4.
    SetFieldChecked(5);
    const QStringList lines = Lodged();
    for (const auto& t : texts)
        EXPECT_TRUE(lines.contains("^" + TagOf(spec, t.Field) + QLatin1String(t.Lodged))) << t.Field;
    EXPECT_TRUE(lines.contains("^" + TagOf(spec, 4) + "F"));
    // The two lines of an address share their tag, the postal one and the home one.
    EXPECT_EQ(TagOf(spec, 11), TagOf(spec, 12));
    EXPECT_EQ(TagOf(spec, 21), TagOf(spec, 22));
    // Were the postal and home tags the same, the fallback check below would pass on the postal
    // lines alone.
    EXPECT_NE(TagOf(spec, 11), TagOf(spec, 21));

    // Without a home address the home tags carry the postal address.
    for (int field = 21; field <= 26; ++field)
        ClearField(field);
    const QStringList postal = Lodged();
    for (int field = 21; field <= 26; ++field) {
        // Three names precede the postal address in the table, so field 21 is compared with entry
        // 3, which is field 11, and field 26 with entry 8, which is field 16.
        const auto& typed = texts[field - 21 + 3]; // 11 to 16
        // Guards that arithmetic: an entry added or moved in the table stops the test here instead
        // of comparing the wrong texts.
        ASSERT_EQ(field - 10, typed.Field);
        EXPECT_TRUE(postal.contains("^" + TagOf(spec, field) + QLatin1String(typed.Lodged))) << field;
    }
}

TEST(ZltPrep, TheRealMapLodgesTheRowsOfTheAdditionalInformationGrids)
{
    using namespace ZltPrepTestUnit;
    FreeFields(true);
    SetList(842, {"Bank", "1000"});
    SetList(2007, {"Acme Holdings", "1500", "Zed Trust", "250"});
    // A row of three cells. The first is written without a label, the last in cents, so 750.5
    // becomes 750.50 and closes the text without a mark.
    SetList(1398, {"Amount of net foreign capital gain", "5000", "750.5"});
    const QStringList lines = Lodged();
    EXPECT_TRUE(Holds(lines, {"^XXXA", "^AEB", "Description: Bank //", "Gross interest: 1000"}));
    EXPECT_TRUE(Holds(lines, {"^XXXA", "^AEB", "Company or trust: Acme Holdings //", "Unfranked amount: 1500 //",
                              "Company or trust: Zed Trust //", "Unfranked amount: 250"}));
    EXPECT_TRUE(Holds(lines, {"^XXXA", "^AEB", "Amount of net foreign capital gain //",
                              "Net foreign capital gain: 5000 //", "Foreign tax paid: 750.50"}));
    // The refundable offsets, two cells a row as page 6002 stores them: each row's amount.
    SetList(2899, {"Offset A", "150", "Offset B", "200", "Offset C", "35"});
    const QStringList offsets = Lodged();
    // The descriptions are not lodged. The three amounts follow each other directly, so no row is
    // skipped and no line stands between them.
    EXPECT_TRUE(Holds(offsets, {"^LDW150", "^LDW200", "^LDW35"}));

    // The bonuses grid: a tagged line per cell, for a return with both kinds of bonus.
    const TExpList spec = GetZltSpec("ZLTTags");
    const std::vector<const TExpRecord*> bonus = MembersOf(spec, 'G', 540);
    // An assertion that ends the test, because the loop below indexes the three members.
    ASSERT_EQ(3u, bonus.size());
    SetList(540, {"Policy 1", "300", "A", "Society", "40", "F"});
    // The grid is written just for a return whose field 201 begins with C.
    SetFieldStr(201, "C");
    const QStringList bonuses = Lodged();
    QStringList expected;
    for (const QStringList row : {QStringList{"Policy 1", "300", "A"}, QStringList{"Society", "40", "F"}})
        for (int c = 0; c < 3; ++c)
            expected << "^" + bonus[size_t(c)]->TagStr + row[c];
    // The tags are taken from the map and the cells from the rows, so this checks that columns
    // meet their members in order, for both rows.
    EXPECT_TRUE(Holds(bonuses, expected));
}

TEST(ZltPrep, TheRealMapNamesTheMembersOfTheSchedules)
{
    using namespace ZltPrepTestUnit;
    const TExpList spec = GetZltSpec("ZLTTags");
    // The fields each worksheet's pages hold in a record.
    const struct {
        int List;
        std::vector<int> Fields;
    } schedules[] = {
        {2435, {711, 712, 717, 720, 721, 722, 725}},
        {759, {710, 711, 712, 713, 714, 715, 716, 717, 718, 719}},
        {760, {710, 711, 712, 713, 714, 715, 716, 717, 718, 719, 720, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730,
               731, 732, 733, 734, 735, 736, 737, 738, 739}},
    };
    // Compares the member fields of each list with those the pages store, in both directions: a
    // field missing from the map and one too many both fail.
    for (const auto& s : schedules) {
        SCOPED_TRACE(s.List);
        QSet<QString> tags;
        std::set<int> fields;
        for (const TExpRecord* m : MembersOf(spec, 'W', s.List)) {
            EXPECT_TRUE(IsScalarData(m->DataType)) << m->TagStr.toStdString();
            EXPECT_FALSE(m->TagStr.isEmpty());
            tags.insert(m->TagStr);
            fields.insert(m->FieldNumber);
        }
        EXPECT_EQ(std::set<int>(s.Fields.begin(), s.Fields.end()), fields);
        // Both are sets, so equal sizes show that no two fields share a tag. A shared one would
        // let the second value be dropped as a repeat within the record.
        EXPECT_EQ(qsizetype(fields.size()), tags.size()) << "a tag for each member";
    }
}

TEST(ZltPrep, TheRealMapLodgesOtherIncomeRowsTheRentalHeaderAndTheEarnoutsAfterTheSchedule)
{
    using namespace ZltPrepTestUnit;
    FreeFields(true);
    // The schedule must count as required for the whole test, or neither it nor the earnouts that
    // depend on it would be written.
    const TServices services(true);
    // In the real map a row of this grid holds three cells, the third left empty here, against two
    // in the small map of the Grids test.
    SetList(448, {"Royalties", "120", "", "Prize", "75", ""});
    StoreRecord(755 - 751, 1, {{748, "5 Beach Rd"}, {740, "900"}});
    StoreRecord(2975 - 751, 1, {{711, "4000"}});
    // Six cells make one row. The empty second cell brings no line between ^KBW and ^KBX in the
    // run expected below.
    SetList(2873, {"Seller Pty", "", "2", "1", "150000", "2500"});
    const QStringList lines = Lodged();

    // Each row of the other category 1 grid: its description and its amount, the arrears parts as 0.
    EXPECT_TRUE(Holds(lines, {"^CZCRoyalties", "^KFS0", "^KFL0", "^KFM120", "^CZD120", "^CZCPrize", "^KFS0", "^KFL0",
                              "^KFM75", "^CZD75"}));
    // The rental schedule's header stands before its record.
    EXPECT_TRUE(Holds(lines, {"^XXXB", "^CXI5 Beach Rd"}));
    // The earnouts follow the capital gains schedule they belong to.
    const qsizetype schedule = lines.indexOf("^XXXBW");
    const qsizetype earnout = lines.indexOf("^KBWSeller Pty");
    // indexOf gives -1 for a missing line, and any earnout would lie after -1; the schedule has to
    // be found before the order means anything.
    ASSERT_GE(schedule, 0);
    EXPECT_GT(earnout, schedule);
    EXPECT_TRUE(Holds(lines, {"^KBWSeller Pty", "^KBX2", "^KBY1", "^KBZ150000", "^KCA2500"}));
}

TEST(ZltPrep, TheRealMapLodgesTheRentalScheduleInTheOrderOfItsTable)
{
    using namespace ZltPrepTestUnit;
    const TExpList spec = GetZltSpec("ZLTTags");
    QStringList order;
    for (const TExpRecord* m : MembersOf(spec, 'W', 755))
        order.append(m->TagStr);
    // CXI stands twice because the two parts of the address share it. The whole list is compared,
    // so an added, missing or moved member fails.
    EXPECT_EQ(QStringList({"CXI", "CXI", "CXJ", "CXK", "CXL", "CXM", "DAF", "CXP", "CXQ", "CXU", "CXV", "CXW", "CXY",
                           "CYE", "CXZ", "CYD", "CYA", "CXR", "CYG", "DAD", "CYB", "CXS", "CYH", "GKT", "CYC", "CYI",
                           "CYF", "CYJ", "CYL"}),
              order);

    FreeFields(true);
    // The member numbers do not rise with the table: 1125 is lodged before 1105, and 740 comes
    // last though its number is among the lowest. Unfilled members write nothing, so the lines
    // below are direct neighbours.
    StoreRecord(755 - 751, 1,
                {{748, "5 Beach Rd"}, {1100, "1000"}, {1125, "200"}, {1105, "50"}, {1122, "40"}, {1130, "30"},
                 {740, "880"}});
    EXPECT_TRUE(Holds(Lodged(), {"^XXXB", "^CXI5 Beach Rd", "^CXP1000", "^CXQ200", "^CXU50", "^CYF40", "^CYJ30",
                                 "^CYL880"}));
}

TEST(ZltPrep, TheRealMapLodgesEveryCharacterTheIdentifiersEditsTake)
{
    using namespace ZltPrepTestUnit;
    const TExpList spec = GetZltSpec("ZLTTags");
    // The spouse's customer reference number (page 229: letters and digits) and the refund
    // account number (page 227: letters, digits, hyphen, blank, apostrophe).
    const struct {
        // What is typed is also what must be lodged. Unlike the phone and BSB numbers, which lose
        // blanks and hyphens, the account number keeps its hyphen, blank and apostrophe, and the
        // reference number its closing letter.
        int Field;
        const char* Typed;
    } cases[] = {{SpouseCrnField, "123456789A"}, {AccountNumberField, "12-3 45'B"}};
    FreeFields(true);
    for (const auto& c : cases)
        SetFieldStr(c.Field, QLatin1String(c.Typed));
    const QStringList lines = Lodged();
    for (const auto& c : cases)
        EXPECT_TRUE(lines.contains("^" + TagOf(spec, c.Field) + QLatin1String(c.Typed))) << c.Field;
}
