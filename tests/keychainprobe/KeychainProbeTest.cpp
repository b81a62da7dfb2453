// The keychain probe library's two exports over a root store and a user store made from
// the test PKI.
#include "keychainprobe/KeychainProbe.h"

#include "agency/AgencyPki.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace KeychainProbeTestUnit {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The certificate in the trusted form that carries a friendly name.
QByteArray WithFriendlyName(const QByteArray& pem, const char* alias)
{
    BIO* in = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* certificate = PEM_read_bio_X509(in, nullptr, nullptr, nullptr);
    BIO_free(in);
    if (!certificate)
        return {};
    X509_alias_set1(certificate, reinterpret_cast<const unsigned char*>(alias), -1);
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509_AUX(out, certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    const QByteArray text(data, int(length));
    BIO_free(out);
    X509_free(certificate);
    return text;
}

} // namespace KeychainProbeTestUnit

class KeychainProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace KeychainProbeTestUnit;
        ASSERT_TRUE(Folder.isValid());
        Pki = QarnAgency::MakeTestPki(Folder.path() + "/pki");
        // The bundle: the root; the folder: a leaf and a root under a friendly name.
        Bundle = Folder.path() + "/bundle.pem";
        WriteAll(Bundle, ReadAll(Pki.RootCertificate) + ReadAll(Pki.AccentedRootCertificate));
        CertFolder = Folder.path() + "/certs";
        QDir().mkpath(CertFolder);
        WriteAll(CertFolder + "/leaf.pem", ReadAll(Pki.Leaf.Certificate));
        WriteAll(CertFolder + "/named.pem", WithFriendlyName(ReadAll(Pki.SelfSigned.Certificate), "Korrin Fiscal Anchor G2"));
        qputenv("SSL_CERT_FILE", Bundle.toLocal8Bit());
        qputenv("SSL_CERT_DIR", CertFolder.toLocal8Bit());
    }

    QTemporaryDir Folder;
    QarnAgency::TTestPki Pki;
    QString Bundle;
    QString CertFolder;
};

TEST_F(KeychainProbeTest, RootStoreMatchesALowerCasedPartOfAnyLabel)
{
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {
        {"qarn test root ca", 1},       // mixed-case label, lower-cased
        {"test root", 1},               // inside a longer label
        {"root", 1},                    // one word
        {"localhost", 1},               // a certificate of the folder
        {"fiscal anchor g2", 1},        // a friendly name
        {"\xC3\xA5land test root ca", 1}, // "\u00C5LAND ...": lower-cased by Unicode rules
        {"qarn test root ca g2", 0},    // in no label
        {"Qarn Test Root CA", 0},       // the text itself is not lower-cased
        {"wrong-host.example", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Expected, DoesIssuerCertExistInRoot(c.Text)) << c.Text;
    EXPECT_EQ(0, DoesIssuerCertExistInRoot(nullptr));
}

TEST_F(KeychainProbeTest, AMissingRootStoreAnswersNo)
{
    qputenv("SSL_CERT_FILE", (Folder.path() + "/none.pem").toLocal8Bit());
    qputenv("SSL_CERT_DIR", (Folder.path() + "/none").toLocal8Bit());
    EXPECT_EQ(0, DoesIssuerCertExistInRoot("root"));
    EXPECT_EQ(0, DoesIssuerCertExistInRoot(""));
    // A file that holds no certificate is no store either.
    KeychainProbeTestUnit::WriteAll(Bundle, "not a certificate\n");
    qputenv("SSL_CERT_FILE", Bundle.toLocal8Bit());
    EXPECT_EQ(0, DoesIssuerCertExistInRoot("root"));
}

TEST_F(KeychainProbeTest, UserStoreMatchesTheExactLabelOnly)
{
    using namespace KeychainProbeTestUnit;
    EXPECT_EQ(0, DoesIssuerCertExistInUser("Qarn Test Root CA")); // no user store yet
    const QString store = qEnvironmentVariable("XDG_DATA_HOME") + "/qarnCocoaAPI/certificates";
    ASSERT_TRUE(QDir().mkpath(store));
    WriteAll(store + "/root.pem", ReadAll(Pki.RootCertificate));
    EXPECT_EQ(1, DoesIssuerCertExistInUser("Qarn Test Root CA"));
    EXPECT_EQ(0, DoesIssuerCertExistInUser("qarn test root ca"));
    EXPECT_EQ(0, DoesIssuerCertExistInUser("Test Root"));
    EXPECT_EQ(0, DoesIssuerCertExistInUser(nullptr));
}
