// What a page shows stays the user's while they type elsewhere on it: a key handler may
// close another box while an entry is half typed, but never empties it; an entry is
// judged when it is left whole.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

namespace RecordShownScreensTestUnit {

class RecordShownScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        InitialiseReviewLabels();
        ScreenFixtureUnit::LoadDefinition();
    }
    TTaxEdit* Box(int tag) const { return driver->ControlAs<TTaxEdit>(tag); }
    // Types into the edit of that name and leaves it with Tab.
    void TypeAndLeave(const char* name, const QString& text) const
    {
        TypeInto(name, text);
        QTest::keyClick(Named<TTaxEdit>(name), Qt::Key_Tab);
    }
};

} // namespace RecordShownScreensTestUnit

using namespace RecordShownScreensTestUnit;

// Overseas days (page 6215): the remote-area box of a pair is open only while the first
// box holds days. Retyping the first box with Backspace empties it on the way; the
// remote-area days stay. Left empty, the first box empties the second.
TEST_F(RecordShownScreensTest, RetypingTheFirstDaysOfAPairKeepsTheSecond)
{
    const struct {
        int first;
        int second;
    } pairs[] = {{454, 455}, {456, 457}};
    Go(6215);
    ASSERT_EQ(driver->Page(), 6215);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.first);
        driver->Type(pair.first, "100");
        driver->Type(pair.second, "50");
        TTaxEdit* first = Box(pair.first);
        TTaxEdit* second = Box(pair.second);
        first->setFocus(Qt::OtherFocusReason);
        first->end(false);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(first, Qt::Key_Backspace);
        ASSERT_TRUE(first->text().isEmpty());
        EXPECT_FALSE(second->isEnabled());
        EXPECT_EQ(second->text(), "50");
        QTest::keyClicks(first, "120");
        EXPECT_TRUE(second->isEnabled());
        EXPECT_EQ(second->text(), "50");
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(second->text(), "50");

        // The first box left empty closes and empties the second.
        driver->Type(pair.first, "");
        QTest::keyClick(first, Qt::Key_Delete);
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_FALSE(second->isEnabled());
        EXPECT_TRUE(second->text().isEmpty());
    }
}

// A project pool (page 4902) brought forward from before the year asks about expenditure
// before the 2006 budget. Retyping the balance with Backspace passes through no balance:
// the question closes meanwhile but keeps its answer; a balance of nothing left in the
// box clears it.
TEST_F(RecordShownScreensTest, RetypingTheOpeningBalanceKeepsTheBudgetAnswer)
{
    Go(4901);
    driver->Press(QStringLiteral("btnYes"));
    ASSERT_EQ(driver->Page(), 4902);
    TypeAndLeave("ProjectNameTaxEdit", "Bridge");
    TypeAndLeave("edtProjectBeginDate", "01/07/2010");
    TypeAndLeave("edtProjectEndDate", "30/06/2030");
    TypeAndLeave("edtOpenBal", "500");
    auto* no = Named<QRadioButton>("No");
    ASSERT_TRUE(no->isEnabled());
    no->click();
    auto* balance = Named<TTaxEdit>("edtOpenBal");
    balance->setFocus(Qt::OtherFocusReason);
    balance->end(false);
    while (!balance->text().isEmpty())
        QTest::keyClick(balance, Qt::Key_Backspace);
    EXPECT_FALSE(no->isEnabled());
    EXPECT_TRUE(no->isChecked());
    QTest::keyClicks(balance, "400");
    EXPECT_TRUE(no->isEnabled());
    EXPECT_TRUE(no->isChecked());
    QTest::keyClick(balance, Qt::Key_Tab);
    EXPECT_TRUE(no->isChecked());

    TypeAndLeave("edtOpenBal", "0");
    EXPECT_FALSE(no->isEnabled());
    EXPECT_FALSE(no->isChecked());
    EXPECT_FALSE(Named<QRadioButton>("Yes")->isChecked());
}
