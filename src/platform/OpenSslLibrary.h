// OpenSSL's libcrypto and libssl, loaded at the first use instead of with the program:
// the first page needs neither, and loading them at every start costs thousands of symbol
// lookups and relocations. Every call into OpenSSL goes through this table; nothing links
// the libraries. Each entry has the type of the function it is named after.
#pragma once

#include "platform/TextError.h"

#include <openssl/asn1.h>
#include <openssl/crypto.h>
#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

// Each list takes another macro, F, and applies it to its names, so the same list can be expanded
// for different purposes and a new function is added in one place. A name must be a real function
// in OpenSSL's headers: one they offer only as a function-like macro has no address to take. That
// is why CRYPTO_free stands here and not OPENSSL_free, the macro that expands to it with a file
// and line added; callers of this entry pass those two arguments themselves.
#define QARN_OPENSSL_CRYPTO_FUNCTIONS(F)                                                                              \
    F(ASN1_STRING_to_UTF8)                                                                                             \
    F(ASN1_TIME_to_tm)                                                                                                 \
    F(CRYPTO_free)                                                                                                     \
    F(CRYPTO_get_ex_new_index)                                                                                         \
    F(ERR_clear_error)                                                                                                 \
    F(ERR_error_string_n)                                                                                              \
    F(ERR_get_error)                                                                                                   \
    F(EVP_CIPHER_CTX_free)                                                                                             \
    F(EVP_CIPHER_CTX_new)                                                                                              \
    F(EVP_CIPHER_get_iv_length)                                                                                        \
    F(EVP_CIPHER_get_key_length)                                                                                       \
    F(EVP_CipherFinal_ex)                                                                                              \
    F(EVP_CipherInit_ex2)                                                                                              \
    F(EVP_CipherUpdate)                                                                                                \
    F(EVP_Digest)                                                                                                      \
    F(EVP_DigestFinal_ex)                                                                                              \
    F(EVP_DigestInit_ex2)                                                                                              \
    F(EVP_DigestUpdate)                                                                                                \
    F(EVP_DigestVerify)                                                                                                \
    F(EVP_DigestVerifyInit_ex)                                                                                         \
    F(EVP_MD_CTX_free)                                                                                                 \
    F(EVP_MD_CTX_new)                                                                                                  \
    F(EVP_PKEY_CTX_free)                                                                                               \
    F(EVP_PKEY_CTX_new_from_pkey)                                                                                      \
    F(EVP_PKEY_CTX_set_rsa_padding)                                                                                    \
    F(EVP_PKEY_encrypt)                                                                                                \
    F(EVP_PKEY_encrypt_init)                                                                                           \
    F(EVP_PKEY_free)                                                                                                   \
    F(EVP_aes_256_cbc)                                                                                                 \
    F(EVP_des_ede3_cbc)                                                                                                \
    F(EVP_sha1)                                                                                                        \
    F(EVP_sha256)                                                                                                      \
    F(OSSL_DECODER_CTX_free)                                                                                           \
    F(OSSL_DECODER_CTX_new_for_pkey)                                                                                   \
    F(OSSL_DECODER_from_data)                                                                                          \
    F(RAND_bytes)                                                                                                      \
    F(X509_NAME_ENTRY_get_data)                                                                                        \
    F(X509_NAME_get_entry)                                                                                             \
    F(X509_NAME_get_index_by_NID)                                                                                      \
    F(X509_STORE_CTX_get_current_cert)                                                                                 \
    F(X509_STORE_CTX_get_error_depth)                                                                                  \
    F(X509_STORE_CTX_get_ex_data)                                                                                      \
    F(X509_STORE_CTX_set_error)                                                                                        \
    F(X509_cmp_current_time)                                                                                           \
    F(X509_digest)                                                                                                     \
    F(X509_get0_notAfter)                                                                                              \
    F(X509_get0_notBefore)                                                                                             \
    F(X509_get_default_cert_dir)                                                                                       \
    F(X509_get_default_cert_dir_env)                                                                                   \
    F(X509_get_default_cert_file)                                                                                      \
    F(X509_get_default_cert_file_env)                                                                                  \
    F(X509_get_issuer_name)

// These functions come from libssl, the ones above from libcrypto; a new name goes into the list
// of the library that exports it. They serve the certificate check of the HTTP transport:
// SSL_CTX_set_ex_data and SSL_CTX_set_verify plant it in the context, and the other three lead the
// verify callback from the store context back to it. The index they share comes from
// CRYPTO_get_ex_new_index in the list above, because SSL_CTX_get_ex_new_index is only a macro
// around that call.
#define QARN_OPENSSL_SSL_FUNCTIONS(F)                                                                                  \
    F(SSL_CTX_get_ex_data)                                                                                             \
    F(SSL_CTX_set_ex_data)                                                                                             \
    F(SSL_CTX_set_verify)                                                                                              \
    F(SSL_get_SSL_CTX)                                                                                                 \
    F(SSL_get_ex_data_X509_STORE_CTX_idx)

// One function pointer per listed name, called as ssl.RAND_bytes(...), so a call reads like the
// plain OpenSSL one. A default-built table is all null and its entries must not be called; only a
// load whose Error is empty gives one that may be used. The pointers lead into the loaded
// libraries, so a copy of the table works as well as the table itself, but only while those
// libraries stay loaded.
struct TOpenSslLibrary {
// For RAND_bytes this yields decltype(&::RAND_bytes) RAND_bytes = nullptr, a pointer of type int
// (*)(unsigned char*, int). The type is thus taken from the header and cannot differ from it. The
// operand of decltype is not evaluated, so naming the function here leaves no reference for the
// linker to resolve. The leading :: picks the global function; without it the name would clash
// with the member being declared.
#define QARN_OPENSSL_ENTRY(name) decltype(&::name) name = nullptr;
    // The entries follow the order of the lists, libcrypto first. The helper macro is undefined
    // afterwards while the two lists stay defined, so code that includes this header can walk the
    // same names with an F of its own and cannot miss an entry.
    QARN_OPENSSL_CRYPTO_FUNCTIONS(QARN_OPENSSL_ENTRY)
    QARN_OPENSSL_SSL_FUNCTIONS(QARN_OPENSSL_ENTRY)
#undef QARN_OPENSSL_ENTRY
};

// The outcome of loading: the table when Error is empty.
struct TOpenSslLoad {
    // Look at Error before using this table. The result carries no library handles, so whoever
    // receives it can call the functions but gets no means to close the libraries under other
    // holders of the same pointers.
    TOpenSslLibrary Library;
    QString Error;
};

// Opens the two libraries and resolves the table; on failure Error holds the loader's
// reason and nothing stays loaded.
TOpenSslLoad LoadOpenSslLibrary(const char* cryptoFileName, const char* sslFileName);

// Raised when OpenSSL cannot be loaded.
class EOpenSslUnavailable : public ETextError {
public:
    // The text reaches callers through Text() of the base class, as a QString. The HTTP transport
    // catches this type and raises ETransportError with the same text. The constructor is explicit
    // so that a plain string is not turned into an error by accident.
    explicit EOpenSslUnavailable(const QString& reason);
};

// The system's OpenSSL, loaded once, on the first call from any thread; raises
// EOpenSslUnavailable on this and every later call when it cannot be loaded.
const TOpenSslLibrary& OpenSsl();
