/*
 * Looks through PEM certificate files for a label that satisfies a test. Each exported function
 * wraps its text in such a test and hands it to a walk over folders and files; WalkFile applies it
 * to each certificate's common name and friendly name, and the first match ends the whole walk.
 * The root search looks for the text inside the lower-cased label, while the user search wants an
 * exact match. LowerCase decodes, converts and re-encodes the label one code point at a time.
 */
#include "keychainprobe/KeychainProbe.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <locale.h>
#include <wctype.h>

namespace KeychainProbeUnit {

// Answers true to stop the walk.
using TLabelTest = std::function<bool(const std::string& label)>;

std::string SubjectCommonName(X509* certificate)
{
    // The name belongs to the certificate and is not freed here.
    X509_NAME* subject = X509_get_subject_name(certificate);
    if (!subject)
        return {};
    // Starting at -1 searches from the beginning, so a subject with several common names yields
    // its first.
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return {};
    ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* utf8 = nullptr;
    // The conversion allocates the buffer, which must go back through OPENSSL_free; a negative
    // length means nothing was converted.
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
    // The alias lives inside the certificate and has an explicit length, so it is copied out
    // before WalkFile frees the certificate.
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
        // The AUX reader also takes the trusted form, the one that can carry a friendly name. Each
        // call continues after the previous certificate; null ends the loop.
        X509* certificate = PEM_read_bio_X509_AUX(bio, nullptr, nullptr, nullptr);
        if (!certificate)
            break;
        const std::string commonName = SubjectCommonName(certificate);
        const std::string friendlyName = FriendlyName(certificate);
        // An absent label is an empty string and is never tested, so it cannot count as a match.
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
    // With an error code, a folder that is missing or unreadable means no match instead of an
    // exception.
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return false;
    for (const auto& entry : it) {
        std::error_code kindError;
        // Follows symbolic links, so a link to a certificate file is read too. Subfolders are
        // skipped.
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
    // A variable that is set but empty counts as unset and gives way to OpenSSL's built-in path.
    std::string file = Environment(X509_get_default_cert_file_env());
    if (file.empty())
        file = X509_get_default_cert_file();
    if (WalkFile(file, test))
        return true;
    std::string folders = Environment(X509_get_default_cert_dir_env());
    if (folders.empty())
        folders = X509_get_default_cert_dir();
    size_t start = 0;
    // The bound includes size() so that the last folder is handled like the others. For "/a:/b"
    // the starts are 0 and 3, and then 6 ends the loop; a trailing colon only yields an empty
    // name, which is skipped.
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
        // Without this check the path would begin at "/.local/share"; the caller takes an empty
        // result as no store.
        if (home.empty())
            return {};
        base = home + "/.local/share";
    }
    return base + "/qarnCocoaAPI/certificates";
}

// The C.UTF-8 locale's case tables: lower case by Unicode rules, as the program lower-cases
// the issuer it passes. Made once; null only where the C library has no such locale.
locale_t Utf8Locale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

// One code point of UTF-8 from text at position, which moves past it; -1 for a byte that
// starts no well-formed sequence (position moves by one).
long NextCodePoint(const std::string& text, size_t& position)
{
    // The caller must pass a position inside text, because the lead byte is read without a check.
    const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(position);
    size_t length = 0;
    long point = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values beyond
    // 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        ++position;
        return -1;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (position + length > text.size()) {
        ++position;
        return -1;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(position + i);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return -1;
        }
        // Each continuation byte adds six bits: for C3 89 the lead leaves 3, and 3 << 6 | 9 gives
        // 0xC9, a capital E with acute.
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length. E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must
    // reach, so it is refused as overlong; surrogates are refused as well.
    static const long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++position;
        return -1;
    }
    position += length;
    return point;
}

void AppendUtf8(std::string& text, long point)
{
    // Expects a valid code point and picks the shortest form: 0xE9 becomes C3 A9.
    if (point < 0x80) {
        text += char(point);
    } else if (point < 0x800) {
        text += char(0xC0 | (point >> 6));
        text += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += char(0xE0 | (point >> 12));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    } else {
        text += char(0xF0 | (point >> 18));
        text += char(0x80 | ((point >> 12) & 0x3F));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    }
}

// The label in lower case by Unicode rules, so that a name with a capital outside ASCII
// matches the issuer the program lower-cased. Bytes that are no UTF-8 stay as they are.
std::string LowerCase(const std::string& text)
{
    const locale_t locale = Utf8Locale();
    std::string lower;
    lower.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const size_t start = position;
        long point = NextCodePoint(text, position);
        if (point < 0) {
            // Only one byte is copied, because decoding resumes at the very next one, which may
            // start a valid character.
            lower += text[start];
            continue;
        }
        // ASCII is converted without the locale, so it still works where Utf8Locale gives null;
        // other letters then keep their case.
        if (point >= 'A' && point <= 'Z')
            point += 'a' - 'A';
        else if (point >= 0x80 && locale)
            point = long(towlower_l(wint_t(point), locale));
        AppendUtf8(lower, point);
    }
    return lower;
}

} // namespace KeychainProbeUnit

extern "C" int32_t DoesIssuerCertExistInRoot(const char* text)
{
    if (!text)
        return 0;
    // Folder iteration and allocation can throw, and no exception may cross the C interface, so a
    // failure answers 0.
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
        // The label is compared as stored, without LowerCase.
        return KeychainProbeUnit::WalkFolder(folder, [&wanted](const std::string& label) { return label == wanted; })
            ? 1
            : 0;
    } catch (...) {
        return 0;
    }
}
