#include "keychainprobe/KeychainProbe.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace KeychainProbeUnit {

// Answers true to stop the walk.
using TLabelTest = std::function<bool(const std::string& label)>;

std::string SubjectCommonName(X509* certificate)
{
    X509_NAME* subject = X509_get_subject_name(certificate);
    if (!subject)
        return {};
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return {};
    ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return {};
    std::string text(reinterpret_cast<const char*>(utf8), size_t(length));
    OPENSSL_free(utf8);
    return text;
}

std::string FriendlyName(X509* certificate)
{
    int length = 0;
    const unsigned char* alias = X509_alias_get0(certificate, &length);
    if (!alias || length <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(alias), size_t(length));
}

// Every certificate of one PEM file, plain or trusted form, until test says stop.
bool WalkFile(const std::string& fileName, const TLabelTest& test)
{
    BIO* bio = BIO_new_file(fileName.c_str(), "r");
    if (!bio)
        return false;
    bool found = false;
    while (!found) {
        X509* certificate = PEM_read_bio_X509_AUX(bio, nullptr, nullptr, nullptr);
        if (!certificate)
            break;
        const std::string commonName = SubjectCommonName(certificate);
        const std::string friendlyName = FriendlyName(certificate);
        found = (!commonName.empty() && test(commonName)) || (!friendlyName.empty() && test(friendlyName));
        X509_free(certificate);
    }
    BIO_free(bio);
    ERR_clear_error(); // the end of a file reads as an error
    return found;
}

bool WalkFolder(const std::string& folder, const TLabelTest& test)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return false;
    for (const auto& entry : it) {
        std::error_code kindError;
        if (!entry.is_regular_file(kindError) || kindError)
            continue;
        if (WalkFile(entry.path().string(), test))
            return true;
    }
    return false;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool WalkRootStore(const TLabelTest& test)
{
    std::string file = Environment(X509_get_default_cert_file_env());
    if (file.empty())
        file = X509_get_default_cert_file();
    if (WalkFile(file, test))
        return true;
    std::string folders = Environment(X509_get_default_cert_dir_env());
    if (folders.empty())
        folders = X509_get_default_cert_dir();
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && WalkFolder(folder, test))
            return true;
        start = end + 1;
    }
    return false;
}

std::string UserStoreFolder()
{
    std::string base = Environment("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = Environment("HOME");
        if (home.empty())
            return {};
        base = home + "/.local/share";
    }
    return base + "/qarnCocoaAPI/certificates";
}

// Lower case of the ASCII letters; other bytes of the UTF-8 text stay as they are.
std::string LowerCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

} // namespace KeychainProbeUnit

extern "C" int32_t DoesIssuerCertExistInRoot(const char* text)
{
    if (!text)
        return 0;
    try {
        const std::string wanted(text);
        return KeychainProbeUnit::WalkRootStore([&wanted](const std::string& label) {
                   return KeychainProbeUnit::LowerCase(label).find(wanted) != std::string::npos;
               })
            ? 1
            : 0;
    } catch (...) {
        return 0;
    }
}

extern "C" int32_t DoesIssuerCertExistInUser(const char* text)
{
    if (!text)
        return 0;
    try {
        const std::string wanted(text);
        const std::string folder = KeychainProbeUnit::UserStoreFolder();
        if (folder.empty())
            return 0;
        return KeychainProbeUnit::WalkFolder(folder, [&wanted](const std::string& label) { return label == wanted; })
            ? 1
            : 0;
    } catch (...) {
        return 0;
    }
}
