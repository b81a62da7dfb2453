// The connectivity gate against the local agency: one test per run while it succeeds,
// again after a failure, a box whenever it refuses, and the pin it sets.
#include "OnlineTestAgency.h"

#include "agency/AgencyScript.h"

#include "online/OnlineConfig.h"
#include "online/QarnConnectivity.h"
#include "online/QarnConnectivityProxy.h"
#include "online/ServerCertificateCheck.h"
#include "online/ServerCommunicationCommon.h"

#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/QarnRegistry.h"
#include "core/VariableManager.h"

#include "../support/ScriptedDialogs.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace ConnectivityGateTestUnit {

// The factories are declared ahead of the descriptors because the two depend on each other: a
// descriptor stores the factory's address, the factory builds the class, and the class's
// constructor hands the descriptor to its base.
std::unique_ptr<TSoapObject> NewRequest();
std::unique_ptr<TSoapObject> NewAnswer();

// The descriptor is a function-local static, built once on the first call and shared by reference
// afterwards. That first call also fetches the base descriptor, so nothing depends on the order in
// which source files initialise their globals.
const TSoapType& RequestType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "X31000";
        t.Base = &X01001Type();
        t.Create = &NewRequest;
        return t;
    }();
    return type;
}

const TSoapType& AnswerType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "X32000";
        t.Base = &X02001Type();
        // Code that holds only the descriptor can make a TAnswer through this pointer, without
        // knowing a class that is declared in this test alone.
        t.Create = &NewAnswer;
        return t;
    }();
    return type;
}

class TRequest : public X01001 {
public:
    TRequest() : X01001(RequestType()) {}
};

class TAnswer : public X02001 {
public:
    TAnswer() : X02001(AnswerType()) {}
};

std::unique_ptr<TSoapObject> NewRequest() { return std::make_unique<TRequest>(); }
std::unique_ptr<TSoapObject> NewAnswer() { return std::make_unique<TAnswer>(); }

// A service client as the real ones are made: the gated lookup, one call, every failure
// mapped. True when an answer was read.
class TPatchClient : public TQarnCommunicator {
public:
    TPatchClient() : TQarnCommunicator(QString(), {"2015.1.7.488", "h", QDateTime(QDate(2014, 7, 1), QTime(9, 0), Qt::UTC)}) {}
    // False has two sources: the gate refused and nothing was posted, or the call itself failed
    // and was mapped in the catch block. The tests tell them apart by the agency's counts and by
    // the process named in the box.
    bool GetPatchDetails()
    {
        QString address;
        // A refusal returns before the try block, so it does not also pass through
        // HandleWebServiceError. The gate has already shown its own box, and the tests expect
        // exactly one.
        if (!GetService(TOnlineService::ClientPatch, address))
            return false;
        try {
            TRequest request;
            InitialiseRequest(request, false, 2015, QString());
            TAnswer answer;
            Invoke(address, QStringLiteral("GetPatchDetails"), request, answer);
            // The header is read inside the try block, so an exception thrown here makes the whole
            // call a failure even though an answer arrived.
            HandleResponseHeader(answer);
            return true;
        } catch (const std::exception& error) {
            HandleWebServiceError(address, QStringLiteral("clientpatch"), ExceptionText(error));
            return false;
        }
    }
};

// Describes the answer as changes to the agency's default one: code in X02002, message in X02003,
// state in X12001. Connectivity(5075, "Note.", true) sets the first two and leaves the default
// state in place. A missing message or state removes the element instead of sending it empty.
TScriptedAnswer Connectivity(int code, const QString& message, bool withState)
{
    QList<TElementOverride> overrides{{TElementOverride::TKind::Set, "X02002", QString::number(code)}};
    if (message.isEmpty())
        overrides.append({TElementOverride::TKind::Remove, "X02003", {}});
    else
        overrides.append({TElementOverride::TKind::Set, "X02003", message});
    if (!withState)
        overrides.append({TElementOverride::TKind::Remove, "X12001", {}});
    return TScriptedAnswer::Default(overrides);
}

} // namespace ConnectivityGateTestUnit

class ConnectivityGateTest : public OnlineAgencyTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so what this fixture adds stays within the
        // base's lifetime.
        OnlineAgencyTest::SetUp();
        { TQarnRegistry registry(2015); } // the folder of the client identity
        // The variable is set through a static call and so outlasts the test; TearDown blanks it
        // again so that later tests do not see this number.
        TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QStringLiteral("13 28 61"));
        const QString file = Folder.path() + "/online.ini";
        QFile config(file);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // The three values go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a percent sign followed by a digit inside an address would be taken for
        // another marker.
        config.write(QStringLiteral("[Online]\nConnectivityURL=%1\nClientPatchURL=%2\nNamespaceBase=%3\n")
                         .arg(ConnectivityUrl(), Agency->ServiceUrl(QarnAgency::TAgencyService::ClientPatch),
                              Agency->Config().NamespaceBase)
                         .toUtf8());
        // QFile buffers its writes, so the file has to be closed before LoadOnlineConfig opens it
        // by name.
        config.close();
        LoadOnlineConfig(file);
    }
    void TearDown() override
    {
        TVariableManager::SetVariable(QStringLiteral("@ITHelpDeskPhone"), QString());
        OnlineAgencyTest::TearDown();
    }

    // Both counts are taken at the agency, so they show what was really received, whatever the
    // client reports. Agency->Reset() starts them again.
    int Tests() const { return Agency->Count(TAgencyOperation::TestConnectivity); }
    int Services() const { return Agency->Count(TAgencyOperation::GetPatchDetails); }
};

TEST_F(ConnectivityGateTest, TheFirstCallTestsAndPinsTheNextOnlyPosts)
{
    using namespace ConnectivityGateTestUnit;
    TPatchClient first;
    EXPECT_TRUE(first.GetPatchDetails());
    EXPECT_EQ(1, Tests());
    EXPECT_EQ(1, Services());
    const auto state = SessionConnectivityState();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->FIsSubsequentRequest);
    EXPECT_FALSE(state->FConnectivityState.isEmpty());

    // A new client object finds the result of the first one's test, so the state belongs to the
    // session and not to the client.
    TPatchClient second;
    EXPECT_TRUE(second.GetPatchDetails());
    EXPECT_EQ(1, Tests());
    EXPECT_EQ(2, Services());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // The test's request: a checksum, no password.
    const auto test = Agency->Requests(TAgencyOperation::TestConnectivity).first();
    // The closing bracket without an opening one matches the tag under any namespace prefix. The
    // check for absence below leaves the bracket out as well, so it would also catch the element
    // with attributes.
    EXPECT_TRUE(test.Body.contains("X01012>")) << test.Body.toStdString();
    EXPECT_FALSE(test.Body.contains("X01003")) << test.Body.toStdString();

    // Pinned: the agency's second valid leaf is refused as a certificate failure.
    Agency->SetTls(QString::fromLatin1(QarnAgency::TLocalAgency::MainListener), Pki.Tls(Pki.SecondLeaf));
    // The reply is queued before the call that raises the box, because the call does not return
    // until the box has been answered.
    Dialogs().Answer(mrOk);
    TPatchClient third;
    EXPECT_FALSE(third.GetPatchDetails());
    // The gate still passes on the stored state and no new test is made. The refusal comes from
    // the service call itself, which is why the box names clientpatch and not connectivity.
    EXPECT_EQ(1, Tests());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("during the clientpatch process.\n\n"
                                                        "1030: A problem has occurred. Please Try again. (Code: c8817)"))
        << Dialogs().Shown().first().text.toStdString();
}

TEST_F(ConnectivityGateTest, ARefusingGateMakesNoCallAndAlwaysSaysWhy)
{
    using namespace ConnectivityGateTestUnit;
    const QString general = QStringLiteral("An error has occurred during the connectivity process.\n\n");
    const struct {
        const char* Name;
        TScriptedAnswer Answer;
        // The state in the answer decides, not the code or the message: 5075 with a state shows
        // its box and still goes on, while code 0 without a state is refused.
        bool Passes;
        // An answer that brings its own message is shown as mtCustom under a different opening
        // line and without its code. The other rows give an mtError box with a number in the text.
        TMsgDlgType Type;
        QString Starts;
    } cases[] = {
        {"3066 without message", Connectivity(3066, "", false), false, mtError,
         general + "3066: A problem has occurred. Please Try again.\n\n\nPress Help"},
        {"code and message", Connectivity(5075, "Service closed.", false), false, mtCustom,
         "An error has occurred during testing connectivity.\n\nService closed.\n\n"},
        {"other code without message", Connectivity(5001, "", false), false, mtError,
         general + "5001: A problem has occurred. Please Try again."},
        {"code 0 without state", Connectivity(0, "", false), false, mtError,
         general + "1030: A problem has occurred. Please Try again."},
        {"no XML", TScriptedAnswer::Raw(200, "text/xml", "not xml"), false, mtError,
         general + "1030: A problem has occurred. Please Try again. (Code:8818)"},
        {"message with a state", Connectivity(5075, "Note.", true), true, mtCustom,
         "An error has occurred during testing connectivity.\n\nNote.\n\n"},
    };
    for (const auto& c : cases) {
        // The session state, the agency's counts and the record of boxes all outlast a client, so
        // each row starts them afresh. With a state left over the gate would not test at all, and
        // the answer queued below would stay unused.
        ClearSessionConnectivityState();
        Agency->Reset();
        Dialogs().Reset();
        Agency->Enqueue(TAgencyOperation::TestConnectivity, c.Answer);
        Dialogs().Answer(mrOk);
        TPatchClient client;
        EXPECT_EQ(c.Passes, client.GetPatchDetails()) << c.Name;
        EXPECT_EQ(1, Tests()) << c.Name;
        EXPECT_EQ(c.Passes ? 1 : 0, Services()) << c.Name;
        // A refusal by the gate does not reach the client's own error code, which stays 0 even for
        // the rows with 3066 or 5001.
        EXPECT_EQ(0, client.ErrorCode()) << c.Name;
        // This is an ASSERT because first() on an empty list is not allowed; a row without a box
        // ends the test here.
        ASSERT_EQ(1, Dialogs().Shown().size()) << c.Name;
        const auto& box = Dialogs().Shown().first();
        EXPECT_EQ(c.Type, box.type) << c.Name;
        EXPECT_TRUE(box.text.startsWith(c.Starts)) << c.Name << ": " << box.text.toStdString();
        if (c.Type == mtError) {
            EXPECT_EQ(mbOK | mbHelp, box.buttons) << c.Name;
            EXPECT_EQ(301, box.helpContext) << c.Name;
        }
    }
    // After a failed test the next call tests again and then goes through.
    ClearSessionConnectivityState();
    Agency->Reset();
    Dialogs().Reset();
    Agency->Enqueue(TAgencyOperation::TestConnectivity, Connectivity(0, "", false));
    Dialogs().Answer(mrOk);
    TPatchClient refused;
    EXPECT_FALSE(refused.GetPatchDetails());
    TPatchClient next;
    EXPECT_TRUE(next.GetPatchDetails());
    EXPECT_EQ(2, Tests());
    EXPECT_EQ(1, Services());
    EXPECT_EQ(1, Dialogs().Shown().size());
}

TEST_F(ConnectivityGateTest, AnUnreachableServiceIsShownOnceAndTheConfigurationHasNoProxy)
{
    using namespace ConnectivityGateTestUnit;
    // With the agency stopped the connection is refused, and 111, the Linux error number for that,
    // ends the code in the box.
    Agency->Stop();
    Dialogs().Answer(mrOk);
    TPatchClient client;
    EXPECT_FALSE(client.GetPatchDetails());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("(Code: c8752-111)")) << Dialogs().Shown().first().text.toStdString();

    // The variables start with recognisable values, so a write by the refused lookup would show:
    // server must still be "s" afterwards.
    QString server = "s", user, password;
    int port = 7;
    EXPECT_FALSE(GetSessionProxySettings(server, port, user, password));
    EXPECT_EQ("s", server);
    EXPECT_TRUE(GetSSL());
    // The six services have the indexes 0 to 5, with ClientPatch last; 6 and -1 are the nearest
    // values outside that range on either side.
    EXPECT_EQ(GetClientPatchURL(), GetConfigURL(5));
    EXPECT_EQ("", GetConfigURL(6));
    EXPECT_EQ("", GetConfigURL(-1));
}

TEST_F(ConnectivityGateTest, AnAddressThatIsNotHttpsIsRefusedBeforeAByteIsSent)
{
    using QarnAgency::TAgencyService;
    const int plainPort = Agency->AddPlainListener();
    const QString plain = QString::fromLatin1(QarnAgency::TLocalAgency::PlainListener);
    // The word in the box is not derived from the setting's name: PrefillURL is reported as
    // prefilling and AlertsURL as alert. Each row therefore spells out both.
    const struct {
        TOnlineService Refused;
        const char* Setting;
        const char* Process;
    } cases[] = {
        {TOnlineService::Connectivity, "ConnectivityURL", "connectivity"},
        {TOnlineService::Verification, "VerificationURL", "verification"},
        {TOnlineService::Prefill, "PrefillURL", "prefilling"},
        {TOnlineService::Alerts, "AlertsURL", "alert"},
        {TOnlineService::Lodgement, "LodgementURL", "lodgement"},
        {TOnlineService::ClientPatch, "ClientPatchURL", "clientpatch"},
    };
    for (const auto& c : cases) {
        // Every other address is the agency's TLS one; this one its plain-http listener.
        QString ini = QStringLiteral("[Online]\nNamespaceBase=%1\n").arg(Agency->Config().NamespaceBase);
        // The same index is cast to the program's enum and to the agency's, so the two must list
        // the six services in the same order. In the Lodgement row, for example, only LodgementURL
        // gets the plain listener and the other five get https.
        for (int i = 0; i < 6; ++i) {
            const auto service = static_cast<TOnlineService>(i);
            ini += QStringLiteral("%1=%2\n").arg(ServiceURLSetting(service),
                                                 Agency->ServiceUrl(static_cast<TAgencyService>(i),
                                                                    service == c.Refused ? plain : QStringLiteral("https")));
        }
        const QString file = Folder.path() + "/online-http.ini";
        QFile config(file);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(ini.toUtf8());
        config.close();
        LoadOnlineConfig(file);
        // This secures the premise: if loading had dropped or changed the plain address, the
        // refusals below would prove nothing about it.
        ASSERT_TRUE(OnlineConfig().URL(c.Refused).contains(QStringLiteral("http://127.0.0.1:%1/").arg(plainPort)));

        ClearSessionConnectivityState();
        Agency->Reset();
        Dialogs().Reset();
        Dialogs().Answer(mrOk);
        // The log grows over the rows, so its length is noted and only the text added after it is
        // searched. A line from an earlier row cannot satisfy the check.
        const qsizetype logged = ReadLog().size();
        // The address starts filled, which shows that a refusal clears it rather than leaving the
        // caller's old value.
        QString address = QStringLiteral("unchanged");
        EXPECT_FALSE(GetService(c.Refused, address)) << c.Setting;
        EXPECT_TRUE(address.isEmpty()) << c.Setting;
        // The total also covers the connectivity test. In the rows where ConnectivityURL is https
        // that test could have run, so a zero shows that the service's own address is checked
        // first.
        EXPECT_EQ(0, Agency->TotalCount()) << c.Setting;
        ASSERT_EQ(1, Dialogs().Shown().size()) << c.Setting;
        EXPECT_TRUE(Dialogs().Shown().first().text.startsWith(
            QStringLiteral("An error has occurred during the %1 process.\n\n"
                           "1030: A problem has occurred. Please Try again. (Code: c8817)")
                .arg(c.Process)))
            << Dialogs().Shown().first().text.toStdString();
        EXPECT_TRUE(ReadLog().mid(logged).contains(QStringLiteral("The online setting %1 is not an https address").arg(c.Setting)))
            << ReadLog().mid(logged).toStdString();
    }
    // A plain-http connectivity address fails the gate of every other service, and the
    // service's own request never leaves either.
    ClearSessionConnectivityState();
    Agency->Reset();
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    QFile config(Folder.path() + "/online-http-gate.ini");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Here only the gate's address is plain and the client patch address is TLS, so the box has to
    // name connectivity although the client asked for clientpatch.
    config.write(QStringLiteral("[Online]\nConnectivityURL=%1\nClientPatchURL=%2\nNamespaceBase=%3\n")
                     .arg(Agency->ServiceUrl(TAgencyService::Connectivity, plain),
                          Agency->ServiceUrl(TAgencyService::ClientPatch), Agency->Config().NamespaceBase)
                     .toUtf8());
    config.close();
    LoadOnlineConfig(config.fileName());
    ConnectivityGateTestUnit::TPatchClient client;
    EXPECT_FALSE(client.GetPatchDetails());
    EXPECT_EQ(0, Agency->TotalCount());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("during the connectivity process.\n\n1030: A problem has occurred. "
                                                        "Please Try again. (Code: c8817)"))
        << Dialogs().Shown().first().text.toStdString();
}

TEST_F(ConnectivityGateTest, APinKeyThatIsNotTheAgencysLetsNoServiceCallThrough)
{
    using namespace ConnectivityGateTestUnit;
    // The deployment names a key the agency does not sign with.
    const qarn::test::TKeyPair other = qarn::test::MakeRsaKeyPair();
    const QString pinFile = Folder.path() + "/other-pin.pem";
    QFile pin(pinFile);
    ASSERT_TRUE(pin.open(QIODevice::WriteOnly));
    pin.write(other.PublicKeyPem);
    pin.close();
    QFile config(Folder.path() + "/online.ini");
    // Append keeps the settings SetUp wrote, and the new line falls into their [Online] section.
    // The key file is named without a folder and lies beside the ini file.
    ASSERT_TRUE(config.open(QIODevice::Append));
    config.write("PinKeyFile=other-pin.pem\n");
    config.close();
    LoadOnlineConfig(config.fileName());

    Dialogs().Answer(mrOk);
    TPatchClient client;
    EXPECT_FALSE(client.GetPatchDetails());
    // The test itself succeeds, since no pin exists before it. The foreign key matters only when
    // the service call checks the certificate against the signed fingerprint, so one test is
    // counted and no service call.
    EXPECT_EQ(1, Tests());
    EXPECT_EQ(0, Services());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("during the clientpatch process.\n\n"
                                                        "1030: A problem has occurred. Please Try again. (Code: c8817)"))
        << Dialogs().Shown().first().text.toStdString();

    // A named key file that holds no key pins nothing either, and says so in the log.
    QFile::remove(pinFile);
    const qsizetype logged = ReadLog().size();
    // The missing key file is noticed while the configuration loads, so it has to be loaded again
    // after the removal, and the log is measured just before.
    LoadOnlineConfig(config.fileName());
    EXPECT_TRUE(ReadLog().mid(logged).contains("other-pin.pem, which holds no readable public key"));
    ClearSessionConnectivityState();
    Agency->Reset();
    Dialogs().Reset();
    Dialogs().Answer(mrOk);
    TPatchClient again;
    EXPECT_FALSE(again.GetPatchDetails());
    EXPECT_EQ(0, Services());
}

TEST_F(ConnectivityGateTest, TheSettingsTheHandRunAgencyWritesLetAProgramThrough)
{
    using namespace ConnectivityGateTestUnit;
    // Only the written settings may make the pin: the built-in key is back.
    PinKey.reset();
    // The guard runs on every way out of the test, including a failed ASSERT, so the key loaded
    // here does not remain for later tests.
    const auto restore = qScopeGuard([] { RestoreEmbeddedConnectivityPinKey(); });
    const QString written = QarnAgency::WriteProgramSettings(*Agency, Folder.path() + "/hand-run");
    LoadOnlineConfig(written);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Agency->ServiceUrl(static_cast<QarnAgency::TAgencyService>(i)), OnlineConfig().ServiceURL[i]);
    EXPECT_EQ(Agency->Config().NamespaceBase, OnlineConfig().NamespaceBase);
    EXPECT_EQ(Agency->Config().UrnBase, OnlineConfig().UrnBase);

    // The first client covers the test and a pinned call; the second shows that the stored state
    // goes on working, with two service calls on one test.
    TPatchClient first, second;
    EXPECT_TRUE(first.GetPatchDetails());
    EXPECT_TRUE(second.GetPatchDetails());
    EXPECT_EQ(1, Tests());
    EXPECT_EQ(2, Services());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());
}
