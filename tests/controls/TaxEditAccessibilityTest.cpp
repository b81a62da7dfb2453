// What the screen reader gets from a typed edit through Qt's accessibility.
#include "Morvik/TaxEdit.h"
#include "core/VariableManager.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

TEST(TaxEditAccessibility, TheNameIsTheCaptionTheValueTheTextAndTheRoleFollowsReadOnly)
{
    // The caption holds the variable <@IncomeYear>, so the variables have to be set up before the
    // name is read.
    TVariableManager::InitializeVariables();
    TTaxEdit edit;
    edit.SetVIText("Gross payments for <@IncomeYear>");
    edit.SetNumericType(ntCurrency);
    edit.SetNumValue(1234);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(iface, nullptr);
    // The variable is replaced in the spoken name. The year has an en dash (U+2013), not a hyphen,
    // hence the conversion from UTF-8.
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("Gross payments for 2014\u201315"));
    EXPECT_EQ(iface->text(QAccessible::Value), "1234");
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().editable);

    edit.setText("99");
    // The same interface object is asked again after the change: text, role and state are read
    // from the edit at each call and not copied when the interface is made.
    EXPECT_EQ(iface->text(QAccessible::Value), "99");
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->characterCount(), 2);

    edit.setReadOnly(true);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_TRUE(iface->state().readOnly);
}

TEST(TaxEditAccessibility, APasswordEditNeverExposesItsText)
{
    TTaxEdit edit;
    edit.SetVIText("myGov password");
    // The data type alone switches the echo mode; the test makes no setEchoMode call for this
    // edit.
    edit.SetKVODataType(atMyGovPassword);
    edit.setText("Secret!23");
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), "myGov password");
    EXPECT_TRUE(iface->text(QAccessible::Value).isEmpty());
    EXPECT_TRUE(iface->state().passwordEdit);
    // A text interface would hand out the characters one by one even with an empty value, so a
    // password edit offers neither of the two.
    EXPECT_EQ(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->editableTextInterface(), nullptr);
    // Runs through the standard text kinds from Name to Accelerator, so the password cannot slip
    // out as, say, a description or help text.
    for (int t = QAccessible::Name; t <= QAccessible::Accelerator; ++t)
        EXPECT_FALSE(iface->text(QAccessible::Text(t)).contains("Secret")) << t;

    // A password shown by a screen's own echo setting is kept the same way.
    TTaxEdit plain;
    plain.setEchoMode(QLineEdit::Password);
    plain.setText("hidden");
    EXPECT_FALSE(plain.GetControlText().contains("hidden"));
}

TEST(TaxEditAccessibility, OurEditIsRecognisedWhileAScreenReaderIsActive)
{
    // Queries may then come while the edit is still being built; the answer must still
    // be ours, and a plain edit keeps Qt's own.
    QAccessible::setActive(true);
    TTaxEdit edit;
    edit.SetVIText("Family name");
    edit.setText("Smith");
    QLineEdit plain;
    plain.setText("Jones");
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(&plain);
    // Switched off before the assertions, because a failing ASSERT leaves the test at once and the
    // setting, which is global to the program, would stay on for the tests after it.
    QAccessible::setActive(false);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(ours->text(QAccessible::Name), "Family name");
    EXPECT_EQ(ours->text(QAccessible::Value), "Smith");
    EXPECT_NE(theirs->textInterface(), nullptr);
}
