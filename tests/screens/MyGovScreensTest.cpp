// The myGov pre-fill pages driven as a user would: the introduction (339, 8229), the
// sign-in checks before anything is sent (340), the error page (341), and the download
// status (324) with its rows, its message and its print list.
#include "ScreenFixture.h"

#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace MyGovScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the pages the flows lead to that other work builds.
class TQMyGovStandIn : public TQuestionScreen {
public:
    explicit TQMyGovStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The registered name has to match the "TestQnMyGovStandIn.TQMyGovStandIn" string given to
// LoadDefinition in SetUp, because that is how a page number finds its class.
QARN_REGISTER_SCREEN(TestQnMyGovStandIn, TQMyGovStandIn)

// Sets attributes of the Prefill items by id in the return's configuration.
void SetItems(const QList<QPair<QString, QList<QPair<QString, QString>>>>& items)
{
    // The configuration is loaded, edited in memory and written back as a whole. Ids that match no
    // DataItem are passed over silently, so a misspelt id shows up only as a failing expectation
    // in the test.
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode("Prefill").Children("DataItem"))
        for (const auto& [id, attributes] : items)
            if (item.Attribute("id") == id)
                for (const auto& [name, value] : attributes) {
                    // A pugi::xml_node is a light handle on the document's own node, so the copy
                    // made here still edits the tree that config owns, even though item is const.
                    pugi::xml_node raw = item.Raw();
                    pugi::xml_attribute attribute = raw.attribute(name.toUtf8().constData());
                    // pugixml gives an empty handle for an attribute that is not there, and
                    // setting a value on that does nothing. The attribute is therefore added
                    // first, as when an item has no errorMessage yet.
                    if (!attribute)
                        attribute = raw.append_attribute(name.toUtf8().constData());
                    attribute.set_value(value.toUtf8().constData());
                }
    // One save after the loops stores the changes to every item. Without it the edits would die
    // with config, and the page would show the earlier statuses.
    saveXMLScreenConfig(*config);
}

// Each test gets a definition in which the pages beyond the myGov ones exist, and a print hook
// that records instead of printing.
class MyGovScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Pages 8240, 311, 318 and 11 are where the tested routes end. They are given the plain
        // test screen, so a test can check the page number reached without needing the real page's
        // behaviour.
        ScreenFixtureUnit::LoadDefinition({{8240, "TestQnMyGovStandIn.TQMyGovStandIn", "Back, Next"},
                                           {311, "TestQnMyGovStandIn.TQMyGovStandIn", "Back, Next"},
                                           {318, "TestQnMyGovStandIn.TQMyGovStandIn", "Back, Next"},
                                           {11, "TestQnMyGovStandIn.TQMyGovStandIn", "Back, Next"}});
        // The hook captures this fixture, so it must not outlive it. TearDown replaces it before
        // the fixture is destroyed.
        ReportPrinting().PrintMultipleReports = [this](const QStringList& names, int bits) {
            Printed << names;
            PrintedBits = bits;
        };
    }
    void TearDown() override
    {
        // Assigning a fresh object drops the lambda set in SetUp. Left in place, a print from a
        // later test would write into a destroyed fixture.
        ReportPrinting() = TReportPrinting();
        ScreenTest::TearDown();
    }

    // The grid is looked up on each call rather than kept, since showing a page can put a new
    // screen in place of the old one.
    QTableWidget* Grid() const { return Named<QTableWidget>("PrePopStatusGrid"); }
    // Gives the key, description and message of one row as text. QTableWidget::item returns null
    // for a cell without an item, so the row must be in range and have all three cells filled.
    QStringList Row(int row) const
    {
        return {Grid()->item(row, 0)->text(), Grid()->item(row, 1)->text(), Grid()->item(row, 2)->text()};
    }

    // One entry is added for each print call, so the size counts the print runs and each entry is
    // the list of report names for that run.
    QList<QStringList> Printed;
    int PrintedBits = 0;
};

} // namespace MyGovScreensTestUnit

using namespace MyGovScreensTestUnit;

// Both introductions use the same labels and differ in the section shown and in the page Next
// leads to: 339 shows section 1 and goes to 340, while 8229 shows section 2 and goes to 8240.
TEST_F(MyGovScreensTest, IntroductionWordingAndRouteByFlow)
{
    StartHost(339);
    qarn::test::SaveScreenshot(&window, "page_339");
    EXPECT_EQ(Named<TTextLbl>("lblAccountNeeded")->CurrentSection(), 1);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 340);

    driver->Show(8229);
    EXPECT_EQ(Named<TTextLbl>("lblAccountNeeded")->CurrentSection(), 2);
    EXPECT_EQ(Named<TTextLbl>("lblSignInNext")->CurrentSection(), 2);
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 8240);
}

// The steps build on one another: first no username, then a username without a password, then the
// built-in user, then a full sign-in that fails, and last Back.
TEST_F(MyGovScreensTest, SignInChecksBeforeAnythingIsSent)
{
    StartHost(340);
    qarn::test::SaveScreenshot(&window, "page_340");
    auto* user = Named<QLineEdit>("edtUsername");
    auto* password = Named<QLineEdit>("edtPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(user->maxLength(), 12);
    EXPECT_EQ(password->maxLength(), 20);

    // The answer is queued before the click because click() runs the whole handler, message box
    // included, before it returns.
    Dialogs().Answer(mrOk);
    Named<TTaxButton>("btnPrefill")->click();
    // Both boxes are empty here, yet the list holds one text: the username is checked first and
    // the password check is not reached.
    EXPECT_EQ(Texts(), QStringList{"You must enter your myGov username."});
    EXPECT_EQ(FocusName(), "edtUsername");

    // The record is emptied so that the next comparison sees the password message alone.
    Dialogs().Reset();
    QTest::keyClicks(user, "ann.citizen");
    Dialogs().Answer(mrOk);
    Named<TTaxButton>("btnPrefill")->click();
    EXPECT_EQ(Texts(), QStringList{"You must enter your myGov password."});
    EXPECT_EQ(FocusName(), "edtPassword");
    EXPECT_EQ(driver->Page(), 340);

    // The built-in test user needs no password and goes to the Qarn-password pages.
    for (const bool legacy : {false, true}) {
        driver->Show(340);
        // The unticked case has to run first, because field 3016 is ticked in the second pass and
        // nothing in the loop unticks it. With 1481 empty the route ends at 311; with "7" and 3016
        // ticked it ends at 318.
        SetFieldStr(1481, legacy ? "7" : "");
        if (legacy)
            SetFieldChecked(3016);
        QTest::keyClicks(Named<QLineEdit>("edtUsername"), "QXR7396");
        Named<TTaxButton>("btnPrefill")->click();
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), legacy ? 318 : 311);
        // Taking this route must leave nothing in these fields, while 1481 keeps what it held
        // before the click.
        for (const int field : {1482, 3007, 3008})
            EXPECT_TRUE(GetFieldStr(field).isEmpty()) << field;
        EXPECT_EQ(GetFieldStr(1481), legacy ? "7" : "");
    }

    // A double click signs in once: the second click, queued behind the first, finds the
    // sign-in under way. This binary reaches no agency, so the one attempt ends in one box.
    driver->Show(340);
    SetFieldStr(27, "05/07/1980");
    QTest::keyClicks(Named<QLineEdit>("edtUsername"), "ann.citizen");
    QTest::keyClicks(Named<QLineEdit>("edtPassword"), "secret");
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    auto* prefill = Named<TTaxButton>("btnPrefill");
    // The queued click is posted first but cannot run until events are processed, so the direct
    // click below is handled first. The processEvents call afterwards delivers the queued one if
    // it is still waiting, before the boxes are counted.
    QMetaObject::invokeMethod(prefill, &QAbstractButton::click, Qt::QueuedConnection);
    prefill->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(driver->Page(), 340);
    // After a failed attempt the button has to be usable again, or the user could not retry
    // without leaving the page.
    EXPECT_TRUE(prefill->isEnabled());

    // Back: the pre-fill question.
    driver->Show(340);
    PressBack();
    EXPECT_EQ(driver->Page(), 310);
}

// Each case puts a code in field 3013, opens the error page of its flow and checks which sections
// of the two labels are shown. Code 4001 on page 8241, for example, shows section 3 in both, and
// Next leads to 8240.
TEST_F(MyGovScreensTest, ErrorPageExplainsTheCodeAndReturns)
{
    struct TCase {
        int Page;
        int Code;
        // The section expected in lblProblem, which follows the flow rather than the code.
        int Flow;
        int Advice;
        // The page expected after Next; the Back button is not pressed in this test.
        int Back;
    };
    for (const TCase& c : {TCase{341, 5076, 1, 2, 340}, TCase{341, 5011, 1, 1, 340}, TCase{341, 5078, 1, 3, 340},
                           TCase{8241, 4001, 3, 3, 8240}}) {
        SCOPED_TRACE(c.Code);
        // The code is stored before the page is shown, so the page already finds it when it
        // chooses its texts.
        SetFieldNum(3013, c.Code);
        // The host is started by the 5076 case alone, so that case has to stay first in the list.
        // The later ones reuse the driver it created.
        if (c.Page == 341 && c.Code == 5076)
            StartHost(c.Page);
        else
            driver->Show(c.Page);
        if (c.Code == 5076)
            qarn::test::SaveScreenshot(&window, "page_341");
        EXPECT_EQ(Named<TTextLbl>("lblProblem")->CurrentSection(), c.Flow);
        EXPECT_EQ(Named<TTextLbl>("lblAdvice")->CurrentSection(), c.Advice);
        EXPECT_TRUE(Named<TTextLbl>("lblErrorCode")->GetPlainText().contains(QString::number(c.Code)));
        driver->Press("btnNext");
        EXPECT_EQ(driver->Page(), c.Back);
    }
}

// Nine items are given a status and seven rows are expected, since PERSONAL and NLA must not
// appear. The statuses run from 0 to 6 so that each is seen once among the rows.
TEST_F(MyGovScreensTest, DownloadStatusRowsSortedWithMessages)
{
    SetItems({{"DINB", {{"prefillStatus", "1"}}},
              {"TPAR", {{"prefillStatus", "0"}}},
              {"BI", {{"prefillStatus", "2"}}},
              {"SD", {{"prefillStatus", "3"}}},
              {"HELP", {{"prefillStatus", "4"}, {"errorMessage", "<J1>Service <bold>down</bold>"}}},
              {"PHI", {{"prefillStatus", "6"}, {"errorMessage", "Try later"}}},
              {"MLS", {{"prefillStatus", "5"}}},
              {"PERSONAL", {{"prefillStatus", "1"}}},
              {"NLA", {{"prefillStatus", "1"}}}});
    SetPrePoplastAttemptedDateTime(42200.5);
    StartHost(324);
    qarn::test::SaveScreenshot(&window, "page_324");
    ASSERT_EQ(driver->Page(), 324);
    ASSERT_TRUE(Grid());
    QList<QStringList> rows;
    for (int row = 0; row < Grid()->rowCount(); ++row)
        rows << Row(row);
    // This stops the test on a wrong count, because the checks that follow index into the rows.
    ASSERT_EQ(rows.size(), 7);
    // Sorted by key, then description.
    for (int row = 1; row < rows.size(); ++row)
        EXPECT_TRUE(rows.at(row - 1).at(0) < rows.at(row).at(0) ||
                    (rows.at(row - 1).at(0) == rows.at(row).at(0) && rows.at(row - 1).at(1) <= rows.at(row).at(1)));
    // Key and message are joined so that each check covers the pair. The key is not simply the
    // status: the item with status 6 and "Try later" is expected under key 4, next to the item
    // with status 4.
    QStringList messages;
    for (const QStringList& row : rows)
        messages << row.at(0) + "|" + row.at(2);
    for (const char* expected : {"1|Data downloaded", "3|No updated data available", "2|Updated data downloaded",
                                 "4|<J1>Service <bold>down</bold>", "4|Try later", "5|Data integrity error",
                                 "5|No data available"})
        EXPECT_TRUE(messages.contains(expected)) << expected;
    for (const QStringList& row : rows)
        EXPECT_FALSE(row.at(1).contains("Personal Details") || row.at(1).contains("Non Lodger")) << row.at(1).toStdString();

    // The selected row's message, shown as text.
    const int error = int(messages.indexOf("4|<J1>Service <bold>down</bold>"));
    // The messages were collected in grid order, so an index in that list is also the grid row.
    // Making the cell current is what selects the row and brings up its message.
    Grid()->setCurrentCell(error, 1);
    auto* attention = Named<TTextLbl>("AttentionTextLbl");
    // The tags inside the message must come through as plain characters. If the label read them as
    // its own markup, they would be missing from its plain text.
    EXPECT_TRUE(attention->GetPlainText().contains("<J1>Service <bold>down</bold>")) << attention->GetPlainText().toStdString();
    EXPECT_FALSE(Named<QWidget>("AlertsPanel")->isVisible());

    // No information-only data, no rollover answer: the rollover introduction.
    driver->Press("btnNext");
    EXPECT_EQ(driver->Page(), 11);
}

// An item is printed for the data it holds, not just for its latest status. WRE and RPA have
// status 1 like DINB and still are not in the first list, while BI is in it despite status 4.
TEST_F(MyGovScreensTest, PrintListTakesItemsThatBroughtData)
{
    SetItems({{"DINB", {{"prefillStatus", "1"}}},
              {"BI", {{"prefillStatus", "4"}}},
              {"SD", {{"prefillStatus", "6"}}},
              {"TPAR", {{"prefillStatus", ""}}},
              {"WRE", {{"prefillStatus", "1"}}},
              {"RPA", {{"prefillStatus", "1"}}}});
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    QStringList expected;
    // The expected names are gathered in the order of the configuration, so the comparison further
    // down also checks the order of the print list.
    for (const TQarnXMLNode& item : config->FindNode("Prefill").Children("DataItem"))
        if (item.Attribute("id") == "DINB" || item.Attribute("id") == "BI")
            expected << GetReportName(item, item.Attribute("class"));
    // These two checks guard the expectation itself: a missing item or an empty report name would
    // otherwise make the comparison below meaningless.
    ASSERT_EQ(expected.size(), 2);
    ASSERT_FALSE(expected.contains(QString()));
    // Bank interest failed this time but holds data from an earlier download.
    SetFieldLst(2394, new QStringList{"<ITRData/>"});
    SetFieldStr(8, "Ann");
    SetFieldStr(7, "Citizen");
    SetPrePoplastAttemptedDateTime(42200.5);
    StartHost(324);
    ASSERT_EQ(driver->Page(), 324);
    // The log length before the click is kept, so that the later checks read only what the click
    // added.
    const qsizetype logged = ReadLog().size();
    Named<TTaxButton>("btnPreview")->click();
    // The test stops here if nothing was printed, because first() must not be called on an empty
    // list.
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed.first(), expected);
    EXPECT_EQ(PrintedBits, 5);
    // The name is put together from field 8 and field 7 with a space between: "Ann" and "Citizen".
    EXPECT_EQ(GetFieldStr(397), "Ann Citizen");
    EXPECT_TRUE(Named<TTaxButton>("btnPreview")->isEnabled());
    EXPECT_TRUE(ReadLog().mid(logged).contains("ERROR|PRINTING|"));
    EXPECT_TRUE(ReadLog().mid(logged).contains("INFO|GENERAL|User selected Preview or print"));

    // Rental addresses only when they were downloaded.
    SetFieldChecked(2592);
    // The record is emptied so that a size of 1 again means exactly one print run, now with three
    // reports instead of two.
    Printed.clear();
    Named<TTaxButton>("btnPreview")->click();
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed.first().size(), 3);
}
