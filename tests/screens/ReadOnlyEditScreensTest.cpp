// A read-only edit on a real page keeps what it shows whatever the user types or pastes
// into it, and the return keeps the amount.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace ReadOnlyEditScreensTestUnit {

// Shows a real page with a stored amount, sends keys and a paste to its read-only edit, and
// compares the text after each attempt. The cases run in turn on the same edit without resetting
// it, so each relies on the one before having changed nothing. Leaving with Next then checks the
// stored amount.
class ReadOnlyEditScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
};

} // namespace ReadOnlyEditScreensTestUnit

using namespace ReadOnlyEditScreensTestUnit;

TEST_F(ReadOnlyEditScreensTest, AReadOnlyAmountTakesNoSignDigitOrPaste)
{
    // D5's balancing adjustment deduction is shown, never typed.
    constexpr int page = 4002;
    constexpr int field = 562;
    // Stored before Go, so the page has an amount to load.
    SetFieldVal(field, 250);
    Go(page);
    ASSERT_EQ(driver->Page(), page);
    auto* edit = Named<TTaxEdit>("txdtBalancing");
    ASSERT_NE(edit, nullptr);
    // On an edit that could be typed into, the cases below would prove nothing about the read-only
    // guard.
    ASSERT_TRUE(edit->isReadOnly());
    edit->setFocus(Qt::OtherFocusReason);
    // Taken from the edit itself, so the comparison doesn't depend on how 250 is formatted.
    const QString shown = edit->text();
    const struct {
        const char* what;
        std::function<void()> keys;
    } cases[] = {
        {"a minus at the start", [edit] {
             edit->setCursorPosition(0);
             QTest::keyClicks(edit, "-");
         }},
        {"a minus at the end", [edit] {
             edit->end(false);
             QTest::keyClicks(edit, "-");
         }},
        {"digits and a point", [edit] { QTest::keyClicks(edit, "5.1"); }},
        {"Backspace", [edit] { QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"a paste", [edit] {
             QGuiApplication::clipboard()->setText(QStringLiteral("-1"));
             // Selecting everything first means a paste that got through would replace the whole
             // amount with -1.
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.keys();
        EXPECT_EQ(edit->text(), shown);
        EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty());
    }
    driver->Press("btnNext");
    EXPECT_EQ(GetFieldVal(field), 250);
}
