// The grid ways sweep: every grid that its page reacts to (a cell, row, move or key handler
// of the page's own) gets rows 1 to 3 entered by keys (typed, Tab to the next cell, a date
// with its slashes) and by the mouse (a click into each cell, then typed, a date as its
// digits alone), and the page is left by Next. The cells
// as the page shows them, the boxes shown, the fields written, the page left and, where the
// fields differ, the lodged lines must be the same both ways, and so must the notes the page
// shows on coming to each cell of row 1 by Tab or by a click, but for the differences made
// on purpose listed below. A table that only lists rows to pick has rows 1 to 3 picked by
// the arrow keys and by a click: the row picked is the row current, and the page shows the
// same for it both ways.
#include "GridEntry.h"
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "online/ZltPrep.h"
#include "shell/InterviewForm.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace GridWaysSweepTestUnit {

// The pages are walked in this many groups, one test each, for the suite's shards.
constexpr int Groups = 8;
constexpr int AwayPage = 7303;
constexpr int OtherAwayPage = 6203;
// The rows entered.
constexpr int EnteredRows = 3;

// A grid whose differences between the two ways are made on purpose.
struct TDeliberate {
    int page;
    const char* grid;
    const char* why;
};

const TDeliberate Deliberate[] = {
    {0, "", ""},
};

const TDeliberate* FindDeliberate(int page, const QString& grid)
{
    for (const TDeliberate& row : Deliberate)
        if (row.page == page && grid == QLatin1String(row.grid))
            return &row;
    return nullptr;
}

void Settle()
{
    QCoreApplication::processEvents();
}

// The fields as the comparison reads them (an unticked box of a list row is unticked,
// visited or not).
QMap<int, QString> Snapshot()
{
    static const QRegularExpression unticked(QStringLiteral("(?m)^False\\r?$"));
    QMap<int, QString> fields;
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (field != ZltTextField && !IsNULL(field))
            fields.insert(field, GetFieldAll(field).replace(unticked, QString()));
    return fields;
}


// The page hangs some reaction of its own on the grid.
bool PageReactsTo(const QarnGrid* grid)
{
    return grid->OnExitCell || grid->OnCurrentCellChanged || grid->OnEnterCell || grid->OnSelectCell
           || grid->OnCanSelectCell || grid->OnSetEditText || grid->OnCanExitCell || grid->OnAfterCellChange
           || grid->OnBeforeCellChange || grid->OnKeyDown || grid->OnKeyUp || grid->OnKeyPress || grid->OnMouseUp;
}

using qarn::test::RowValue;
using qarn::test::TypedColumn;

// A cell's value as the comparison reads it: an amount by its value, however it is shown.
QString Comparable(QarnGrid* grid, int column, int row)
{
    QString text = grid->GetCell(column, row);
    // A tick box passed over by Tab holds "False", one never visited nothing: unticked both.
    if (text == QLatin1String("False"))
        return QString();
    auto* typed = dynamic_cast<TTaxStringColumn*>(grid->Columns(column));
    if (!typed || typed->ColType() != ctNumeric)
        return text;
    bool number = false;
    const double value = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&number);
    return number ? QString::number(value, 'f', 2) : text;
}

void TypeKeys(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    for (const QChar c : text)
        QTest::keyClick(control, c.toLatin1());
}

struct TResult {
    QStringList cells;
    QStringList moves;
    QStringList messages;
    bool left = false;
    QMap<int, QString> fields;
};

QStringList Differences(const TResult& keys, const TResult& mouse)
{
    QStringList differences;
    const auto list = [&](const char* what, const QStringList& a, const QStringList& b) {
        if (a != b)
            differences << QStringLiteral("%1: keys [%2], mouse [%3]")
                               .arg(QLatin1String(what), a.join(QStringLiteral(" | ")), b.join(QStringLiteral(" | ")));
    };
    list("cells", keys.cells, mouse.cells);
    // A refusal shown on Tab and again on Next is the same refusal as one shown on Next.
    QStringList keysMessages = keys.messages;
    QStringList mouseMessages = mouse.messages;
    keysMessages.removeDuplicates();
    mouseMessages.removeDuplicates();
    list("boxes shown", keysMessages, mouseMessages);
    if (keys.left != mouse.left)
        differences << QStringLiteral("the page %1 by keys, %2 by mouse")
                           .arg(keys.left ? "was left" : "stayed", mouse.left ? "was left" : "stayed");
    QSet<int> fields;
    for (auto it = keys.fields.constBegin(); it != keys.fields.constEnd(); ++it)
        fields.insert(it.key());
    for (auto it = mouse.fields.constBegin(); it != mouse.fields.constEnd(); ++it)
        fields.insert(it.key());
    QList<int> sorted(fields.begin(), fields.end());
    std::sort(sorted.begin(), sorted.end());
    for (const int field : sorted) {
        const QString a = keys.fields.value(field, QStringLiteral("(unchanged)"));
        const QString b = mouse.fields.value(field, QStringLiteral("(unchanged)"));
        if (a != b)
            differences << QStringLiteral("field %1: keys \"%2\", mouse \"%3\"").arg(field).arg(a.left(200), b.left(200));
    }
    return differences;
}

class GridWaysSweep : public PageSweepUnit::TPageSweepTest {
protected:
    int page = 0;
    int away = AwayPage;
    QMap<int, QString> base;
    int runs = 0;
    int gridsDriven = 0;
    int cellsTyped = 0;
    QStringList driven;
    // Where a way could not reach a cell the other did (shown, not compared: the cells say
    // what came of it).
    QStringList moves;
    QStringList differences;
    QStringList excepted;
    QStringList stale;

    void SetUp() override
    {
        TPageSweepTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }

    bool Begin()
    {
        UnloadShown();
        PageSweepUnit::PrepareSweptStore(page);
        base = Snapshot();
        return ShowFromStore(page, away, QStringLiteral("SWEEP.TAX"));
    }

    // The page's grids a user types rows into, by object name and place.
    QList<QarnGrid*> Grids() const
    {
        QList<QarnGrid*> grids;
        QWidget* screen = driver->Screen();
        if (!screen)
            return grids;
        for (QarnGrid* grid : screen->findChildren<QarnGrid*>()) {
            if (!grid->isVisibleTo(screen) || !grid->isEnabled() || !grid->AllowEditing() || grid->RowCount() < 1
                || !PageReactsTo(grid))
                continue;
            bool typed = false;
            for (int index = 0; index < grid->ColCount() && !typed; ++index)
                typed = TypedColumn(grid, index);
            if (typed)
                grids << grid;
        }
        return grids;
    }

    // Rows 1 to 3 of the grid (as many as it has) entered the one way, then Next.
    std::optional<TResult> Run(int gridIndex, bool mouse)
    {
        ++runs;
        if (!Begin())
            return std::nullopt;
        const QList<QarnGrid*> grids = Grids();
        if (gridIndex >= grids.size())
            return std::nullopt;
        QarnGrid* grid = grids[gridIndex];
        TResult result;
        // Rows that are not there yet come with the Down arrow on the last one, both ways.
        int firstColumn = 0;
        while (firstColumn < grid->ColCount() && !TypedColumn(grid, firstColumn))
            ++firstColumn;
        if (grid->RowCount() < EnteredRows && grid->RowAutoInc()) {
            grid->FocusCell(firstColumn, grid->RowCount());
            Settle();
            for (int count = grid->RowCount(); count < EnteredRows && QApplication::focusWidget(); ++count) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                Settle();
            }
            if (!mouse)
                grid->FocusCell(firstColumn, 1);
        }
        bool first = true;
        for (int row = 1; row <= EnteredRows; ++row) {
            if (row > grid->RowCount())
                break;
            for (int column = 0; column < grid->ColCount(); ++column) {
                if (!TypedColumn(grid, column))
                    continue;
                // A keyboard user tabs over the cells left empty (a tick column, a cell the
                // page fills) to the next one to type into.
                for (int tabs = 0; !mouse && !first && tabs < grid->ColCount() && grid->AmIFocussed(); ++tabs) {
                    if (grid->Row() > row || (grid->Row() == row && grid->Col() >= column))
                        break;
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    Settle();
                }
                if (mouse) {
                    // The user scrolls the cell into view first.
                    static_cast<QAbstractItemView*>(grid)->scrollTo(grid->model()->index(row - 1, column));
                    // A click moves there; a second one, into the editor it shows, puts the caret.
                    qarn::test::ClickInCell(grid, column, row);
                    Settle();
                    qarn::test::ClickInCell(grid, column, row);
                } else if (first) {
                    grid->FocusCell(column, row);
                }
                first = false;
                Settle();
                if (grid->Col() != column || grid->Row() != row) {
                    result.moves << QStringLiteral("to column %1 row %2: at column %3 row %4")
                                        .arg(column)
                                        .arg(row)
                                        .arg(grid->Col())
                                        .arg(grid->Row());
                    grid->FocusCell(column, row);
                    Settle();
                }
                QWidget* editor = QApplication::focusWidget();
                if (!editor || (editor != grid && !grid->isAncestorOf(editor))) {
                    result.moves << QStringLiteral("no cell editor at column %1 row %2").arg(column).arg(row);
                    continue;
                }
                TypeKeys(editor, RowValue(grid, column, row, mouse));
                ++cellsTyped;
                Settle();
                if (!mouse && QApplication::focusWidget()) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    Settle();
                }
            }
        }
        // The cells once the cell being edited has been judged as the page's gate judges it
        // (silently: it stays being edited, showing its plain value); empty rows at the end
        // are no entry.
        grid->MayLeavePage(true);
        Settle();
        for (int row = 1; row <= grid->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->ColCount(); ++column)
                cells << Comparable(grid, column, row);
            result.cells << cells.join(QLatin1Char(';'));
        }
        while (!result.cells.isEmpty() && result.cells.last().count(QLatin1Char(';')) == result.cells.last().size())
            result.cells.removeLast();
        driver->Press(QStringLiteral("btnNext"));
        Settle();
        result.left = driver->Page() != page;
        result.fields = PageSweepUnit::ChangedFields(base, Snapshot());
        result.messages = answers.shown;
        return result;
    }

    // The sections the page's notes show, as "name=section".
    QStringList Notes() const
    {
        QStringList notes;
        if (QWidget* screen = driver->Screen())
            for (TTextLbl* label : screen->findChildren<TTextLbl*>())
                if (label->isVisibleTo(screen))
                    notes << label->objectName() + QLatin1Char('=') + QString::number(label->CurrentSection());
        return notes;
    }

    // The notes shown on coming to each typed cell of row 1 from its first one: by Tab, or
    // by a click into the cell. Boxes a move shows are answered and listed.
    std::optional<QStringList> NotesOnComing(int gridIndex, bool mouse)
    {
        if (!Begin())
            return std::nullopt;
        const QList<QarnGrid*> grids = Grids();
        if (gridIndex >= grids.size())
            return std::nullopt;
        QarnGrid* grid = grids[gridIndex];
        QList<int> columns;
        for (int column = 0; column < grid->ColCount(); ++column)
            if (TypedColumn(grid, column))
                columns << column;
        QStringList seen;
        for (int i = 1; i < columns.size(); ++i) {
            grid->FocusCell(columns.first(), 1);
            Settle();
            if (mouse) {
                static_cast<QAbstractItemView*>(grid)->scrollTo(grid->model()->index(0, columns[i]));
                qarn::test::ClickInCell(grid, columns[i], 1);
            } else {
                for (int tabs = 0; tabs < i && QApplication::focusWidget(); ++tabs)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            Settle();
            seen << QStringLiteral("column %1 (at %2/%3): %4")
                        .arg(columns[i])
                        .arg(grid->Col())
                        .arg(grid->Row())
                        .arg(Notes().join(QLatin1Char(' ')));
        }
        seen << answers.shown;
        return seen;
    }

    // The tables a page lists rows in for the user to pick one (no cell is typed into).
    QList<QTableWidget*> ListTables() const
    {
        QList<QTableWidget*> tables;
        QWidget* screen = driver->Screen();
        if (!screen)
            return tables;
        for (QTableWidget* table : screen->findChildren<QTableWidget*>())
            if (table->isVisibleTo(screen) && table->isEnabled() && table->editTriggers() == QAbstractItemView::NoEditTriggers
                && table->rowCount() > 1)
                tables << table;
        return tables;
    }

    // What the page shows once a row is picked: the row current, every note's text.
    QString ShownForRow(QTableWidget* table) const
    {
        QStringList shown{QStringLiteral("row %1").arg(table->currentRow() + 1)};
        if (QWidget* screen = driver->Screen())
            for (TTextLbl* label : screen->findChildren<TTextLbl*>())
                if (label->isVisibleTo(screen))
                    shown << label->objectName() + QLatin1Char('=') + label->GetPlainText();
        return shown.join(QLatin1Char(' '));
    }

    // Rows 1 to 3 of the list table picked the one way (the arrow keys in the table, or a
    // click on the row), what the page shows after each, then Next. A pick that leaves
    // another row current is told in picked.
    std::optional<QStringList> PickRows(int tableIndex, bool mouse, QStringList& picked)
    {
        ++runs;
        if (!Begin())
            return std::nullopt;
        const QList<QTableWidget*> tables = ListTables();
        if (tableIndex >= tables.size())
            return std::nullopt;
        QTableWidget* table = tables[tableIndex];
        int column = 0;
        while (column < table->columnCount() - 1 && table->isColumnHidden(column))
            ++column;
        QStringList seen;
        if (!mouse) {
            table->setFocus(Qt::TabFocusReason);
            Settle();
        }
        for (int row = 0; row < std::min(EnteredRows, table->rowCount()); ++row) {
            if (mouse) {
                const QModelIndex cell = table->model()->index(row, column);
                table->scrollTo(cell);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
            } else {
                for (int keys = 0; keys < table->rowCount() && table->currentRow() != row; ++keys)
                    QTest::keyClick(table, table->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
            }
            Settle();
            if (table->currentRow() != row)
                picked << QStringLiteral("row %1 picked by %2: row %3 current")
                              .arg(row + 1)
                              .arg(mouse ? "mouse" : "keys")
                              .arg(table->currentRow() + 1);
            seen << ShownForRow(table);
        }
        driver->Press(QStringLiteral("btnNext"));
        Settle();
        seen << QStringLiteral("page %1 after Next").arg(driver->Page());
        seen << answers.shown;
        return seen;
    }

    // False when the page has no list table (and is still as shown).
    bool SweepListTables()
    {
        const int count = int(ListTables().size());
        for (int tableIndex = 0; tableIndex < count; ++tableIndex) {
            if (tableIndex > 0 && !Begin())
                return false;
            const QString name = ListTables().value(tableIndex) ? ListTables()[tableIndex]->objectName() : QString();
            QStringList found;
            const std::optional<QStringList> keys = PickRows(tableIndex, false, found);
            const std::optional<QStringList> mouse = PickRows(tableIndex, true, found);
            if (!keys || !mouse)
                continue;
            ++gridsDriven;
            driven << QStringLiteral("%1 %2 (rows picked)").arg(page).arg(name);
            if (*keys != *mouse)
                found << QStringLiteral("shown: keys [%1], mouse [%2]")
                             .arg(keys->join(QStringLiteral(" | ")), mouse->join(QStringLiteral(" | ")));
            if (!found.isEmpty())
                differences << QStringLiteral("page %1 table %2:\n      %3")
                                   .arg(page)
                                   .arg(name, found.join(QStringLiteral("\n      ")));
        }
        return count > 0;
    }

    void SweepPage()
    {
        if (SweepListTables() && !Begin())
            return;
        const int count = int(Grids().size());
        for (int gridIndex = 0; gridIndex < count; ++gridIndex) {
            if (gridIndex > 0 && !Begin())
                return;
            const QString name = Grids().value(gridIndex) ? Grids()[gridIndex]->objectName() : QString();
            SCOPED_TRACE(QStringLiteral("page %1 grid %2").arg(page).arg(name).toStdString());
            const std::optional<TResult> keys = Run(gridIndex, false);
            if (!keys)
                continue;
            const QStringList keysLodged = PageSweepUnit::LodgedLines();
            const std::optional<TResult> mouse = Run(gridIndex, true);
            if (!mouse)
                continue;
            ++gridsDriven;
            driven << QStringLiteral("%1 %2").arg(page).arg(name);
            if (keys->moves != mouse->moves)
                moves << QStringLiteral("page %1 grid %2: keys [%3], mouse [%4]")
                             .arg(page)
                             .arg(name, keys->moves.join(QStringLiteral(" | ")), mouse->moves.join(QStringLiteral(" | ")));
            QStringList found = Differences(*keys, *mouse);
            const std::optional<QStringList> keysNotes = NotesOnComing(gridIndex, false);
            const std::optional<QStringList> mouseNotes = NotesOnComing(gridIndex, true);
            if (keysNotes && mouseNotes && *keysNotes != *mouseNotes)
                found << QStringLiteral("notes on coming to the cells: keys [%1], mouse [%2]")
                             .arg(keysNotes->join(QStringLiteral(" | ")), mouseNotes->join(QStringLiteral(" | ")));
            if (keys->fields != mouse->fields) {
                const QStringList mouseLodged = PageSweepUnit::LodgedLines();
                for (const QString& line : mouseLodged)
                    if (!keysLodged.contains(line))
                        found << QStringLiteral("lodged by mouse only: ") + line.trimmed();
                for (const QString& line : keysLodged)
                    if (!mouseLodged.contains(line))
                        found << QStringLiteral("lodged by keys only: ") + line.trimmed();
            }
            const TDeliberate* deliberate = FindDeliberate(page, name);
            if (found.isEmpty()) {
                if (deliberate)
                    stale << QStringLiteral("page %1 grid %2").arg(page).arg(name);
                continue;
            }
            const QString line = QStringLiteral("page %1 grid %2:\n      %3")
                                     .arg(page)
                                     .arg(name, found.join(QStringLiteral("\n      ")));
            if (deliberate)
                excepted << line + QStringLiteral("\n      (on purpose: %1)").arg(QString::fromUtf8(deliberate->why));
            else
                differences << line;
        }
    }
};

} // namespace GridWaysSweepTestUnit

using namespace GridWaysSweepTestUnit;

TEST_P(GridWaysSweep, RowsEnteredByKeysOrByTheMouseGiveOneResult)
{
    QMap<QString, int> pageOfClass;
    const QList<int> pages = PageSweepUnit::RegisteredPages(pageOfClass);
    ASSERT_FALSE(pages.isEmpty());
    QList<int> notShown;
    for (qsizetype position = GetParam(); position < pages.size(); position += Groups) {
        page = pages[position];
        away = page == AwayPage ? OtherAwayPage : AwayPage;
        if (!Begin()) {
            notShown << page;
            continue;
        }
        SweepPage();
    }
    if (host && driver->Screen())
        host->UnloadChild(false);
    QStringList shownNot;
    for (const int p : notShown)
        shownNot << QString::number(p);
    std::cout << "GRID SWEEP group " << GetParam() << ": grids " << gridsDriven << ", runs " << runs << ", cells typed "
              << cellsTyped << ", differing " << differences.size() << "\n"
              << "GRID SWEEP grids: " << driven.join(QStringLiteral(", ")).toStdString() << "\n"
              << "GRID SWEEP not shown: " << shownNot.join(QLatin1Char(' ')).toStdString() << "\n";
    for (const QString& line : moves)
        std::cout << "GRID SWEEP moves: " << line.toStdString() << "\n";
    for (const QString& line : excepted)
        std::cout << "GRID SWEEP exception: " << line.toStdString() << "\n";
    std::cout << std::flush;
    EXPECT_TRUE(stale.isEmpty()) << "listed grids that now agree: " << stale.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differences:\n  "
                                       << differences.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, GridWaysSweep, ::testing::Range(0, Groups));
