#include "platform/OpenSslLibrary.h"

#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

namespace OpenSslLibraryUnit {

// The run-time names of the libraries the headers describe (OpenSSL 3).
constexpr const char* CryptoFileName = "libcrypto.so.3";
constexpr const char* SslFileName = "libssl.so.3";

using qarn::platform::LoaderError;
using qarn::platform::ResolveSymbol;

} // namespace OpenSslLibraryUnit

TOpenSslLoad LoadOpenSslLibrary(const char* cryptoFileName, const char* sslFileName)
{
    using namespace OpenSslLibraryUnit;
    TOpenSslLoad load;
    dlerror();
    void* crypto = dlopen(cryptoFileName, RTLD_NOW | RTLD_LOCAL);
    void* ssl = crypto ? dlopen(sslFileName, RTLD_NOW | RTLD_LOCAL) : nullptr;
    bool resolved = ssl != nullptr;
    TOpenSslLibrary& library = load.Library;
#define QARN_OPENSSL_RESOLVE(name) resolved = resolved && ResolveSymbol(crypto, #name, library.name);
    QARN_OPENSSL_CRYPTO_FUNCTIONS(QARN_OPENSSL_RESOLVE)
#undef QARN_OPENSSL_RESOLVE
#define QARN_OPENSSL_RESOLVE(name) resolved = resolved && ResolveSymbol(ssl, #name, library.name);
    QARN_OPENSSL_SSL_FUNCTIONS(QARN_OPENSSL_RESOLVE)
#undef QARN_OPENSSL_RESOLVE
    if (!resolved) {
        load.Error = LoaderError();
        load.Library = TOpenSslLibrary();
        if (ssl)
            dlclose(ssl);
        if (crypto)
            dlclose(crypto);
    }
    // Loaded libraries stay for the life of the process.
    return load;
}

EOpenSslUnavailable::EOpenSslUnavailable(const QString& reason)
    : ETextError(QStringLiteral("The encryption library is not available: |%1|").arg(reason))
{
}

const TOpenSslLibrary& OpenSsl()
{
    // The first caller loads, the others wait for it (initialisation of a local static
    // is thread-safe).
    static const TOpenSslLoad load =
        LoadOpenSslLibrary(OpenSslLibraryUnit::CryptoFileName, OpenSslLibraryUnit::SslFileName);
    if (!load.Error.isEmpty())
        throw EOpenSslUnavailable(load.Error);
    return load.Library;
}
