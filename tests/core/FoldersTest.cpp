// The folders the program keeps its files in.
#include "core/Folders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

TEST(NoDataFilesExist, LooksForReturnFilesInDocuments)
{
    // The folder may be absent, and QFile creates a file but not its parent folder.
    const QString documents = GetMyDocumentsDir();
    ASSERT_TRUE(QDir().mkpath(documents));
    // A file of another kind must not count as data.
    QFile other(documents + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const QString before = QDir::currentPath();
    EXPECT_TRUE(NoDataFilesExist());
    // A search that changes into the folder has to change back.
    EXPECT_EQ(QDir::currentPath(), before);

    QFile taxFile(documents + QStringLiteral("/Smith.TAX"));
    ASSERT_TRUE(taxFile.open(QIODevice::WriteOnly));
    taxFile.close();
    EXPECT_FALSE(NoDataFilesExist());
}
