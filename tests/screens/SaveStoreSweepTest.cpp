// The save sweep: what a page writes into the return reaches the store by its store
// step, which every way off runs, File > Save and the autosave as well; the leave check
// only refuses, asks or tells. Every page the fixtures can show (the first page of each
// screen class), its controls answered and the first row of each of its tables typed as
// a user does, is left by a page-changing menu command (the gate, the page's leave check
// and its store step) and, from the same entries, kept by File > Save and by the autosave
// (the store step alone): each writes the fields the page left writes, and the file saved
// holds them. Next (the navigator runs the same handler) is compared too, its store read
// as the page is taken off, before the page it goes to shows: what Next alone writes is
// listed until the page's store step writes it.
#include "GridEntry.h"
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <cstddef>

namespace SaveStoreSweepTestUnit {

// The groups the pages are shared out in (one test each, so that ctest's shards split them).
constexpr int Groups = 8;
// Where the page-changing menu command goes: a page that writes nothing when shown.
constexpr int AwayPage = 301;
constexpr int OtherAwayPage = 201;

// Fields a save writes otherwise than leaving the page, on purpose: the page, the field
// (0 for every field of the page), why.
struct TKnown {
    int page;
    int field;
    const char* why;
};
const TKnown Deliberate[] = {
    {0, 960, "a save stamps the file with the program's version"},
    {0, 1300, "a save stamps the file with the kind of return"},
    {0, 2281, "a save stamps the file with the program's name"},
    {207, 922, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {218, 30, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {218, 32, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {391, 2370, "Yes or No marks that the verification pages are entered from the alerts pages: routing"},
    {1601, 2008, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {1603, 1336, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {1604, 132, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 133, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 138, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 139, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 142, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 143, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1604, 176, "the answer is the Yes or No pressed; the item's totals follow it"},
    {1605, 1338, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {1705, 530, "the answer is the Yes or No pressed: a save before either is pressed holds none"},
    {1745, 296, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 297, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 336, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 337, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 338, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 349, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 350, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 351, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 374, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 375, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 376, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 1342, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 1343, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 1369, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 1370, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2372, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2373, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2374, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2375, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2376, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2377, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2379, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1745, 2577, "Next asks whether to reset the reconciliation, then works it out and picks the page that follows"},
    {1818, 2728, "Next marks the income tests reviewed: a page passed"},
    {1818, 2729, "Next marks the income tests reviewed: a page passed"},
    {1818, 2730, "Next marks the income tests reviewed: a page passed"},
    {1818, 2731, "Next marks the income tests reviewed: a page passed"},
    {1818, 2732, "Next marks the income tests reviewed: a page passed"},
    {1818, 2733, "Next marks the income tests reviewed: a page passed"},
    {1818, 2734, "Next marks the income tests reviewed: a page passed"},
    {1818, 2749, "Next marks the income tests reviewed: a page passed"},
    {1703, 0, "the checks a save runs copy the business address into their scratch fields"},
    {6306, 2746, "the spouse's details count as confirmed only once Next has passed the page's checks"},
    {6408, 2746, "the spouse's income amounts count as given only once Next has passed the page's checks"},
    {2, 930, "leaving forward names and creates the new file, which stores its full name; a save before that "
             "keeps the name typed"},
    {1706, 600, "the checks a save runs rebuild the payment summary schedule from the payment rows"},
    {1752, 751, "a save keeps the page's worksheet list, empty here, that leaving drops: an empty list is no "
                "worksheet, and the file does not hold it"},
    {5602, 815, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {5603, 815, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {6205, 1461, "the offset's claim tick follows the Yes or No pressed (Next is its No): a page only looked at has no answer"},
    {6208, 1461, "the offset's claim tick follows the Yes or No pressed (Next is its No): a page only looked at has no answer"},
    {6301, 2455, "No clears the item and marks the statement's rows taken out: a clearing only the answer No implies"},
    {6302, 2576, "the item is marked completed when the table is passed forward"},
    {6309, 2576, "the item is marked completed when the statement page is passed forward"},
    {7401, 2002, "No marks the item answered No while it clears it: a page only looked at has no answer"},
    {7501, 119, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {7501, 2068, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {7501, 2626, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {7504, 2670, "the answer is the Yes or No pressed (Next is its No), which also routes: a page only looked at has none to write"},
    {7801, 2957, "the question is marked answered by the Yes or No pressed (Next is its No), which also routes"},
    {7802, 2844, "No clears the worksheets and keeps a fresh snapshot of the return: only the answer No implies it"},
    {7822, 2958, "the question is marked answered by the Yes or No pressed (Next is its No), which also routes"},
    {2105, 1220, "the page only shows gains deferred elsewhere: its part of the schedule is written as the interview passes it"},
    {2105, 2975, "the page only shows gains deferred elsewhere: its part of the schedule is written as the interview passes it"},
    {2110, 1220, "no row typed: Next writes the empty earnout part of the schedule as the interview passes; a save once a row changes"},
    {2110, 2975, "no row typed: Next writes the empty earnout part of the schedule as the interview passes; a save once a row changes"},
    {2303, 2765, "the box marks the table passed by Next"},
    {2305, 2766, "the box marks the table passed by Next"},
    {3112, 2728, "the reviewed flag marks the item passed by Next"},
    {3122, 2729, "the reviewed flag marks the item passed by Next"},
    {3132, 2730, "the reviewed flag marks the item passed by Next"},
    {3142, 2731, "the reviewed flag marks the item passed by Next"},
    {3172, 2734, "the reviewed flag marks the item passed by Next"},
};
// Differences found and not mended yet, each with what was seen; a row that holds no more
// is reported, to be taken off.
const TKnown NotYetMended[] = {
    {305, 0, "an open managed fund statement: a save stores the statement, but the item totals are worked out "
             "only when it is closed"},
};

// What Next writes and a save does not, not judged or mended yet: the page and the field.
// A row that holds no more is reported, to be taken off.
const TKnown WrittenByNextOnly[] = {
    {2317, 1398, "written by Next only"},
};

template <std::size_t N>
const TKnown* FindKnown(const TKnown (&rows)[N], int page, int field)
{
    for (const TKnown& row : rows)
        if ((row.page == 0 || row.page == page) && (row.field == 0 || row.field == field))
            return &row;
    return nullptr;
}

// The first row of every table of the page a user types into, typed by keys, each cell
// left by Tab.
void TypeFirstRows(QWidget* screen)
{
    using qarn::test::RowValue;
    using qarn::test::TypedColumn;
    for (QarnGrid* grid : screen->findChildren<QarnGrid*>()) {
        if (!grid->isVisibleTo(screen) || !grid->isEnabled() || !grid->AllowEditing() || grid->RowCount() < 1)
            continue;
        for (int column = 0; column < grid->ColCount(); ++column) {
            if (!TypedColumn(grid, column))
                continue;
            if (!grid->AmIFocussed() || grid->Col() != column || grid->Row() != 1)
                grid->FocusCell(column, 1);
            QCoreApplication::processEvents();
            QWidget* editor = QApplication::focusWidget();
            if (!editor || (editor != grid && !grid->isAncestorOf(editor)))
                continue;
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->selectAll();
            QTest::keyClicks(editor, RowValue(grid, column, 1));
            QCoreApplication::processEvents();
            if (QWidget* focused = QApplication::focusWidget())
                QTest::keyClick(focused, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
    }
}

struct TResult {
    QMap<int, QString> fields;
    QStringList messages;
    bool left = false;
};

class SaveStoreSweep : public PageSweepUnit::TPageSweepTest {
protected:
    void SetUp() override
    {
        TPageSweepTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }

    bool Begin()
    {
        UnloadShown();
        PageSweepUnit::PrepareSweptStore(page);
        base = PageSweepUnit::SweptFields();
        return ShowFromStore(page, AwayPage, QStringLiteral("SAVED.TAX"));
    }

    // The fields the run changed, the return's totals worked out from them: the page the
    // shown next works them out, a save leaves them to the next calculation.
    QMap<int, QString> Settled() const
    {
        CalcTotals();
        return PageSweepUnit::ChangedFields(base, PageSweepUnit::SweptFields());
    }

    // The page shown afresh, every control answered, then the way; nothing when the page
    // does not show or the answers leave it.
    std::optional<TResult> Run(const std::function<void()>& way)
    {
        ++runs;
        if (!Begin())
            return std::nullopt;
        PageSweepUnit::FillPage(driver->Screen(), 0);
        QCoreApplication::processEvents();
        if (driver->Page() != page)
            return std::nullopt;
        TypeFirstRows(driver->Screen());
        if (driver->Page() != page)
            return std::nullopt;
        answers.shown.clear();
        way();
        QCoreApplication::processEvents();
        TResult result;
        result.left = driver->Page() != page;
        result.fields = Settled();
        result.messages = answers.shown;
        return result;
    }

    // The fields where a save's store differs from the page left.
    template <std::size_t N>
    void Compare(const QString& way, const TResult& left, const TResult& saved, const QString& where,
                 const TKnown (&notYet)[N], const char* against)
    {
        ++compared;
        QList<int> fields = left.fields.keys();
        for (int field : saved.fields.keys())
            if (!fields.contains(field))
                fields << field;
        std::sort(fields.begin(), fields.end());
        for (int field : fields) {
            const QString a = left.fields.value(field, QStringLiteral("(unchanged)"));
            const QString b = saved.fields.value(field, QStringLiteral("(unchanged)"));
            if (a == b)
                continue;
            const QString line = QStringLiteral("page %1, %2%3: field %4 holds %5, %6 %7")
                                     .arg(page)
                                     .arg(way, where)
                                     .arg(field)
                                     .arg(b, QLatin1String(against), a);
            const TKnown* known = FindKnown(notYet, page, field);
            if (!known)
                known = FindKnown(NotYetMended, page, field);
            if (const TKnown* deliberate = FindKnown(Deliberate, page, field)) {
                excepted << line + QStringLiteral(" (on purpose: %1)").arg(QLatin1String(deliberate->why));
            } else if (known) {
                unmended << line + QStringLiteral(" (not mended yet: %1)").arg(QLatin1String(known->why));
                seen.insert(known);
            } else {
                differences << line;
            }
        }
    }

    void SweepPage()
    {
        const int away = page == AwayPage ? OtherAwayPage : AwayPage;
        const std::optional<TResult> left = Run([this, away] { driver->Show(away); });
        if (!left)
            return;
        // A leave check that refuses keeps the page: what it refuses is no answer yet.
        if (!left->left) {
            refused << QString::number(page);
            return;
        }
        ++pages;
        swept << page;
        const std::optional<TResult> nexted = LeftByNext();
        const struct {
            const char* name;
            std::function<void()> keep;
        } saves[] = {
            {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
            {"the autosave", [] { SilentSave(); }},
        };
        for (const auto& save : saves) {
            const std::optional<TResult> saved = Run(save.keep);
            if (!saved)
                continue;
            // The page asks to be completed before it is saved: nothing is written.
            if (!saved->messages.isEmpty()) {
                unsaved << QStringLiteral("%1 (%2: %3)").arg(page).arg(QLatin1String(save.name),
                                                                       saved->messages.join(" | "));
                continue;
            }
            // A page the autosave may not write from (the return's first pages, a lodged one).
            if (!QFileInfo::exists(CurrentFileName)) {
                unsaved << QStringLiteral("%1 (%2: no file written)").arg(page).arg(QLatin1String(save.name));
                continue;
            }
            Compare(QLatin1String(save.name), *left, *saved, QString(), NotYetMended, "left by the menu");
            if (nexted)
                Compare(QLatin1String(save.name), *nexted, *saved, QStringLiteral(" against Next"), WrittenByNextOnly,
                        "left by Next");
            TResult reopened;
            if (ScreenFixtureUnit::ReopenReturn(CurrentFileName) != LoadResultOK) {
                differences << QStringLiteral("page %1, %2: the file saved does not open").arg(page).arg(save.name);
                continue;
            }
            reopened.fields = Settled();
            Compare(QLatin1String(save.name), *saved, reopened, QStringLiteral(", the file reopened"), NotYetMended,
                    "saved");
            UnloadShown();
        }
    }

    // The page shown afresh, every control answered, then Next: the store as the page is
    // taken off, its totals worked out; nothing when Next keeps the page or asks.
    std::optional<TResult> LeftByNext()
    {
        std::optional<QMap<int, QString>> atUnload;
        std::optional<TResult> run = Run([this, &atUnload] {
            if (auto* form = qobject_cast<TChildForm*>(driver->Screen())) {
                const TNotifyEvent was = form->OnDestroy;
                form->OnDestroy = [this, was, &atUnload](QObject* sender) {
                    atUnload = Settled();
                    if (was)
                        was(sender);
                };
            }
            driver->Press(QStringLiteral("btnNext"));
        });
        if (!run || !run->left || !run->messages.isEmpty() || !atUnload)
            return std::nullopt;
        run->fields = *atUnload;
        return run;
    }

    int page = 0;
    QMap<int, QString> base;
    int pages = 0;
    int runs = 0;
    int compared = 0;
    QStringList refused;
    QStringList unsaved;
    QStringList differences;
    QStringList excepted;
    QStringList unmended;
    QSet<const TKnown*> seen;
    QList<int> swept;
};

} // namespace SaveStoreSweepTestUnit

using namespace SaveStoreSweepTestUnit;

TEST_P(SaveStoreSweep, SaveAndTheAutosaveStoreWhatLeavingThePageStores)
{
    QMap<QString, int> pageOfClass;
    const QList<int> all = PageSweepUnit::RegisteredPages(pageOfClass);
    StartHost(AwayPage);
    for (qsizetype position = GetParam(); position < all.size(); position += Groups) {
        page = all[position];
        SCOPED_TRACE(page);
        SweepPage();
    }
    UnloadShown();
    std::cout << "Save sweep, group " << GetParam() << ": " << pages << " pages left and saved, " << runs
              << " runs, " << compared << " comparisons, " << excepted.size()
              << " differences on purpose; kept by the leave check: " << refused.join(' ').toStdString()
              << "; not saved: " << unsaved.join(", ").toStdString() << std::endl;
    for (const QString& line : excepted + unmended)
        std::cout << "  " << line.toStdString() << std::endl;
    QStringList stale;
    const auto findStale = [&](const auto& rows) {
        for (const TKnown& row : rows)
            if (swept.contains(row.page) && !seen.contains(&row))
                stale << QStringLiteral("page %1, field %2: %3").arg(row.page).arg(row.field).arg(QLatin1String(row.why));
    };
    findStale(NotYetMended);
    findStale(WrittenByNextOnly);
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "rows of the table that hold no more (drop them):\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, SaveStoreSweep, ::testing::Range(0, Groups));
