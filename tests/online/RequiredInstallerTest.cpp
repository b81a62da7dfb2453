// The installer a service asks for: stored only by a service answer of this run, fetched
// only from https on the client-patch service's host, and the client-patch call that
// page 50 makes against the local agency.
#include "OnlineTestAgency.h"

#include "core/FieldStore.h"
#include "online/QarnConnectivity.h"
#include "online/RequiredInstaller.h"
#include "../support/ScriptedDialogs.h"

#include <QtCore/QUrl>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

// Adds nothing to ServiceSessionTest; the tests use the local Agency and the service addresses
// that the base fixture supplies.
class RequiredInstallerTest : public ServiceSessionTest {};

TEST_F(RequiredInstallerTest, OnlyThisRunsAnswerIsTrusted)
{
    // Values read from a return file were never stored by an answer.
    SetFieldStr(2862, "f00d");
    // Both fields are filled directly here, so a filled pair of fields alone must not count as an
    // answer.
    SetFieldStr(2863, "https://elsewhere.example/evil.bin");
    EXPECT_FALSE(RequiredInstallerFromThisRun());

    // The first argument lands in field 2862 and the second in 2863, and the same call makes the
    // pair count as this run's.
    StoreRequiredInstaller("abc123", "https://update.example/q.bin");
    EXPECT_EQ(GetFieldStr(2862), "abc123");
    EXPECT_EQ(GetFieldStr(2863), "https://update.example/q.bin");
    EXPECT_TRUE(RequiredInstallerFromThisRun());

    // A file opened afterwards brings its own values: no longer this run's.
    SetFieldStr(2863, "https://elsewhere.example/evil.bin");
    EXPECT_FALSE(RequiredInstallerFromThisRun());
    // The address is put back first, so the emptied 2862 alone has to turn the result false.
    SetFieldStr(2863, "https://update.example/q.bin");
    SetFieldStr(2862, "");
    EXPECT_FALSE(RequiredInstallerFromThisRun());
}

TEST_F(RequiredInstallerTest, AddressMustBeHttpsOnTheUpdateHost)
{
    // The permitted host is taken from the configured service address, so the table holds for
    // whatever host is set. With an empty host the rows would mean nothing, hence the ASSERT.
    const QUrl service(GetClientPatchURL());
    ASSERT_FALSE(service.host().isEmpty());
    const QString host = service.host();
    // QUrl::port() gives -1 when the address names no port, and the text then stays empty; port
    // 8443 would give ":8443".
    const QString port = service.port() > 0 ? ":" + QString::number(service.port()) : QString();
    struct TCase {
        QString Location;
        QString Checksum;
        bool Accepted;
    };
    // The upper-case row is accepted without a port, so neither letter case nor a left-out port
    // leads to refusal. The refused rows change one thing at a time: scheme, host, a host that
    // merely begins with the right name, a user part, a local path, an empty address, and an empty
    // or blank checksum.
    for (const TCase& c : {
             TCase{"https://" + host + port + "/downloads/Qarn.bin", "abc", true},
             TCase{"https://" + host.toUpper() + "/Qarn.bin", "abc", true},
             TCase{"http://" + host + port + "/downloads/Qarn.bin", "abc", false},
             TCase{"https://other.example/downloads/Qarn.bin", "abc", false},
             TCase{"https://" + host + ".other.example/Qarn.bin", "abc", false},
             TCase{"https://user@" + host + "/Qarn.bin", "abc", false},
             TCase{"ftp://" + host + "/Qarn.bin", "abc", false},
             TCase{"/tmp/Qarn.bin", "abc", false},
             TCase{"", "abc", false},
             TCase{"https://" + host + port + "/downloads/Qarn.bin", "", false},
             TCase{"https://" + host + port + "/downloads/Qarn.bin", "  ", false},
         }) {
        EXPECT_EQ(IsAcceptedInstaller(c.Location, c.Checksum), c.Accepted) << c.Location.toStdString();
    }
}

TEST_F(RequiredInstallerTest, ClientPatchAnswerReachesTheScreen)
{
    Agency->SetDownload({.Name = "Qarn-2015.bin", .Content = "installer"});
    TPatchDetails details = AskClientPatchService();
    EXPECT_TRUE(details.Proceed);
    EXPECT_EQ(details.ErrorCode, 0);
    EXPECT_TRUE(details.Available);
    EXPECT_FALSE(details.Checksum.isEmpty());
    EXPECT_TRUE(IsAcceptedInstaller(details.Location, details.Checksum)) << details.Location.toStdString();

    // Overrides the code and text of the next GetPatchDetails answer. Proceed stays true with
    // error 5041, so a caller has to look at ErrorCode as well.
    Agency->Enqueue(TAgencyOperation::GetPatchDetails,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", "5041"},
                                              {TElementOverride::TKind::Set, "X02003", "Try later"}}));
    details = AskClientPatchService();
    EXPECT_TRUE(details.Proceed);
    EXPECT_EQ(details.ErrorCode, 5041);
    EXPECT_EQ(details.ErrorMessage, "Try later");
}
