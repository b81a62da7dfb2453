// What a page hears from the return grid: every cell left and every move of the current
// cell, whatever the way (keys, the mouse, the focus going elsewhere, the page's gate),
// and a key hook's refusal, which drops the whole key or paste and says why once.
#include "GridTestSupport.h"
#include "Morvik/TaxStringColumn.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace GridReactionsTestUnit {

using qarn::test::ShownGrid;

const QString Refused = QStringLiteral("This cell is for information only.");

// Payer | Amount | Note, three rows, and an edit beside the grid.
class GridReactionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* header : {"Payer", "Amount", "Note"}) {
            auto* column = new TTaxStringColumn(grid);
            column->SetHeader(QString::fromLatin1(header));
            column->SetWidth(150);
            column->SetMaxLength(8);
        }
        static_cast<TTaxStringColumn*>(grid->Columns(1))->SetColType(ctNumeric);
        grid->SetRowCount(3);
        const QStringList rows = {"Smith", "100", "a", "Jones", "200", "b", "Brown", "300", "c"};
        grid->LoadGrid(&rows);
        other->setGeometry(10, 260, 100, 24);
        grid->OnExitCell = [this](QObject*, int column, int row) { left << Cell(column, row); };
        grid->OnCurrentCellChanged = [this](QObject*, int column, int row) { moved << Cell(column, row); };
        qarn::test::Dialogs().Reset();
    }
    void TearDown() override { qarn::test::Dialogs().Reset(); }

    static QString Cell(int column, int row) { return QString::number(column) + "/" + QString::number(row); }
    // The user is typing into the cell: what the page has heard so far is forgotten.
    void TypeInto(int column, int row, const QString& text)
    {
        grid->FocusCell(0, 1);
        grid->FocusCell(column, row);
        ShownGrid::Type(text);
        left.clear();
        moved.clear();
    }

    ShownGrid shown;
    QarnGrid* grid = shown.grid;
    QLineEdit* other = new QLineEdit(&shown.form.window);
    QStringList left;
    QStringList moved;
};

} // namespace GridReactionsTestUnit

using GridReactionsTestUnit::GridReactionsTest;
using qarn::test::ShownGrid;

TEST_F(GridReactionsTest, EveryWayOffACellIsHeardOnceWithTheCellLeftAndTheCellCome)
{
    struct TWay {
        const char* name;
        std::function<void()> leave;
        const char* come; // the current cell after; empty when the cell is left without a move
    };
    const TWay ways[] = {
        {"Tab", [] { ShownGrid::Press(Qt::Key_Tab); }, "2/2"},
        {"Shift+Tab", [] { ShownGrid::Press(Qt::Key_Backtab); }, "0/2"},
        {"Down", [] { ShownGrid::Press(Qt::Key_Down); }, "1/3"},
        {"Up", [] { ShownGrid::Press(Qt::Key_Up); }, "1/1"},
        {"a click on another row", [this] { shown.Click(0, 3); }, "0/3"},
        {"a click on another cell of the row", [this] { shown.Click(2, 2); }, "2/2"},
        {"the focus going to another control", [this] { qarn::test::ShownForm::FocusOn(other); }, ""},
        {"the page's gate", [this] { EXPECT_TRUE(grid->MayLeavePage()); }, ""},
        {"the autosave's silent gate", [this] { EXPECT_TRUE(grid->MayLeavePage(true)); }, ""},
    };
    shown.Show();
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.name);
        TypeInto(1, 2, QStringLiteral("250"));
        way.leave();
        qarn::test::ShownForm::Spin();
        EXPECT_EQ(left, QStringList{"1/2"}) << "the cell left, once";
        EXPECT_EQ(grid->GetCell(1, 2), "250");
        if (*way.come)
            EXPECT_EQ(moved, QStringList{QString::fromLatin1(way.come)});
        else
            EXPECT_TRUE(moved.isEmpty()) << moved.join(", ").toStdString();
    }
    // A move the program makes is heard too (a read-only cell has no editor to enter).
    moved.clear();
    grid->SetColReadOnly(2, true, false);
    grid->FocusCell(2, 1);
    EXPECT_EQ(moved, QStringList{"2/1"});
}

TEST_F(GridReactionsTest, AKeyHookRefusalDropsTheWholeKeyOrPasteAndSaysWhyOnce)
{
    // The page keeps the first row from typing: characters through the character hook,
    // Delete and Backspace through the key hook, which clears only the key's code.
    grid->OnKeyPress = [this](QObject*, QChar& keyChar) {
        if (grid->Row() == 1 && keyChar.unicode() >= 32)
            grid->RefuseEntry(GridReactionsTestUnit::Refused);
    };
    grid->OnKeyDown = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) {
        if (grid->Row() == 1 && (key == Qt::Key_Delete || key == Qt::Key_Backspace))
            key = 0;
    };
    shown.Show();
    // A row the page lets be typed takes the entry.
    grid->FocusCell(1, 2);
    ShownGrid::Type(QStringLiteral("300"));
    ShownGrid::Press(Qt::Key_Tab);
    EXPECT_EQ(grid->GetCell(1, 2), "300");

    auto& dialogs = qarn::test::Dialogs();
    struct TEntry {
        const char* name;
        std::function<void()> enter;
        int messages;
    };
    const TEntry entries[] = {
        {"typed", [] { ShownGrid::Type(QStringLiteral("300")); }, 1},
        {"Ctrl+V", [] { ShownGrid::Press(Qt::Key_V, Qt::ControlModifier); }, 1},
        {"the menu's Paste", [] { qarn::test::PasteFromContextMenu(QApplication::focusWidget()); }, 1},
        {"Delete and Backspace", [] {
             ShownGrid::Press(Qt::Key_Delete);
             ShownGrid::Press(Qt::Key_Backspace);
         }, 0},
        {"a character with only the character cleared", [this] {
             grid->OnKeyPress = [](QObject*, QChar& keyChar) { keyChar = QChar(); };
             ShownGrid::Type(QStringLiteral("9"));
         }, 0},
    };
    for (const TEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        dialogs.Reset();
        dialogs.Answer(mrOk);
        QGuiApplication::clipboard()->setText(QStringLiteral("300"));
        grid->FocusCell(1, 1);
        entry.enter();
        EXPECT_EQ(int(dialogs.Shown().size()), entry.messages);
        ShownGrid::Press(Qt::Key_Tab);
        EXPECT_EQ(grid->GetCell(1, 1), "100") << "the refused entry never reached the cell";
        dialogs.Reset();
    }
}
