// The limits an edit or a table column declares, met as a user meets them on the real
// pages: what typing and pasting leave in the box, what leaving it refuses, and what
// is kept.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace InputLimitsScreensTestUnit {

using ScreenFixtureUnit::ScreenTest;

enum class TEntry { Typed, Pasted };

const char* EntryName(TEntry entry) { return entry == TEntry::Typed ? "typed" : "pasted"; }

class InputLimitsScreensTest : public ScreenTest {
protected:
    // Types or pastes the text over what the bound edit holds, then leaves it with Tab.
    TTaxEdit* EnterInto(int tag, const QString& text, TEntry entry)
    {
        auto* edit = driver->ControlAs<TTaxEdit>(tag);
        if (!edit)
            return nullptr;
        if (entry == TEntry::Typed) {
            driver->Type(tag, text);
        } else {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        return edit;
    }
    // Types or pastes the text over what the cell holds, then leaves it with Tab.
    static void EnterInto(QarnGrid* grid, int column, int row, const QString& text, TEntry entry)
    {
        grid->FocusCell(column, row);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        if (entry == TEntry::Typed) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, cell, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Takes the refused text out again, so that the page can be let go.
    static void Undo()
    {
        QWidget* box = QApplication::focusWidget();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    }
    // The host lets the page go; with store, as when it is left, its boxes are stored.
    void LetGo(bool store) { host->UnloadChild(store); }
};

const QString TooManyDays = QStringLiteral("Value must be between 0 and 365");
const QString InvalidABN = QStringLiteral("Invalid Australian Business Number (ABN)");

} // namespace InputLimitsScreensTestUnit

using namespace InputLimitsScreensTestUnit;

// An ABN box keeps a valid business number whole in its groups, typed or pasted, and
// refuses any other count of digits when it is left.
TEST_F(InputLimitsScreensTest, AnAbnBoxKeepsElevenDigitsInTheirGroups)
{
    struct TCase {
        int page;
        int tag;
    };
    // Business details, payment summary worksheets (annuities, super lump sums, ETPs),
    // employee share schemes.
    const TCase cases[] = {{1703, 382}, {702, 720}, {1003, 711}, {1006, 711}, {2902, 715}, {3202, 711}};
    for (const TCase& c : cases) {
        for (const TEntry entry : {TEntry::Typed, TEntry::Pasted}) {
            SCOPED_TRACE(std::to_string(c.page) + " " + EntryName(entry));
            Go(c.page);
            TTaxEdit* edit = EnterInto(c.tag, QStringLiteral("23456789050"), entry);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), QStringLiteral("23 456 789 050"));
            EXPECT_TRUE(Texts().isEmpty());

            edit->clear();
            qarn::test::Dialogs().Answer(mrOk);
            EnterInto(c.tag, QStringLiteral("123456789012345678"), entry);
            if (entry == TEntry::Typed) {
                EXPECT_EQ(edit->text(), QStringLiteral("12345678901234"));
                EXPECT_EQ(Texts(), QStringList{InvalidABN});
                Undo();
            } else {
                // A paste too long for the box is refused whole, never cut to a shorter number.
                EXPECT_TRUE(edit->text().isEmpty());
                EXPECT_TRUE(Texts().isEmpty());
            }
            LetGo(false);
            qarn::test::Dialogs().Reset();
        }
    }
    Go(1703);
    EnterInto(382, QStringLiteral("23456789050"), TEntry::Typed);
    LetGo(true);
    EXPECT_EQ(GetFieldStr(382), QStringLiteral("23 456 789 050"));
}

// What typing, pasting and leaving a box refuse: a minus sign in an amount that cannot
// be negative (as typed: typing keeps the digits, a paste is refused whole), a number
// of days above a year, a contribution above its limit. A refused exit keeps the focus
// and the text; what the box takes is kept when the page is left.
TEST_F(InputLimitsScreensTest, NoMinusSignWhereNoLossMayBeTyped)
{
    struct TCase {
        int page;
        int tag;
        const char* text;
        const char* typed; // shown once left, the minus sign refused
    };
    const TCase cases[] = {
        // Special professional income and its deductions, whole dollars.
        {2602, 412, "-50", "50"},
        {2602, 415, "-50", "50"},
        // Net foreign capital gain and the foreign tax paid on it.
        {2317, 1396, "-5", "5"},
        {2317, 1397, "-1.55", "1.55"},
        // Gifts to the listed bodies, for the foreign income tax offset.
        {2319, 1399, "-7", "7"},
        // Employee share schemes: TFN amounts withheld and foreign tax paid, with cents.
        {3202, 716, "-2.50", "2.50"},
        {3202, 718, "-3.25", "3.25"},
    };
    for (const TCase& c : cases) {
        for (const TEntry entry : {TEntry::Typed, TEntry::Pasted}) {
            SCOPED_TRACE(std::to_string(c.page) + " " + c.text + " " + EntryName(entry));
            ClearField(c.tag);
            Go(c.page);
            // A pasted minus sign is refused whole, saying why; a typed one only beeps.
            if (entry == TEntry::Pasted)
                qarn::test::Dialogs().Answer(mrOk);
            TTaxEdit* edit = EnterInto(c.tag, QString::fromLatin1(c.text), entry);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(Texts(), entry == TEntry::Pasted ? QStringList{"Result contains invalid characters"}
                                                       : QStringList{});
            EXPECT_EQ(edit->text(), entry == TEntry::Typed ? QString::fromLatin1(c.typed) : QString());
            EXPECT_NE(QApplication::focusWidget(), edit);
            LetGo(false);
            qarn::test::Dialogs().Reset();
        }
    }
}

TEST_F(InputLimitsScreensTest, LeavingABoxRefusesWhatItsRangeDoesNotAllow)
{
    struct TCase {
        int page;
        int tag;
        const char* text;
        QString refusal; // empty: taken
        double kept;
    };
    const TCase cases[] = {
        {2317, 1397, "1.55", QString(), 1.55},
        // Zone offset: days in a remote area, this year, last year, the first year.
        {6203, 486, "366", TooManyDays, 0},
        {6203, 486, "365", QString(), 365},
        {6203, 486, "0", QString(), EnteredZero},
        {6204, 487, "400", TooManyDays, 0},
        {6207, 427, "999", TooManyDays, 0},
        // Spouse super contributions offset: contributions paid, at most 999,999.
        {6104, 218, "1000000", QStringLiteral("Value must be between 0 and 999999"), 0},
        {6104, 218, "999999", QString(), 999999},
    };
    for (const TCase& c : cases) {
        for (const TEntry entry : {TEntry::Typed, TEntry::Pasted}) {
            SCOPED_TRACE(std::to_string(c.page) + " " + c.text + " " + EntryName(entry));
            ClearField(c.tag);
            Go(c.page);
            if (!c.refusal.isEmpty())
                qarn::test::Dialogs().Answer(mrOk);
            TTaxEdit* edit = EnterInto(c.tag, QString::fromLatin1(c.text), entry);
            ASSERT_NE(edit, nullptr);
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
                LetGo(true);
                EXPECT_DOUBLE_EQ(GetFieldVal(c.tag), c.kept);
            } else {
                EXPECT_EQ(Texts(), QStringList{c.refusal});
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
                Undo();
                LetGo(true);
                EXPECT_TRUE(IsNULL(c.tag));
            }
            qarn::test::Dialogs().Reset();
        }
    }
}

// The taxable-purpose proportion of a project pool is a percentage with two decimals.
TEST_F(InputLimitsScreensTest, AProjectsTaxablePurposeShowsTwoDecimals)
{
    struct TCase {
        const char* text;
        const char* shown;
    };
    const TCase cases[] = {{"0", "0.00%"}, {"33.333", "33.33%"}, {"12.5", "12.50%"}};
    for (const TCase& c : cases) {
        for (const TEntry entry : {TEntry::Typed, TEntry::Pasted}) {
            SCOPED_TRACE(std::string(c.text) + " " + EntryName(entry));
            Go(1736);
            TTaxEdit* edit = EnterInto(714, QString::fromLatin1(c.text), entry);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(Texts().isEmpty());
            LetGo(false);
        }
    }
}

// Table columns: the decimals and the range each one declares, checked when the cell is
// left.
TEST_F(InputLimitsScreensTest, ACellTakesItsColumnsDecimalsAndRange)
{
    struct TCase {
        int page;
        const char* grid;
        int column;
        const char* text;
        const char* kept;
        QString refusal;
        // A cell of the row that must be filled first (0: the description only).
        int before = 0;
    };
    const TCase cases[] = {
        // D5 other work-related expenses: amount claimed in dollars and cents, in eight
        // characters (five whole digits, within its maximum of 100,000).
        {4002, "XGrid1", 1, "12.34", "12.34", QString()},
        {4002, "XGrid1", 1, "99999.99", "99999.99", QString()},
        // Zone offset dependants: days from 1 to 365.
        {6219, "XGrid1", 4, "365", "365", QString()},
        {6219, "XGrid1", 4, "366", "366", QStringLiteral("Value must be between 1 and 365.")},
        {6219, "XGrid1", 4, "0", "0", QStringLiteral("Value must be between 1 and 365.")},
        // Lump sums in arrears: tax withheld at most 99,999,999, with the payment before it.
        {2606, "XGrid1", 2, "99999999", "99999999", QString(), 1},
        {2606, "XGrid1", 2, "100000000", "100000000", QStringLiteral("Value must be between 0 and 99999999."), 1},
    };
    for (const TCase& c : cases) {
        for (const TEntry entry : {TEntry::Typed, TEntry::Pasted}) {
            SCOPED_TRACE(std::to_string(c.page) + " " + c.text + " " + EntryName(entry));
            Go(c.page);
            auto* grid = Named<QarnGrid>(c.grid);
            ASSERT_NE(grid, nullptr);
            EnterInto(grid, 0, 1, QStringLiteral("Row"), TEntry::Typed);
            if (c.before != 0)
                EnterInto(grid, c.before, 1, QStringLiteral("1"), TEntry::Typed);
            if (!c.refusal.isEmpty())
                qarn::test::Dialogs().Answer(mrOk);
            EnterInto(grid, c.column, 1, QString::fromLatin1(c.text), entry);
            EXPECT_EQ(grid->GetCell(c.column, 1), QString::fromLatin1(c.kept));
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(Texts().isEmpty()) << Texts().join(QLatin1Char('|')).toStdString();
            } else {
                EXPECT_EQ(Texts(), QStringList{c.refusal});
                Undo();
            }
            LetGo(false);
            qarn::test::Dialogs().Reset();
        }
    }
}
