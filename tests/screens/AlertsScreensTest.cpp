// The alerts pages driven as a user would, with the steps that reach the KVO doubled:
// the way out of the section (390, 391), the prompt before the check, the Qarn-password
// edit and its checks (392), the myGov test user (343), the checks of the change page
// (393) and the pages after a change (394, 395).
#include "ScreenFixture.h"

#include "screens/online/AlertsSteps.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "core/XMLResource.h"
#include "online/QarnAlertsProxy.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"
#include "shell/ScreenRegistry.h"
#include "../support/Screenshot.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace AlertsScreensTestUnit {

using qarn::test::Dialogs;

// Stands in for the pages the alerts pages lead to that other work builds.
class TQAlertsStandIn : public TQuestionScreen {
public:
    explicit TQAlertsStandIn(QWidget* owner) : TQuestionScreen(owner) {}
};

QARN_REGISTER_SCREEN(TestQnAlertsStandIn, TQAlertsStandIn)

// A status answer whose retrieve part names the subscription (none when type is empty).
void KeepStatus(const QString& type, const QString& value, bool undeliverable = false)
{
    auto response = std::make_unique<X22000>();
    auto part = RetrieveAlertResponseType().Create();
    const auto item = [](const TSoapType& kind, const QString& text) {
        auto object = kind.Create();
        object->SetText(QStringLiteral("Value"), text);
        return object;
    };
    if (!type.isEmpty()) {
        part->SetObject(QStringLiteral("DeliveryType"), item(AlertsStringItemTypeType(), type));
        part->SetObject(QStringLiteral("DeliveryValue"), item(AlertsStringItemTypeType(), value));
    }
    auto flag = AlertsBooleanTypeType().Create();
    flag->SetNumber(QStringLiteral("Value"), undeliverable ? 1 : 0);
    part->SetObject(QStringLiteral("IsUndeliverable"), std::move(flag));
    response->SetObject(QStringLiteral("X22001"), std::move(part));
    GetAlertsData().SetAlertsRetrieveResponse(std::move(response));
}

// Marks the first information-only item of the return's configuration as holding data.
void InformationOnlyData()
{
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    pugi::xml_node item = config->FindNode("InformationOnly").Raw().child("DataItem");
    item.attribute("hasData").set_value("true");
    saveXMLScreenConfig(*config);
}

class AlertsScreensTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        constexpr const char* S = "TestQnAlertsStandIn.TQAlertsStandIn";
        ScreenFixtureUnit::LoadDefinition({{311, S, "Back, Next"},
                                           {317, S, "Back, Next"},
                                           {324, S, "Back, Next"},
                                           {350, S, "Back, Next"},
                                           {360, S, "Back, Next"}});
        Saved = AlertsSteps();
        AlertsSteps().VerifyTFN = [this] {
            ++Verifications;
            if (VerifiedPage == 0)
                return false;
            Global::SetPageIndex(VerifiedPage);
            return true;
        };
        AlertsSteps().CheckStatus = [this](const TAlertsStatusScreen& screen) { Checked << screen.Password; };
        AlertsSteps().SignInMyGov = [this](const TMyGovSignInScreen&) { ++SignIns; };
        AlertsSteps().Update = [this](const TAlertsChange& change) { Changes << change; };
        InstallModalRunner([this](QDialog&) { return PromptAnswer; });
        KeepStatus(QString(), QString());
        // A download was attempted, so the download status page shows.
        SetPrePoplastAttemptedDateTime(42000.5);
    }
    void TearDown() override
    {
        InstallModalRunner({});
        AlertsSteps() = Saved;
        GetAlertsData().SetAlertsRetrieveResponse(nullptr);
        ScreenTest::TearDown();
    }

    TTaxRadioButton* Radio(const char* name) const { return Named<TTaxRadioButton>(name); }
    QLineEdit* Edit(const char* name) const { return Named<QLineEdit>(name); }

    TAlertsSteps Saved;
    int Verifications = 0;
    int VerifiedPage = 0;
    QStringList Checked;
    int SignIns = 0;
    QList<TAlertsChange> Changes;
    int PromptAnswer = mrOk;
};

} // namespace AlertsScreensTestUnit

using namespace AlertsScreensTestUnit;

TEST_F(AlertsScreensTest, EntryPagesLeaveTheSection)
{
    // Without a pre-fill: page 390; Next on through the interview.
    Go(390);
    qarn::test::SaveScreenshot(&window, "page_390");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 350);
    InformationOnlyData();
    driver->Show(390);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 360);

    // Opened by an "Alerts service" button on 324: back there, from 390's Next and 391's No.
    for (const int page : {390, 391}) {
        SCOPED_TRACE(page);
        driver->Show(324);
        SetFieldChecked(2365);
        driver->Show(page);
        driver->Press(QString::fromLatin1(page == 390 ? "btnNext" : "btnNo"));
        EXPECT_EQ(driver->Page(), 324);
        EXPECT_FALSE(FieldChecked(2365));
    }
    EXPECT_EQ(GetFieldStr(3015), QStringLiteral("alerts"));
    EXPECT_TRUE(FieldChecked(2370));
    EXPECT_EQ(Verifications, 0);
}

TEST_F(AlertsScreensTest, SubscribeAsksBeforeItChecks)
{
    Go(391);
    qarn::test::SaveScreenshot(&window, "page_391");
    PromptAnswer = mrCancel;
    driver->Press(QStringLiteral("btnYes"));
    QApplication::processEvents();
    EXPECT_EQ(driver->Page(), 391);
    EXPECT_EQ(Verifications, 0);
    EXPECT_TRUE(host->btnYes->isEnabled());
    EXPECT_TRUE(host->btnYes->hasFocus());

    // A check that fails keeps the page usable; one that passes shows its sign-in page.
    PromptAnswer = mrOk;
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 391);
    EXPECT_TRUE(host->btnPrev->isEnabled());
    VerifiedPage = 343;
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 343);
    EXPECT_EQ(Verifications, 2);
}

TEST_F(AlertsScreensTest, QarnPasswordPage)
{
    SetFieldStr(1482, "ABCDEF0123456789");
    Go(392);
    qarn::test::SaveScreenshot(&window, "page_392");
    auto* edit = Edit("edtPIC");
    // Arriving from elsewhere than the issued-password page: the edit shows the password,
    // read-only and masked, and the field is cleared.
    EXPECT_EQ(edit->text(), QStringLiteral("ABCDEF0123456789"));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    // Read-only, it takes no key: the filter's own capitals included.
    QTest::keyClicks(edit, "a-1");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("ABCDEF0123456789"));

    // After the issued-password page the field is kept.
    SetFieldStr(1482, "ABCDEF0123456789");
    driver->Show(317);
    driver->Show(392);
    EXPECT_EQ(GetFieldStr(1482), QStringLiteral("ABCDEF0123456789"));

    // Typing: hex digits only, in upper case.
    SetFieldStr(1482, QString());
    driver->Show(392);
    edit = Edit("edtPIC");
    QTest::keyClicks(edit, "ag-b");
    EXPECT_EQ(edit->text(), QStringLiteral("AB"));

    // Too short, or empty: refused before any check.
    auto* check = Named<TTaxButton>("AlertsButton");
    struct TCase {
        const char* typed;
        const char* message;
    };
    for (const TCase& c : {TCase{"", "You have not entered your password. Please enter before proceeding."},
                           TCase{"0123456789ABCDE", "The password you have entered is invalid. Please re-enter."}}) {
        Dialogs().Reset();
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        Dialogs().Answer(mrOk);
        check->click();
        EXPECT_EQ(Texts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(FocusName(), "edtPIC");
        EXPECT_TRUE(check->isEnabled());
    }
    EXPECT_FALSE(driver->Screen()->findChild<QTimer*>()->isActive());
    EXPECT_TRUE(Checked.isEmpty());

    // Sixteen characters: the check runs once the click has returned.
    QTest::keyClicks(edit, "F");
    check->click();
    EXPECT_FALSE(check->isEnabled());
    qarn::test::HeldTimers::RunThrough(driver->Screen()->findChild<QTimer*>());
    EXPECT_FALSE(Checked.isEmpty());
    EXPECT_EQ(Checked, QStringList{QStringLiteral("0123456789ABCDEF")});
    EXPECT_TRUE(check->isEnabled());

    // New password: the verification flow, which returns here.
    Named<TTaxButton>("btnNewPassword")->click();
    driver->WaitForNewScreen();
    EXPECT_EQ(driver->Page(), 311);
    EXPECT_TRUE(FieldChecked(2370));
}

TEST_F(AlertsScreensTest, MyGovPageTestUserSkipsTheSignIn)
{
    Go(343);
    qarn::test::SaveScreenshot(&window, "page_343");
    EXPECT_EQ(Edit("edtPassword")->echoMode(), QLineEdit::Password);
    Dialogs().Answer(mrOk);
    Named<TTaxButton>("btnCheckAlert")->click();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("You must enter your myGov username.")});

    for (const bool legacy : {false, true}) {
        driver->Show(343);
        SetFieldStr(1481, legacy ? "R1" : "");
        if (legacy)
            SetFieldChecked(3016);
        SetFieldUnchecked(2370);
        QTest::keyClicks(Edit("edtUsername"), "QXR7396");
        Named<TTaxButton>("btnCheckAlert")->click();
        driver->WaitForNewScreen();
        EXPECT_EQ(driver->Page(), legacy ? 392 : 311);
        EXPECT_TRUE(legacy || FieldChecked(2370));
    }
    EXPECT_EQ(SignIns, 0);

    // Back: the description of the service.
    driver->Show(343);
    PressBack();
    EXPECT_EQ(driver->Page(), 391);
}

TEST_F(AlertsScreensTest, ChangePageChecksTheChoice)
{
    KeepStatus("EMAIL", "ann@example.com");
    Go(393);
    qarn::test::SaveScreenshot(&window, "page_393");
    EXPECT_EQ(Edit("subscriptionStatus")->text(), QStringLiteral("You are subscribed for email alerts to ann@example.com"));
    EXPECT_FALSE(Edit("emailEditBox")->isEnabled());

    struct TCase {
        const char* radio;
        const char* typed;
        const char* message;
        const char* focus;
    };
    const TCase cases[] = {
        {"", "", "Please select an action from the above list.", ""},
        {"emailRadio", "", "You have not entered an email address. Enter an email address or choose another action.",
         "emailEditBox"},
        {"smsRadio", "", "You have not entered an SMS phone number. Enter an SMS phone number or choose another action.",
         "smsEditBox"},
        {"emailRadio", "ann@example.com",
         "The email address entered is the same email address stored against your subscription. Please enter a "
         "different email address or choose another action.",
         "emailEditBox"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.message);
        driver->Show(393);
        Dialogs().Reset();
        if (*c.radio) {
            Radio(c.radio)->click();
            QTest::keyClicks(Named<QLineEdit>(c.focus), QLatin1String(c.typed));
        }
        Dialogs().Answer(mrOk);
        driver->Press(QStringLiteral("btnNext"));
        QApplication::processEvents();
        EXPECT_EQ(driver->Page(), 393);
        EXPECT_EQ(Texts(), QStringList{QLatin1String(c.message)});
        if (*c.focus) {
            EXPECT_EQ(FocusName(), QLatin1String(c.focus));
            EXPECT_TRUE(Named<QLineEdit>(c.focus)->text().isEmpty());
        }
    }

    // The subscription's own SMS number is refused too.
    KeepStatus("SMS", "0412345678");
    driver->Show(393);
    Radio("smsRadio")->click();
    QTest::keyClicks(Edit("smsEditBox"), "0412345678");
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("The SMS phone number entered is the same")));
    EXPECT_TRUE(Edit("smsEditBox")->text().isEmpty());

    // Leaving the SMS number: the emergency numbers are refused, any other passes.
    for (const auto& [number, refused] : {std::pair{"000", true}, std::pair{"112", true}, std::pair{"12", false}}) {
        SCOPED_TRACE(number);
        Dialogs().Reset();
        Edit("smsEditBox")->clear();
        Edit("smsEditBox")->setFocus();
        QTest::keyClicks(Edit("smsEditBox"), QLatin1String(number));
        if (refused)
            Dialogs().Answer(mrOk);
        QTest::keyClick(Edit("smsEditBox"), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(Texts(), refused ? QStringList{QStringLiteral("Phone number is invalid. Please check entry.")}
                                   : QStringList{});
        EXPECT_EQ(FocusName() == "smsEditBox", refused);
    }

    // A bad address holds the focus unless the user moves to another choice.
    Radio("emailRadio")->click();
    Edit("emailEditBox")->setFocus();
    QTest::keyClicks(Edit("emailEditBox"), "ann@");
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    host->btnNext->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_EQ(FocusName(), "emailEditBox");
    Dialogs().Reset();
    Radio("noChangeRadio")->setFocus(Qt::TabFocusReason);
    Radio("noChangeRadio")->click();
    QApplication::processEvents();
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(Edit("emailEditBox")->text().isEmpty());

    // No change: the download status, nothing sent.
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 324);
    EXPECT_TRUE(Changes.isEmpty());
}

TEST_F(AlertsScreensTest, ChangePageSendsTheChoice)
{
    // No subscription: nothing to unsubscribe from.
    Go(393);
    EXPECT_EQ(Edit("subscriptionStatus")->text(), QStringLiteral("Not subscribed"));
    EXPECT_FALSE(Radio("unsubscribeRadio")->isEnabled());
    Radio("smsRadio")->click();
    QTest::keyClicks(Edit("smsEditBox"), "0412345678");
    SetFieldChecked(2370);
    driver->Press(QStringLiteral("btnNext"));
    ASSERT_EQ(Changes.size(), 1);
    EXPECT_EQ(Changes.first().Choice, TAlertsChoice::SMS);
    EXPECT_EQ(Changes.first().Value, QStringLiteral("0412345678"));
    EXPECT_FALSE(FieldChecked(2370));

    // A subscription the service cannot deliver to is pointed out first.
    KeepStatus("EMAIL", "gone@example.com", true);
    Dialogs().Answer(mrOk);
    driver->Show(393);
    ASSERT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().first().startsWith(QStringLiteral("The subscription details you previously provided are invalid.")));
    EXPECT_TRUE(Radio("unsubscribeRadio")->isEnabled());
}

TEST_F(AlertsScreensTest, PagesAfterAChange)
{
    TAlertsData& data = GetAlertsData();
    data.SetAlertDetails(true, "ann@example.com", QString());
    data.SetAlertDetails(false, QString(), "0412345678");
    struct TCase {
        bool exists;
        bool email;
        const char* text;
    };
    for (const TCase& c : {TCase{true, false, "You are subscribed for SMS alerts to 0412345678"},
                           TCase{true, true, "You are subscribed for email alerts to ann@example.com"},
                           TCase{false, true, "You are not subscribed for email or SMS alerts."}}) {
        data.SetSubscriptionExists(c.exists);
        if (c.email)
            data.SetAlertDetails(true, "ann@example.com", QString());
        Go(394);
        EXPECT_EQ(Named<TTextLbl>("subscriptionDetails")->GetPlainText().trimmed(), QLatin1String(c.text));
    }
    qarn::test::SaveScreenshot(&window, "page_394");
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 324);

    for (const auto& [button, page] : {std::pair{"btnYes", 392}, std::pair{"btnNo", 324}}) {
        driver->Show(395);
        driver->Press(QLatin1String(button));
        EXPECT_EQ(driver->Page(), page);
    }
}

// The two sign-in pages of the alerts section carry their titles as banners.
TEST_F(AlertsScreensTest, SignInPagesAreTitled)
{
    ScreenFixtureUnit::LoadDefinition();
    const struct {
        int Page;
        const char* Banner;
    } cases[] = {
        {392, "Use your Qarn password to access the alerts service"},
        {343, "Use your myGov details to access the alerts service"},
    };
    for (const auto& c : cases) {
        const TScreenItem* item = TScreenItem::FindByPageIndex(c.Page);
        ASSERT_NE(item, nullptr) << c.Page;
        EXPECT_EQ(item->BannerText(), QString::fromLatin1(c.Banner)) << c.Page;
    }
}
