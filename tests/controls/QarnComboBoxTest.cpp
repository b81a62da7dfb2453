// The combo box: completion while typing, the match on leaving (whole texts, codes and
// the title list), the keys that clear and open it, its field binding, its colours and
// the text the screen reader gets.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikStyle.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "core/CodeLists.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace QarnComboBoxTestUnit {

const QStringList States = {"ACT", "NSW", "NT"};
const QString ActiveAsset = QString::fromUtf8("OA \u2013 Active asset \u2013 Other asset or CGT event");
const QString NonActiveAsset = QString::fromUtf8("ON \u2013 Non-active asset \u2013 Other asset or CGT event");

QStringList Titles()
{
    QStringList titles;
    GetTitleStrings(titles, true);
    return titles;
}

class ComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo = new TQarnComboBox(&form.window);
        combo->setGeometry(10, 10, 300, 26);
        combo->addItems(States);
        other = new TTaxEdit(&form.window);
        other->setGeometry(10, 50, 160, 24);
        form.Show();
        qarn::test::ShownForm::FocusOn(combo);
    }
    void Leave() { qarn::test::ShownForm::FocusOn(other); }

    qarn::test::ShownForm form;
    TQarnComboBox* combo = nullptr;
    TTaxEdit* other = nullptr;
};

} // namespace QarnComboBoxTestUnit

using namespace QarnComboBoxTestUnit;

TEST_F(ComboBox, TypingCompletesFromTheItemsAndLeavingSelects)
{
    // Filled with its items, the box starts empty.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");

    QTest::keyClicks(combo, "n");
    EXPECT_EQ(combo->Text(), "NSW");
    EXPECT_EQ(combo->lineEdit()->selectedText(), "SW");
    QTest::keyClicks(combo, "s");
    EXPECT_EQ(combo->Text(), "NSW");
    EXPECT_EQ(combo->lineEdit()->selectedText(), "W");
    EXPECT_EQ(combo->ItemIndex(), -1);

    Leave();
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "NSW");
    EXPECT_EQ(combo->count(), 3);
}

TEST_F(ComboBox, BackspaceClearsTheWholeTextWhileTheListIsClosed)
{
    QTest::keyClicks(combo, "nsw");
    QTest::keyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo->Text(), "");
    QTest::keyClicks(combo, "ac");
    EXPECT_EQ(combo->Text(), "ACT");
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->Text(), "");

    // With the list open Backspace takes one character and completes nothing.
    QTest::keyClicks(combo, "nsw");
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(combo->IsDroppedDown());
    QTest::keyClick(combo->view(), Qt::Key_Backspace);
    EXPECT_EQ(combo->Text(), "NS");
    EXPECT_TRUE(combo->IsDroppedDown());
    QTest::keyClick(combo->view(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(combo->IsDroppedDown());
}

TEST_F(ComboBox, EnterSelectsTheMatchAndATextThatIsNoItemIsEmptied)
{
    QTest::keyClicks(combo, "nt");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "NT");

    // Emptied by Backspace first, the box has no choice to keep: the text goes.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, "QLD");
    Leave();
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// Entered by Tab (here Shift+Tab from the next control) the box selects its text: what is
// typed replaces the choice shown, the caret at the start; a text that names no choice
// gives the choice shown back, with a message.
TEST_F(ComboBox, TypingAfterTabReplacesTheChoiceAndANonChoiceKeepsIt)
{
    combo->SetItemIndex(1);
    Leave();
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_EQ(combo->lineEdit()->selectedText(), "NSW");
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    QTest::keyClicks(combo, "nt");
    EXPECT_EQ(combo->Text(), "NT");
    Leave();
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());

    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(combo, "QLD");
    qarn::test::Dialogs().Answer(mrOk);
    Leave();
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "NT");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].text,
              "\"QLD\" is not one of the choices in this list. The choice shown before, \"NT\", is kept.");
}

TEST(QarnComboBox, SelectMatchByWholeTextCodeAndTitle)
{
    const QStringList titles = Titles();
    const int firstMr = [&] {
        for (int i = 5; i < titles.size(); ++i)
            if (titles[i].startsWith("Mr", Qt::CaseInsensitive))
                return i;
        return -1;
    }();
    ASSERT_GE(firstMr, 5);

    const struct {
        const char* name;
        QStringList items;
        int maxLength;
        bool codeOnly;
        QString typed;
        int index;
        QString shown;
    } rows[] = {
        {"whole text, any case", States, -1, false, "nt", 2, "NT"},
        {"whole text only", States, 0, false, "N", -1, ""},
        {"no item", States, -1, false, "QLD", -1, ""},
        {"code by its beginning", {ActiveAsset, NonActiveAsset}, 2, false, "on", 1, NonActiveAsset},
        {"code shown alone", {ActiveAsset, NonActiveAsset}, 2, true, "on", 1, "ON"},
        {"exact case wins", {"Ab", "AB"}, 2, false, "AB", 1, "AB"},
        {"else the first beginning", {"Ab", "AB"}, 2, false, "aB", 0, "Ab"},
        {"code not found", {ActiveAsset, NonActiveAsset}, 2, false, "OX", -1, ""},
        {"common title at its alphabetical place", titles, -1, false, "mr", firstMr, titles.value(firstMr)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TQarnComboBox combo;
        combo.addItems(row.items);
        combo.SetMaxLength(row.maxLength);
        combo.SetMaxLengthAffectsDisplay(row.codeOnly);
        combo.SetText(row.typed);
        combo.SelectMatch();
        EXPECT_EQ(combo.ItemIndex(), row.index);
        EXPECT_EQ(combo.Text(), row.shown);
    }

    // An empty text leaves selection and text as they are.
    TQarnComboBox combo;
    combo.addItems(States);
    combo.SetItemIndex(1);
    combo.SetText("");
    combo.SelectMatch();
    EXPECT_EQ(combo.ItemIndex(), 1);
}

TEST_F(ComboBox, TheTitleListCompletesFromItsAlphabeticalPart)
{
    combo->clear();
    combo->addItems(Titles());
    ASSERT_TRUE(combo->IsTitleComboBox());
    QTest::keyClicks(combo, "Mr");
    Leave();
    EXPECT_GE(combo->ItemIndex(), 5);
    EXPECT_EQ(combo->Text(), "Mr");
}

TEST_F(ComboBox, ACodeIsTypedStoredAndLoaded)
{
    combo->clear();
    combo->addItems({ActiveAsset, NonActiveAsset});
    combo->SetMaxLength(2);
    combo->SetTag(2003);
    QTest::keyClicks(combo, "on");
    Leave();
    EXPECT_EQ(combo->ItemIndex(), 1);
    SetFieldStr(2003, combo->ValueToStore());
    EXPECT_EQ(GetFieldStr(2003), "ON");

    TQarnComboBox loaded;
    loaded.addItems({ActiveAsset, NonActiveAsset});
    loaded.SetMaxLength(2);
    loaded.SetMaxLengthAffectsDisplay(true);
    loaded.LoadFromField(GetFieldStr(2003));
    EXPECT_EQ(loaded.ItemIndex(), 1);
    EXPECT_EQ(loaded.Text(), "ON");
    EXPECT_EQ(loaded.ValueToStore(), "ON");

    // Choosing from the list shows only the code as well.
    loaded.setCurrentIndex(0);
    EXPECT_EQ(loaded.Text(), "OA");
}

TEST(QarnComboBox, AFieldValueThatIsNoItemLoadsEmptyAndStoresEmpty)
{
    TQarnComboBox combo;
    combo.addItems(States);
    combo.SetItemIndex(2);
    combo.LoadFromField("Tasmania");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    SetFieldStr(40, "x");
    SetFieldStr(40, combo.ValueToStore());
    EXPECT_EQ(GetFieldStr(40), "");

    combo.LoadFromField("NT");
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(combo.ValueToStore(), "NT");
}

TEST(QarnComboBox, TheReaderHearsTheChoiceAndItsPlace)
{
    TQarnComboBox combo;
    combo.SetVIText("State");
    combo.addItems(States);
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.GetControlText(), "State");
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.GetControlText(), "State NSW 2 of 3");
    // A selection whose text was cleared counts as none.
    combo.SetText("");
    EXPECT_EQ(combo.GetControlText(), "State");
}

TEST_F(ComboBox, TheBackgroundFollowsFocusRequiredAndEnabled)
{
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Focused);
    combo->SetRequiredField(true);
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Focused);
    Leave();
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Required);
    combo->setEnabled(false);
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Disabled);
    EXPECT_FALSE(combo->font().bold());
    combo->setEnabled(true);
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Required);
    EXPECT_TRUE(combo->font().bold());
    combo->SetRequiredField(false);
    EXPECT_EQ(combo->BackGroundColor(), MorvikColours::Normal);
}

// Typing deselects: with the list open, Enter takes the line the user moved to in the list
// and otherwise the typed text's match; closing the list with Alt+Down chooses nothing.
TEST_F(ComboBox, EnterInTheOpenListTakesItsChosenLineOrTheTypedMatch)
{
    combo->SetItemIndex(0);
    combo->lineEdit()->selectAll();
    int edits = 0;
    QObject::connect(combo, &TQarnComboBoxBase::Edited, [&edits] { ++edits; });
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(combo->IsDroppedDown());
    QTest::keyClicks(combo->view(), "n");
    EXPECT_EQ(combo->Text(), "NSW");
    EXPECT_FALSE(combo->view()->currentIndex().isValid()) << "the list shows no line chosen";
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(edits, 2);

    // A line reached in the open list.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "NT");

    // Closed by Alt+Down, the typed text is matched when the box is left.
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClicks(combo->view(), "a");
    QTest::keyClick(combo->view(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(combo->IsDroppedDown());
    EXPECT_EQ(combo->Text(), "ACT");
    EXPECT_EQ(combo->ItemIndex(), -1);
    Leave();
    EXPECT_EQ(combo->ItemIndex(), 0);
}
