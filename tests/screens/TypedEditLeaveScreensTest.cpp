// A typed edit whose entry is refused when it is left keeps the user on the page however
// the page is left, with the one message of the edit's check, and the refused entry never
// reaches the field store; mended, the page moves on with it.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "shell/InterviewForm.h"
#include "../support/ScriptedDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>


namespace TypedEditLeaveScreensTestUnit {

using qarn::test::Dialogs;

// A page the navigator and the menu commands may pick, away from every case's page.
constexpr int OtherPage = 7303;

struct TEntryCase {
    int page;
    int field;
    const char* refused;
    const char* message;
    const char* mended;
};

const TEntryCase RefusedEntries[] = {
    // Maxima in whole dollars.
    {6502, 955, "99999", "Value must be between 0 and 13100", "13100"},
    {6604, 505, "9999999", "Value must be between 0 and 333330", "333330"},
    {6104, 218, "1000000", "Value must be between 0 and 999999", "999999"},
    // A number of days in the year.
    {6203, 486, "366", "Value must be between 0 and 365", "365"},
};

class TypedEditLeaveScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    // The case's page on a new host, the refused entry typed or pasted into its edit and
    // not yet left.
    void TypeRefused(const TEntryCase& c, bool paste = false)
    {
        if (host) {
            driver.reset();
            delete host.data();
        }
        Dialogs().Reset();
        Go(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        QApplication::setActiveWindow(&window);
        storedValue = GetFieldVal(c.field);
        if (paste) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.refused));
            QWidget* edit = driver->Control(c.field);
            ASSERT_NE(edit, nullptr);
            edit->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            driver->Type(c.field, QString::fromLatin1(c.refused));
        }
        ASSERT_EQ(QApplication::focusWidget(), driver->Control(c.field));
        Dialogs().Answer(mrOk);
    }
    // The page stayed with the edit focused, one message said why, and the store holds
    // what it held before the entry was typed.
    void Stayed(const TEntryCase& c) const
    {
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), c.page);
        EXPECT_EQ(QApplication::focusWidget(), driver->Control(c.field));
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(GetFieldVal(c.field), storedValue);
    }
    double storedValue = 0;
};

} // namespace TypedEditLeaveScreensTestUnit

using namespace TypedEditLeaveScreensTestUnit;

TEST_F(TypedEditLeaveScreensTest, ARefusedEntryStopsEveryWayOffThePageWithOneMessage)
{
    const auto ways = WaysOffThePage(OtherPage);
    for (const TEntryCase& c : RefusedEntries) {
        for (const bool paste : {false, true}) {
            for (const auto& way : ways) {
                SCOPED_TRACE(testing::Message() << c.page << " field " << c.field << (paste ? " pasted " : " typed ")
                                                << c.refused << ", " << way.way);
                TypeRefused(c, paste);
                way.leave();
                Stayed(c);
            }
        }
    }
}

TEST_F(TypedEditLeaveScreensTest, AMendedEntryMovesOnByMouseAndIsStored)
{
    for (const TEntryCase& c : RefusedEntries) {
        SCOPED_TRACE(testing::Message() << c.page << " field " << c.field);
        TypeRefused(c);
        driver->Press("btnNext");
        Stayed(c);
        Dialogs().Reset();
        driver->Type(c.field, QString::fromLatin1(c.mended));
        driver->Press("btnNext");
        QApplication::processEvents();
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join('|').toStdString();
        EXPECT_NE(driver->Page(), c.page);
        EXPECT_DOUBLE_EQ(GetFieldVal(c.field), QString::fromLatin1(c.mended).toDouble());
    }
}
