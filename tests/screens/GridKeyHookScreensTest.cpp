// A page's key hooks on its grid hear each key once, whichever way the key comes into the
// cell (typed, a key of its own, pasted): a hook with an effect of its own (the cost-element
// pages' F1 opens the element's help) has it once.
#include "ScreenFixture.h"

#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace GridKeyHookScreensTestUnit {

class GridKeyHookScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    static constexpr int CostElementPage = 2011;
    static constexpr int ElementCol = 0;
    static constexpr int DescriptionCol = 3;
    static constexpr int AmountCol = 4;

    // One share asset, registered so far, for the cost-element page.
    static void Asset()
    {
        CreateWorksheet(451, 1);
        SetFieldStr(710, "Asset");
        SetFieldStr(714, "RN");
        SetFieldStr(726, "01/07/2010");
        FreeWorksheet(451, 1);
    }
};

} // namespace GridKeyHookScreensTestUnit

using GridKeyHookScreensTestUnit::GridKeyHookScreensTest;
using qarn::test::Dialogs;

TEST_F(GridKeyHookScreensTest, TheCostElementPageHearsEachKeyOnceByEveryWay)
{
    const auto key = [](Qt::Key code) {
        return [code](QWidget* cell) { QTest::keyClick(cell, code); };
    };
    const auto typed = [](const char* text) {
        return [text](QWidget* cell) {
            for (const QChar c : QString::fromLatin1(text))
                QTest::sendKeyEvent(QTest::Click, cell, Qt::Key_unknown, QString(c), Qt::NoModifier);
        };
    };
    const auto pasted = [](const char* text) {
        return [text](QWidget* cell) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const struct {
        const char* way;
        int column;
        std::function<void(QWidget*)> enter;
        // The calls of the page's key hook: one a key, one a character pasted (each is
        // judged as its key would be).
        int keyDowns;
        // The help boxes shown (the help set is not installed here).
        int helpShown;
    } cases[] = {
        {"a digit typed", AmountCol, typed("5"), 1, 0},
        {"a letter typed", DescriptionCol, typed("a"), 1, 0},
        {"a code typed into the list", ElementCol, typed("2"), 1, 0},
        {"F1 in an amount", AmountCol, key(Qt::Key_F1), 1, 1},
        {"F1 in the list", ElementCol, key(Qt::Key_F1), 1, 1},
        {"Delete", AmountCol, key(Qt::Key_Delete), 1, 0},
        {"Backspace", DescriptionCol, key(Qt::Key_Backspace), 1, 0},
        {"Enter", AmountCol, key(Qt::Key_Return), 1, 0},
        {"two digits pasted by Ctrl+V (Control is a key too)", AmountCol, pasted("12"), 3, 0},
        {"two digits pasted from the menu", AmountCol,
         [](QWidget* cell) {
             QGuiApplication::clipboard()->setText(QStringLiteral("12"));
             qarn::test::PasteFromContextMenu(cell);
         },
         2, 0},
        {"the menu's Delete", AmountCol,
         [](QWidget* cell) { qarn::test::ChooseFromContextMenu(cell, QStringLiteral("Delete")); }, 1, 0},
        {"two letters dropped", DescriptionCol,
         [](QWidget* cell) { EXPECT_TRUE(qarn::test::DropText(cell, QStringLiteral("ab"))); }, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Asset();
        Go(CostElementPage);
        ASSERT_EQ(driver->Page(), CostElementPage);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        grid->SetCell(ElementCol, 1, QStringLiteral("1 - Purchase/Acquisition cost"));
        grid->SetCell(AmountCol, 1, QStringLiteral("100.00"));
        grid->FocusCell(c.column, 1);
        QApplication::processEvents();
        QWidget* cell = QApplication::focusWidget();
        ASSERT_NE(cell, nullptr);
        int keyDowns = 0;
        const TKeyEvent pageKeyDown = grid->OnKeyDown;
        ASSERT_TRUE(pageKeyDown);
        grid->OnKeyDown = [&keyDowns, pageKeyDown](QObject* sender, int& k, QChar& keyChar, Qt::KeyboardModifiers shift) {
            ++keyDowns;
            pageKeyDown(sender, k, keyChar, shift);
        };
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        Dialogs().Answer(mrOk);
        c.enter(cell);
        QApplication::processEvents();
        EXPECT_EQ(keyDowns, c.keyDowns);
        EXPECT_EQ(Dialogs().Shown().size(), c.helpShown);
        grid->OnKeyDown = pageKeyDown;
        Dialogs().Reset();
        host->UnloadChild(false);
    }
}
