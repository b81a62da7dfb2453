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
    {1703, 0, "the checks a save runs copy the business address into their scratch fields"},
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
    {2, 930, "leaving makes the return's file name a full path; a save keeps the name typed"},
    {305, 0, "an open managed fund statement: the item totals after a save differ from those after leaving"},
    {1706, 600, "a save keeps a memo that leaving drops"},
    {1752, 751, "a save keeps an empty worksheet list that leaving drops"},
    {5102, 1313, "the file reopened holds a text the store did not"},
};

// Pages whose store step is mended on a branch of their own: a difference there is
// reported, not counted; the row goes once the branches meet.
const TKnown MendedElsewhere[] = {
    {7507, 0, "the surcharge days and cover answers"},
    {225, 0, "tables and answers written by Next"},
    {229, 0, "tables and answers written by Next"},
    {1611, 0, "tables and answers written by Next"},
    {1613, 0, "tables and answers written by Next"},
    {1614, 0, "tables and answers written by Next"},
    {2502, 0, "tables and answers written by Next"},
    {3702, 0, "tables and answers written by Next"},
    {3804, 0, "tables and answers written by Next"},
    {3903, 0, "tables and answers written by Next"},
    {3904, 0, "tables and answers written by Next"},
    {3905, 0, "tables and answers written by Next"},
    {3906, 0, "tables and answers written by Next"},
    {3907, 0, "tables and answers written by Next"},
    {4203, 0, "tables and answers written by Next"},
    {4403, 0, "tables and answers written by Next"},
    {4502, 0, "tables and answers written by Next"},
    {5002, 0, "tables and answers written by Next"},
    {5902, 0, "tables and answers written by Next"},
    {6002, 0, "tables and answers written by Next"},
    {6103, 0, "tables and answers written by Next"},
    {6215, 0, "tables and answers written by Next"},
    {6306, 0, "tables and answers written by Next"},
    {6408, 0, "tables and answers written by Next"},
};

// What Next writes and a save does not, not judged or mended yet: the page and the field.
// A row that holds no more is reported, to be taken off.
const TKnown WrittenByNextOnly[] = {
    {207, 922, "written by Next only"},
    {218, 30, "written by Next only"},
    {218, 32, "written by Next only"},
    {351, 38, "written by Next only"},
    {351, 39, "written by Next only"},
    {351, 587, "written by Next only"},
    {391, 2370, "written by Next only"},
    {1601, 2008, "written by Next only"},
    {1603, 1336, "written by Next only"},
    {1604, 132, "written by Next only"},
    {1604, 133, "written by Next only"},
    {1604, 138, "written by Next only"},
    {1604, 139, "written by Next only"},
    {1604, 142, "written by Next only"},
    {1604, 143, "written by Next only"},
    {1604, 176, "written by Next only"},
    {1605, 1338, "written by Next only"},
    {1705, 530, "written by Next only"},
    {1745, 296, "written by Next only"},
    {1745, 297, "written by Next only"},
    {1745, 336, "written by Next only"},
    {1745, 337, "written by Next only"},
    {1745, 338, "written by Next only"},
    {1745, 349, "written by Next only"},
    {1745, 350, "written by Next only"},
    {1745, 351, "written by Next only"},
    {1745, 374, "written by Next only"},
    {1745, 375, "written by Next only"},
    {1745, 376, "written by Next only"},
    {1745, 1342, "written by Next only"},
    {1745, 1343, "written by Next only"},
    {1745, 1369, "written by Next only"},
    {1745, 1370, "written by Next only"},
    {1745, 2372, "written by Next only"},
    {1745, 2373, "written by Next only"},
    {1745, 2374, "written by Next only"},
    {1745, 2375, "written by Next only"},
    {1745, 2376, "written by Next only"},
    {1745, 2377, "written by Next only"},
    {1745, 2379, "written by Next only"},
    {1745, 2577, "written by Next only"},
    {1746, 362, "written by Next only"},
    {1746, 363, "written by Next only"},
    {1746, 375, "written by Next only"},
    {1746, 376, "written by Next only"},
    {1746, 1368, "written by Next only"},
    {1746, 1370, "written by Next only"},
    {1746, 1380, "written by Next only"},
    {1746, 1455, "written by Next only"},
    {1818, 2728, "written by Next only"},
    {1818, 2729, "written by Next only"},
    {1818, 2730, "written by Next only"},
    {1818, 2731, "written by Next only"},
    {1818, 2732, "written by Next only"},
    {1818, 2733, "written by Next only"},
    {1818, 2734, "written by Next only"},
    {1818, 2749, "written by Next only"},
    {2317, 1398, "written by Next only"},
    {5602, 815, "written by Next only"},
    {5603, 815, "written by Next only"},
    {6205, 1461, "written by Next only"},
    {6208, 1461, "written by Next only"},
    {6301, 2455, "written by Next only"},
    {6302, 2576, "written by Next only"},
    {6309, 2576, "written by Next only"},
    {7401, 2002, "written by Next only"},
    {7501, 119, "written by Next only"},
    {7501, 2068, "written by Next only"},
    {7501, 2626, "written by Next only"},
    {7504, 2670, "written by Next only"},
    {7801, 2957, "written by Next only"},
    {7802, 2844, "written by Next only"},
    {7817, 2817, "written by Next only"},
    {7817, 2824, "written by Next only"},
    {7819, 2818, "written by Next only"},
    {7819, 2822, "written by Next only"},
    {7819, 2823, "written by Next only"},
    {7822, 2958, "written by Next only"},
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
            } else if (const TKnown* elsewhere = FindKnown(MendedElsewhere, page, field)) {
                excepted << line + QStringLiteral(" (mended on another branch: %1)").arg(QLatin1String(elsewhere->why));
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
