// The lodge pages driven as a user would, up to the point where the lodgment would be
// sent: the Qarn-password page (8213) with its checks and key filter, the myGov page
// (8240) with its checks and the test user, the help-desk gating of both, and the
// Pellinor volunteer dialog.
#include "ScreenFixture.h"

#include "screens/online/PellinorID.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <functional>

namespace LodgeScreensTestUnit {

// Stands in for the pages around the lodge pages that other work builds.
class TQLodgeStandIn : public TQuestionScreen {
public:
    explicit TQLodgeStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

// The page definitions name this class as "TestQnLodgeStandIn.TQLodgeStandIn": the unit name given
// here, a dot, then the class name. Renaming either half means changing the entries in SetUp too.
QARN_REGISTER_SCREEN(TestQnLodgeStandIn, TQLodgeStandIn)

void SetShowLodge(bool on)
{
    const QString folder = qarn::test::HomeDir() + "/Documents/.qarn";
    QDir().mkpath(folder);
    // Truncate replaces whatever an earlier call wrote, so the file holds one section with one
    // ENABLE line, whichever way the setting was before.
    QFile file(folder + "/qarn2015.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(on ? "[SHOWLODGE]\nENABLE=1\n" : "[SHOWLODGE]\nENABLE=0\n");
}

class LodgeScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenFixtureUnit::LoadDefinition({{8205, "TestQnLodgeStandIn.TQLodgeStandIn", "Back, Next"},
                                           {8230, "TestQnLodgeStandIn.TQLodgeStandIn", "Yes, No"}});
    }
    void TearDown() override
    {
        // Help-desk mode is switched off even when a test stops early on a failed ASSERT; left on,
        // it would turn the Lodge button off in the tests that follow.
        qarn::test::SetHelpDeskMode(false);
        ScreenTest::TearDown();
    }
};

} // namespace LodgeScreensTestUnit

using namespace LodgeScreensTestUnit;
using qarn::test::Dialogs;

TEST_F(LodgeScreensTest, PasswordPageChecksFiltersAndShowsTheIssuedPassword)
{
    StartHost(8213);
    qarn::test::SaveScreenshot(&window, "page_8213");
    auto* edit = Named<QLineEdit>("edtPIC");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(FocusName(), "edtPIC");
    // The key filter works key by key: a, b, c, 1 and 2 are hex digits and go in as upper case,
    // while g and the minus are dropped, leaving ABC12.
    QTest::keyClicks(edit, "abc12g-");
    EXPECT_EQ(edit->text(), "ABC12");

    struct TCase {
        QString Typed;
        const char* Message;
    };
    // One case per check: nothing typed, and fifteen hex digits, one fewer than the sixteen of the
    // issued password used further down. The characters themselves pass the filter, so the length
    // is what the second message is about.
    for (const TCase& c : {TCase{"", "You have not entered your password. Enter before proceeding."},
                           TCase{"0123456789ABCDE", "The password you entered is invalid. Re-enter it."}}) {
        // Showing the page again starts the case afresh, and the reset drops the earlier dialog
        // texts, so Texts() below holds this case's message alone.
        driver->Show(8213);
        Dialogs().Reset();
        QTest::keyClicks(Named<QLineEdit>("edtPIC"), c.Typed);
        // The answer is queued before the click because the message opens, and has to be closed,
        // while click() is still running.
        Dialogs().Answer(mrOk);
        Named<TTaxButton>("btnLodge")->click();
        EXPECT_EQ(Texts(), QStringList{c.Message});
        EXPECT_EQ(FocusName(), "edtPIC");
        // A failed check must leave both buttons usable, or the user could neither try again nor
        // ask for a new password.
        EXPECT_TRUE(Named<TTaxButton>("btnLodge")->isEnabled());
        EXPECT_TRUE(Named<TTaxButton>("btnNewPassword")->isEnabled());
    }

    // An issued password is shown read-only; field 2155 keeps it editable.
    SetFieldStr(1482, "0123456789ABCDEF");
    // The page is shown again after each field change, since the box takes its text and read-only
    // state from the fields as the page comes up.
    driver->Show(8213);
    EXPECT_EQ(Named<QLineEdit>("edtPIC")->text(), "0123456789ABCDEF");
    EXPECT_TRUE(Named<QLineEdit>("edtPIC")->isReadOnly());
    SetFieldStr(2155, "True");
    driver->Show(8213);
    EXPECT_FALSE(Named<QLineEdit>("edtPIC")->isReadOnly());

    Named<TTaxButton>("btnNewPassword")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 8205);
}

TEST_F(LodgeScreensTest, TheIssuedPasswordShownReadOnlyTakesNoKey)
{
    // Sixteen hex digits, stored before the host starts so that the page comes up already
    // read-only.
    const QString issued = QStringLiteral("0123456789ABCDEF");
    SetFieldStr(1482, issued);
    StartHost(8213);
    auto* edit = Named<QLineEdit>("edtPIC");
    ASSERT_TRUE(edit->isReadOnly());
    EXPECT_EQ(FocusName(), "edtPIC");
    // The letters and digits typed or pasted here include ones the key filter accepts on an
    // editable box, so the filter alone would not keep the text as it was.
    const struct {
        const char* what;
        std::function<void()> keys;
    } cases[] = {
        {"a lower-case hex digit", [edit] { QTest::keyClicks(edit, "a"); }},
        {"a digit and a minus", [edit] { QTest::keyClicks(edit, "1-"); }},
        {"Backspace and Delete",
         [edit] {
             QTest::keyClick(edit, Qt::Key_Backspace);
             QTest::keyClick(edit, Qt::Key_Delete);
         }},
        {"a paste",
         [edit] {
             QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With the cursor at the end, Backspace has a character in front of it that it would
        // remove if the box took keys.
        edit->setCursorPosition(int(issued.size()));
        c.keys();
        EXPECT_EQ(edit->text(), issued);
    }
    // The stored password must be untouched as well, not just the text on show.
    EXPECT_EQ(GetFieldStr(1482), issued);
}

TEST_F(LodgeScreensTest, HelpDeskModeKeepsLodgeOffUnlessAllowed)
{
    StartHost(8240);
    // Each round sets the mode and the ini file first and then shows both pages, because the
    // button state is checked on a freshly shown page.
    for (const bool allowed : {false, true}) {
        qarn::test::SetHelpDeskMode(true);
        SetShowLodge(allowed);
        for (const int page : {8213, 8240}) {
            driver->Show(page);
            EXPECT_EQ(Named<TTaxButton>("btnLodge")->isEnabled(), allowed) << page;
        }
    }
    // Outside help-desk mode the setting has no say: with ENABLE=0 the Lodge button is still on.
    qarn::test::SetHelpDeskMode(false);
    SetShowLodge(false);
    driver->Show(8213);
    EXPECT_TRUE(Named<TTaxButton>("btnLodge")->isEnabled());
}

TEST_F(LodgeScreensTest, MyGovPageChecksAndTheTestUser)
{
    StartHost(8240);
    qarn::test::SaveScreenshot(&window, "page_8240");
    EXPECT_EQ(Named<QLineEdit>("edtPassword")->echoMode(), QLineEdit::Password);
    // An empty user name gives only its own message, even with no password.
    Dialogs().Answer(mrOk);
    Named<TTaxButton>("btnLodge")->click();
    EXPECT_EQ(Texts(), QStringList{"You must enter your myGov username."});
    EXPECT_EQ(FocusName(), "edtUsername");
    // Without this reset the user name message would still be in Texts() when the password message
    // is compared.
    Dialogs().Reset();
    QTest::keyClicks(Named<QLineEdit>("edtUsername"), "ann.citizen");
    Dialogs().Answer(mrOk);
    Named<TTaxButton>("btnLodge")->click();
    EXPECT_EQ(Texts(), QStringList{"You must enter your myGov password."});
    EXPECT_EQ(FocusName(), "edtPassword");

    // The order matters: field 3016 is checked in the second round and nothing here unchecks it,
    // so running the legacy round first would carry it into the other one. With 1481 empty the
    // test user goes to 8205; with "7" and 3016 checked, to 8212.
    for (const bool legacy : {false, true}) {
        driver->Show(8240);
        SetFieldStr(1481, legacy ? "7" : "");
        if (legacy)
            SetFieldChecked(3016);
        // No password is typed and no dialog answer is queued: this user name gets past the
        // password check that stopped ann.citizen above.
        QTest::keyClicks(Named<QLineEdit>("edtUsername"), "QXR7396");
        Named<TTaxButton>("btnLodge")->click();
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), legacy ? 8212 : 8205);
        // Passing through as the test user must not store an issued password, which page 8213
        // would then show read-only.
        EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    }
    qarn::test::SaveScreenshot(&window, "page_8212");

    driver->Show(8240);
    PressBack();
    EXPECT_EQ(driver->Page(), 8230);
}

TEST(PellinorIDDialog, OkOnlyWithBothIdentifiers)
{
    TPellinorIDForm form;
    EXPECT_FALSE(form.btnOk->isEnabled());
    // The minus is dropped and the rest is cut at ten characters: VOL1234567, with 89XYZ lost.
    QTest::keyClicks(form.edtVolunteerId, "VOL-123456789XYZ");
    EXPECT_EQ(form.edtVolunteerId->text(), "VOL1234567");
    EXPECT_FALSE(form.btnOk->isEnabled());
    QTest::keyClicks(form.edtCentreId, "C1");
    EXPECT_TRUE(form.btnOk->isEnabled());
    form.edtCentreId->clear();
    EXPECT_FALSE(form.btnOk->isEnabled());

    // Marker values show whether Execute wrote to its arguments: after Cancel the volunteer
    // identifier must still read "kept".
    QString volunteer = "kept";
    QString centre = "kept";
    InstallModalRunner([](QDialog&) { return int(mrCancel); });
    EXPECT_FALSE(TPellinorIDForm::Execute(volunteer, centre));
    EXPECT_EQ(volunteer, "kept");
    // The runner takes the place of the modal loop, so it types into the dialog as the user would
    // and returns the button that closes it. The cast holds because Execute is the TPellinorIDForm
    // one.
    InstallModalRunner([](QDialog& dialog) {
        auto& form = static_cast<TPellinorIDForm&>(dialog);
        QTest::keyClicks(form.edtVolunteerId, "V1");
        QTest::keyClicks(form.edtCentreId, "C2");
        return int(mrOk);
    });
    EXPECT_TRUE(TPellinorIDForm::Execute(volunteer, centre));
    EXPECT_EQ(volunteer, "V1");
    EXPECT_EQ(centre, "C2");
    // An empty runner removes the replacement, which would otherwise answer the dialogs of later
    // tests.
    InstallModalRunner({});
}
