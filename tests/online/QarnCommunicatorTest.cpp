// The request header, its checksum and the status block, alone and on the wire.
#include "OnlineTestAgency.h"

#include "online/OnlineConfig.h"
#include "online/QarnCommunicator.h"
#include "online/QarnConnectivityProxy.h"

#include "core/ClientIdentity.h"
#include "core/Encrypt.h"
#include "core/QarnRegistry.h"
#include "core/XMLResource.h"
#include "core/Xml.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace QarnCommunicatorTestUnit {

const QString Tfn = QStringLiteral("123456782");

// The connectivity service's messages serve as the fixtures.
using TRequest = X11000;
using TAnswer = X12000;

TProgramIdentity StandIns()
{
    return {QStringLiteral("2015.1.7.488"), QStringLiteral("h"),
            QDateTime(QDate(2014, 7, 1), QTime(9, 8, 7), Qt::UTC)};
}

class TTestClient : public TQarnCommunicator {
public:
    explicit TTestClient(const QString& tfn) : TQarnCommunicator(tfn, StandIns()) {}
    void TestConnectivity(TAnswer& answer)
    {
        TRequest request;
        InitialiseRequest(request, true, 2015, Tfn);
        Invoke(OnlineConfig().URL(TOnlineService::Connectivity), QStringLiteral("TestConnectivity"), request, answer);
        HandleResponseHeader(answer);
    }
};

} // namespace QarnCommunicatorTestUnit

class QarnCommunicatorTest : public OnlineAgencyTest {
protected:
    void SetUp() override
    {
        OnlineAgencyTest::SetUp();
        { TQarnRegistry registry(2015); } // makes the folder of the client identity
        QFile::remove(TQarnRegistry::GetAsidFilePathAndName());
        const QString file = Folder.path() + "/online.ini";
        QFile config(file);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[Online]\nConnectivityURL=%1\nNamespaceBase=%2\nUrnBase=urn:kvo:names\n"
                                    "RequestUsername=uuuu\nRequestPassword=ppppppp\nRequestUserAgent=aaaaaaaaaaa\n"
                                    "HelpDeskNumber=1300 000 000\n")
                         .arg(ConnectivityUrl(), Agency->Config().NamespaceBase)
                         .toUtf8());
        config.close();
        LoadOnlineConfig(file);
    }
};

TEST_F(QarnCommunicatorTest, TheChecksumCoversTheHeaderInItsOrder)
{
    using namespace QarnCommunicatorTestUnit;
    SetSessionESID("e1");
    TTestClient client(Tfn);
    X01001 request;
    client.InitialiseRequest(request, true, 2015, Tfn);
    const QString expected = "123456782,20152015.1.7.488huuuupppppppe1aaaaaaaaaaa20140701090807";
    EXPECT_EQ(expected, client.GetMessageChecksumText(request));
    EXPECT_EQ(GenerateMessageChecksum(expected, Tfn), request.GetText("X01012"));
    EXPECT_FALSE(request.IsSpecified("X01003"));
    EXPECT_EQ("e1", request.GetText("X01009"));

    // A password stands between "," and the year; no checksum, no X01012.
    X01001 withPassword;
    client.InitialiseRequest(withPassword, false, 2015, Tfn, QString(), "secret");
    EXPECT_EQ("secret", withPassword.GetText("X01003"));
    EXPECT_TRUE(client.GetMessageChecksumText(withPassword).startsWith("123456782,secret2015"));
    EXPECT_FALSE(withPassword.IsSpecified("X01012"));
}

TEST_F(QarnCommunicatorTest, MachineInformationGoesOnlyUntilTheSessionHasAnEsid)
{
    using namespace QarnCommunicatorTestUnit;
    SetSessionComputerInfo("X=1024|Y=768|");
    SetSessionMacAddress("00:11:22:33:44:55");
    TTestClient first(Tfn);
    X01001 request;
    first.InitialiseRequest(request, true, 2015, Tfn);
    EXPECT_EQ(EncryptComputerInfo("X=1024|Y=768|", Tfn), request.GetText("X01010"));
    EXPECT_EQ(EncryptComputerInfo("00:11:22:33:44:55", Tfn), request.GetText("X01011"));
    EXPECT_TRUE(first.GetMessageChecksumText(request).contains("X=1024|Y=768|00:11:22:33:44:55aaaaaaaaaaa"));
    EXPECT_TRUE(request.IsSpecified("X01009"));
    EXPECT_EQ("", request.GetText("X01009"));

    TAnswer answer;
    answer.SetText("X02006", "E9");
    first.HandleResponseHeader(answer);
    EXPECT_EQ("E9", GetSessionESID());

    TTestClient next(Tfn);
    X01001 later;
    next.InitialiseRequest(later, true, 2015, Tfn);
    EXPECT_EQ("E9", later.GetText("X01009"));
    EXPECT_TRUE(later.IsSpecified("X01011"));
    EXPECT_EQ("", later.GetText("X01011"));
    EXPECT_EQ("", later.GetText("X01010"));
    EXPECT_EQ(request.GetDateTime("X01015"), later.GetDateTime("X01015"));

    // The first client, made before the ESID came, still sends its machine information.
    X01001 third;
    first.InitialiseRequest(third, false, 2015, Tfn);
    EXPECT_EQ(EncryptComputerInfo("X=1024|Y=768|", Tfn), third.GetText("X01010"));
    EXPECT_EQ("", third.GetText("X01011"));
}

TEST_F(QarnCommunicatorTest, TheStatusBlockIsTakenAlike)
{
    using namespace QarnCommunicatorTestUnit;
    SetSessionESID("E1");
    TTestClient client(Tfn);
    const struct {
        const char* Asid;
        const char* Esid;
        const char* StoredAsid;
        const char* SessionEsid;
    } cases[] = {
        {"", "", "", "E1"},
        {"-1", "E2", "", "E2"},
        {"A1", "", "A1", "E2"},
        {"A2", "E3", "A1", "E3"}, // stored once
    };
    for (const auto& c : cases) {
        TAnswer answer;
        answer.SetNumber("X02002", 5075);
        answer.SetText("X02003", "message");
        answer.SetText("X02004", "information");
        answer.SetText("X02005", c.Asid);
        answer.SetText("X02006", c.Esid);
        answer.SetText("X02007", "https://127.0.0.1/setup");
        answer.SetText("X02008", "abc");
        client.HandleResponseHeader(answer);
        EXPECT_EQ(c.StoredAsid, TAsid::GetAsid()) << c.Asid;
        EXPECT_EQ(c.SessionEsid, GetSessionESID()) << c.Esid;
    }
    EXPECT_EQ(5075, client.ErrorCode());
    EXPECT_EQ("message", client.ErrorMessage());
    EXPECT_EQ("information", client.InformationContinue());
    EXPECT_EQ("https://127.0.0.1/setup", client.PatchInstallerLocation());
    EXPECT_EQ("abc", client.PatchInstallerChecksum());

    // An identity that cannot be stored raises the text the error list maps.
    ASSERT_TRUE(QDir(QFileInfo(TQarnRegistry::GetAsidFilePathAndName()).path()).removeRecursively());
    TAnswer answer;
    answer.SetText("X02005", "A3");
    try {
        client.HandleResponseHeader(answer);
        ADD_FAILURE() << "stored";
    } catch (const ETextError& error) {
        EXPECT_EQ("Unable to store ASID", error.Text());
    }
}

TEST_F(QarnCommunicatorTest, OnePostShowsEnvelopeNamespacesAndActionOnTheWire)
{
    using namespace QarnCommunicatorTestUnit;
    SetSessionComputerInfo("X=1024|");
    SetSessionMacAddress("00:11:22:33:44:55");
    TTestClient client(Tfn);
    TAnswer answer;
    client.TestConnectivity(answer);
    EXPECT_EQ(0, client.ErrorCode());
    EXPECT_FALSE(answer.GetText("X12001").isEmpty());

    const QList<QarnAgency::TAgencyRequest> requests = Agency->Requests();
    ASSERT_EQ(1, requests.size());
    const QarnAgency::TAgencyRequest& request = requests.first();
    EXPECT_EQ(QarnAgency::TAgencyOperation::TestConnectivity, request.Operation);
    EXPECT_EQ("\"http://services.kvo.example/qarn/TestConnectivity\"", request.Header("SOAPAction"));
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, request.Checksum);
    const QString body = QString::fromUtf8(request.Body);
    EXPECT_TRUE(body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<soap:Body><X11000 xmlns=\"http://services.kvo.example/qarn/\"><X01002>123456782</X01002>"
                              "<X01004>2015</X01004><X01005>2015.1.7.488</X01005><X01006>h</X01006>"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<X01015>2014-07-01T09:08:07.000Z</X01015></X11000></soap:Body>")) << body.toStdString();
    EXPECT_FALSE(body.contains("<X01003"));
}

TEST(HeaderTypes, KeptAsTextAndMadeAgainOnlyFromTheRegistry)
{
    X02001 status;
    status.SetNumber("X02002", 3067);
    status.SetText("X02004", "");
    const QString text = ObjToXML(status);
    EXPECT_TRUE(text.contains("<Root xmlns=\"urn:TestNamespace\"")) << text.toStdString();

    // Whatever an earlier test registered: after this, X02001 is in the registry.
    RegisterHeaderTypes();
    const std::unique_ptr<TSoapObject> made = XMLToRegisteredObj(text);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(&X02001Type(), &made->Type());
    EXPECT_EQ(3067, made->GetNumber("X02002"));
    EXPECT_TRUE(made->IsSpecified("X02004"));
    EXPECT_FALSE(made->IsSpecified("X02003"));
    // A name the registry does not hold is never made.
    EXPECT_EQ(nullptr, XMLToRegisteredObj(QString(text).replace("X02001", "X99999")));
    EXPECT_EQ(nullptr, XMLToRegisteredObj(QString()));
    EXPECT_THROW(XMLToRegisteredObj("<Root"), EXMLError);

    X01001 header;
    XMLToObj("?" + ObjToXML(X01001()), header);
    EXPECT_FALSE(header.IsSpecified("X01002"));
}
