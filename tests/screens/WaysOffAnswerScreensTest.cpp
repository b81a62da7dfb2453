// A page's reaction to an entry and its answers held in unbound controls, by every way
// off: a date typed as digits is reacted to once the edit has put it in its form (the
// Medicare spouse page's died box, the project pool's opening balance), and the answers
// a page keeps in unbound buttons (the deferral of a created right, the business
// status, the self-education code, the capital gains method) are stored by every way
// off, not by Next alone.
#include "ScreenFixture.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/ReturnFile.h"
#include "core/WorksheetStore.h"
#include "screens/common/SpousePeriodCheck.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace WaysOffAnswerScreensTestUnit {

constexpr int MedicareSpousePage = 7403;
constexpr int ProjectPage = 1735;
constexpr int RightsPage = 2075;
constexpr int StatusPage = 1704;
constexpr int AwayPage = 7303;

constexpr int DiedField = 1312;
constexpr int DeferYesField = 1148;
constexpr int DeferNoField = 1149;
constexpr int RightsKind = 457;

struct TOff {
    const char* way;
    std::function<void()> leave;
};

class WaysOffAnswerTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Stand-ins for the pages around these, registered by the spouse and pool tests.
        constexpr const char* Spouse = "TestQnSpouse.TQAround";
        constexpr const char* Pool = "TestQnPoolReturn.TQPoolReturnStandIn";
        ScreenFixtureUnit::LoadDefinition({{7402, Spouse, "Back, Next"}, {7404, Spouse, "Back, Next"},
                                           {1727, Pool, "Back, Next"}});
        saved = SpouseHooks();
        SpouseHooks().RecalculateT1T8T10 = [](bool, bool, bool, bool) {};
        CurrentFileName = InDocuments(QStringLiteral("WAYSOFF.TAX"));
    }
    void TearDown() override
    {
        SpouseHooks() = saved;
        ScreenTest::TearDown();
    }

    // The ways off the page that do not take the focus from the edit first, and Tab.
    std::vector<TOff> Ways(bool withTab)
    {
        std::vector<TOff> ways;
        if (withTab)
            ways.push_back({"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }});
        ways.push_back({"Back by mouse", [this] { PressBack(); }});
        ways.push_back({"a page-changing menu command", [this] { driver->Show(AwayPage); }});
        ways.push_back({"the navigator's pick", [] { TInterviewForm::Instance()->SelectItem(nullptr, AwayPage); }});
        ways.push_back({"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }});
        ways.push_back({"the autosave", [] { SilentSave(); }});
        return ways;
    }

    // A fresh host on the page, reached from the one before it so that Back has
    // somewhere to go.
    void Fresh(int before, int page)
    {
        driver.reset();
        delete host.data();
        ScreenValid = true;
        StartHost(before);
        driver->Show(page);
        ASSERT_EQ(driver->Page(), page);
    }

    QAbstractButton* Box(int field) const { return qobject_cast<QAbstractButton*>(driver->Control(field)); }

    TSpouseHooks saved;
};

} // namespace WaysOffAnswerScreensTestUnit

using namespace WaysOffAnswerScreensTestUnit;

// The To date typed as digits ends the period on the year's last day once the edit has
// put it in its form: the died box is disabled and unticked, and not lodged.
TEST_F(WaysOffAnswerTest, TheDiedBoxFollowsAToDateTypedAsDigitsByEveryWayOff)
{
    for (const TOff& off : Ways(true)) {
        SCOPED_TRACE(off.way);
        FreeFields(true);
        InitFields();
        SetFieldStr(1, QStringLiteral("123456782"));
        SetFieldStr(262, QStringLiteral("Citizen"));
        SetFieldStr(580, QStringLiteral("Jo"));
        SetFieldStr(265, QStringLiteral("01/01/1970"));
        SetFieldVal(270, 1000);
        Fresh(7402, MedicareSpousePage);
        Enter(268, QStringLiteral("01/07/2014"));
        Tick(DiedField);
        ASSERT_TRUE(Box(DiedField)->isChecked());
        driver->Type(269, QStringLiteral("30062015"));
        off.leave();
        if (driver->Page() == MedicareSpousePage) {
            // The autosave puts the typing back as it was, to be checked when the edit is left.
            if (QLatin1String(off.way) != QLatin1String("the autosave"))
                EXPECT_EQ(qobject_cast<QLineEdit*>(driver->Control(269))->text(), QStringLiteral("30/06/2015"));
            EXPECT_FALSE(Box(DiedField)->isEnabled());
            EXPECT_FALSE(Box(DiedField)->isChecked());
        }
        if (QLatin1String(off.way) != QLatin1String("Tab"))
            EXPECT_FALSE(FieldChecked(DiedField));
    }
}

// A project started inside the year brings no pool forward: its start date typed as
// digits empties and closes the opening balance when the edit is left. (The section must
// be completed before it is saved, so Save and the autosave store nothing here; the date
// sweep drives the other ways off.)
TEST_F(WaysOffAnswerTest, AStartDateTypedAsDigitsClosesTheOpeningBalance)
{
    SetFieldStr(1, QStringLiteral("123456782"));
    Fresh(1727, 1727);
    host->CurrentWorksheetKind = 602;
    host->ReturnPage = 1727;
    host->fReturnFromLossWsheet = false;
    driver->Show(ProjectPage);
    ASSERT_EQ(driver->Page(), ProjectPage);
    auto* opening = Named<TTaxEdit>("edtOpenBal");
    TypeInto("ProjectNameTaxEdit", QStringLiteral("Dam"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TypeInto("edtOpenBal", QStringLiteral("5000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(opening->isEnabled());
    TypeInto("edtProjectBeginDate", QStringLiteral("01082014"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Named<TTaxEdit>("edtProjectBeginDate")->text(), QStringLiteral("01/08/2014"));
    EXPECT_FALSE(opening->isEnabled());
    EXPECT_TRUE(opening->text().isEmpty());
}

// The deferral answer of a created right sits in radio buttons bound to no field: every
// way off stores it, as Next does (the section must be completed before it is saved, so
// Save and the autosave store nothing here).
TEST_F(WaysOffAnswerTest, TheDeferralAnswerIsStoredByEveryWayOff)
{
    for (const TOff& off : Ways(false)) {
        if (QLatin1String(off.way) == QLatin1String("File > Save") || QLatin1String(off.way) == QLatin1String("the autosave"))
            continue;
        SCOPED_TRACE(off.way);
        FreeFields(true);
        InitFields();
        SetFieldStr(1, QStringLiteral("123456782"));
        Fresh(AwayPage, RightsPage);
        Enter(710, QStringLiteral("Easement"));
        Enter(1136, QStringLiteral("1000"));
        Enter(1137, QStringLiteral("200"));
        Named<QCheckBox>("Q2YesCheckBox")->click();
        Named<QCheckBox>("Q3NoCheckBox")->click();
        auto* yes = Named<TTaxRadioButton>("rbDeferYes");
        ASSERT_TRUE(yes->isEnabled());
        QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
        ASSERT_TRUE(yes->isChecked());
        const int number = OpenWorksheetNo;
        off.leave();
        ASSERT_NE(driver->Page(), RightsPage);
        CreateWorksheet(RightsKind, number);
        EXPECT_TRUE(FieldChecked(DeferYesField));
        EXPECT_FALSE(FieldChecked(DeferNoField));
        FreeWorksheet(RightsKind, number);
    }
}

// Choices a page keeps in buttons bound to no field (the business status, the self-education
// claim's code, the capital gains method): every way off stores the one chosen.
TEST_F(WaysOffAnswerTest, AChoiceInUnboundButtonsIsStoredByEveryWayOff)
{
    const struct {
        int page;
        const char* button;
        std::function<void()> check;
        // Only the ways that keep the page: leaving it, the totals empty the code of an item
        // without an amount, and this fixture enters none.
        bool keepsPage = false;
    } pages[] = {
        {StatusPage, "rbCommenced",
         [] {
             EXPECT_FALSE(FieldChecked(276));
             EXPECT_TRUE(FieldChecked(277));
             EXPECT_EQ(GetFieldVal(393), 2);
         }},
        {3908, "rbIncome", [] { EXPECT_EQ(GetFieldStr(87), QStringLiteral("I")); }, true},
        {2004, "chkMethod2", [] { EXPECT_EQ(GetFieldStr(2624), QStringLiteral("E")); }},
    };
    for (const auto& row : pages) {
        for (const TOff& off : Ways(false)) {
            const QLatin1String way(off.way);
            if (row.keepsPage && way != QLatin1String("File > Save") && way != QLatin1String("the autosave"))
                continue;
            SCOPED_TRACE(std::to_string(row.page) + ", " + off.way);
            FreeFields(true);
            InitFields();
            SetFieldStr(1, QStringLiteral("123456782"));
            Fresh(AwayPage, row.page);
            auto* button = Named<QAbstractButton>(row.button);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            ASSERT_TRUE(button->isChecked());
            // A page of a worksheet: once left, its answers are in the worksheet's record.
            const int kind = OpenWorksheetKind;
            const int number = OpenWorksheetNo;
            off.leave();
            if (kind > 0 && OpenWorksheetKind != kind) {
                CreateWorksheet(kind, number);
                row.check();
                FreeWorksheet(kind, number);
            } else {
                row.check();
            }
        }
    }
}
