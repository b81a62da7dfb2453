// Registrations survive the link: this program links the program's libraries as the
// program does, plus a screen library whose only file is named by nothing. A static
// archive linked plainly would drop that file and its registration with it.
#include "shell/ChildForm.h"
#include "shell/ScreenClasses.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Registration, AScreenFileNothingNamesIsRegistered)
{
    const TScreenClass* probe = TScreenClasses::Find(QStringLiteral("RegistrationProbe.TRegistrationProbe"));
    ASSERT_NE(probe, nullptr) << "registered: " << TScreenClasses::Names().join(u' ').toStdString();
    EXPECT_NE(probe->FindHandler(QStringLiteral("FormShow")), nullptr);
    const std::unique_ptr<TChildForm> screen(probe->Create(nullptr));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ClassName(), QStringLiteral("TRegistrationProbe"));
}

TEST(Registration, TheShellsOwnRegistrationsAreThere)
{
    EXPECT_NE(TScreenClasses::Find(QStringLiteral("fRedirect.TfRedirect")), nullptr);
}
