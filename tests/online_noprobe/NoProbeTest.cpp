// Without the keychain probe library beside the program every HTTPS call is refused,
// even to a server whose certificate the standard checks accept.
#include "../online/OnlineTestAgency.h"

#include "core/Pinning.h"

#include <QtCore/QFileInfo>

TEST_F(OnlineAgencyTest, WithoutTheProbeLibraryEveryHttpsCallIsRefused)
{
    for (const QString& path : KeychainProbeLibraryPaths())
        ASSERT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    const auto error = PostError(ConnectivityUrl(), ConnectivityEnvelope(), ServiceNamespace() + "TestConnectivity");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Error connecting with SSL.")) << error->toStdString();
    EXPECT_EQ(0, Agency->TotalCount());
}
