// The grid pages that keep downloaded rows beside typed ones, driven alike: the spare
// row after downloaded rows, the navigator's delete button on a ticked typed row, and
// leaving by Back with the downloaded row kept.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "shell/InterviewForm.h"
#include "shell/NavMultiDeleteForm.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace PrefilledGridScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

// The three column numbers count from 0 and the row is stored as one flat run of cells, so flag
// and source must stay below columns, or PageRow writes past the end of its list. deleteCheck is
// the cell the test sets to tick a row for deletion.
struct TDownloadedRowsPage {
    int page;
    int listField;
    const char* grid;
    int columns;
    int flag;
    int source;
    int deleteCheck;
    // Cells of the downloaded row besides its first column, flag and source.
    std::initializer_list<std::pair<int, const char*>> downloadedCells;
    // Rows after the show: the downloaded and typed rows, and any spare row.
    int rowsShown;
};

// The test stores two rows for each page, so a rowsShown of 3 means one spare row and 2 means
// none. Page 1102 shows how an entry is used: its downloaded row becomes the number, Entity, 100,
// 10, Y, 0 and two blank cells, 8 in all.
const TDownloadedRowsPage DownloadedRowsPages[] = {
    {504, 404, "XGrid1", 14, 9, 10, 11, {}, 3},
    {2606, 447, "XGrid1", 8, 3, 4, 5, {}, 3},
    {1102, 102, "XGrid1", 8, 4, 5, 7, {{1, "Entity"}, {2, "100"}, {3, "10"}}, 2},
    {6302, 500, "XGrid1", 7, 4, 5, 6, {}, 2},
    {1402, 508, "DividendsGrid", 13, 5, 11, 12, {}, 3},
    {2609, 847, "Category2IncomeXGrid", 8, 3, 4, 7, {{1, "O"}, {2, "5"}}, 3},
    {1302, 409, "GrossInterestGrid", 11, 3, 7, 10, {}, 3},
    {4002, 453, "XGrid1", 6, 2, 3, 4, {{1, "10"}}, 3},
    {2307, 1394, "XGrid1", 8, 4, 5, 6, {}, 3},
    {2310, 2747, "XGrid1", 9, 4, 5, 6, {}, 3},
};

// Back returns here from every grid page.
constexpr int QuestionBefore = 502;

QStringList PageRow(const TDownloadedRowsPage& page, const QString& first, bool downloaded)
{
    // The list starts at full width with blank cells. Rows are joined end to end in the field, so
    // a row one cell short would shift the cells of the row after it.
    QStringList cells(page.columns);
    cells[0] = first;
    cells[page.flag] = downloaded ? QStringLiteral("Y") : QStringLiteral("N");
    cells[page.source] = downloaded ? QStringLiteral("0") : QStringLiteral("2");
    if (downloaded)
        for (const auto& [column, text] : page.downloadedCells)
            cells[column] = QString::fromLatin1(text);
    return cells;
}

// Rows are searched from 1 and the first match wins, which leaves 0 free to mean that no row has
// this first cell.
int RowStartingWith(const QarnGrid& grid, const QString& first)
{
    for (int row = 1; row <= grid.RowCount(); ++row)
        if (grid.GetCell(0, row).trimmed() == first)
            return row;
    return 0;
}

class PrefilledGridScreensTest : public ScreenTest {};

} // namespace PrefilledGridScreensTestUnit

using namespace PrefilledGridScreensTestUnit;

TEST_F(PrefilledGridScreensTest, ATickedTypedRowIsDeletedBesideDownloadedRowsWhichBackKeeps)
{
    const QString downloaded = QStringLiteral("51824753556");
    const QString typed = QStringLiteral("83914571673");
    auto& dialogs = qarn::test::Dialogs();
    for (const TDownloadedRowsPage& page : DownloadedRowsPages) {
        SCOPED_TRACE(page.page);
        FreeFields(false);
        dialogs.Reset();
        Go(QuestionBefore);
        // The rows go into the field before the page is opened, with the downloaded one first,
        // which is why cell 0 is checked again after Back.
        SetFieldLst(page.listField, new QStringList(PageRow(page, downloaded, true) + PageRow(page, typed, false)));
        Go(page.page);
        auto* grid = Named<QarnGrid>(page.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->RowCount(), page.rowsShown) << "a spare row after downloaded rows, where the page has one";

        const int row = RowStartingWith(*grid, typed);
        // A row of 0 would send the tick below to a row that holds no data, so the test stops here
        // instead.
        ASSERT_GT(row, 0);
        grid->SetCell(page.deleteCheck, row, QStringLiteral("True"));
        // The answer is scripted before the click because the question comes up while the click is
        // still being handled.
        dialogs.Answer(mrYes);
        host->fNavFormMultiDel->bMultiDelete->click();
        EXPECT_EQ(RowStartingWith(*grid, typed), 0);
        EXPECT_GT(RowStartingWith(*grid, downloaded), 0);

        PressBack();
        EXPECT_EQ(driver->Page(), QuestionBefore);
        // The dialogs were reset for this page, so the count also proves that Back asked nothing.
        EXPECT_EQ(dialogs.Shown().size(), 1) << "only the delete question";
        const QStringList* stored = GetFieldLst(page.listField);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->value(0), downloaded);
        EXPECT_FALSE(stored->contains(typed));
    }
}
