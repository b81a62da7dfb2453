// The verification client against the local agency: the requests as they arrive, the
// answers as the screens read them, and the failures.
#include "OnlineTestAgency.h"

#include "online/QarnVerificationProxy.h"
#include "online/QarnVerify.h"

#include "core/FieldStore.h"
#include "core/QarnRegistry.h"

#include "../support/ScriptedDialogs.h"

#include <QtCore/QRegularExpression>

#include <pugixml.hpp>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace VerificationTestUnit {

using OnlineXml::Children;
using OnlineXml::Find;
using OnlineXml::LocalName;

// Resolves the namespace by XML scoping: it takes the element's own prefix, then climbs from the
// element through its ancestors until one declares it, so the nearest declaration wins. A node
// "s:uid" looks for xmlns:s, a bare "uid" for xmlns. Without a declaration the result is a null
// string.
QString NamespaceOf(pugi::xml_node node)
{
    const QString name = QString::fromUtf8(node.name());
    const QString prefix = name.contains(':') ? name.left(name.indexOf(':')) : QString();
    const std::string attribute = prefix.isEmpty() ? "xmlns" : "xmlns:" + prefix.toStdString();
    // The climb ends by itself: the parent of the document node is a null node, which tests false.
    for (; node; node = node.parent())
        if (pugi::xml_attribute a = node.attribute(attribute.c_str()))
            return QString::fromUtf8(a.value());
    return {};
}

// The input shared by the registration, sign-in, shared secret and POIMatch tests. It leaves the
// date of issue and the full name unset, and several expectations below depend on these exact
// texts.
TRegistrationInput PreviousLodger()
{
    TRegistrationInput input;
    // A member assigned an empty text differs from one never assigned: RequestShapes expects
    // X69002 to be present and empty.
    input.TFN = QString(); // assigned empty: still sent
    input.GivenName = "Ann";
    input.FamilyName = "Citizen";
    input.DOB = "05/07/1980";
    input.Country = "United Kingdom of Great";
    // The text is longer than the request takes: of its 25 characters X69014 carries the first 20,
    // "United Kingdom of Gr".
    input.Country += "Br"; // 25 characters
    input.NameOnNoticeOfAssessment = "A CITIZEN";
    return input;
}

TElementOverride Set(const QString& path, const QString& value) { return {TElementOverride::TKind::Set, path, value}; }

// The code is put into the XML as it stands, without escaping, so it must not hold markup
// characters.
QString Message(const QString& code)
{
    return QStringLiteral("<ProcessMessage><MessageCode>%1</MessageCode><SeverityCode>Error</SeverityCode></ProcessMessage>")
        .arg(code);
}

} // namespace VerificationTestUnit

// Runs each test inside a service session and clears two globals first, DNADataTypes and
// FirstTimeLodgerFlag. The verification calls write both, so a value left by one test would
// otherwise be read as the result of the next.
class VerificationTest : public OnlineAgencyTest {
protected:
    void SetUp() override
    {
        OnlineAgencyTest::SetUp();
        StartServiceSession();
        DNADataTypes.reset();
        FirstTimeLodgerFlag = false;
    }
    void TearDown() override
    {
        // The session closes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        EndServiceSession();
        OnlineAgencyTest::TearDown();
    }

    // The message element of the last request of the operation, inside doc.
    pugi::xml_node LastRequest(TAgencyOperation operation, pugi::xml_document& doc, const char* message)
    {
        // The operation must have been called before, since last() needs a non-empty list. The
        // node returned belongs to doc: it lives as long as doc does, and loading doc again for
        // another request makes it invalid.
        const QByteArray body = Agency->Requests(operation).last().Body;
        // load_buffer parses a copy of the bytes, so doc may outlive the local body.
        EXPECT_TRUE(doc.load_buffer(body.constData(), size_t(body.size())));
        return VerificationTestUnit::Find(doc, QString::fromLatin1(message));
    }
};

TEST_F(VerificationTest, RequestShapes)
{
    using namespace VerificationTestUnit;
    TQarnVerify verify;
    bool firstTime = true;
    // Two of the arguments must leave no trace in the request: "ignored" and 1999 go in, while
    // X01002 is expected to carry 123456782 and X01004 to carry 2015.
    verify.TfnValidAndExists("ignored", firstTime, 1999);
    ASSERT_TRUE(verify.IsWebCallSuccess());
    pugi::xml_document doc;
    pugi::xml_node x61 = LastRequest(TAgencyOperation::VerifyTFN, doc, "X61000");
    ASSERT_TRUE(x61);
    EXPECT_EQ("VerifyTFN", LocalName(x61.parent()));
    // The message is the one child of the operation element, so nothing else travels beside it.
    EXPECT_EQ(1, Children(x61.parent()).size());
    EXPECT_TRUE(Children(x61).contains("X01012"));
    EXPECT_FALSE(Children(x61).contains("X01003"));
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, Agency->Requests(TAgencyOperation::VerifyTFN).last().Checksum);
    EXPECT_EQ("123456782", QString::fromUtf8(Find(x61, "X01002").child_value()));
    EXPECT_EQ("2015", QString::fromUtf8(Find(x61, "X01004").child_value()));

    // A previous lodger without a full name or date of issue.
    verify.Registration(PreviousLodger(), 2015);
    // Loading the same doc again ends the life of x61, which must not be used from here on.
    pugi::xml_node noa = Find(LastRequest(TAgencyOperation::NOAAuthentication, doc, "X63000"), "X63001");
    ASSERT_TRUE(noa);
    const QStringList elements = Children(noa);
    for (const char* always : {"X69001", "X69002", "X69007", "X69008", "X69018", "X69022"})
        EXPECT_TRUE(elements.contains(always)) << always;
    // A missing element means more than an empty one. X69004 carries the given name in the sign-in
    // request further down; here the input holds "Ann" as well, yet the registration leaves the
    // element out.
    for (const char* never : {"X69003", "X69004", "X69005", "X69020", "X69021"})
        EXPECT_FALSE(elements.contains(never)) << never;
    EXPECT_STREQ("0", Find(noa, "X69001").child_value());
    EXPECT_STREQ("", Find(noa, "X69002").child_value());
    EXPECT_STREQ("A CITIZEN", Find(noa, "X69006").child_value());
    // The input sets no such date, so 1 January 1999 is what the request carries in its place.
    // Comparing the start alone leaves the end of the timestamp open.
    EXPECT_TRUE(QString::fromUtf8(Find(noa, "X69022").child_value()).startsWith("1999-01-01T00:00:00"));
    // The input's 05/07/1980 is read day first, giving 5 July. Read month first it would arrive as
    // 1980-05-07 and fail here.
    EXPECT_TRUE(QString::fromUtf8(Find(noa, "X69007").child_value()).startsWith("1980-07-05T00:00:00"));
    EXPECT_STREQ("1980", Find(noa, "X69008").child_value());
    EXPECT_EQ("United Kingdom of Gr", QString::fromUtf8(Find(noa, "X69014").child_value()));
    // Written in number order.
    QStringList ordered = elements;
    // A plain text sort gives number order because the names are an X followed by five digits, all
    // of one length.
    ordered.sort();
    EXPECT_EQ(ordered, elements);
    EXPECT_TRUE(Find(LastRequest(TAgencyOperation::NOAAuthentication, doc, "X63000"), "X63002"));

    // myGov sign-in: all six elements, in the sign-in namespace.
    verify.MyGovAuthentication(PreviousLodger(), 2015, "user", "secret-pass");
    pugi::xml_node signIn = Find(LastRequest(TAgencyOperation::AuthenticateMyGovCredentials, doc, "X71000"), "X71001");
    ASSERT_TRUE(signIn);
    // Comparing the whole list checks the order of the elements too, and that no seventh one is
    // sent.
    EXPECT_EQ(QStringList({"applicationName", "username", "password", "requestHops", "sessionId", "requestId"}),
              Children(signIn));
    EXPECT_EQ(SignInNamespace(), NamespaceOf(Find(signIn, "username")));
    EXPECT_STREQ("qarnClient", Find(signIn, "applicationName").child_value());
    EXPECT_STREQ("", Find(signIn, "requestHops").child_value());
    // The form alone is checked, 32 lower-case hexadecimal digits without braces or hyphens.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromUtf8(Find(signIn, "requestId").child_value())).hasMatch());
    // With names even for a previous lodger.
    EXPECT_STREQ("Ann", Find(Find(doc, "X71002"), "X69004").child_value());
}

// Each case sends one input and flattens the list in the request into three lists: type names,
// field names and values. A group is sent once one of its fields is filled, and then with all its
// fields: the account name alone brings the BSB and the account number along as empty values. With
// nothing filled the list element is still sent, without children.
TEST_F(VerificationTest, SharedSecretGroups)
{
    using namespace VerificationTestUnit;
    TDNAInput irn;
    irn.CurrentIRN = "I123";
    TDNAInput account;
    account.PriorAccountName = "Savings";
    const struct {
        const char* Name;
        TDNAInput Input;
        QStringList Types;
        QStringList Fields;
        QStringList Values;
    } cases[] = {
        {"current IRN", irn, {"CurrentYearShareDividend"}, {"CurrentYearShareDividendIRN"}, {"I123"}},
        {"prior account name",
         account,
         {"PriorYearBankInterest"},
         {"PriorYearBankInterestBSB", "PriorYearBankInterestAccountNumber", "PriorYearBankInterestAccountName"},
         {"", "", "Savings"}},
        {"nothing", TDNAInput(), {}, {}, {}},
    };
    TRegistrationInput input = PreviousLodger();
    for (const auto& c : cases) {
        // A new client for each case, so that the success read below belongs to this call.
        TQarnVerify verify;
        verify.DNAMatch(input, c.Input, 2015);
        EXPECT_TRUE(verify.IsWebCallSuccess()) << c.Name;
        pugi::xml_document doc;
        pugi::xml_node list = Find(LastRequest(TAgencyOperation::SharedSecretAuthentication, doc, "X67000"), "AuthDataTypes");
        ASSERT_TRUE(list) << c.Name;
        // The namespace is resolved through the ancestors, so the declaration may stand on the
        // list or on an element around it.
        EXPECT_EQ(VerificationSchemaNamespace(), NamespaceOf(list)) << c.Name;
        QStringList types, fields, values;
        for (pugi::xml_node type = list.first_child(); type; type = type.next_sibling()) {
            types << QString::fromUtf8(Find(Find(type, "DataTypeName"), "Value").child_value());
            pugi::xml_node wrapper = Find(type, "DataTypeFields");
            for (pugi::xml_node field = wrapper.first_child(); field; field = field.next_sibling()) {
                EXPECT_EQ("AuthDataTypeField", LocalName(field));
                fields << QString::fromUtf8(Find(Find(field, "DataTypeFieldName"), "Value").child_value());
                values << QString::fromUtf8(Find(Find(field, "DataTypeFieldValue"), "Value").child_value());
            }
        }
        EXPECT_EQ(c.Types, types) << c.Name;
        EXPECT_EQ(c.Fields, fields) << c.Name;
        EXPECT_EQ(c.Values, values) << c.Name;
    }
}

// The flags of an answer outlive the client, in the global DNADataTypes, while the process
// messages are asked of the client that made the call. The test therefore uses one client for the
// good answer and a new one for each error code.
TEST_F(VerificationTest, POIMatchFlagsAndProcessMessages)
{
    using namespace VerificationTestUnit;
    Agency->Enqueue(TAgencyOperation::POIMatch,
                    TScriptedAnswer::Default({Set("X66001/AuthDataTypes/AuthDataType/DataTypeName/Value", "prioryearpayg"),
                                              {TElementOverride::TKind::AddItem, "X66001/ProcessMessages", Message("APE023")}}));
    TQarnVerify first;
    first.POIMatch(PreviousLodger(), 2015);
    ASSERT_TRUE(DNADataTypes);
    EXPECT_TRUE(DNADataTypes->HasPriorPAYGSummary);
    EXPECT_FALSE(DNADataTypes->HasCurrentPAYGSummary);
    EXPECT_TRUE(first.IsProcessMessageReturned("APE023"));
    // Message codes are compared with their case, so the lower-case spelling does not match.
    EXPECT_FALSE(first.IsProcessMessageReturned("ape023"));
    EXPECT_FALSE(first.IsRestrictedUser());
    // The address is kept for comparison only. An answer with an error must leave this very object
    // in place, not put an equal one in its stead.
    const TDNADataTypes* kept = DNADataTypes.get();

    // An error code keeps the flags but takes the messages.
    for (const char* code : {"APE012", "APE013", "APE014", "APE015", "APE019", "APE020"}) {
        Agency->Enqueue(TAgencyOperation::POIMatch,
                        TScriptedAnswer::Default({Set("X02002", "4001"),
                                                  {TElementOverride::TKind::AddItem, "X66001/ProcessMessages", Message(code)}}));
        // With a client of its own, a restriction reported below can come from this code alone and
        // not from the code before it.
        TQarnVerify verify;
        verify.POIMatch(PreviousLodger(), 2015);
        EXPECT_EQ(4001, verify.ErrorCode());
        EXPECT_EQ(kept, DNADataTypes.get()) << code;
        // Each of the six codes marks the user as restricted, whereas APE023 above did not.
        EXPECT_TRUE(verify.IsRestrictedUser()) << code;
    }
    // An error code inside a well-formed answer opens no dialog, unlike the transport failure in
    // GateAndTransportFailures.
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}

TEST_F(VerificationTest, Answers)
{
    using namespace VerificationTestUnit;
    // A first-time lodger, then an answer without a result: it repeats the earlier answer.
    Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Default({Set("X62001/X62004", "true"),
                                                                           Set("X62001/X62007", "3")}));
    // Scripted answers are used up in the order they were queued: the first call receives the one
    // with the result, the second this one.
    Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Default({{TElementOverride::TKind::Remove, "X62001", {}}}));
    TQarnVerify verify;
    bool firstTime = false;
    verify.TfnValidAndExists(QString(), firstTime, 2015);
    EXPECT_TRUE(firstTime);
    EXPECT_TRUE(FirstTimeLodgerFlag);
    EXPECT_EQ(3, verify.PreviousRegistrations());
    EXPECT_TRUE(verify.IsMyGovEnabled());
    verify.TfnValidAndExists(QString(), firstTime, 2015);
    // The argument enters the second call as true, so this shows that an answer without a result
    // does not turn it to false.
    EXPECT_TRUE(firstTime);
    EXPECT_TRUE(FirstTimeLodgerFlag);

    // A missing registration identifier reads "0".
    Agency->Enqueue(TAgencyOperation::NOAAuthentication, TScriptedAnswer::Default({{TElementOverride::TKind::Remove, "X64002", {}}}));
    TQarnVerify registration;
    registration.Registration(PreviousLodger(), 2015);
    EXPECT_TRUE(registration.IsWebCallSuccess());
    EXPECT_EQ("0", registration.RegistrationId());
    // The fallback concerns the identifier alone: the rest of the same answer is still read.
    EXPECT_FALSE(registration.PIC().isEmpty());

    // The sign-in answer: a status and a uid in the identity namespace; an absent uid stays unset.
    const QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soap:Body><AuthenticateMyGovCredentialsResponse xmlns=\"%1\"><X72000><X02002>0</X02002>"
        "<X72001><status xmlns=\"%2\">NoLinkForCredentialInKVO</status>%3</X72001><X72003>42</X72003></X72000>"
        "</AuthenticateMyGovCredentialsResponse></soap:Body></soap:Envelope>");
    // The version is an attribute and authenticationType an element; the checks below read both
    // through the same object by name.
    const QString uid = QStringLiteral("<uid xmlns=\"%1\" version=\"3.2\"><authenticationType>2</authenticationType>"
                                       "<claims><claim><claimType>t</claimType><value>v</value></claim></claims></uid>")
                            .arg(IdentityNamespace());
    for (const bool withUid : {true, false}) {
        X72000 answer;
        // The reader is called directly on the text, without client or agency, so the answer's
        // namespaces are exactly those written above.
        ReadSoapResponse(envelope.arg(ServiceNamespace(), SignInNamespace(), withUid ? uid : QString()).toUtf8(), answer, true);
        const TSoapObject* outcome = answer.GetObject("X72001");
        ASSERT_TRUE(outcome);
        // The status arrives as a name and is read as the number of the enum value with that name.
        EXPECT_EQ(int(AuthenticationStatus::NoLinkForCredentialInKVO), outcome->GetNumber("status"));
        EXPECT_EQ(42, answer.GetNumber("X72003"));
        const TSoapObject* identity = outcome->GetObject("uid");
        // An absent uid must give a null pointer, not an empty object; the checks after it run
        // just for the case with a uid.
        ASSERT_EQ(withUid, identity != nullptr);
        if (identity) {
            EXPECT_EQ("3.2", identity->GetText("version"));
            EXPECT_EQ(2, identity->GetNumber("authenticationType"));
            ASSERT_EQ(1, identity->ItemCount("claims"));
            EXPECT_EQ("v", identity->ItemAt("claims", 0).GetText("value"));
        }
    }
}

TEST_F(VerificationTest, GateAndTransportFailures)
{
    // A refusing gate: its own box, no call, nothing for "verification".
    Agency->Enqueue(TAgencyOperation::TestConnectivity,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Remove, "X12001", {}}}));
    // The reply to the box is scripted before the call, because the box opens while the call is
    // running.
    Dialogs().Answer(mrOk);
    TQarnVerify gated;
    bool firstTime = true;
    gated.TfnValidAndExists(QString(), firstTime, 2015);
    EXPECT_FALSE(gated.IsWebCallSuccess());
    // A refusal by the gate leaves the error code at 0, so a caller can tell it from a success by
    // IsWebCallSuccess alone.
    EXPECT_EQ(0, gated.ErrorCode());
    EXPECT_EQ(0, Agency->Count(TAgencyOperation::VerifyTFN));
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_FALSE(Dialogs().Shown().first().text.contains("verification"));

    // A dropped connection: one box for "verification".
    Dialogs().Reset();
    Agency->Enqueue(TAgencyOperation::VerifyTFN, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Dialogs().Answer(mrOk);
    TQarnVerify dropped;
    dropped.TfnValidAndExists(QString(), firstTime, 2015);
    EXPECT_FALSE(dropped.IsWebCallSuccess());
    // Dialogs were reset after the first half, so this counts the boxes of the dropped connection
    // alone.
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("during the verification process"));
}
