// Typing into a shown typed edit: the key filter, the number guards, capitals, the
// copy and paste keys and the describe-yourself key.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/TaxEdit.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace TaxEditTypingTestUnit {

class TaxEditTyping : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = new TTaxEdit(&form.window);
        edit->setGeometry(10, 10, 160, 24);
        form.Show();
        qarn::test::ShownForm::FocusOn(edit);
    }

    qarn::test::ShownForm form;
    TTaxEdit* edit = nullptr;
};

} // namespace TaxEditTypingTestUnit

using TaxEditTypingTestUnit::TaxEditTyping;

TEST_F(TaxEditTyping, AMinusSignGoesToTheFrontOnceAndAPointOnlyOnce)
{
    edit->SetNumericType(ntCurrencyCnt);
    QTest::keyClicks(edit, "123");
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "-123");
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "-123") << "a second minus sign is refused";
    QTest::keyClicks(edit, ".4.5");
    EXPECT_EQ(edit->text(), "-123.45") << "a second point is refused";
    EXPECT_TRUE(edit->Changed());

    // Typed over a selected amount, the sign goes in front of what is left: the selection
    // is replaced first.
    edit->setText("10");
    edit->selectAll();
    QTest::keyClicks(edit, "-5");
    EXPECT_EQ(edit->text(), "-5");

    // Typed as 12-3, the amount is already -123.
    edit->clear();
    QTest::keyClicks(edit, "12-3");
    EXPECT_EQ(edit->text(), "-123");

    // A full edit refuses the sign rather than lose its last digit, with the beep alone.
    edit->setMaxLength(4);
    edit->setText("1234");
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "1234");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(TaxEditTyping, KeysOutsideTheValidCharactersAreRefused)
{
    edit->SetKVODataType(atDollar);
    edit->SetNumericType(ntCurrency);
    QTest::keyClicks(edit, "1a2 3");
    EXPECT_EQ(edit->text(), "123");

    // A fresh plain edit takes anything.
    TTaxEdit plain(&form.window);
    plain.show();
    qarn::test::ShownForm::FocusOn(&plain);
    QTest::keyClicks(&plain, "a|~");
    QTest::sendKeyEvent(QTest::Click, &plain, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    EXPECT_EQ(plain.text(), "a|~" + QString(QChar(0xE9)));
    // A restricted edit refuses it.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    EXPECT_EQ(edit->text(), "123");
}

TEST_F(TaxEditTyping, AFullAmountRefusesTheNextKeyWithTheBeepAlone)
{
    // Two decimals in eleven characters: eight whole digits, the point and the cents.
    edit->SetNumericType(ntCurrencyCnt);
    edit->setMaxLength(11);
    QTest::keyClicks(edit, "12345678.12");
    EXPECT_EQ(edit->text(), "12345678.12");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    // A third cents digit is beyond the length: refused, and the dollars are no reason.
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->text(), "12345678.12");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    // A ninth whole digit is too, before the point as anywhere: no box in the middle of
    // typing.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(edit->text(), "12345678.12");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
}

TEST_F(TaxEditTyping, OtherNumbersGuardTheirSignPointAndWholeDigitsAsTyped)
{
    // Outside the money edits a key that would spoil the number is refused at once and
    // nothing is said: the whole part stops at the length less the decimals and two.
    const struct {
        TNumericType type;
        TKVODataType kind;
        int maxLength;
        QString typed;
        QString kept;
    } rows[] = {
        {ntDecimals4, atNone, 8, "12345", "123"},
        {ntDecimals4, atNone, 8, "123.45678", "123.4567"},
        {ntDecimals4, atNone, 8, "1.2.3", "1.23"},
        {ntPercentage, atDollarCents, 6, "1234", "123"},
        {ntPercentage, atDollarCents, 6, "12.5%", "12.5"},  // the kind leaves no "%"
        {ntPercentage, atNone, 32767, "12-.5.%", "-12.5%"},
        {ntCPI, atNone, 32767, "-1.2.3", "1.23"},          // no sign in its characters
        {ntNumeric, atNone, 32767, "1.5", "15"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        TTaxEdit typed(&form.window);
        typed.SetKVODataType(row.kind);
        typed.SetNumericType(row.type);
        typed.setMaxLength(row.maxLength);
        typed.show();
        qarn::test::ShownForm::FocusOn(&typed);
        QTest::keyClicks(&typed, row.typed);
        EXPECT_EQ(typed.text(), row.kept);
        EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    }
}

TEST_F(TaxEditTyping, CapitaliseWordsRaisesTheFirstLetterOfEachWord)
{
    edit->SetCapitaliseWords(true);
    QTest::keyClicks(edit, "mary ann o'neil");
    EXPECT_EQ(edit->text(), "Mary Ann O'neil");
}

TEST_F(TaxEditTyping, CopyCutAndPasteKeysDoNothingWhenNotAllowed)
{
    QGuiApplication::clipboard()->setText("999");
    edit->setText("123");
    edit->selectAll();
    edit->SetCanCopyPaste(false);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_V, Qt::MetaModifier},   {Qt::Key_C, Qt::ControlModifier},
    };
    for (const auto& k : keys) {
        QTest::keyClick(edit, k.key, k.modifiers);
        EXPECT_EQ(edit->text(), "123");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "999");
    }

    edit->SetCanCopyPaste(true);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123");
    QGuiApplication::clipboard()->setText("456");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "456");
}

TEST_F(TaxEditTyping, APasteLongerThanTheEditIsRefusedWholeNeverCut)
{
    // A digit lost to the length would make another amount: the paste is refused whole,
    // with the message typing the ninth digit gives.
    edit->SetNumericType(ntCurrency);
    edit->setMaxLength(8);
    const QString tooLong = QStringLiteral("This amount can have at most 8 digits in whole dollars.");
    const struct {
        const char* start;
        bool selectAll;
        const char* pasted;
        const char* expected;
    } rows[] = {
        {"", false, "123456789", ""},
        {"12", false, "3456789", "12"},
        {"12", false, "345678", "12345678"},
        {"99999999", true, "123456789", "99999999"},
        {"99999999", true, "12345678", "12345678"},
    };
    for (const auto& row : rows) {
        QGuiApplication::clipboard()->setText(QLatin1String(row.pasted));
        const bool refused = QLatin1String(row.expected) == QLatin1String(row.start);
        for (const auto& [key, modifier] : {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
            qarn::test::Dialogs().Reset();
            if (refused)
                qarn::test::Dialogs().Answer(mrOk);
            edit->setText(QLatin1String(row.start));
            if (row.selectAll)
                edit->selectAll();
            QTest::keyClick(edit, key, modifier);
            EXPECT_EQ(edit->text(), row.expected) << row.start << " + " << row.pasted;
            EXPECT_EQ(qarn::test::Dialogs().Shown().size(), refused ? 1 : 0) << row.start << " + " << row.pasted;
        }
    }
}

TEST_F(TaxEditTyping, TheContextMenusPasteIsRefusedWholeWhenItWouldBeCut)
{
    edit->SetNumericType(ntCurrency);
    edit->setMaxLength(8);
    for (const auto& [pasted, expected] : {std::pair{"123456789", ""}, {"12345678", "12345678"}}) {
        qarn::test::Dialogs().Reset();
        edit->clear();
        if (!*expected)
            qarn::test::Dialogs().Answer(mrOk);
        QGuiApplication::clipboard()->setText(QLatin1String(pasted));
        qarn::test::PasteFromContextMenu(edit);
        EXPECT_EQ(edit->text(), expected) << pasted;
    }
}

TEST_F(TaxEditTyping, ADropAndACutAreJudgedAsTheTextTheyLeave)
{
    edit->SetNumericType(ntCurrency);
    edit->SetValidChars("-,0..9");
    edit->setMaxLength(8);
    int keyUps = 0;
    edit->OnKeyUp = [&keyUps](QObject*, int&, QChar&, Qt::KeyboardModifiers) { ++keyUps; };
    EXPECT_TRUE(qarn::test::DropText(edit, " -5 "));
    EXPECT_EQ(edit->text(), "-5");
    EXPECT_EQ(keyUps, 1) << "the page hears a drop as it hears a key";
    // Refused whole, saying why.
    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    qarn::test::DropText(edit, "12a");
    EXPECT_EQ(edit->text(), "-5");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "Result contains invalid characters");
    edit->setReadOnly(true);
    EXPECT_FALSE(qarn::test::DropText(edit, "7"));
    EXPECT_EQ(edit->text(), "-5");
    edit->setReadOnly(false);

    // Cutting the point from a full cents amount would leave ten whole digits.
    edit->SetNumericType(ntCurrencyCnt);
    edit->setMaxLength(11);
    const QString tooLong = QStringLiteral("This amount can have at most 8 digits in whole dollars.");
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "Ctrl+X");
        qarn::test::Dialogs().Reset();
        qarn::test::Dialogs().Answer(mrOk);
        edit->setText("12345678.50");
        edit->setSelection(8, 1);
        if (menu)
            qarn::test::ChooseFromContextMenu(edit, QStringLiteral("Cu&t"));
        else
            QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "12345678.50");
        EXPECT_EQ(edit->selectedText(), ".");
        // The cut key is refused as any key is, with the beep alone; the menu says why.
        ASSERT_EQ(qarn::test::Dialogs().Shown().size(), menu ? 1 : 0);
        if (menu)
            EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, tooLong);
        // The cents alone go.
        qarn::test::Dialogs().Reset();
        edit->setSelection(9, 2);
        if (menu)
            qarn::test::ChooseFromContextMenu(edit, QStringLiteral("Cu&t"));
        else
            QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "12345678.");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "50");
    }
}

TEST_F(TaxEditTyping, CtrlTAsksTheEditToDescribeItself)
{
    QStringList said;
    TMorvikSpeech::SetSayCallback([&](const QString& text) { said << text; });
    edit->SetVIText("Family name");
    edit->SetHint("Your family name");
    edit->setText("Smith");
    QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_T, Qt::MetaModifier);
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], "Family name.\r\n.\r\nEdit..\r\nSmith.\r\nType in text..\r\n.\r\n.\r\nYour family name");
    EXPECT_EQ(said[1], said[0]);
    EXPECT_EQ(edit->text(), "Smith");

    // A password edit never says its text.
    said.clear();
    edit->SetKVODataType(atMyGovPassword);
    edit->setText("Secret1");
    QTest::keyClick(edit, Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(said.size(), 1);
    EXPECT_FALSE(said[0].contains("Secret1"));
    TMorvikSpeech::Initialize();
}

TEST_F(TaxEditTyping, AScreenKeyHandlerMayConsumeAKey)
{
    int f8 = 0;
    edit->OnKeyDown = [&](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F8) {
            ++f8;
            key = 0;
            keyChar = QChar(0);
        }
    };
    QTest::keyClick(edit, Qt::Key_F8);
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(f8, 1);
    EXPECT_EQ(edit->text(), "ab");
}

TEST_F(TaxEditTyping, AnAmountTakesAPointOrAMinusSignOnlyWhereItsCharactersOrCentsDo)
{
    // validChars empty: the type's and kind's own.
    const struct {
        TNumericType type;
        TKVODataType kind;
        const char* validChars;
        const char* typed;
        const char* kept;
    } rows[] = {
        {ntCurrency, atNone, "0..9", "1-2", "12"},
        {ntCurrency, atNone, "0..9", "12.", "12"},
        {ntCurrency, atNone, "-,0..9", "12-", "-12"},
        {ntCurrency, atDollar, "", "-5", "5"},
        {ntCurrency, atDollarNegative, "", "5-", "-5"},
        // The separator is read as one when the edit is left.
        {ntCurrency, atNone, "0..9", "1,500", "1,500"},
        {ntCurrencyCnt, atDollarCents, "", "-1.25", "1.25"},
        {ntCurrencyCnt, atDollarNegativeCents, "", "1.25-", "-1.25"},
        // Cents take their point whatever the list says.
        {ntCurrencyCnt, atNone, "0..9", "-1.25", "1.25"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.type << "/" << row.kind << " " << row.validChars << " " << row.typed);
        TTaxEdit typed(&form.window);
        typed.setMaxLength(11);
        typed.SetKVODataType(row.kind);
        typed.SetNumericType(row.type);
        if (*row.validChars)
            typed.SetValidChars(row.validChars);
        typed.show();
        qarn::test::ShownForm::FocusOn(&typed);
        qarn::test::Dialogs().Reset();
        QTest::keyClicks(&typed, row.typed);
        EXPECT_EQ(typed.text(), row.kept);
        // A refused key says nothing: the point of "12." too only beeps.
        EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    }
}

TEST_F(TaxEditTyping, APasteReplacesTheSelectionAndIsJudgedWholeByEveryRoute)
{
    // A page's own check of the whole text, here one that wants capitals.
    const auto capitals = [](TTaxEdit& edit) {
        edit.OnCheckText = [](QString& text) {
            text = text.toUpper();
            return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c.isUpper(); });
        };
    };
    const QString tooLong = QStringLiteral("This amount can have at most 8 digits in whole dollars.");
    // A paste refused for a character the edit never takes says so.
    const QString invalid = QStringLiteral("Result contains invalid characters");
    const struct {
        const char* name;
        TNumericType type;
        const char* validChars;
        int maxLength;
        bool capitaliseWords;
        bool pageCapitals;
        const char* start;
        bool selectAll;
        const char* pasted;
        const char* expected;
        QString message;
    } rows[] = {
        // Capitalising words is a rule of typing a key: a paste stays as it was copied.
        {"words capitalised", ntNone, "", 32767, true, false, "", false, "new car", "new car", {}},
        {"after a word", ntNone, "", 32767, true, false, "Old ", false, "red car", "Old red car", {}},
        {"a page's capitals", ntNone, "0..9,A..F,a..f", 16, false, true, "", false, "0a1b", "0A1B", {}},
        {"a character the page refuses", ntNone, "", 16, false, true, "1", false, "ab.c", "1", {}},
        {"a point into digits", ntNumeric, "", 8, false, false, "7", false, "1.5", "7", invalid},
        {"a minus into no loss", ntCurrency, "0..9", 8, false, false, "", false, "-7", "", invalid},
        {"a letter into a phone number", ntPhone, "0..9", 16, false, false, "", false, "abc123", "", invalid},
        {"a line break", ntNone, "", 32767, false, false, "", false, "1\n2", "", invalid},
        {"a copied line", ntNumeric, "", 8, false, false, "", false, "12\r\n", "12", {}},
        {"over the selection", ntNumeric, "", 8, false, false, "999", true, "12", "12", {}},
        {"refused over the selection", ntNumeric, "", 8, false, false, "999", true, "1x", "999", invalid},
        {"an ABN in its groups", ntABN, "", 14, false, false, "", false, "23 456 789 050", "23456789050", {}},
        // A negative amount over a selected one replaces it; without a selection the sign
        // would land behind the digits.
        {"a loss over the selection", ntCurrency, "-,0..9", 8, false, false, "10", true, "-5", "-5", {}},
        {"a loss after digits", ntCurrency, "-,0..9", 8, false, false, "10", false, "-5", "10", {}},
        {"a loss in cents", ntCurrencyCnt, "", 11, false, false, "10.00", true, "-5.25", "-5.25", {}},
        // Blanks, tabs and line ends around a copied number.
        {"blanks around", ntCurrency, "0..9", 8, false, false, "", false, " 1234 ", "1234", {}},
        {"a tab after", ntCurrency, "0..9", 8, false, false, "", false, "1234\t", "1234", {}},
        {"a spreadsheet cell", ntCurrency, "0..9", 8, false, false, "", false, "\t1234\r\n", "1234", {}},
        // A cents edit: eight whole digits, one point, the cents.
        {"nine whole digits", ntCurrencyCnt, "", 11, false, false, "", false, "123456789", "", tooLong},
        {"two points", ntCurrencyCnt, "", 11, false, false, "", false, "1.2.3", "", {}},
        {"past the length", ntCurrencyCnt, "", 11, false, false, "", false, "12345678.505", "", {}},
        {"a full cents amount", ntCurrencyCnt, "", 11, false, false, "", false, "12345678.50", "12345678.50", {}},
    };
    for (const auto& row : rows) {
        for (int route = 0; route < 3; ++route) {
            SCOPED_TRACE(testing::Message() << row.name << (route == 0 ? ", Ctrl+V" : route == 1 ? ", Shift+Insert" : ", menu"));
            qarn::test::Dialogs().Reset();
            if (!row.message.isEmpty())
                qarn::test::Dialogs().Answer(mrOk);
            TTaxEdit typed(&form.window);
            typed.SetNumericType(row.type);
            if (*row.validChars)
                typed.SetValidChars(row.validChars);
            typed.setMaxLength(row.maxLength);
            typed.SetCapitaliseWords(row.capitaliseWords);
            if (row.pageCapitals)
                capitals(typed);
            int keyUps = 0;
            typed.OnKeyUp = [&keyUps](QObject*, int&, QChar&, Qt::KeyboardModifiers) { ++keyUps; };
            typed.show();
            qarn::test::ShownForm::FocusOn(&typed);
            typed.setText(row.start);
            if (row.selectAll)
                typed.selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
            if (route == 0)
                QTest::keyClick(&typed, Qt::Key_V, Qt::ControlModifier);
            else if (route == 1)
                QTest::keyClick(&typed, Qt::Key_Insert, Qt::ShiftModifier);
            else
                qarn::test::PasteFromContextMenu(&typed);
            EXPECT_EQ(typed.text(), row.expected);
            if (row.selectAll && typed.text() == row.start) {
                EXPECT_EQ(typed.selectedText(), row.start) << "the selection is kept";
            }
            const QStringList shown = [] {
                QStringList texts;
                for (const auto& box : qarn::test::Dialogs().Shown())
                    texts << box.text;
                return texts;
            }();
            EXPECT_EQ(shown, row.message.isEmpty() ? QStringList() : QStringList{row.message});
            // The page's key-release handler hears a change however it came.
            const bool changed = QString::fromUtf8(row.expected) != QLatin1String(row.start);
            EXPECT_EQ(keyUps > 0, changed || route < 2);
        }
    }

    // A whole-dollar amount says why it refuses a paste with cents.
    edit->SetNumericType(ntCurrency);
    edit->SetValidChars("0..9");
    QGuiApplication::clipboard()->setText("12.50");
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text,
              "This amount is shown in whole dollars only. Re-enter it without the cents.");

    // A read-only edit takes no paste.
    edit->setText("5");
    edit->setReadOnly(true);
    QGuiApplication::clipboard()->setText("6");
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "5");
}
