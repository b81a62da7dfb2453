// qarn-agency <script.json>: runs the local agency until interrupted, writes the settings
// a program needs to use it (beside the test PKI, else beside the script) and prints where
// its services answer and how to start the program against it.
#include "agency/Agency.h"
#include "agency/AgencyScript.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>

namespace AgencyMainUnit {

// A word for the shell, quoted when it needs to be.
QString ShellWord(const QString& text)
{
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+:=,");
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return plain.contains(c); }))
        return text;
    QString quoted = text;
    return QLatin1Char('\'') + quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// The program of the same build tree, else its place under the source folder.
QString ProgramPath()
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString program = QDir::cleanPath(QFileInfo(self).absolutePath() + QStringLiteral("/../../src/app/Qarn"));
    return QFileInfo::exists(program) ? program : QStringLiteral("build/src/app/Qarn");
}

} // namespace AgencyMainUnit

int main(int argc, char** argv)
{
    using namespace QarnAgency;
    using namespace AgencyMainUnit;
    if (argc != 2) {
        std::fprintf(stderr, "usage: qarn-agency <script.json>\n");
        return 2;
    }
    // The listeners' threads inherit the blocked signals; only sigwait takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        const TAgencyScript script = ReadAgencyScript(QString::fromLocal8Bit(argv[1]));
        TLocalAgency agency(script.Config);
        agency.Start();
        ApplyAgencyScript(agency, script);
        if (!script.RootCertificate.isEmpty())
            std::printf("root certificate: %s\n", qPrintable(script.RootCertificate));
        static const char* const services[] = {"connectivity", "verification", "prefill",
                                               "alerts",       "lodgement",    "clientpatch"};
        for (int i = 0; i < AgencyServiceCount; ++i)
            std::printf("%s: %s\n", services[i], qPrintable(agency.ServiceUrl(static_cast<TAgencyService>(i))));
        if (script.PlainListener)
            std::printf("plain http: %s\n", qPrintable(agency.BaseUrl(QString::fromLatin1(TLocalAgency::PlainListener))));
        std::printf("namespace base: %s\n", qPrintable(agency.Config().NamespaceBase));
        const QString folder = script.PkiFolder.isEmpty() ? QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath()
                                                          : script.PkiFolder;
        const QString settings = QFileInfo(WriteProgramSettings(agency, folder)).absoluteFilePath();
        std::printf("online settings: %s\n", qPrintable(settings));
        QString environment = QStringLiteral("export QARN_ONLINE_CONFIG=") + ShellWord(settings);
        if (!script.RootCertificate.isEmpty())
            environment += QStringLiteral(" SSL_CERT_FILE=") + ShellWord(QFileInfo(script.RootCertificate).absoluteFilePath());
        std::printf("\nTo start the program against this agency, in another terminal (Ctrl-C here stops the agency):\n%s\n%s\n",
                    qPrintable(environment), qPrintable(ShellWord(ProgramPath())));
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        agency.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qarn-agency: %s\n", e.what());
        return 1;
    }
    return 0;
}
