// A download takes nothing the user typed, and the lodged pre-fill report says only what the
// user did. For every segment of the full test answer: the real pre-fill walk into an empty
// return and into one the user typed rows and amounts into on the pages the rows land on;
// those pages walked (Tab through every cell, Next, Back, the navigator, Save), the file
// reopened, the lodgment sent; then one downloaded cell changed, one row deleted and one
// added; then the same segment downloaded again (same data, new data, service says the old
// data stands, no data). After each step every typed value is as typed and every report
// line says exactly what the user did.
#include "PrefillSweep.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

using namespace PrefillSweepUnit;
using QarnAgency::TAgencyOperation;
using qarn::test::Dialogs;
using ScreenFixtureUnit::FillPersonalDetails;

TEST(PrefillSweepFixture, TheSweepHoldsEverySegmentOfTheFullAnswer)
{
    pugi::xml_document doc;
    const QByteArray bytes = FixtureText().toUtf8();
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    QStringList inFixture;
    for (pugi::xml_node n = doc.child("ITRData").first_child(); n; n = n.next_sibling())
        if (!QLatin1String(n.name()).endsWith(QLatin1String("LastUpdatedDate")))
            inFixture << QLatin1String(n.name());
    QStringList swept;
    for (const char* s : Segments)
        swept << QLatin1String(s);
    EXPECT_EQ(swept, inFixture);
}

TEST_P(PrefillSweepTest, ADownloadTakesNothingTypedAndTheReportSaysWhatTheUserDid)
{
    const QString name = QLatin1String(GetParam());
    const TSegment segment = SegmentOf(name);
    const QString members = segment.Text + segment.Twin;

    // Into an empty return: the grids the rows land in, and the report of untouched rows.
    Download(members);
    const QList<TGrid> placed = PlacedGrids();
    QMap<int, QStringList> ownRows;
    // The salary, D5 and D9 rows are typed on their pages below. The health insurance page
    // numbers its rows and takes a benefit code from its list only: a row made here from
    // the download's texts is not one a user could type there.
    for (const TGrid& g : placed)
        if (g.Field != Y1Grid::Field && g.Field != OtherWorkExpensesGrid::Field && g.Field != GiftsGrid::Field &&
            g.Field != 2906)
            ownRows.insert(g.Field, UserRowLike(g));
    const QList<TLine> fresh = Report();
    EXPECT_EQ(fresh, Untouched(fresh)) << "an untouched download reads unchanged";

    // Into a return the user typed into, on those pages and on the D5, D9 and salary pages.
    qarn::test::ResetCoreState();
    FillPersonalDetails();
    SetLodgerDetails();
    SetFieldStr(OccupationNameField, QStringLiteral("Accountant"));
    TypeOwnEntries();
    // The other grids the rows land in get a row of the user's, as the grid stores one.
    for (auto it = ownRows.cbegin(); it != ownRows.cend(); ++it)
        ASSERT_TRUE(SetFieldLst(it.key(), new QStringList(it.value())));
    const TTyped typed = Typed();
    Download(members);
    ExpectTyped(typed, "the download took something typed");
    const QList<TLine> report = Report();
    EXPECT_EQ(report, fresh) << "the user's own rows are no downloaded data";
    // D5 and D9 rows downloaded: the lodged return holds them in its totals before their
    // pages are seen again.
    bool deductionRows = false;
    for (const TGrid& g : placed)
        deductionRows = deductionRows || g.Field == OtherWorkExpensesGrid::Field || g.Field == GiftsGrid::Field;
    if (deductionRows) {
        EXPECT_EQ(Lines(Lodged()), report) << "lodged before the pages are walked";
        ExpectLodgedTableTotals("lodged before the pages are walked");
    }

    WalkPages(placed, typed, report);
    SaveAndReopen(typed, report);
    EXPECT_EQ(Lines(Lodged()), report) << "what the agency receives";

    // One downloaded cell changed, one row deleted, one added.
    if (!placed.isEmpty()) {
        const TGrid& g = placed.first();
        QStringList& cells = *GetFieldLst(g.Field);
        qsizetype first = -1;
        for (qsizetype base = 0; first < 0 && base + g.Cells <= cells.size(); base += g.Cells)
            if (cells.at(base + g.Source) == QLatin1String("0"))
                first = base;
        ASSERT_GE(first, 0);
        const QStringList before = cells.mid(first, g.Cells);
        // The row's first amount, one dollar more.
        for (int c = 1; c < g.Downloaded; ++c) {
            bool number = false;
            const double value = cells.at(first + c).toDouble(&number);
            if (number) {
                cells[first + c] = QString::number(value + 1, 'f', 0);
                break;
            }
        }
        const QList<TLine> changed = Report();
        int modified = 0;
        int deleted = 0;
        for (const TLine& l : changed) {
            modified += l.Modified;
            deleted += l.Deleted;
        }
        EXPECT_EQ(modified, 1) << "one changed cell is one modified entry";
        EXPECT_EQ(deleted, 0);

        cells.remove(first, g.Cells);
        QList<TLine> gone = Report();
        modified = deleted = 0;
        for (const TLine& l : gone) {
            modified += l.Modified;
            deleted += l.Deleted;
        }
        EXPECT_EQ(modified, 0) << "the changed row is the deleted one";
        EXPECT_EQ(deleted, 1);

        QStringList added = before;
        added[g.Source] = QStringLiteral("2");
        added[g.Downloaded] = QStringLiteral("N");
        cells += added;
        EXPECT_EQ(Report(), gone) << "a row the user adds is no downloaded data";

        // Downloaded again: the same data changes nothing; the service saying the old data
        // stands changes nothing; new data replaces the rows, untouched again.
        const TTyped withAdded = Typed();
        Download(members);
        ExpectTyped(withAdded, "status 2");
        EXPECT_EQ(Report(), gone) << "status 2";
        for (const TLine& l : gone)
            Download(members, PrefixOf(l.Id) + QStringLiteral("D"));
        ExpectTyped(withAdded, "status 6");
        EXPECT_EQ(Report(), gone) << "status 6";
        if (!segment.TwinName.isEmpty()) {
            QString twin = segment.Twin;
            const qsizetype from = twin.indexOf(QLatin1String("<Value>")) + 7;
            twin.replace(from, twin.indexOf(QLatin1String("</Value>")) - from, NewDate);
            Download(segment.Text + twin);
            ExpectTyped(withAdded, "status 3");
            EXPECT_EQ(Report(), fresh) << "status 3: the new rows untouched";
        }
    }

    // No data: the rows go, the user's stay, and nothing of the segment is reported.
    const TTyped beforeNone = Typed();
    Download(QString());
    ExpectTyped(beforeNone, "status 0");
    EXPECT_EQ(Report(), QList<TLine>()) << "status 0";
    if (deductionRows) {
        EXPECT_EQ(Lines(Lodged()), QList<TLine>()) << "lodged after status 0";
        ExpectLodgedTableTotals("lodged after status 0");
    }
}

INSTANTIATE_TEST_SUITE_P(EverySegment, PrefillSweepTest, ::testing::ValuesIn(Segments),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

