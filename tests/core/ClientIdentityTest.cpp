/*
 * Exercises how the client's ASID is kept in one encrypted file and how session values are shared
 * in memory. The fixture gives each of its tests a fresh folder without that file, so the first
 * SetAsid call with a real identity writes and later ones find it already there. The tests then
 * put empty, damaged or odd files at the same path to tell absence, which allows a write, from
 * damage, which raises. The SessionStore tests use process-wide values instead and depend on those
 * being empty at the start.
 */
#include "core/ClientIdentity.h"
#include "core/CryptoHelper.h"
#include "core/Encrypt.h"
#include "core/FileAccess.h"
#include "core/MachineInfo.h"
#include "core/QarnRegistry.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace ClientIdentityTestUnit {

class ClientIdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An identity left by an earlier test would make SetAsid keep the old one, so the whole
        // folder goes before it is made again.
        QDir(qarn::test::HomeDir() + "/Documents").removeRecursively();
        QDir().mkpath(qarn::test::HomeDir() + "/Documents");
        TQarnRegistry registry(2015); // creates ".qarn"
        path = TQarnRegistry::GetAsidFilePathAndName();
    }

    QByteArray FileBytes() const
    {
        QFile file(path);
        // A missing file and an empty one both come back as an empty array; use QFile::exists to
        // tell them apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(path);
        // A failed assertion returns from this helper alone; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QString path;
};

} // namespace ClientIdentityTestUnit

using ClientIdentityTestUnit::ClientIdentityTest;

TEST_F(ClientIdentityTest, WrittenOnceAsRawCipherBytes)
{
    EXPECT_EQ(TAsid::GetAsid(), "");
    TAsid::SetAsid("-1");
    TAsid::SetAsid("");
    EXPECT_FALSE(QFile::exists(path));

    TAsid::SetAsid("ASID-0042");
    // Nine characters pad to one 16-byte block, shown here as 32 hex digits: the file holds bare
    // cipher bytes, no header.
    EXPECT_EQ(MemoryStreamToHex(FileBytes()), "1CE6AE0305622D4C8B13019AD7350CB8");
    EXPECT_EQ(QFileInfo(path).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(TAsid::GetAsid(), "ASID-0042");

    TAsid::SetAsid("ASID-9999");
    EXPECT_EQ(TAsid::GetAsid(), "ASID-0042");
    EXPECT_EQ(TQarnRegistry::GetAsid(), "ASID-0042");
}

TEST_F(ClientIdentityTest, AFileThatDecryptsToNothingIsReplaced)
{
    // This file is one full cipher block, not empty, so it is the decrypted text that decides
    // whether an identity exists.
    WriteFile(EncryptRegistry(""));
    TAsid::SetAsid("ASID-7");
    EXPECT_EQ(TAsid::GetAsid(), "ASID-7");
}

// What an interrupted first write could leave, or a file that cannot be read at all,
// holds no identity; the next identity replaces it.
TEST_F(ClientIdentityTest, AnEmptyOrUnreadableFileIsAbsent)
{
    WriteFile(QByteArray());
    EXPECT_EQ(TAsid::GetAsid(), "");
    TAsid::SetAsid("ASID-8");
    EXPECT_EQ(TAsid::GetAsid(), "ASID-8");

    QFile::remove(path);
    // A plain blocking open of a pipe without a writer would wait forever, so it matters that
    // GetAsid returns at all.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(TAsid::GetAsid(), "");
    TAsid::SetAsid("ASID-9");
    EXPECT_EQ(TAsid::GetAsid(), "ASID-9");
    // Written whole under a temporary name first: nothing else is left in the folder.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::System),
              QStringList({QFileInfo(path).fileName()}));
}

TEST_F(ClientIdentityTest, DamagedFileRaisesButTheReadOutsDoNot)
{
    // Three bytes are no whole 16-byte block, so decryption must fail.
    WriteFile(QByteArray("\xAB\xCD\xEF", 3));
    EXPECT_EQ(TAsid::GetRawAsidData(), "AB,CD,EF");
    EXPECT_EQ(TQarnRegistry::GetAsidEncrypted(), "AB,CD,EF");
    EXPECT_THROW(TAsid::GetAsid(), ECryptoError);
    // SetAsid has to read the file before it may write; on damage it raises and leaves the bytes
    // as they were.
    EXPECT_THROW(TAsid::SetAsid("ASID-1"), ECryptoError);
    EXPECT_FALSE(TAsid::GetDecryptedAsidData().isEmpty());
    EXPECT_EQ(FileBytes(), QByteArray("\xAB\xCD\xEF", 3));

    QFile::remove(path);
    EXPECT_EQ(TAsid::GetRawAsidData(), "<No value found>");
    // The same missing file gives two texts, depending on which read-out is asked.
    EXPECT_EQ(TAsid::ReadAsidFromFileEncrypted(path), "<No such location>");
    WriteFile(QByteArray());
    EXPECT_EQ(TAsid::GetRawAsidData(), "<No value found>");
    EXPECT_EQ(TAsid::GetAsidLocation(), path);
}

// A plain TEST, because the fixture's SetUp would create the folder again.
TEST(ClientIdentity, SetAsidRaisesWithoutTheFolder)
{
    QDir(qarn::test::HomeDir() + "/Documents").removeRecursively();
    EXPECT_THROW(TAsid::SetAsid("ASID-1"), EFileAccessError);
}

TEST(SessionStore, EmptyTextKeepsTheValueAndEncryptionOfEmptyIsOneBlock)
{
    EXPECT_EQ(GetSessionESID(), "");
    SetSessionESID("esid-1");
    SetSessionESID("");
    EXPECT_EQ(GetSessionESID(), "esid-1");

    EXPECT_EQ(GetSessionComputerInfo("123456789", false), "");
    EXPECT_EQ(GetSessionComputerInfo("123456789", true).size(), 16);
    SetSessionComputerInfo("<Data/>");
    SetSessionMacAddress("<OtherData/>");
    QString mac;
    QString info;
    GetComputerInfo("123456789", mac, info);
    EXPECT_EQ(mac, EncryptComputerInfo("<OtherData/>", "123456789"));
    EXPECT_EQ(info, EncryptComputerInfo("<Data/>", "123456789"));
}

// The machine-information thread publishes while a request may already read: a reader
// sees the values empty or whole, never a part.
TEST(SessionStore, ReaderRacingTheMachineThreadSeesEmptyOrWhole)
{
    EXPECT_EQ(GetSessionComputerInfo(QString(), false), "");
    EXPECT_EQ(GetSessionMacAddress(QString(), false), "");

    TComputerInfoThread thread;
    QStringList seenInfo;
    QStringList seenMac;
    thread.start();
    // The final values are unknown until the thread ends, so the samples are collected here and
    // compared afterwards.
    while (!thread.isFinished()) {
        seenInfo.append(GetSessionComputerInfo(QString(), false));
        seenMac.append(GetSessionMacAddress(QString(), false));
    }
    thread.wait();

    const QString info = GetSessionComputerInfo(QString(), false);
    const QString mac = GetSessionMacAddress(QString(), false);
    EXPECT_TRUE(info.startsWith("<Data><CI><A><![CDATA[")) << info.toStdString();
    EXPECT_TRUE(info.endsWith("]]></R></CI></Data>"));
    EXPECT_TRUE(mac.startsWith("<OtherData><AdditionalInfo><ZA><![CDATA["));
    for (const QString& seen : seenInfo)
        ASSERT_TRUE(seen.isEmpty() || seen == info);
    for (const QString& seen : seenMac)
        ASSERT_TRUE(seen.isEmpty() || seen == mac);

    // Many writers against many readers: still only whole values.
    const QString a(4000, 'a');
    const QString b(4000, 'b');
    std::atomic<bool> stop {false};
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i)
            SetSessionESID(i % 2 ? a : b);
        stop = true;
    });
    // A failed ASSERT in the loop would return past join, and destroying a joinable std::thread
    // ends the process; hence a flag.
    bool torn = false;
    while (!stop) {
        const QString seen = GetSessionESID();
        torn = torn || !(seen.isEmpty() || seen == a || seen == b);
    }
    writer.join();
    EXPECT_FALSE(torn);
}
