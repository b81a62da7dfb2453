// The installer a service asks for with code 3067 (fields 2862 and 2863) and the check of
// the client-patch service that page 50 makes. A return file can hold fields 2862 and 2863
// from an earlier run or from anyone: only what a service answer of this run stored is
// ever downloaded, and only from an https address on the client-patch service's host.
#pragma once

#include <QtCore/QString>

constexpr int RequiredInstallerChecksumField = 2862;
constexpr int RequiredInstallerLocationField = 2863;

// The one place a service answer stores the installer: the two fields, marked as this run's.
void StoreRequiredInstaller(const QString& checksum, const QString& location);
// True when fields 2862 and 2863 hold what StoreRequiredInstaller stored in this run.
bool RequiredInstallerFromThisRun();

// An https address whose host is the configured client-patch service's host.
bool IsAcceptedInstallerAddress(const QString& address);
// The address is accepted and the checksum is not empty.
bool IsAcceptedInstaller(const QString& location, const QString& checksum);

struct TPatchDetails {
    // The call succeeded and no information text stopped the flow.
    bool Proceed = false;
    int ErrorCode = 0;
    QString ErrorMessage{};
    bool Available = false;
    QString Location{};
    QString Checksum{};
};

// One call of the client-patch service with the progress of the host; an information
// text goes through processInformation, a failed call has shown its box already.
TPatchDetails AskClientPatchService();
