// The question before a changed tax file number or date of birth deletes a downloaded
// Medicare statement, typed into real edits on a shown form.
#include "ControlsTestSupport.h"
#include "Morvik/CommonControlHelpers.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace CascadeTFNTestUnit {

using qarn::test::Dialogs;
using qarn::test::ShownForm;

// Expected when the date edit is passed as null. The text that mentions the date of birth is
// expected when a date edit is passed.
const QString WithoutDOB = "You have previously downloaded your Medicare Financial Tax Statement.\r\nProceeding to "
                           "change your TFN or name will cause this information to be deleted.\r\nAre you sure you "
                           "wish to continue with this change?";
const QString WithDOB = "You have previously downloaded your Medicare Benefit Tax Statement.\r\nProceeding to change "
                        "your TFN, name or date of birth will cause this information to be deleted.\r\nAre you sure "
                        "you wish to continue with this change?";
// Field 500 holds a list and the other six hold strings, so SetUp fills it on its own and loops
// over the rest. An untouched statement therefore counts 7.
const QList<int> MedicareFields = {500, 2013, 2023, 2024, 2025, 2035, 2113};

class CascadeTFNTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored with blanks on purpose: the tests type the same digits without them and expect
        // that to count as no change.
        SetFieldStr(1, "123 456 782");
        SetFieldStr(27, "01/01/1980");
        SetFieldLst(500, new QStringList{"a", "b"});
        for (int field : MedicareFields.mid(1))
            SetFieldStr(field, "M");
        // The form's window is the parent of both edits and deletes them, so the fixture needs no
        // TearDown for them.
        tfn = new TTaxEdit(&form.window);
        dob = new TTaxEdit(&form.window);
        dob->move(0, 40);
        form.Show();
    }

    // Types the text into the edit as a user would, replacing what it shows.
    static void Type(TTaxEdit* edit, const QString& text)
    {
        ShownForm::FocusOn(edit);
        // Without the selection the typed keys would be added to whatever the edit already shows.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static int MedicareFieldsKept()
    {
        int kept = 0;
        for (int field : MedicareFields)
            kept += IsNotNULL(field) ? 1 : 0;
        return kept;
    }

    ShownForm form;
    TTaxEdit* tfn = nullptr;
    TTaxEdit* dob = nullptr;
};

TEST_F(CascadeTFNTest, SameDigitsWithoutBlanksAreNoChange)
{
    Type(tfn, "123456782");
    Type(dob, "01/01/1980");
    bool proceed = true;
    EXPECT_TRUE(CascadeTFN_Changes(tfn, dob, proceed));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(MedicareFieldsKept(), 7);
}

TEST_F(CascadeTFNTest, WithoutAStatementAChangePassesSilently)
{
    // Clearing this one field is enough for the change to pass without a question. The other six
    // stay filled, hence 7 - 1 = 6 below.
    ClearField(2013);
    Type(tfn, "876543210");
    bool proceed = true;
    EXPECT_TRUE(CascadeTFN_Changes(tfn, nullptr, proceed));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(MedicareFieldsKept(), 6);
    EXPECT_EQ(tfn->text(), "876543210");
}

TEST_F(CascadeTFNTest, NoPutsTheOldNumberBackAndKeepsTheStatement)
{
    Type(tfn, "876 543 210");
    // Moves the focus away from the number, so that finding it there at the end proves the call
    // brought it back.
    ShownForm::FocusOn(dob);
    // The answer has to be lined up before the call, because the question comes up inside it.
    Dialogs().Answer(mrNo);
    bool proceed = true;
    EXPECT_FALSE(CascadeTFN_Changes(tfn, nullptr, proceed));
    EXPECT_FALSE(proceed);
    ShownForm::Spin();
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, WithoutDOB);
    EXPECT_EQ(Dialogs().Shown()[0].caption, "Warning");
    EXPECT_EQ(Dialogs().Shown()[0].type, mtWarning);
    EXPECT_EQ(Dialogs().Shown()[0].buttons, mbYesNo);
    // The old number returns without its blanks: stored as "123 456 782", shown as "123456782".
    EXPECT_EQ(tfn->text(), "123456782");
    EXPECT_EQ(QApplication::focusWidget(), tfn);
    EXPECT_EQ(MedicareFieldsKept(), 7);
}

TEST_F(CascadeTFNTest, NoAfterAChangedDateFocusesTheDateEdit)
{
    // The number matches the stored one, so the date alone raises the question and is the edit to
    // be restored and focused.
    Type(tfn, "123456782");
    Type(dob, "02/01/1980");
    ShownForm::FocusOn(tfn);
    Dialogs().Answer(mrNo);
    bool proceed = true;
    EXPECT_FALSE(CascadeTFN_Changes(tfn, dob, proceed));
    ShownForm::Spin();
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown()[0].text, WithDOB);
    EXPECT_EQ(dob->text(), "01/01/1980");
    EXPECT_EQ(QApplication::focusWidget(), dob);
    EXPECT_EQ(MedicareFieldsKept(), 7);
}

TEST_F(CascadeTFNTest, YesClearsTheStatement)
{
    Type(tfn, "876543210");
    Type(dob, "01/01/1980");
    Dialogs().Answer(mrYes);
    bool proceed = true;
    EXPECT_TRUE(CascadeTFN_Changes(tfn, dob, proceed));
    EXPECT_EQ(MedicareFieldsKept(), 0);
    EXPECT_EQ(tfn->text(), "876543210");
}

TEST_F(CascadeTFNTest, NothingInTheCapitalGainsModuleOrWhenAlreadyStopped)
{
    Type(tfn, "876543210");
    bool proceed = true;
    CGTModuleActive = true;
    EXPECT_TRUE(CascadeTFN_Changes(tfn, nullptr, proceed));
    // Set back before the second call, so that the false in proceed is the one thing that can stop
    // it. The flag is global and would also carry over into later tests.
    CGTModuleActive = false;
    proceed = false;
    EXPECT_FALSE(CascadeTFN_Changes(tfn, nullptr, proceed));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
    EXPECT_EQ(MedicareFieldsKept(), 7);
}

} // namespace CascadeTFNTestUnit
