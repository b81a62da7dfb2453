// What an amount takes, key by key and pasted, in the grid cells of real pages: a refused
// key is dropped without a word, a paste is cleaned and judged by the rules typing follows
// and says why it is refused, and leaving the cell formats what it holds.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace AmountKeysAndPastesScreensTestUnit {

using qarn::test::Dialogs;

enum class TWay { Typed, Pasted };

const char* WayName(TWay way)
{
    return way == TWay::Typed ? "typed" : "pasted";
}

const QString InvalidChars = QStringLiteral("Result contains invalid characters");

class AmountKeysAndPastesScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    // Types (one key event a character) or pastes the text over what the cell holds, then
    // leaves it with Tab.
    static void EnterCell(QarnGrid* grid, int column, int row, const QString& text, TWay way)
    {
        grid->FocusCell(column, row);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        if (way == TWay::Typed) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, cell, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // One asset of the kind, registered so far, for the cost-element pages.
    static void Asset(int kind)
    {
        CreateWorksheet(kind, 1);
        SetFieldStr(710, "Asset");
        SetFieldStr(714, kind == 452 ? "OA" : "RN");
        SetFieldStr(726, "01/07/2010");
        FreeWorksheet(kind, 1);
    }
    void LetGo() { host->UnloadChild(false); }
};

} // namespace AmountKeysAndPastesScreensTestUnit

using namespace AmountKeysAndPastesScreensTestUnit;

// An amount column of eight characters and two decimals takes at most five whole digits and
// two decimals as they are typed, without a word; a pasted amount with a third decimal is
// stored rounded, half to even, where a refused paste says why.
TEST_F(AmountKeysAndPastesScreensTest, AnAmountColumnFiltersTheKeysAndRoundsAPastedThirdDecimal)
{
    constexpr int EarlyPaymentsPage = 6902;
    constexpr int AmountCol = 2;
    const struct {
        const char* text;
        TWay way;
        const char* kept;
        QString message;
    } cases[] = {
        {"123456", TWay::Typed, "12345.00", {}},
        {"123456.78", TWay::Typed, "12345.78", {}},
        {"12345.678", TWay::Typed, "12345.67", {}},
        {"12.345", TWay::Typed, "12.34", {}},
        {"1,234.5", TWay::Typed, "1234.50", {}},
        {"12.345", TWay::Pasted, "12.34", {}},
        {"12.355", TWay::Pasted, "12.36", {}},
        {"$1,234.50", TWay::Pasted, "1234.50", {}},
        {"123456", TWay::Pasted, "", "\"Amount of payment\" exceeds allowed number of digits (8)."},
        {"12a5", TWay::Pasted, "", InvalidChars},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + WayName(c.way));
        Go(EarlyPaymentsPage);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        Dialogs().Reset();
        if (!c.message.isEmpty())
            Dialogs().Answer(mrOk);
        EnterCell(grid, AmountCol, 1, QString::fromLatin1(c.text), c.way);
        EXPECT_EQ(grid->GetCell(AmountCol, 1), QString::fromLatin1(c.kept));
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        LetGo();
    }
}

// The cost-element grids: the exclusion column takes a decimal point on the shares page
// only, the amount column of the other assets' page a minus sign and no point; the cells
// still show their cents.
TEST_F(AmountKeysAndPastesScreensTest, TheCostElementColumnsTakeThePointWhereTheirPageDoes)
{
    constexpr int AmountCol = 4;
    constexpr int ExcludeCol = 5;
    const QString wholeNumbers = QStringLiteral(
        "\"Amount to be excluded from cost base\" takes whole numbers only. Re-enter it without the decimals.");
    const struct {
        int kind;
        int page;
        int column;
        const char* text;
        TWay way;
        const char* kept;
        QString message;
    } cases[] = {
        {451, 2011, ExcludeCol, "12.5", TWay::Typed, "12.50", {}},
        {452, 2024, ExcludeCol, "12.5", TWay::Typed, "125.00", {}},
        {454, 2037, ExcludeCol, "12.5", TWay::Typed, "125.00", {}},
        {452, 2024, ExcludeCol, "12.5", TWay::Pasted, "", wholeNumbers},
        {454, 2037, ExcludeCol, "30.00", TWay::Pasted, "30.00", {}},
        {452, 2024, AmountCol, "12.5", TWay::Typed, "12.50", {}},
        {452, 2024, AmountCol, "-12", TWay::Typed, "12.00", {}},
        {454, 2037, AmountCol, "-12.5", TWay::Typed, "-125.00", {}},
        {454, 2037, AmountCol, "-500", TWay::Pasted, "-500.00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " column " + std::to_string(c.column) + " " + c.text + " " +
                     WayName(c.way));
        Asset(c.kind);
        Go(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        Dialogs().Reset();
        if (!c.message.isEmpty())
            Dialogs().Answer(mrOk);
        EnterCell(grid, c.column, 1, QString::fromLatin1(c.text), c.way);
        EXPECT_EQ(grid->GetCell(c.column, 1), QString::fromLatin1(c.kept));
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        LetGo();
    }
}

// The gains and the loss of the manual calculation table are amounts: a thousands separator
// or a dollar sign is no part of one, typed (the key is refused) or pasted (cleaned away);
// a letter is, pasted, refused with its reason.
TEST_F(AmountKeysAndPastesScreensTest, TheManualTableTakesAPastedAmountAsItsTypedDigits)
{
    constexpr int ManualPage = 2101;
    const struct {
        int column;
        const char* text;
        TWay way;
        const char* kept;
        QString message;
    } cases[] = {
        {9, "1,500", TWay::Typed, "1500", {}},    {9, "1,500", TWay::Pasted, "1500", {}},
        {10, "2,000", TWay::Pasted, "2000", {}},  {10, "$2000", TWay::Pasted, "2000", {}},
        {10, "$2000", TWay::Typed, "2000", {}},   {5, "$1,250", TWay::Pasted, "1250", {}},
        {6, " 750 ", TWay::Pasted, "750", {}},    {10, "12a5", TWay::Pasted, "", InvalidChars},
        {10, "20.5", TWay::Pasted, "", "\"Loss\" takes whole numbers only. Re-enter it without the decimals."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text + " " + WayName(c.way));
        Go(ManualPage);
        ASSERT_EQ(driver->Page(), ManualPage);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        Dialogs().Reset();
        if (!c.message.isEmpty())
            Dialogs().Answer(mrOk);
        EnterCell(grid, c.column, 1, QString::fromLatin1(c.text), c.way);
        EXPECT_EQ(grid->GetCell(c.column, 1), QString::fromLatin1(c.kept));
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        LetGo();
    }
}
