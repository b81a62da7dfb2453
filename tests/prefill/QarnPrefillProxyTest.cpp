/*
 * Runs one prefill request end to end: a local agency with its own test certificates answers, a
 * temporary ini file supplies the address and namespace, and the proxy sends the request through a
 * real HTTP transport. Trust settings and configuration must be in place before the proxy makes
 * its call. The checks then cover both ends, the request the agency recorded and the reply the
 * proxy parsed.
 */
#include "prefill/PrefillTypes.h"
#include "prefill/QarnPrefillProxy.h"

#include "agency/Agency.h"
#include "agency/AgencyPki.h"

#include "online/OnlineConfig.h"

#include "platform/net/HttpTransport.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// GetITRData against the local agency over TLS on loopback, its root the only one trusted.
TEST(QarnPrefillProxy, GetITRDataOverTheTransport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QarnAgency::TTestPki pki = QarnAgency::MakeTestPki(folder.path() + "/pki");
    QarnAgency::TLocalAgency agency(pki.AgencyConfig());
    agency.Start();
    const QString url = agency.ServiceUrl(QarnAgency::TAgencyService::Prefill);
    // OpenSSL finds its default roots through these two variables; setting only the file would
    // leave the default certificate directory in use.
    qputenv("SSL_CERT_FILE", pki.RootCertificate.toLocal8Bit());
    qputenv("SSL_CERT_DIR", folder.path().toLocal8Bit());
    // A failed ASSERT returns from the test at once, so a guard clears the variables on that path
    // too.
    const auto trustAsBefore = qScopeGuard([] {
        qunsetenv("SSL_CERT_FILE");
        qunsetenv("SSL_CERT_DIR");
    });

    QFile config(folder.path() + "/online.ini");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("[Online]\nPrefillURL=%1\nNamespaceBase=%2\n").arg(url, agency.Config().NamespaceBase).toUtf8());
    // Closing flushes the buffered text, which must be on disk before the file is loaded by name.
    config.close();
    LoadOnlineConfig(config.fileName());

    X51000 request;
    request.SetText(QStringLiteral("X01002"), QStringLiteral("123456782"));
    auto advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceRequest"));
    auto criteria = NewPrefillObject(QStringLiteral("GetPreFillSearchCriteriaType"));
    criteria->SetObject(QStringLiteral("TAN"), NewPrefillObject(QStringLiteral("StringItemType")));
    advice->SetObject(QStringLiteral("GetPreFillSearchCriteria"), std::move(criteria));
    request.SetObject(QStringLiteral("X51001"), std::move(advice));

    THTTPReqResp transport;
    // The standard verification only: the program's own check is not this test's concern.
    transport.CertificateCheck = [](x509_st*, int) { return true; };
    const auto proxy = GetQarnPrefillProxySoap(true, url + "?wsdl", &transport);
    // The proxy was given the address with ?wsdl, yet the transport must hold it without that
    // suffix.
    EXPECT_EQ(transport.URL(), url);
    const std::unique_ptr<X52000> response = proxy->GetITRData(request);
    agency.Stop();

    const QList<QarnAgency::TAgencyRequest> requests = agency.Requests(QarnAgency::TAgencyOperation::GetITRData);
    // Stops here on an empty list, since first() needs an element.
    ASSERT_EQ(requests.size(), 1);
    // The quotes are part of the expected header value.
    EXPECT_EQ(requests.first().Header(QStringLiteral("SOAPAction")),
              "\"" + agency.Config().NamespaceBase + "/qarn/GetITRData\"");
    EXPECT_EQ(response->GetNumber(QStringLiteral("X02002")), 0);
    EXPECT_EQ(response->ItemCount(QStringLiteral("X52001")), 1);
    const TSoapObject* answer = response->GetObject(QStringLiteral("X52002"));
    ASSERT_NE(answer, nullptr);
    const TSoapObject* data = answer->GetObject(QStringLiteral("ITRData"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ItemCount(QStringLiteral("BankInterest")), 2);
    // Items count from zero, so index 1 is the second of the two.
    const TSoapObject& second = data->ItemAt(QStringLiteral("BankInterest"), 1);
    // Compared as text, so the trailing zero counts: 40.1 would fail.
    EXPECT_EQ(PrefillItemText(second.GetObject(QStringLiteral("GrossInterestAmt"))), QStringLiteral("40.10"));
    EXPECT_EQ(PrefillItemText(second.GetObject(QStringLiteral("BankDetail"))->GetObject(QStringLiteral("BSB"))),
              QStringLiteral("633000"));
}
