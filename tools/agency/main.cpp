// qarn-agency <script.json>: runs the local agency until interrupted and prints where
// its services answer, so that a developer can point the program's settings at it.
#include "agency/Agency.h"
#include "agency/AgencyScript.h"

#include <csignal>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    using namespace QarnAgency;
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
