/*
 * Loads the OpenSSL function table from libraries given by name, then computes a digest through
 * the shared table. The load cases tie the error text to the table: an empty error goes with
 * filled entries, any other with null ones.
 */
#include "platform/OpenSslLibrary.h"

#include <gtest/gtest.h>

// OpenSSL is loaded when first needed; a system without one of its libraries (or with
// something else under its name) gets the loader's reason, and nothing half-loaded.
TEST(OpenSslLibrary, LoadingBothLibraries)
{
    // The last two rows name libraries that exist but lack the needed functions, so the reason
    // holds a function name instead of a file name.
    const struct {
        const char* Crypto;
        const char* Ssl;
        const char* Reason; // empty: loads
    } cases[] = {
        {"libcrypto.so.3", "libssl.so.3", ""},
        {"libqarn-absent.so.3", "libssl.so.3", "libqarn-absent.so.3"},
        {"libcrypto.so.3", "libqarn-absent.so.3", "libqarn-absent.so.3"},
        {"libz.so.1", "libssl.so.3", "ASN1_STRING_to_UTF8"},
        {"libcrypto.so.3", "libcrypto.so.3", "SSL_CTX_get_ex_data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Crypto + std::string(" ") + c.Ssl);
        const TOpenSslLoad load = LoadOpenSslLibrary(c.Crypto, c.Ssl);
        // An empty Reason is contained in any text; the next check is what proves success.
        EXPECT_TRUE(load.Error.contains(QLatin1String(c.Reason))) << load.Error.toStdString();
        EXPECT_EQ(load.Error.isEmpty(), *c.Reason == 0);
        EXPECT_EQ(load.Error.isEmpty(), load.Library.EVP_sha256 != nullptr);
        EXPECT_EQ(load.Error.isEmpty(), load.Library.SSL_get_SSL_CTX != nullptr);
    }
}

TEST(OpenSslLibrary, TheTableCallsTheLibrary)
{
    const TOpenSslLibrary& ssl = OpenSsl();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // SHA-256 of "abc" is a published test vector: 32 bytes, 64 hex digits.
    ASSERT_EQ(1, ssl.EVP_Digest("abc", 3, digest, &size, ssl.EVP_sha256(), nullptr));
    EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
              QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex().toStdString());
}
