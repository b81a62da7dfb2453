// The online tests' local agency: the test PKI in a temporary folder, the agency serving
// its valid leaf, the root as the system's only trusted root, the connectivity answers
// signed with the PKI's key, whose public half is the program's pin key.
#pragma once

#include "agency/Agency.h"
#include "agency/AgencyPki.h"

#include "platform/net/HttpTransport.h"

#include "../support/TestKeys.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <optional>

// Reading the requests the agency recorded.
namespace OnlineXml {
QString LocalName(const pugi::xml_node& node);
// The first element of that local name anywhere below node.
pugi::xml_node Find(const pugi::xml_node& node, const QString& name);
// The local names of node's child elements, in order.
QStringList Children(const pugi::xml_node& node);
// The request element named message of the body; body stays loaded in doc.
pugi::xml_node Load(const QByteArray& body, pugi::xml_document& doc, const QString& message);
} // namespace OnlineXml

class OnlineAgencyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A transport for url with the program's certificate check.
    THTTPReqResp Transport(const QString& url, const QString& action = QString()) const;
    // Posts body; the error text when the call raised.
    std::optional<QString> PostError(const QString& url, const QByteArray& body, const QString& action = QString()) const;
    // The minimal envelope of an operation of the connectivity service.
    QByteArray ConnectivityEnvelope() const;
    QString ServiceNamespace() const;
    QString ConnectivityUrl() const;
    // Writes and loads an online configuration that points every service at the agency.
    void LoadAgencyConfig();
    // A service client's surroundings: the identity folder, the help-desk number, the
    // configuration above and the return's tax file number "123456782".
    void StartServiceSession();
    void EndServiceSession();

    QTemporaryDir Folder;
    QarnAgency::TTestPki Pki;
    std::unique_ptr<QarnAgency::TLocalAgency> Agency;
    std::unique_ptr<qarn::test::TScopedPinKey> PinKey;
};

// The lodger's details a lodgment sends: date of birth, given and family name, postcode.
void SetLodgerDetails();

// A test of one service client: the agency and the client's surroundings.
class ServiceSessionTest : public OnlineAgencyTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
