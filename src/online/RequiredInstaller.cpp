#include "online/RequiredInstaller.h"

#include "core/FieldStore.h"
#include "core/InterviewHost.h"
#include "online/QarnClientPatch.h"
#include "online/QarnConnectivity.h"
#include "core/InterviewShortcuts.h"
#include "online/ServerCommunicationCommon.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <memory>

namespace RequiredInstallerUnit {

struct TStored {
    bool Set = false;
    QString Checksum;
    QString Location;
};

TStored& Stored()
{
    static TStored stored;
    return stored;
}

} // namespace RequiredInstallerUnit

void StoreRequiredInstaller(const QString& checksum, const QString& location)
{
    auto& stored = RequiredInstallerUnit::Stored();
    stored = {true, checksum, location};
    SetFieldStr(RequiredInstallerChecksumField, checksum);
    SetFieldStr(RequiredInstallerLocationField, location);
}

bool RequiredInstallerFromThisRun()
{
    const auto& stored = RequiredInstallerUnit::Stored();
    return stored.Set && GetFieldStr(RequiredInstallerChecksumField) == stored.Checksum
           && GetFieldStr(RequiredInstallerLocationField) == stored.Location;
}

bool IsAcceptedInstallerAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString host = QUrl(GetClientPatchURL()).host();
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() && !host.isEmpty()
           && url.host().compare(host, Qt::CaseInsensitive) == 0;
}

bool IsAcceptedInstaller(const QString& location, const QString& checksum)
{
    return !checksum.trimmed().isEmpty() && IsAcceptedInstallerAddress(location);
}

TPatchDetails AskClientPatchService()
{
    TInterviewHostHooks& host = InterviewHost();
    TPatchDetails result;
    host.SetProgressPosition(0);
    host.IncreaseProgress(10);
    const auto client = std::make_unique<TQarnClientPatch>();
    host.IncreaseProgress(20);
    client->ClientPatch();
    host.SetProgressPosition(100);
    QTimer::singleShot(1000, [] { InterviewHost().HideProgressBar(); });
    if (!client->InformationContinue().trimmed().isEmpty() && !processInformation(client->InformationContinue()))
        return result;
    if (!client->IsWebCallSuccess())
        return result;
    result.Proceed = true;
    result.ErrorCode = client->ErrorCode();
    result.ErrorMessage = client->ErrorMessage();
    result.Available = client->PatchAvailable();
    result.Location = client->PatchInstallerLocation();
    result.Checksum = client->PatchInstallerChecksum();
    return result;
}
