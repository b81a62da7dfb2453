// The alerts and client-patch clients against the local agency: the requests as they
// arrive, the answers as the screens read them, and the failures.
#include "OnlineTestAgency.h"

#include "online/QarnAlerts.h"
#include "online/QarnClientPatch.h"
#include "online/ServerCertificateCheck.h"

#include "core/ClientIdentity.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;
using namespace OnlineXml;

namespace AlertsTestUnit {

TElementOverride Set(const QString& path, const QString& value) { return {TElementOverride::TKind::Set, path, value}; }
TElementOverride AddItem(const QString& path, const QString& xml) { return {TElementOverride::TKind::AddItem, path, xml}; }

// The description is %3 and the code %2, although the description stands first in the XML, so the
// arguments follow the numbers and not the order in the text. The element name is a parameter
// because a test needs messages under different names.
QString Message(const char* element, const QString& code, const QString& description)
{
    return QStringLiteral("<%1><SeverityCode>Error</SeverityCode><Description>%3</Description>"
                          "<MessageCode>%2</MessageCode></%1>")
        .arg(QLatin1String(element), code, description);
}

} // namespace AlertsTestUnit

class AlertsTest : public ServiceSessionTest {
protected:
    // The X21000 of the last alerts request; the body stays in doc.
    pugi::xml_node LastAlertsRequest(pugi::xml_document& doc)
    {
        // The node points into doc, so the caller must keep doc alive while using it, and loading
        // another request into the same doc ends the use of earlier nodes. At least one alerts
        // request must have arrived, since last() needs a non-empty list.
        return Load(Agency->Requests(TAgencyOperation::DoAlertAction).last().Body, doc, "X21000");
    }

    // Fills in the delivery details and the update count for every action, including those that do
    // not send them. That lets the shape test show that Retrieve and Delete leave them out.
    static void Run(TQarnAlerts& alerts, Action action)
    {
        alerts.SetActionType(action);
        alerts.SetDeliveryType("EMAIL");
        alerts.SetDeliveryValue("someone@example.com");
        alerts.SetUpdateCount(7);
        alerts.DoAlerts();
    }
};

// Each block sends one action with a new client and checks which part of the request it fills:
// X21002 for Retrieve, X21003 for Add, X21004 for Delete and X21005 for Update. The lists of
// children are compared whole, so an extra, missing or reordered element fails.
TEST_F(AlertsTest, RequestShapes)
{
    pugi::xml_document doc;
    {
        TQarnAlerts alerts;
        Run(alerts, Action::Retrieve);
        ASSERT_TRUE(alerts.IsWebCallSuccess());
        pugi::xml_node x21 = LastAlertsRequest(doc);
        ASSERT_TRUE(x21);
        EXPECT_EQ("DoAlertAction", LocalName(x21.parent()));
        const QStringList elements = Children(x21);
        // Elements ahead of X21001 are cut off, since the point is that nothing but the action and
        // its own part follows.
        EXPECT_EQ(QStringList({"X21001", "X21002"}), elements.mid(elements.indexOf("X21001")));
        EXPECT_STREQ("Retrieve", Find(x21, "X21001").child_value());
        pugi::xml_node retrieve = Find(x21, "X21002");
        EXPECT_EQ(QStringList({"SubscriptionType", "IdentifierType", "Identifier", "TerminationDate"}), Children(retrieve));
        EXPECT_STREQ("PREFILL", Find(Find(retrieve, "SubscriptionType"), "Value").child_value());
        EXPECT_STREQ("123456782", Find(Find(retrieve, "Identifier"), "Value").child_value());
        const QString date = QString::fromUtf8(Find(Find(retrieve, "TerminationDate"), "Value").child_value());
        // Compares moments in time and not text, so the date may be written in any ISO form that
        // means midnight UTC on 31 May 2016.
        EXPECT_EQ(QDateTime(QDate(2016, 5, 31), QTime(0, 0), Qt::UTC), QDateTime::fromString(date, Qt::ISODate)) << date.toStdString();
        // An empty password still goes, and the checksum was taken without it.
        EXPECT_TRUE(Children(x21).contains("X01003"));
        EXPECT_STREQ("", Find(x21, "X01003").child_value());
        EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, Agency->Requests(TAgencyOperation::DoAlertAction).last().Checksum);
    }
    {
        TQarnAlerts alerts;
        Run(alerts, Action::Delete);
        pugi::xml_node x21 = LastAlertsRequest(doc);
        EXPECT_STREQ("Delete", Find(x21, "X21001").child_value());
        // The parts of the other three actions must be absent, not just empty.
        EXPECT_FALSE(Find(x21, "X21002") || Find(x21, "X21003") || Find(x21, "X21005"));
        // Delete names the consumer, which Retrieve does not, and has neither a termination date
        // nor delivery details.
        EXPECT_EQ(QStringList({"SubscriptionType", "ConsumerId", "IdentifierType", "Identifier"}),
                  Children(Find(x21, "X21004")));
        EXPECT_STREQ("QARN", Find(Find(x21, "ConsumerId"), "Value").child_value());
    }
    {
        TQarnAlerts alerts;
        // Set before Run, because Run sends the request.
        alerts.SetPIC("secret-pic");
        Run(alerts, Action::Update);
        pugi::xml_node x21 = LastAlertsRequest(doc);
        pugi::xml_node update = Find(x21, "X21005");
        // Update is the one action that sends the update count, and it comes first. The remaining
        // elements are the same as for Add, in the same order.
        EXPECT_EQ(QStringList({"UpdateCount", "SubscriptionType", "ConsumerId", "IdentifierType", "Identifier",
                               "TerminationDate", "DeliveryType", "DeliveryValue"}),
                  Children(update));
        EXPECT_STREQ("7", Find(Find(update, "UpdateCount"), "Value").child_value());
        EXPECT_STREQ("EMAIL", Find(Find(update, "DeliveryType"), "Value").child_value());
        EXPECT_STREQ("someone@example.com", Find(Find(update, "DeliveryValue"), "Value").child_value());
        // The checksum covers an empty password, not the one sent.
        EXPECT_STREQ("secret-pic", Find(x21, "X01003").child_value());
        EXPECT_EQ(QarnAgency::TChecksumVerdict::Invalid, Agency->Requests(TAgencyOperation::DoAlertAction).last().Checksum);
    }
    {
        TQarnAlerts alerts;
        Run(alerts, Action::Add);
        pugi::xml_node add = Find(LastAlertsRequest(doc), "X21003");
        EXPECT_EQ(QStringList({"SubscriptionType", "ConsumerId", "IdentifierType", "Identifier", "TerminationDate",
                               "DeliveryType", "DeliveryValue"}),
                  Children(add));
    }
}

TEST_F(AlertsTest, Answers)
{
    using namespace AlertsTestUnit;
    // A response child of any name, two process messages under any names: the first counts.
    const QByteArray body = QStringLiteral(
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<DoAlertActionResponse xmlns=\"%1\"><Whatever><X02002>0</X02002><X02006>esid-77</X02006>"
        "<X22002><ProcessMessages xmlns=\"%2\">%3%4</ProcessMessages></X22002></Whatever>"
        "</DoAlertActionResponse></soap:Body></soap:Envelope>")
                                .arg(ServiceNamespace(), AlertsSchemaNamespace(),
                                     Message("Item", "A100", "first"), Message("Other", "A200", "second"))
                                .toUtf8();
    // The answer is queued before the call because the client fetches it while DoAlerts runs. It
    // is raw so that the test controls the element names, which the default answer would fix.
    Agency->Enqueue(TAgencyOperation::DoAlertAction, TScriptedAnswer::Raw(200, "text/xml; charset=utf-8", body));
    TQarnAlerts added;
    added.SetActionType(Action::Add);
    added.DoAlerts();
    ASSERT_TRUE(added.IsWebCallSuccess());
    // Both messages are in the answer, under the names Item and Other. The code and text come from
    // the first, so the client goes by position and not by element name.
    EXPECT_EQ("A100", added.ProcessMessageCode());
    EXPECT_EQ("first", added.ProcessMessageDesc());
    ASSERT_NE(nullptr, added.Response());
    // The second message is not lost: the response object still holds both.
    EXPECT_EQ(2, added.Response()->GetObject("X22002")->ItemCount("ProcessMessages"));
    // The ESID in X02006 of the answer becomes that of the session.
    EXPECT_EQ("esid-77", GetSessionESID());

    // An Update takes its message from X22003 only; a server code is copied, not shown.
    Agency->Enqueue(TAgencyOperation::DoAlertAction,
                    TScriptedAnswer::Default({Set("X02002", "5010"), Set("X02003", "Try later"),
                                              AddItem("X22002/ProcessMessages", Message("ProcessMessage", "X2", "add")),
                                              AddItem("X22003/ProcessMessages", Message("ProcessMessage", "U3", "upd"))}));
    TQarnAlerts updated;
    updated.SetActionType(Action::Update);
    updated.DoAlerts();
    // Success here means that the call itself went through. The server's 5010 is reported through
    // ErrorCode and ErrorMessage, while the web-call error message stays empty and no box is
    // shown.
    EXPECT_TRUE(updated.IsWebCallSuccess());
    // X22002 carries a message as well, so getting U3 and not X2 shows which part an Update reads.
    EXPECT_EQ("U3", updated.ProcessMessageCode());
    EXPECT_EQ(5010, updated.ErrorCode());
    EXPECT_EQ("Try later", updated.ErrorMessage());
    EXPECT_TRUE(updated.WebCallErrorMessage().isEmpty());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // The retrieve answer outlives the client in the caller's hands.
    std::unique_ptr<X22000> kept;
    {
        TQarnAlerts retrieved;
        retrieved.SetActionType(Action::Retrieve);
        retrieved.DoAlerts();
        // Hands ownership to the caller. The client is destroyed at the end of this block, and the
        // answer has to remain readable after that.
        kept = retrieved.TakeResponse();
    }
    ASSERT_NE(nullptr, kept);
    // Points into the object owned by kept and is valid no longer than it.
    const TSoapObject* answer = kept->GetObject("X22001");
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ("taxpayer@example.com", answer->GetObject("DeliveryValue")->GetText("Value"));
    EXPECT_EQ(1, answer->GetObject("UpdateCount")->GetNumber("Value"));
}

TEST_F(AlertsTest, ClientPatch)
{
    // Blanks the installer location and the ESID and leaves the rest of the default answer as it
    // is.
    Agency->Enqueue(TAgencyOperation::GetPatchDetails,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02007", ""},
                                              {TElementOverride::TKind::Set, "X02006", ""}}));
    // Gives the session a known value first, so that the check below can tell an untouched ESID
    // from an overwritten one.
    SetSessionESID("session-esid");
    TQarnClientPatch patch;
    patch.ClientPatch();
    ASSERT_TRUE(patch.IsWebCallSuccess());
    // A patch counts as available even when the answer gives no installer location.
    EXPECT_TRUE(patch.PatchAvailable());
    EXPECT_TRUE(patch.PatchInstallerLocation().isEmpty());
    EXPECT_EQ(64, patch.PatchInstallerChecksum().size());
    EXPECT_TRUE(patch.ESID().isEmpty());
    // The blank ESID of the answer shows on the client but does not replace the one held by the
    // session.
    EXPECT_EQ("session-esid", GetSessionESID());

    pugi::xml_document doc;
    pugi::xml_node x31 = Load(Agency->Requests(TAgencyOperation::GetPatchDetails).last().Body, doc, "X31000");
    ASSERT_TRUE(x31);
    // This request sits directly in the SOAP body, whereas the alerts request is wrapped in a
    // DoAlertAction element.
    EXPECT_EQ("Body", LocalName(x31.parent()));
    EXPECT_TRUE(Children(x31).contains("X01012"));
    // X01003, the password element of the alerts request, is not sent at all here, not even empty.
    EXPECT_FALSE(Children(x31).contains("X01003"));
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, Agency->Requests(TAgencyOperation::GetPatchDetails).last().Checksum);
}

// Every client with the gate closed makes no call and shows nothing of its own; a
// dropped connection shows one box for its process.
TEST_F(AlertsTest, GateAndTransportFailures)
{
    struct TCase {
        const char* Process;
        TAgencyOperation Operation;
        // Builds a new client on each call and returns its success flag and error code, so the
        // loop can treat both clients alike and run each one twice.
        std::function<std::pair<bool, int>()> Call;
    };
    const TCase cases[] = {
        {"alert", TAgencyOperation::DoAlertAction,
         [] {
             TQarnAlerts alerts;
             alerts.SetActionType(Action::Retrieve);
             alerts.DoAlerts();
             return std::make_pair(alerts.IsWebCallSuccess(), alerts.ErrorCode());
         }},
        {"clientpatch", TAgencyOperation::GetPatchDetails,
         [] {
             TQarnClientPatch patch;
             patch.ClientPatch();
             return std::make_pair(patch.IsWebCallSuccess(), patch.ErrorCode());
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Process);
        Agency->Reset();
        Dialogs().Reset();
        // Forgets the earlier connectivity result, so the gate has to ask again and meets the
        // answer queued below.
        ClearSessionConnectivityState();
        // An answer to the connectivity test without X12001 is what keeps the gate closed in this
        // test.
        Agency->Enqueue(TAgencyOperation::TestConnectivity,
                        TScriptedAnswer::Default({{TElementOverride::TKind::Remove, "X12001", {}}}));
        Dialogs().Answer(mrOk);
        // A closed gate gives no success and error code 0, so the code alone does not reveal that
        // the call was not made.
        EXPECT_EQ(std::make_pair(false, 0), c.Call());
        // Counts requests for the client's own operation; the connectivity test is a separate
        // operation and does not add to it.
        EXPECT_EQ(0, Agency->Count(c.Operation));
        ASSERT_EQ(1, Dialogs().Shown().size()); // the gate's own
        EXPECT_FALSE(Dialogs().Shown().first().text.contains(c.Process));

        Dialogs().Reset();
        // No failing connectivity answer is queued this time, so the gate lets the call through
        // and the connection drops during the operation itself.
        Agency->Enqueue(c.Operation, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
        Dialogs().Answer(mrOk);
        EXPECT_FALSE(c.Call().first);
        ASSERT_EQ(1, Dialogs().Shown().size());
        // The process name from the table must appear in the text, for example "during the alert
        // process", which ties the box to the client that failed.
        EXPECT_TRUE(Dialogs().Shown().first().text.contains(QStringLiteral("during the %1 process").arg(c.Process)));
    }

    // The alerts client keeps no text of its own failure: the status check shows a retry box
    // only for a web-call error message, so a dropped connection would be shown twice.
    Dialogs().Reset();
    // Repeats the dropped connection with a client that stays in scope, because the calls in the
    // table return just a flag and a code and its error message has to be read here.
    Agency->Enqueue(TAgencyOperation::DoAlertAction, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Dialogs().Answer(mrOk);
    TQarnAlerts alerts;
    alerts.SetActionType(Action::Retrieve);
    alerts.DoAlerts();
    EXPECT_FALSE(alerts.IsWebCallSuccess());
    // One box, already shown by the time DoAlerts returns, is all the user should see.
    EXPECT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(alerts.WebCallErrorMessage().isEmpty());
}
