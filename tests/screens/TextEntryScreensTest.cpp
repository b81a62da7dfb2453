// Text entered into the typed edits and the grid cells of real pages, by every way a
// desktop offers (typing, Ctrl+V, Shift+Insert, the context menu, a drop), over a
// selection and without: the control judges the text that would result as a whole, and
// the store, the totals row and what Next stores follow the text shown.
#include "ScreenFixture.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace TextEntryScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

enum class TWay { Typed, CtrlV, ShiftInsert, Menu, Drop };
const TWay AllWays[] = {TWay::Typed, TWay::CtrlV, TWay::ShiftInsert, TWay::Menu, TWay::Drop};

const char* WayName(TWay way)
{
    switch (way) {
    case TWay::Typed: return "typed";
    case TWay::CtrlV: return "Ctrl+V";
    case TWay::ShiftInsert: return "Shift+Insert";
    case TWay::Menu: return "menu Paste";
    case TWay::Drop: return "dropped";
    }
    return "";
}

// Enters the text into the focused line edit by the way; with selectAll over what it holds.
void EnterBy(QLineEdit* edit, TWay way, const QString& text, bool selectAll)
{
    if (selectAll)
        edit->selectAll();
    else
        edit->end(false);
    switch (way) {
    case TWay::Typed:
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        break;
    case TWay::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case TWay::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case TWay::Menu:
        QGuiApplication::clipboard()->setText(text);
        qarn::test::PasteFromContextMenu(edit);
        break;
    case TWay::Drop:
        // A drop goes in where it falls (here the end), never over the selection.
        if (selectAll)
            edit->clear();
        qarn::test::DropText(edit, text);
        break;
    }
}

class TextEntryScreensTest : public ScreenTest {
protected:
    QStringList TakeTexts()
    {
        const QStringList shown = Texts();
        qarn::test::Dialogs().Reset();
        return shown;
    }
    void Next() { driver->Press(QStringLiteral("btnNext")); }
    // Page 4002 with a row begun ("Item" typed in its first cell) and the focus in the
    // row's amount cell; nullptr when the cell has no editor.
    QLineEdit* AmountCellOf4002()
    {
        Go(4002);
        auto* grid = Named<QarnGrid>("XGrid1");
        if (!grid)
            return nullptr;
        grid->FocusCell(0, 1);
        EnterBy(qobject_cast<QLineEdit*>(QApplication::focusWidget()), TWay::Typed, QStringLiteral("Item"), true);
        grid->FocusCell(1, 1);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
};

} // namespace TextEntryScreensTestUnit

using namespace TextEntryScreensTestUnit;

// The typed edits: each number type on a real page, what the edit shows, the message,
// and what Next stores.
TEST_F(TextEntryScreensTest, AnEditTakesTheWholeTextOrNoneAndNextStoresWhatItShows)
{
    const QString tooLong = QStringLiteral("This amount can have at most 8 digits in whole dollars.");
    const struct {
        int page;
        int tag;
        const char* start;
        bool selectAll;
        const char* entered;
        const char* shown;  // before leaving
        const char* stored; // the field after Next; nullptr: Next is not pressed
        QString message;
        bool typedDiffers;  // typing gives another text (a typing rule or a key at a time)
        const char* typedShown;
    } rows[] = {
        // Page 6213, the remote area allowance: signed whole dollars, 8 characters.
        {6213, 491, "10", true, "-5", "-5", "-5", {}, false, nullptr},
        {6213, 491, "", false, " 1234 ", "1234", "1234", {}, true, "1234"},
        {6213, 491, "", false, "1234\t", "1234", "1234", {}, true, "1234"},
        {6213, 491, "", false, "\t1234\r\n", "1234", "1234", {}, true, "1234"},
        // The postcode of page 2403 (digits only) takes a number copied with its blanks.
        {2403, 714, "", false, " 2000\r\n", "2000", nullptr, {}, true, "2000"},
        // Without a selection a pasted sign would land behind the digits: refused whole.
        // Typed, the sign goes in front (a rule of typing the key).
        {6213, 491, "10", false, "-5", "10", "10", {}, true, "-105"},
        {6213, 491, "", false, "123456789", "", nullptr, tooLong, true, "12345678"},
        {6213, 491, "", false, "12.50", "", nullptr,
         QStringLiteral("This amount is shown in whole dollars only. Re-enter it without the cents."), true, "1250"},
    };
    for (const auto& row : rows) {
        for (const TWay way : AllWays) {
            if (way == TWay::Drop && row.selectAll)
                continue;
            SCOPED_TRACE(testing::Message() << row.page << " field " << row.tag << " " << WayName(way) << " \""
                                            << row.entered << "\" into \"" << row.start << "\"");
            Go(row.page);
            ASSERT_EQ(driver->Page(), row.page);
            auto* edit = driver->ControlAs<TTaxEdit>(row.tag);
            ASSERT_NE(edit, nullptr);
            edit->setFocus(Qt::OtherFocusReason);
            edit->setText(QLatin1String(row.start));
            const bool typed = way == TWay::Typed;
            // Typed, a refused key only beeps: no box in the middle of typing. The other
            // ways say why once.
            if (!row.message.isEmpty() && !typed)
                qarn::test::Dialogs().Answer(mrOk);
            EnterBy(edit, way, QString::fromUtf8(row.entered), row.selectAll);
            const QString expected = QString::fromUtf8(typed && row.typedDiffers ? row.typedShown : row.shown);
            EXPECT_EQ(edit->text(), expected);
            EXPECT_EQ(TakeTexts(), row.message.isEmpty() || typed ? QStringList() : QStringList{row.message});
            if (!row.stored || (typed && row.typedDiffers))
                continue;
            QTest::keyClick(edit, Qt::Key_Tab);
            Next();
            EXPECT_NE(driver->Page(), row.page);
            EXPECT_EQ(GetFieldVal(row.tag), QString::fromLatin1(row.stored).toDouble());
            TakeTexts();
        }
    }
}

// A grid cell showing 500.00: a refused paste leaves the cell, the grid's store and the
// totals row as they were; an accepted one is stored as shown.
TEST_F(TextEntryScreensTest, ARefusedPasteLeavesTheCellItsStoreAndTheTotalsRowAlone)
{
    const struct {
        int page;
        const char* grid;
        int column;
        int before; // a column filled first on the row (-1: none)
        const char* cents; // how the column shows an amount's cents
    } grids[] = {
        {4002, "XGrid1", 1, 0, ".00"},
        {3702, "XGrid1", 1, 0, ""},
        {1302, "GrossInterestGrid", 1, 0, ".00"},
    };
    for (const auto& g : grids) {
        for (const TWay way : AllWays) {
            if (way == TWay::Typed)
                continue;
            SCOPED_TRACE(testing::Message() << g.page << " " << WayName(way));
            Go(g.page);
            auto* grid = Named<QarnGrid>(g.grid);
            ASSERT_NE(grid, nullptr);
            if (g.before >= 0) {
                grid->FocusCell(g.before, 1);
                EnterBy(qobject_cast<QLineEdit*>(QApplication::focusWidget()), TWay::Typed, QStringLiteral("Item"),
                        true);
            }
            grid->FocusCell(g.column, 1);
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(cell, nullptr);
            EnterBy(cell, TWay::Typed, QStringLiteral("500"), true);
            QTest::keyClick(cell, Qt::Key_Tab);
            grid->FocusCell(g.column, 1);
            cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(cell, nullptr);
            const QString shown = cell->text();
            const QString cents = QLatin1String(g.cents);
            ASSERT_EQ(grid->GetCell(g.column, 1), "500" + cents);
            const QString total = grid->GetColumnSumStr(g.column);

            // Refused whole for its letter, saying why.
            qarn::test::Dialogs().Answer(mrOk);
            EnterBy(cell, way, QStringLiteral("12a34"), true);
            EXPECT_EQ(TakeTexts(), QStringList{QStringLiteral("Result contains invalid characters")});
            EXPECT_EQ(cell->text(), way == TWay::Drop ? QString() : shown);
            if (way != TWay::Drop) {
                EXPECT_EQ(grid->GetCell(g.column, 1), "500" + cents) << "the store keeps the amount shown";
                EXPECT_EQ(grid->GetColumnSumStr(g.column), total);
            }
            // A good paste over the selection is stored as it is shown, before the cell is left;
            // an amount copied with its dollar sign and separator is the amount it plainly is.
            EnterBy(cell, way, QStringLiteral(" $1,234\r\n"), true);
            EXPECT_EQ(cell->text(), "1234");
            EXPECT_EQ(grid->GetCell(g.column, 1), "1234");
            EXPECT_EQ(grid->GetColumnSumStr(g.column), "1234" + cents);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(grid->GetCell(g.column, 1), "1234" + cents);
            EXPECT_TRUE(TakeTexts().isEmpty());
        }
    }
}

// Each limit a page declares holds for every way: the money edits of page 3202, the split
// boxes of page 1731 (10 characters, 11 with a minus sign) and the effective life of page
// 1751 (three decimals).
TEST_F(TextEntryScreensTest, ThePagesLimitsHoldForEveryWay)
{
    const QString tooLong = QStringLiteral("This amount can have at most 8 digits in whole dollars.");
    const QString wholeDollars =
        QStringLiteral("This amount is shown in whole dollars only. Re-enter it without the cents.");
    enum TPage { ShareScheme, NppSplit, BusinessAsset };
    const struct {
        TPage page;
        const char* edit;
        const char* entered;
        const char* typed;  // what typing it key by key leaves
        const char* pasted; // what a paste, a menu paste or a drop leaves
        QString message;    // what a paste says; a key only beeps
    } rows[] = {
        {ShareScheme, "edtWithheld", "123456789", "12345678", "", tooLong},
        {ShareScheme, "edtEligibleReduction", "123456789", "12345678", "", tooLong},
        {ShareScheme, "edtEligibleReduction", "12.5", "125", "", wholeDollars},
        {ShareScheme, "edtForeignDiscount", "1.5", "15", "", wholeDollars},
        {ShareScheme, "edtWithheld", "1.2.3", "1.23", "", {}},
        {ShareScheme, "edtWithheld", "12345678.505", "12345678.50", "", {}},
        {ShareScheme, "edtWithheld", "12345678.50", "12345678.50", "12345678.50", {}},
        {NppSplit, "edtNetIncomeOrLossInvesting", "-1234567890", "-1234567890", "-1234567890", {}},
        {NppSplit, "edtNetIncomeOrLossInvesting", "12345678901", "1234567890", "", {}},
        {BusinessAsset, "edEffLife", "4.1234", "4.123", "", {}},
        {BusinessAsset, "edEffLife", "4.123", "4.123", "4.123", {}},
        {BusinessAsset, "edEffLife", "4.1.2", "4.12", "", {}},
    };
    for (const auto& row : rows) {
        for (const TWay way : AllWays) {
            SCOPED_TRACE(testing::Message() << row.edit << " " << WayName(way) << " " << row.entered);
            // The page before is let go unchecked: only the entry is tried here.
            if (host)
                host->UnloadChild(false);
            switch (row.page) {
            case ShareScheme:
                Go(3201);
                ClearField(751 + 1985);
                driver->Show(3202);
                break;
            case NppSplit:
                SetFieldVal(164, -1000);
                Go(1731);
                break;
            case BusinessAsset:
                Go(1001);
                host->UnloadChild(false);
                host->CurrentWorksheetKind = 12;
                driver->Show(1751);
                break;
            }
            auto* edit = Named<TTaxEdit>(row.edit);
            ASSERT_NE(edit, nullptr);
            edit->setFocus(Qt::OtherFocusReason);
            edit->clear();
            qarn::test::Dialogs().Reset();
            // Typed, a refused key only beeps; a paste gives the message once.
            const bool typed = way == TWay::Typed;
            if (!row.message.isEmpty() && !typed)
                qarn::test::Dialogs().Answer(mrOk);
            EnterBy(edit, way, QString::fromLatin1(row.entered), false);
            EXPECT_EQ(edit->text(), QString::fromLatin1(typed ? row.typed : row.pasted));
            EXPECT_EQ(TakeTexts(), row.message.isEmpty() || typed ? QStringList() : QStringList{row.message});
            edit->clear();
        }
    }
}

// A composed text from an input method goes in as a paste does: judged whole, the store
// and the totals row following it, and the page hearing it as a key released.
TEST_F(TextEntryScreensTest, InputMethodTextIsJudgedAsAPasteIs)
{
    const auto compose = [](QWidget* control, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(control, &event);
    };
    // A cell of page 4002 showing 500.00: a unicode minus or a letter leaves it, its
    // store and the totals row alone (the sign is not dropped to leave 5).
    const struct {
        const char* composed;
        const char* shown; // nullptr: the cell keeps 500
    } cells[] = {{"\xe2\x88\x92" "5", nullptr}, {"12a34", nullptr}, {"1234", "1234"}};
    for (const auto& row : cells) {
        SCOPED_TRACE(row.composed);
        QLineEdit* cell = AmountCellOf4002();
        ASSERT_NE(cell, nullptr);
        auto* grid = Named<QarnGrid>("XGrid1");
        EnterBy(cell, TWay::Typed, QStringLiteral("500"), true);
        cell->selectAll();
        compose(cell, QString::fromUtf8(row.composed));
        const QString shown = row.shown ? QString::fromLatin1(row.shown) : QStringLiteral("500");
        EXPECT_EQ(cell->text(), shown);
        EXPECT_EQ(grid->GetCell(1, 1), shown);
        EXPECT_EQ(grid->GetColumnSumStr(1), shown + ".00");
        QTest::keyClick(cell, Qt::Key_Tab);
        EXPECT_EQ(grid->GetCell(1, 1), shown + ".00");
        EXPECT_TRUE(TakeTexts().isEmpty());
    }
    // The ownership percentage of page 2403 is checked on each key released: a composed
    // one out of range is refused and emptied as a typed or pasted one is.
    Go(2403);
    Named<QAbstractButton>("CheckBoxYes")->click();
    auto* ownership = Named<TTaxEdit>("edtOwnership");
    ASSERT_NE(ownership, nullptr);
    ownership->setFocus(Qt::OtherFocusReason);
    qarn::test::Dialogs().Answer(mrOk);
    compose(ownership, QStringLiteral("150"));
    EXPECT_EQ(ownership->text(), QString());
    EXPECT_EQ(TakeTexts(), QStringList{QStringLiteral("The ownership percentage must be between 0 and 100.")});
}

// A paste is one step to undo, as the desktop's own paste is: Ctrl+Z takes back the paste
// and leaves what was typed before it, in a typed edit and in a grid cell (whose store and
// totals row follow the undo).
TEST_F(TextEntryScreensTest, CtrlZTakesBackThePasteAlone)
{
    for (const TWay way : {TWay::CtrlV, TWay::ShiftInsert, TWay::Menu}) {
        SCOPED_TRACE(WayName(way));
        Go(6213);
        auto* edit = driver->ControlAs<TTaxEdit>(491);
        ASSERT_NE(edit, nullptr);
        edit->setFocus(Qt::OtherFocusReason);
        edit->clear();
        EnterBy(edit, TWay::Typed, QStringLiteral("10"), false);
        EnterBy(edit, way, QStringLiteral("55"), false);
        EXPECT_EQ(edit->text(), "1055");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "10");
        // Over a selection: the undo gives the selected text back.
        EnterBy(edit, way, QStringLiteral("-7"), true);
        EXPECT_EQ(edit->text(), "-7");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "10");
        QTest::keyClick(edit, Qt::Key_Tab);
        Next();
        EXPECT_NE(driver->Page(), 6213);
        EXPECT_EQ(GetFieldVal(491), 10.0);

        QLineEdit* cell = AmountCellOf4002();
        ASSERT_NE(cell, nullptr);
        auto* grid = Named<QarnGrid>("XGrid1");
        cell->clear();
        EnterBy(cell, TWay::Typed, QStringLiteral("10"), false);
        EnterBy(cell, way, QStringLiteral("55"), false);
        EXPECT_EQ(grid->GetColumnSumStr(1), "1055.00");
        QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(cell->text(), "10");
        EXPECT_EQ(grid->GetCell(1, 1), "10");
        EXPECT_EQ(grid->GetColumnSumStr(1), "10.00");
        QTest::keyClick(cell, Qt::Key_Tab);
        EXPECT_TRUE(TakeTexts().isEmpty());
    }
}

// Page 5902 takes in its table only the characters the lodgment accepts (letters,
// digits, blanks, apostrophes and hyphens): a pasted, dropped or composed text is held
// to that filter character by character, as typing it is, and refused whole.
TEST_F(TextEntryScreensTest, ATableTakesFromAPasteOnlyWhatItsPageLetsBeTyped)
{
    for (const TWay way : AllWays) {
        if (way == TWay::Typed)
            continue;
        SCOPED_TRACE(WayName(way));
        Go(5902);
        auto* grid = Named<QarnGrid>("XGrid1");
        ASSERT_NE(grid, nullptr);
        grid->FocusCell(0, 1);
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        cell->selectAll();
        QTest::keyClick(cell, Qt::Key_Backspace);
        EnterBy(cell, way, QStringLiteral("Fees & charges"), false);
        EXPECT_EQ(cell->text(), QString());
        EXPECT_EQ(grid->GetCell(0, 1), QString());
        EnterBy(cell, way, QStringLiteral("Fees and O'Brien's charges"), false);
        EXPECT_EQ(cell->text(), "Fees and O'Brien's charges");
        EXPECT_EQ(grid->GetCell(0, 1), "Fees and O'Brien's charges");
        EXPECT_TRUE(TakeTexts().isEmpty());
    }
}

// A grid cell's amount removed by the menu's Cut or Delete is removed as the Delete key
// removes it: the cell, its store and the totals row follow at once and after Tab.
TEST_F(TextEntryScreensTest, TheMenusCutAndDeleteEmptyACellAsTheDeleteKeyDoes)
{
    const struct {
        const char* way;
        std::function<void(QLineEdit*)> remove;
    } ways[] = {
        {"Delete", [](QLineEdit* cell) { QTest::keyClick(cell, Qt::Key_Delete); }},
        {"the menu's Delete",
         [](QLineEdit* cell) { qarn::test::ChooseFromContextMenu(cell, QStringLiteral("Delete")); }},
        {"the menu's Cut", [](QLineEdit* cell) { qarn::test::ChooseFromContextMenu(cell, QStringLiteral("Cu&t")); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        QLineEdit* cell = AmountCellOf4002();
        ASSERT_NE(cell, nullptr);
        auto* grid = Named<QarnGrid>("XGrid1");
        EnterBy(cell, TWay::Typed, QStringLiteral("500"), true);
        QTest::keyClick(cell, Qt::Key_Tab);
        grid->FocusCell(1, 1);
        cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(grid->GetColumnSumStr(1), "500.00");
        cell->selectAll();
        way.remove(cell);
        EXPECT_EQ(cell->text(), "");
        EXPECT_EQ(grid->GetCell(1, 1), "");
        EXPECT_EQ(grid->GetColumnSumStr(1), "0.00");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(grid->GetCell(1, 1), "");
        EXPECT_TRUE(TakeTexts().isEmpty());
    }
}
