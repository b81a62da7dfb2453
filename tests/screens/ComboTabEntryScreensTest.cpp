// An editable combo box entered by Tab and typed into, as a keyboard user does: the
// typed choice replaces the one shown (its text or its code), and a text that names no
// choice is refused with a message, the choice shown before kept.
#include "ScreenFixture.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace ComboTabEntryScreensTestUnit {

using qarn::test::Dialogs;

class ComboTabEntryScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }
    // The box entered by Tab from the control before it, the text typed key by key.
    static void TabInAndType(TQarnComboBox* box, const QString& text)
    {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(box, text);
    }
    static void Tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
};

} // namespace ComboTabEntryScreensTestUnit

using namespace ComboTabEntryScreensTestUnit;

TEST_F(ComboTabEntryScreensTest, ATypedChoiceReplacesTheOneShown)
{
    const struct {
        int page;
        const char* box;
        int field;
        const char* before;
        const char* typed;
        const char* shown;
        const char* stored;
    } cases[] = {
        {201, "TitleComboBox1", 6, "Mr", "Doctor", "Doctor", "DR"},
        {201, "TitleComboBox1", 6, "Mr", "mrs", "Mrs", "MRS"},
        {2035, "TypeTexTTaxComboBox", 714, "RA - Active asset - Real estate", "rn", "RN - Non-active asset - Real estate", "RN"},
        {2035, "TypeTexTTaxComboBox", 714, "RN - Non-active asset - Real estate", "RA - Active asset - Real estate",
         "RA - Active asset - Real estate", "RA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        FreeFields(true);
        InitFields();
        ScreenFixtureUnit::FillPersonalDetails();
        Go(c.page);
        ASSERT_EQ(driver->Page(), c.page);
        auto* box = Named<TQarnComboBox>(c.box);
        ASSERT_NE(box, nullptr);
        // The choice shown first, picked by mouse.
        Choose(c.box, QString::fromLatin1(c.before));
        ASSERT_EQ(box->Text(), QString::fromLatin1(c.before));
        Dialogs().Reset();
        TabInAndType(box, QString::fromLatin1(c.typed));
        Tab();
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join(" | ").toStdString();
        // What leaving stores, in the record open for a worksheet page.
        if (c.page == 2035)
            EXPECT_EQ(box->ValueToStore(), QString::fromLatin1(c.stored));
        host->UnloadChild(true);
        if (c.page == 201)
            EXPECT_EQ(GetFieldStr(c.field), QString::fromLatin1(c.stored));
    }
}

TEST_F(ComboTabEntryScreensTest, ATextThatNamesNoChoiceKeepsTheChoiceShownBefore)
{
    FreeFields(true);
    InitFields();
    ScreenFixtureUnit::FillPersonalDetails();
    SetFieldStr(6, QStringLiteral("MR"));
    Go(201);
    auto* box = Named<TQarnComboBox>("TitleComboBox1");
    ASSERT_EQ(box->Text(), QStringLiteral("Mr"));
    box->setFocus(Qt::OtherFocusReason);
    // Left by Tab, and by the page's Next without leaving the box first.
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "Next");
        Go(201);
        box = Named<TQarnComboBox>("TitleComboBox1");
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        TabInAndType(box, QStringLiteral("Xq"));
        if (byTab)
            Tab();
        else
            driver->Press(QStringLiteral("btnNext"));
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_EQ(Texts()[0], QStringLiteral("\"Xq\" is not one of the choices in this list. The choice shown "
                                             "before, \"Mr\", is kept."));
        if (driver->Page() == 201)
            host->UnloadChild(true);
        EXPECT_EQ(GetFieldStr(6), QStringLiteral("MR"));
    }
}
