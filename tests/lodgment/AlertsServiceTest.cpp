// The alerts pages against the local agency: the tax file number check of page 391 and
// the sign-in page it leads to, the status check of pages 392 and 343, and the changes
// page 393 sends as the agency sees them.
#include "LodgmentSession.h"

#include "prefill/AlertsService.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/InterviewForm.h"
#include "../support/ScriptedDialogs.h"
#include "../support/HeldTimers.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;
using namespace OnlineXml;

namespace AlertsServiceTestUnit {

constexpr const char* AlertsPassword = "0123456789ABCDEF";

TElementOverride SetElement(const QString& path, const QString& value) { return {TElementOverride::TKind::Set, path, value}; }

TElementOverride AlertsMessage(const QString& part, const QString& code, const QString& description)
{
    return {TElementOverride::TKind::AddItem, part + QStringLiteral("/ProcessMessages"),
            QStringLiteral("<ProcessMessage><SeverityCode>Informational</SeverityCode><Description>%2</Description>"
                           "<MessageCode>%1</MessageCode></ProcessMessage>")
                .arg(code, description)};
}

// A status answer: the subscription (none when type is empty) and its process message.
TScriptedAnswer StatusAnswer(const QString& code, const QString& type = QString(), const QString& value = QString(),
                       int count = 1)
{
    QList<TElementOverride> changes = {AlertsMessage("X22001", code, "Status " + code),
                                       SetElement("X22001/UpdateCount/Value", QString::number(count))};
    if (type.isEmpty()) {
        changes << TElementOverride{TElementOverride::TKind::Remove, "X22001/DeliveryType", {}}
                << TElementOverride{TElementOverride::TKind::Remove, "X22001/DeliveryValue", {}};
    } else {
        changes << SetElement("X22001/DeliveryType/Value", type) << SetElement("X22001/DeliveryValue/Value", value);
    }
    return TScriptedAnswer::Default(changes);
}

TScriptedAnswer CodedAlerts(int code)
{
    return TScriptedAnswer::Default({SetElement("X02002", QString::number(code)), SetElement("X02003", "Service says no")});
}

TScriptedAnswer VerifiedTFN(bool myGov, int registrations = 0)
{
    return TScriptedAnswer::Default(
        {SetElement("X62001/X62008", myGov ? "true" : "false"), SetElement("X62001/X62007", QString::number(registrations))});
}

class AlertsServiceTest : public LodgmentSessionTest {
protected:
    void SetUp() override
    {
        LodgmentSessionTest::SetUp();
        constexpr const char* L = "TestQnLodgmentSession.TQLanding";
        ScreenFixtureUnit::LoadDefinition({{52, L, "Next"},
                                           {311, L, "Back, Next"},
                                           {315, L, "Back, Next"},
                                           {320, L, "Back, Next"},
                                           {324, L, "Back, Next"},
                                           {350, L, "Back, Next"},
                                           {360, L, "Back, Next"}});
        SetFieldStr(27, "05/07/1980");
        // A download was attempted, so the download status page shows.
        SetPrePoplastAttemptedDateTime(42000.5);
    }

    // Yes on page 391; the page then current.
    int Subscribe()
    {
        Visit(391);
        driver->Press(QStringLiteral("btnYes"));
        return driver->Page();
    }

    // Page 392 with a password typed and the check run.
    void CheckWithPassword(const QString& password = QLatin1String(AlertsPassword))
    {
        Visit(392);
        QTest::keyClicks(driver->Screen()->findChild<QLineEdit*>("edtPIC"), password);
        driver->Screen()->findChild<TTaxButton*>("AlertsButton")->click();
        WaitForCheck();
    }

    // The 10 ms timer of page 392 runs the check.
    void WaitForCheck()
    {
        // The check may leave the page, which frees the timer with it.
        const QPointer<QTimer> timer = driver->Screen()->findChild<QTimer*>();
        qarn::test::HeldTimers::RunThrough(timer);
        QApplication::processEvents();
    }

    // Page 393 after a status check that found the subscription given.
    void ViewAfterStatus(const QString& type, const QString& value, int count)
    {
        Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, StatusAnswer("APS004", type, value, count));
        CheckWithPassword();
        ASSERT_EQ(driver->Page(), 393);
    }

    template <class T = QWidget>
    T* Named(const char* name) const
    {
        return driver->Screen()->findChild<T*>(QLatin1String(name));
    }

    // The X21000 of the last alerts request; the body stays in doc.
    pugi::xml_node LastRequest(pugi::xml_document& doc) const
    {
        return Load(Session.Agency->Requests(TAgencyOperation::DoAlertAction).last().Body, doc, "X21000");
    }
};

} // namespace AlertsServiceTestUnit

using namespace AlertsServiceTestUnit;

TEST_F(AlertsServiceTest, SubscribeLeadsToTheSignInThatFits)
{
    struct TCase {
        bool myGov;
        const char* first;  // 3008
        const char* latest; // 3007
        bool verified;      // a legacy verification: 1481 and 3016
        int page;
    };
    const TCase cases[] = {
        {true, "legacy", "myGov", false, 392}, {true, "myGov", "legacy", false, 392}, {true, "myGov", "myGov", true, 343},
        {false, "", "", true, 392},            {false, "", "", false, 311},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.myGov << " " << c.first << "/" << c.latest << " " << c.verified);
        SetFieldStr(3008, QLatin1String(c.first));
        SetFieldStr(3007, QLatin1String(c.latest));
        SetFieldStr(1481, c.verified ? "R1" : "");
        if (c.verified)
            SetFieldChecked(3016);
        else
            SetFieldUnchecked(3016);
        Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, VerifiedTFN(c.myGov));
        EXPECT_EQ(Subscribe(), c.page);
        EXPECT_EQ(GetFieldStr(3015), QStringLiteral("alerts"));
        // The verification pages come back here.
        EXPECT_TRUE(c.page == 392 || FieldChecked(2370));
    }
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    for (const auto& [registrations, many] : {std::pair{7, true}, std::pair{4, false}}) {
        Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, VerifiedTFN(false, registrations));
        Subscribe();
        EXPECT_EQ(FieldChecked(3002), many) << registrations;
        EXPECT_EQ(GetFieldStr(1484), QStringLiteral("N"));
    }

    // The alerts flow only ever marks the authentication service unavailable.
    for (const auto& [available, before, after] : {std::tuple{true, true, true}, std::tuple{true, false, false},
                                                   std::tuple{false, false, true}}) {
        if (before)
            SetFieldChecked(2667);
        else
            SetFieldUnchecked(2667);
        Session.Agency->Enqueue(TAgencyOperation::VerifyTFN,
                                TScriptedAnswer::Default({SetElement("X62001/X62006", available ? "true" : "false")}));
        Subscribe();
        EXPECT_EQ(FieldChecked(2667), after) << available << before;
    }

    // An unknown code names the alerts process; the page stays usable.
    Session.Agency->Enqueue(TAgencyOperation::VerifyTFN, CodedAlerts(9001));
    Dialogs().Answer(mrOk);
    EXPECT_EQ(Subscribe(), 391);
    EXPECT_TRUE(Dialogs().Shown().last().text.contains(QStringLiteral("during the alerts process")));
    EXPECT_TRUE(host->btnYes->isEnabled());
}

TEST_F(AlertsServiceTest, StatusCheckWithTheQarnPassword)
{
    for (const char* code : {"APS004", "APS005", "APS006", "APE003"}) {
        SCOPED_TRACE(code);
        Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, StatusAnswer(code));
        CheckWithPassword();
        EXPECT_EQ(driver->Page(), 393);
        EXPECT_EQ(GetFieldStr(1482), QLatin1String(AlertsPassword));
    }
    pugi::xml_document doc;
    EXPECT_STREQ("Retrieve", Find(LastRequest(doc), "X21001").child_value());
    EXPECT_STREQ(AlertsPassword, Find(LastRequest(doc), "X01003").child_value());
    EXPECT_EQ(ReadLog().count(QLatin1String(AlertsPassword)), 0);
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // A wrong password: the alerts error box, then the check button again.
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, CodedAlerts(3052));
    Dialogs().Answer(mrOk);
    CheckWithPassword();
    EXPECT_EQ(driver->Page(), 392);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().last().text.contains(QStringLiteral("during the alerts process")));
    EXPECT_EQ(Named<TTaxButton>("AlertsButton"), QApplication::focusWidget());
    EXPECT_TRUE(Named<TTaxButton>("AlertsButton")->isEnabled());

    // Any other code: the retry box; OK stays, Cancel leaves for the download status.
    for (const auto& [answer, page] : {std::pair{int(mrOk), 392}, std::pair{int(mrCancel), 324}}) {
        Dialogs().Reset();
        Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, CodedAlerts(4001));
        Dialogs().Answer(answer);
        CheckWithPassword();
        EXPECT_EQ(driver->Page(), page);
        ASSERT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_EQ(Dialogs().Shown().last().text,
                  QStringLiteral("An error has occurred during the download process - Alerts\r\n\r\n"
                                 "4001: Service says no\r\n\r\n"
                                 "If you wish to try again, click ''OK''.\r\n\r\nIf you wish to try later, click "
                                 "''Cancel''."));
    }

    // A dropped connection: the client's error box is the one report; the page stays.
    Dialogs().Reset();
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Dialogs().Answer(mrOk);
    CheckWithPassword();
    EXPECT_EQ(driver->Page(), 392);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_TRUE(Dialogs().Shown().last().text.contains(QStringLiteral("during the alert process")));
}

TEST_F(AlertsServiceTest, StatusCheckAfterTheMyGovSignIn)
{
    const auto signIn = [this] {
        Visit(343);
        QTest::keyClicks(Named<QLineEdit>("edtUsername"), "ann.citizen");
        QTest::keyClicks(Named<QLineEdit>("edtPassword"), "My-Gov-Secret!");
        Named<TTaxButton>("btnCheckAlert")->click();
        QApplication::processEvents();
    };
    // A good sign-in checks the status with the issued password.
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, StatusAnswer("APS005", "SMS", "0412345678"));
    signIn();
    EXPECT_EQ(driver->Page(), 393);
    EXPECT_EQ(GetFieldStr(1482), QStringLiteral("KVOPASS123456789"));
    EXPECT_EQ(GetFieldStr(3007), QStringLiteral("myGov"));
    EXPECT_TRUE(FieldChecked(2370));
    pugi::xml_document doc;
    EXPECT_STREQ("KVOPASS123456789", Find(LastRequest(doc), "X01003").child_value());
    EXPECT_FALSE(ReadLog().contains(QStringLiteral("My-Gov-Secret!")));
    EXPECT_EQ(Named<TTaxEdit>("subscriptionStatus")->text(), QStringLiteral("You are subscribed for SMS alerts to 0412345678"));

    // Codes of the sign-in, after a verification with the Qarn password.
    SetFieldStr(1481, "R1");
    SetFieldChecked(3016);
    struct TCase {
        int code;
        int page;
        int boxes;
    };
    for (const TCase& c : {TCase{5070, 392, 0}, TCase{5076, 344, 0}, TCase{2081, 315, 0}, TCase{5075, 320, 0},
                           TCase{4999, 343, 1}}) {
        SCOPED_TRACE(c.code);
        Dialogs().Reset();
        SetFieldChecked(3009);
        SetFieldUnchecked(2370);
        for (int i = 0; i < c.boxes; ++i)
            Dialogs().Answer(mrOk);
        Session.Agency->Enqueue(TAgencyOperation::AuthenticateMyGovCredentials, CodedAlerts(c.code));
        signIn();
        EXPECT_EQ(driver->Page(), c.page);
        EXPECT_EQ(GetFieldAll(3013).trimmed(), QString::number(c.code));
        EXPECT_EQ(FieldChecked(3009), c.code != 5075);
        EXPECT_TRUE(FieldChecked(2370));
        ASSERT_EQ(Dialogs().Shown().size(), c.boxes);
    }
    // An unknown code names the alerts process, without Help, and the user can try again.
    EXPECT_TRUE(Dialogs().Shown().last().text.contains(QStringLiteral("during the alerts process")));
    EXPECT_EQ(Dialogs().Shown().last().buttons, mbOK);
    EXPECT_EQ(QApplication::focusWidget(), Named<QWidget>("edtUsername"));
    EXPECT_TRUE(Named<TTaxButton>("btnCheckAlert")->isEnabled());
    EXPECT_EQ(Session.Agency->Count(TAgencyOperation::DoAlertAction), 1);
}

TEST_F(AlertsServiceTest, ChangesSeenAtTheAgency)
{
    // No subscription: the choice to unsubscribe is closed; an email address is added.
    ViewAfterStatus(QString(), QString(), 1);
    EXPECT_EQ(Named<TTaxEdit>("subscriptionStatus")->text(), QStringLiteral("Not subscribed"));
    EXPECT_FALSE(Named<TTaxRadioButton>("unsubscribeRadio")->isEnabled());
    Named<TTaxRadioButton>("emailRadio")->click();
    QTest::keyClicks(Named<QLineEdit>("emailEditBox"), "ann@example.com");
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction,
                            TScriptedAnswer::Default({AlertsMessage("X22002", "APS001", "Added")}));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 394);
    pugi::xml_document doc;
    pugi::xml_node request = LastRequest(doc);
    EXPECT_STREQ("Add", Find(request, "X21001").child_value());
    EXPECT_STREQ("ann@example.com", Find(Find(Find(request, "X21003"), "DeliveryValue"), "Value").child_value());
    EXPECT_STREQ(AlertsPassword, Find(request, "X01003").child_value());

    // An SMS subscription changed to email: an update with the status answer's count.
    ViewAfterStatus("SMS", "0412345678", 6);
    Named<TTaxRadioButton>("emailRadio")->click();
    QTest::keyClicks(Named<QLineEdit>("emailEditBox"), "new@example.com");
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction,
                            TScriptedAnswer::Default({AlertsMessage("X22003", "APS002", "Updated")}));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 394);
    request = LastRequest(doc);
    EXPECT_STREQ("Update", Find(request, "X21001").child_value());
    EXPECT_STREQ("6", Find(Find(Find(request, "X21005"), "UpdateCount"), "Value").child_value());
    EXPECT_STREQ("EMAIL", Find(Find(Find(request, "X21005"), "DeliveryType"), "Value").child_value());
    EXPECT_EQ(Named<TTextLbl>("subscriptionDetails")->GetPlainText().trimmed(),
              QStringLiteral("You are subscribed for email alerts to new@example.com"));

    // Unsubscribe.
    ViewAfterStatus("EMAIL", "new@example.com", 7);
    Named<TTaxRadioButton>("unsubscribeRadio")->click();
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction,
                            TScriptedAnswer::Default({AlertsMessage("X22002", "APS003", "Deleted")}));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 394);
    EXPECT_STREQ("Delete", Find(LastRequest(doc), "X21001").child_value());
    EXPECT_EQ(Named<TTextLbl>("subscriptionDetails")->GetPlainText().trimmed(),
              QStringLiteral("You are not subscribed for email or SMS alerts."));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // Changed elsewhere meanwhile: page 395, whose Yes checks the status again.
    ViewAfterStatus("EMAIL", "new@example.com", 7);
    Named<TTaxRadioButton>("smsRadio")->click();
    QTest::keyClicks(Named<QLineEdit>("smsEditBox"), "0499999999");
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction,
                            TScriptedAnswer::Default({AlertsMessage("X22003", "APE020", "Changed elsewhere")}));
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 395);
    driver->Press(QStringLiteral("btnYes"));
    EXPECT_EQ(driver->Page(), 392);

    // An unknown process message: the retry box names it; OK stays on 393.
    ViewAfterStatus("EMAIL", "new@example.com", 7);
    Named<TTaxRadioButton>("smsRadio")->click();
    QTest::keyClicks(Named<QLineEdit>("smsEditBox"), "0499999999");
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction,
                            TScriptedAnswer::Default({AlertsMessage("X22003", "APX999", "Odd answer")}));
    Dialogs().Answer(mrOk);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 393);
    ASSERT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("An error has occurred during the update process - Alerts\r\nAPX999: Odd answer\r\n"
                             "If you wish to try again, click ''OK''.\r\nIf you wish to try later, click ''Cancel''."));

    // A failed call: the client's own box, then the retry box with no detail (the client keeps
    // no text of the failure); Cancel leaves.
    Dialogs().Reset();
    Session.Agency->Enqueue(TAgencyOperation::DoAlertAction, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrCancel);
    driver->Press(QStringLiteral("btnNext"));
    EXPECT_EQ(driver->Page(), 324);
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_TRUE(Dialogs().Shown().first().text.contains(QStringLiteral("during the alert process")));
    EXPECT_EQ(Dialogs().Shown().last().text,
              QStringLiteral("An error has occurred during the update process - Alerts\r\n"
                             "If you wish to try again, click ''OK''.\r\nIf you wish to try later, click ''Cancel''."));
}
