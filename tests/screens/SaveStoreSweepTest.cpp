// The save sweep: what a page writes into the return reaches the store by its store
// step, which every way off runs, File > Save and the autosave as well; the leave check
// only refuses, asks or tells. Every page the fixtures can show (the first page of each
// screen class), its controls answered and the first row of each of its tables typed as
// a user does, is left by a page-changing menu command (the gate, the page's leave check
// and its store step; the navigator runs the page's Next handler too) and, from the same entries, kept by File > Save and by the autosave (the store
// step alone): each writes the fields the page left writes, and the file saved holds them.
#include "GridEntry.h"
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "calc/CalcTotals.h"
#include "core/FieldStore.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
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
};
// Differences found and not mended yet, each with what was seen; a row that holds no more
// is reported, to be taken off.
const TKnown NotYetMended[] = {
    {2, 930, "leaving makes the return's file name a full path; a save keeps the name typed"},
    {305, 0, "an open managed fund statement: the item totals after a save differ from those after leaving"},
    {1706, 600, "a save keeps a memo that leaving drops"},
    {1752, 751, "a save keeps an empty worksheet list that leaving drops"},
    {1812, 751, "leaving keeps an empty worksheet list that a save drops"},
    {5102, 1313, "the file reopened holds a text the store did not"},
};

// Pages whose store step is mended on a branch of their own: a difference there is
// reported, not counted; the row goes once the branches meet.
const TKnown MendedElsewhere[] = {
    {7507, 0, "the surcharge days and cover answers"},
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
    void Compare(const QString& way, const TResult& left, const TResult& saved, const QString& where)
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
            const QString line = QStringLiteral("page %1, %2%3: field %4 holds %5, left by the menu %6")
                                     .arg(page)
                                     .arg(way, where)
                                     .arg(field)
                                     .arg(b, a);
            if (const TKnown* deliberate = FindKnown(Deliberate, page, field))
                excepted << line + QStringLiteral(" (on purpose: %1)").arg(QLatin1String(deliberate->why));
            else if (const TKnown* elsewhere = FindKnown(MendedElsewhere, page, field))
                excepted << line + QStringLiteral(" (mended on another branch: %1)").arg(QLatin1String(elsewhere->why));
            else if (const TKnown* known = FindKnown(NotYetMended, page, field)) {
                unmended << line + QStringLiteral(" (not mended yet: %1)").arg(QLatin1String(known->why));
                seen.insert(known);
            } else
                differences << line;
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
            Compare(QLatin1String(save.name), *left, *saved, QString());
            TResult reopened;
            if (ScreenFixtureUnit::ReopenReturn(CurrentFileName) != LoadResultOK) {
                differences << QStringLiteral("page %1, %2: the file saved does not open").arg(page).arg(save.name);
                continue;
            }
            reopened.fields = Settled();
            Compare(QLatin1String(save.name), *saved, reopened, QStringLiteral(", the file reopened"));
            UnloadShown();
        }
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
    for (const TKnown& row : NotYetMended)
        if (swept.contains(row.page) && !seen.contains(&row))
            stale << QStringLiteral("page %1, field %2: %3").arg(row.page).arg(row.field).arg(QLatin1String(row.why));
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n"
                                       << differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "rows of the table that hold no more (drop them):\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, SaveStoreSweep, ::testing::Range(0, Groups));
