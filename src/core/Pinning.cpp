/*
 * Checks a server certificate's fingerprint against a stored signature, and asks an optional
 * native library about the system's root certificates. The library is loaded afresh for each
 * question and unloaded before the answer is returned.
 */
#include "core/Pinning.h"

#include "core/Encrypt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

namespace PinningUnit {

// The probe library's file name on this platform.
const char* const probeLibraryName = "libqarnCocoaAPI.so";

using DoesIssuerCertExistFunc = int (*)(const char*);

} // namespace PinningUnit

bool TQarnConnectivityState::IsConnectivityOk(const QString& Fingerprint) const
{
    if (!FIsSubsequentRequest)
        return true;
    QString fingerprint = Fingerprint;
    // The signature covers bare lower-case hex, so "AB:CD:0F" is checked as "abcd0f".
    fingerprint.remove(QLatin1Char(':'));
    return VeriftyFingerprintSignature(fingerprint.toLower(), FConnectivityState);
}

QStringList KeychainProbeLibraryPaths()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // Without a program folder the paths built below would start at the filesystem root.
    if (programDir.isEmpty())
        return {};
    const QString name = QString::fromLatin1(PinningUnit::probeLibraryName);
    return {QDir::cleanPath(programDir + QLatin1Char('/') + name),
            QDir::cleanPath(programDir + QStringLiteral("/../lib/") + name)};
}

bool func_DoesIssuerCertExistInRoot(const QString& text)
{
    for (const QString& path : KeychainProbeLibraryPaths()) {
        if (!QFileInfo(path).isAbsolute() || !QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        // A file that fails to load passes the turn to the next path; the first that loads settles
        // the answer.
        if (!library.load())
            continue;
        bool answer = false;
        if (auto probe = reinterpret_cast<PinningUnit::DoesIssuerCertExistFunc>(
                library.resolve("DoesIssuerCertExistInRoot"))) {
            // The library reads its argument as UTF-8, which is also this system's
            // 8-bit text.
            const QByteArray issuer = text.toUtf8();
            // Only the low byte counts: 0x100 is false, 0x101 true.
            answer = (probe(issuer.constData()) & 0xFF) != 0;
        }
        library.unload();
        return answer;
    }
    return false;
}
