// Check boxes and radio buttons: loading from and storing into their fields as the host
// does, the hidden companion that lets a radio group show no choice, Enter as Space,
// the describe-yourself key and the texts the screen reader gets.
#include "ControlsTestSupport.h"
#include "Morvik/MorvikSpeech.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxRadioButton.h"
#include "core/FieldStore.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace CheckBoxRadioTestUnit {

// The host's load and store of a check box or radio button, by its tag.
void LoadButton(QAbstractButton* button)
{
    // The tag is the number of the field the button is bound to.
    const int tag = ControlTag(button);
    auto* radio = qobject_cast<TTaxRadioButton*>(button);
    if (!radio) {
        button->setChecked(FieldChecked(tag));
        return;
    }
    // A checked field needs no help from the companion, since checking one button of a group makes
    // Qt uncheck the others.
    if (FieldChecked(tag)) {
        radio->SetIsChecked(true);
        return;
    }
    // Has to come before the uncheck: Qt refuses to uncheck the checked button of an exclusive
    // group, so the check must first move to the hidden companion.
    radio->HandleUnCheckedBug();
    radio->SetIsChecked(false);
}

// Writes the unchecked state too, so a field that was checked earlier does not keep its old answer
// when the user picks the other button.
void StoreButton(QAbstractButton* button)
{
    if (button->isChecked())
        SetFieldChecked(ControlTag(button));
    else
        SetFieldUnchecked(ControlTag(button));
}

// A yes/no question: two radio buttons of one group, bound to fields 1148 and 1149,
// with the hidden companion of the group.
class RadioPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The three buttons form one group because they share a parent. A companion placed on
        // another widget could not take the check from them.
        yes = new TTaxRadioButton("Yes", &form.window);
        no = new TTaxRadioButton("No", &form.window);
        companion = new TTaxRadioButton("DO NOT DELETE used to allow radio button group all off", &form.window);
        yes->SetTag(1148);
        no->SetTag(1149);
        no->move(0, 30);
        // Hidden before the form is shown, and it stays hidden then. HandleUnCheckedBug leaves a
        // visible companion alone, so the group could not be cleared through it.
        companion->hide();
        yes->SetUnCheckedBugFixButton(companion);
        no->SetUnCheckedBugFixButton(companion);
        form.Show();
    }
    void Load()
    {
        // Loading one button must not undo the other. With 1148 checked and 1149 unset, the second
        // call runs HandleUnCheckedBug on "No", and "Yes" still has to stay checked.
        LoadButton(yes);
        LoadButton(no);
    }

    qarn::test::ShownForm form;
    TTaxRadioButton* yes = nullptr;
    TTaxRadioButton* no = nullptr;
    TTaxRadioButton* companion = nullptr;
};

} // namespace CheckBoxRadioTestUnit

using namespace CheckBoxRadioTestUnit;

TEST(TaxCheckBox, LoadsFromAndStoresIntoItsField)
{
    qarn::test::ShownForm form;
    auto* box = new TTaxCheckBox("I have a spouse", &form.window);
    box->SetTag(300);
    form.Show();

    SetFieldChecked(300);
    LoadButton(box);
    EXPECT_TRUE(box->isChecked());

    // Reset after the setup, so that the true expected below can come only from the key press or
    // the store.
    DataChanged = false;
    qarn::test::ShownForm::FocusOn(box);
    QTest::keyClick(box, Qt::Key_Space);
    StoreButton(box);
    EXPECT_FALSE(FieldChecked(300));
    EXPECT_EQ(FieldType(300), dtCheckBox);
    EXPECT_TRUE(DataChanged);

    // An unset field loads as an unchecked box.
    SetControlTag(box, 301);
    // Checked first so that the load has something to undo. A box that was already unchecked would
    // pass even if the load did nothing.
    box->setChecked(true);
    LoadButton(box);
    EXPECT_FALSE(box->isChecked());
}

TEST(TaxCheckBox, EnterTogglesAsSpaceDoesAndCtrlTOnlyDescribes)
{
    qarn::test::ShownForm form;
    auto* box = new TTaxCheckBox("Private health cover", &form.window);
    box->SetVIText("Cover");
    box->SetHint("Tick when you held cover");
    form.Show();
    qarn::test::ShownForm::FocusOn(box);

    // Return and the keypad's Enter are different keys in Qt, so both are tried: the first checks
    // the box, the second unchecks it.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(box->isChecked());

    QStringList said;
    // The callback holds a reference to the local list, so it must not be called after this test
    // ends.
    TMorvikSpeech::SetSayCallback([&](const QString& text) { said << text; });
    QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(box->isChecked());
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0], "Cover.\r\n.\r\nComboBox..\r\nUnchecked.\r\nTo change the state press space..\r\n.\r\n.\r\n"
                       "Tick when you held cover");

    // A box of a choose-one set speaks as a radio combo on entry and as a radio button on request.
    said.clear();
    box->SetActsAsRadioButton(true);
    box->setChecked(true);
    // The focus leaves the box first, because focusing a control that already has the focus sends
    // no event and nothing would be spoken on entry.
    form.window.setFocus();
    qarn::test::ShownForm::FocusOn(box);
    QTest::keyClick(box, Qt::Key_T, Qt::MetaModifier);
    // The first text comes from the focus arriving, the second from the key. The entry text ends
    // after the instruction, while the described text may go on, so only its start is compared.
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], "Cover.\r\n.\r\nRadio Combo..\r\nSelected.\r\nTo change the state press space..\r\n");
    EXPECT_TRUE(said[1].startsWith("Cover.\r\n.\r\nRadio Button..\r\nSelected.\r\n"));
    EXPECT_TRUE(box->isChecked());
    TMorvikSpeech::Initialize();
}

TEST(TaxCheckBox, YesNoCheckBoxesTouchOnlyTheirOwnParent)
{
    QWidget parent;
    auto* yes = new QCheckBox(&parent);
    auto* no = new QCheckBox(&parent);
    auto* other = new QCheckBox(&parent);
    QWidget elsewhere;
    auto* outside = new QCheckBox(&elsewhere);
    // Checked so that it would show if the search for other boxes went beyond the parent.
    outside->setChecked(true);

    no->setChecked(true);
    other->setChecked(true);
    yes->setChecked(true);
    // With false as the second argument, a checked box unchecks the other boxes of its parent, and
    // an unchecked one changes nothing.
    CheckYesNoCheckBoxes(yes, false);
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(other->isChecked());
    EXPECT_TRUE(outside->isChecked());

    yes->setChecked(false);
    no->setChecked(true);
    CheckYesNoCheckBoxes(yes, false); // unchecked: the others stay
    EXPECT_TRUE(no->isChecked());

    // With true, the other boxes take the opposite state of the given one. "Yes" is unchecked
    // here, so the third box, cleared earlier, becomes checked; once "Yes" is checked, both others
    // are cleared.
    CheckYesNoCheckBoxes(yes, true);
    EXPECT_TRUE(no->isChecked());
    EXPECT_TRUE(other->isChecked());
    yes->setChecked(true);
    CheckYesNoCheckBoxes(yes, true);
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(other->isChecked());
}

TEST(TaxCheckBox, YesNoBoxesOfOneParentExcludeOrMirrorEachOther)
{
    QWidget parent;
    auto* yes = new TTaxCheckBox("Yes", &parent);
    auto* no = new TTaxCheckBox("No", &parent);
    no->setChecked(true);
    yes->setChecked(true);
    CheckYesNoCheckBoxes(yes, false);
    EXPECT_FALSE(no->isChecked());

    // Both boxes are now unchecked, so the mirroring call has to check "No" by itself.
    yes->setChecked(false);
    CheckYesNoCheckBoxes(yes, true);
    EXPECT_TRUE(no->isChecked());
}

TEST_F(RadioPair, AnUncheckedFieldClearsTheGroupThroughItsCompanion)
{
    SetFieldChecked(1148);
    Load();
    EXPECT_TRUE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());

    // Field 1149 is still unset, so neither button has a checked field and the group must end with
    // no visible choice.
    SetFieldUnchecked(1148);
    Load();
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    EXPECT_TRUE(companion->isHidden());

    // Stored, neither answer is given.
    StoreButton(yes);
    StoreButton(no);
    EXPECT_FALSE(FieldChecked(1148));
    EXPECT_FALSE(FieldChecked(1149));
}

TEST_F(RadioPair, WithoutACompanionTheButtonIsStillUnchecked)
{
    // The companion still sits on the form but is no longer linked to either button, so it must
    // not receive the check.
    yes->SetUnCheckedBugFixButton(nullptr);
    no->SetUnCheckedBugFixButton(nullptr);
    SetFieldChecked(1149);
    Load();
    EXPECT_TRUE(no->isChecked());
    SetFieldUnchecked(1149);
    Load();
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(companion->isChecked());
}

TEST_F(RadioPair, AVisibleCompanionIsLeftAlone)
{
    // Once it can be seen, checking it would look like an answer, so the call changes neither the
    // selection nor its visibility.
    companion->show();
    yes->setChecked(true);
    yes->HandleUnCheckedBug();
    EXPECT_TRUE(yes->isChecked());
    EXPECT_FALSE(companion->isChecked());
    EXPECT_FALSE(companion->isHidden());
}

TEST_F(RadioPair, EnterSelectsAndTheChoiceIsStored)
{
    qarn::test::ShownForm::FocusOn(no);
    QTest::keyClick(no, Qt::Key_Return);
    EXPECT_TRUE(no->isChecked());
    // Both buttons are stored, because each writes just its own field.
    StoreButton(yes);
    StoreButton(no);
    EXPECT_FALSE(FieldChecked(1148));
    EXPECT_TRUE(FieldChecked(1149));

    // Ctrl+T describes the button and changes nothing.
    QStringList said;
    TMorvikSpeech::SetSayCallback([&](const QString& text) { said << text; });
    QTest::keyClick(no, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(no->isChecked());
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("Radio Button..\r\nChecked.\r\nTo change the selection press up or down arrow."));
    TMorvikSpeech::Initialize();
}

TEST(TaxCheckBoxRadio, ControlTextsCarryTheStateWordsWithTheirBlanks)
{
    TTaxRadioButton radio;
    radio.SetVIText("All investment income");
    radio.setChecked(true);
    // The spoken text, the caption and the state are joined by single blanks. The caption is empty
    // here, which leaves two blanks in a row before "Selected".
    EXPECT_EQ(radio.GetControlText(), "All investment income  Selected press space radio button ");
    radio.setText("Yes");
    radio.SetIsChecked(false);
    EXPECT_EQ(radio.GetControlText(), "All investment income Yes Not selected press space radio button ");

    TTaxCheckBox box("Worksheets");
    box.SetVIText("Print");
    EXPECT_EQ(box.GetControlText(), "Print Worksheets Not Checked press space check box ");
    box.setChecked(true);
    EXPECT_EQ(box.GetControlText(), "Print Worksheets Checked press space check box ");
}

TEST(TaxCheckBoxRadio, AnOwnTabStopFlagKeepsTheControlInTheTabOrder)
{
    qarn::test::ShownForm form;
    auto* first = new TTaxCheckBox("First", &form.window);
    auto* second = new TTaxCheckBox("Second", &form.window);
    second->move(0, 30);
    // The flag is kept by the control itself and does not change Qt's focus policy, so Tab must
    // still reach the box.
    second->SetTabStop(false);
    form.Show();
    qarn::test::ShownForm::FocusOn(first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
}
