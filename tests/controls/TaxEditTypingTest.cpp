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
    EXPECT_EQ(edit->text(), "-123.4.5") << "a second point is kept for leaving to refuse, never dropped";
    EXPECT_TRUE(edit->Changed());

    // Typed as 12-3, the amount is already -123.
    edit->clear();
    QTest::keyClicks(edit, "12-3");
    EXPECT_EQ(edit->text(), "-123");

    // A full edit refuses the sign rather than lose its last digit, and says so.
    edit->setMaxLength(4);
    edit->setText("1234");
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->text(), "1234");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "This amount can have at most 1 digits in whole dollars.");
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

TEST_F(TaxEditTyping, AFullAmountRefusesTheNextKeyWithAMessage)
{
    // Two decimals in eleven characters: eight whole digits, the point and the cents.
    edit->SetNumericType(ntCurrencyCnt);
    edit->setMaxLength(11);
    QTest::keyClicks(edit, "12345678.12");
    EXPECT_EQ(edit->text(), "12345678.12");
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    qarn::test::Dialogs().Answer(mrOk);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->text(), "12345678.12");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text, "This amount can have at most 8 digits in whole dollars.");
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
    edit->SetNumericType(ntCurrency);
    edit->setMaxLength(8);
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
        for (const auto& [key, modifier] : {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
            edit->setText(QLatin1String(row.start));
            if (row.selectAll)
                edit->selectAll();
            QTest::keyClick(edit, key, modifier);
            EXPECT_EQ(edit->text(), row.expected) << row.start << " + " << row.pasted;
        }
    }
    EXPECT_FALSE(edit->acceptDrops()) << "nor is a drop taken to be cut";
}

TEST_F(TaxEditTyping, TheContextMenusPasteIsRefusedWholeWhenItWouldBeCut)
{
    edit->SetNumericType(ntCurrency);
    edit->setMaxLength(8);
    for (const auto& [pasted, expected] : {std::pair{"123456789", ""}, {"12345678", "12345678"}}) {
        edit->clear();
        QGuiApplication::clipboard()->setText(QLatin1String(pasted));
        qarn::test::PasteFromContextMenu(edit);
        EXPECT_EQ(edit->text(), expected) << pasted;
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
