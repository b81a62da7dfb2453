/*
 * Makes one entry of each kind in a temporary folder, then checks the result code, the data and
 * the reason text a bounded read gives for each.
 */
#include "platform/UserFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// What a bounded read makes of every kind of file; none of them blocks.
TEST(PlatformFiles, ReadsOnlyRegularFilesUpToTheirCap)
{
    using qarn::platform::TReadResult;
    QTemporaryDir folder;
    // The local QFile closes on return, so its bytes are on disk before any case reads it.
    const auto make = [&](const QString& name, qsizetype size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return file.fileName();
    };
    // Nothing ever opens this pipe for writing, so a plain blocking open for reading would hang
    // the test.
    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder.filePath("zero");
    // A link to a device that has no end of file.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    QDir(folder.path()).mkdir("sub");

    const struct {
        QString path;
        TReadResult result;
        qsizetype size;
    } cases[] = {
        {make("empty", 0), TReadResult::Ok, 0},
        {make("at-cap", 100), TReadResult::Ok, 100},
        {make("over-cap", 101), TReadResult::TooLarge, 0},
        {fifo, TReadResult::NotRegular, 0},
        {zero, TReadResult::NotRegular, 0},
        {folder.filePath("sub"), TReadResult::NotRegular, 0},
        {folder.filePath("missing"), TReadResult::Missing, 0},
    };
    for (const auto& c : cases) {
        // Starts non-empty, so the size check shows that failed reads clear it too.
        QByteArray data("left over");
        QString reason;
        EXPECT_EQ(qarn::platform::ReadRegularFile(c.path, 100, data, &reason), c.result) << c.path.toStdString();
        EXPECT_EQ(data.size(), c.size) << c.path.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.result == TReadResult::Ok) << c.path.toStdString();
    }
}
