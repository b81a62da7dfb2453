/*
 * Runs the file-replacing and disk-syncing helpers on real files under the test home directory.
 * Results are read back through QFile, so contents are checked as well as return values.
 */
#include "platform/Files.h"
#include "../support/TestSupport.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace FilesTestUnit {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace FilesTestUnit

TEST(PlatformFiles, ReplaceFileReplacesInOneStepOrLeavesBothAsTheyWere)
{
    using namespace FilesTestUnit;
    const QString home = qarn::test::HomeDir();
    Write(home + "/new", "new");
    Write(home + "/old", "old");
    QString reason;
    EXPECT_TRUE(qarn::platform::ReplaceFile(home + "/new", home + "/old", &reason));
    EXPECT_EQ(Read(home + "/old"), "new");
    EXPECT_FALSE(QFile::exists(home + "/new"));

    // With no source the target must survive: it still holds "new" from the step above.
    EXPECT_FALSE(qarn::platform::ReplaceFile(home + "/missing", home + "/old", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(Read(home + "/old"), "new");
}

TEST(PlatformFiles, SyncToDiskTellsAFailure)
{
    using namespace FilesTestUnit;
    const QString path = qarn::test::HomeDir() + "/synced";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    // SyncToDisk gets only the descriptor, so QFile's own buffer has to be written out first.
    ASSERT_TRUE(file.flush());
    EXPECT_TRUE(qarn::platform::SyncToDisk(file.handle()));
    QString reason;
    // -1 is never an open descriptor, which forces the failure without a faulty disk.
    EXPECT_FALSE(qarn::platform::SyncToDisk(-1, &reason));
    EXPECT_FALSE(reason.isEmpty());
}
