// The lodgment against the local agency: what the two requests carry, the receipt, the
// failures the screens route on, and the helpers around the calls.
#include "OnlineTestAgency.h"

#include "online/Lodgement.h"
#include "online/QarnLodgement.h"
#include "online/ServerCertificateCheck.h"
#include "online/VirtualMachines.h"
#include "online/ZltPrep.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/LogManager.h"
#include "core/QarnRegistry.h"

#include "../support/ScriptedDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <pugixml.hpp>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace LodgementTestUnit {

// Exactly 16 characters, so that left(15) further down is one short of the accepted length.
const QString Password = QStringLiteral("sixteen-chars-pw");

// The local names of the element children of the message inside the body.
QStringList MessageChildren(const QByteArray& envelope, const char* message)
{
    // Contents that do not parse give an empty list, the same as a message that is not there.
    pugi::xml_document doc;
    if (!doc.load_buffer(envelope.constData(), size_t(envelope.size())))
        return {};
    QStringList names;
    const auto local = [](const pugi::xml_node& node) {
        const QString name = QString::fromUtf8(node.name());
        // Drops the namespace prefix. Without a colon indexOf gives -1, so mid starts at 0 and the
        // whole name stays.
        return name.mid(name.indexOf(':') + 1);
    };
    // Visits each element and compares local names, so the test does not depend on the prefix the
    // envelope uses.
    for (const pugi::xpath_node& found : doc.select_nodes("//*")) {
        if (local(found.node()) != QLatin1String(message))
            continue;
        // Keeps document order and skips text and comments. The search does not stop at the first
        // match, so children of a second message with this name would be appended.
        for (pugi::xml_node c = found.node().first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                names << local(c);
    }
    return names;
}

// Reads the raw envelope, so entities stay as written. An element that is missing, prefixed or has
// children gives empty text.
QString ElementText(const QByteArray& envelope, const QString& name)
{
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(name));
    return re.match(QString::fromUtf8(envelope)).captured(1);
}

TScriptedAnswer With(QList<TElementOverride> overrides) { return TScriptedAnswer::Default(std::move(overrides)); }

// Builds a made-up machine for the virtual machine check. The lambdas hold copies of the
// arguments, since they are called after this function has returned.
TMachineCheckSources Machine(bool hypervisor, const char* vendor, const QString& bios, bool parallels)
{
    TMachineCheckSources sources;
    // Reads the vendor up to its first zero byte. "KVMKVMKVM" followed by zeros therefore arrives
    // as nine characters, fails the length test of 12 and leaves the registers at zero.
    const QByteArray text(vendor);
    sources.Cpuid = [hypervisor, text](uint32_t leaf, TCpuidResult& r) {
        r = {};
        // Bit 31 of ECX in CPUID leaf 1 is the hypervisor bit. Each other leaf asked for gets the
        // vendor text.
        if (leaf == 1)
            r.Ecx = hypervisor ? 0x80000000u : 0;
        else if (text.size() == 12) {
            // Packs four characters with the lowest byte first, as CPUID does: "VMwa" becomes
            // 0x61774D56.
            const auto word = [&](int at) {
                uint32_t v = 0;
                for (int i = 0; i < 4; ++i)
                    v |= uint32_t(uint8_t(text[at + i])) << (8 * i);
                return v;
            };
            // A hypervisor's vendor text runs through EBX, ECX and EDX in this order, unlike the
            // processor's own vendor in leaf 0, where EDX comes second.
            r.Ebx = word(0);
            r.Ecx = word(4);
            r.Edx = word(8);
        }
        return true;
    };
    sources.BiosName = [bios] { return bios; };
    sources.IsParallels = [parallels] { return parallels; };
    return sources;
}

} // namespace LodgementTestUnit

// Gives each test a session with a small taxpayer and a set of hooks that fix the clock and the
// machine, so the requests do not depend on where the tests run. Tests pass Hooks to RunLodgement
// and copy it first if they need to change one.
class LodgementTest : public OnlineAgencyTest {
protected:
    void SetUp() override
    {
        OnlineAgencyTest::SetUp();
        StartServiceSession();
        // Day first: this is 5 July 1980, which the lodgment carries in X43005 as 1980-07-05.
        SetFieldStr(27, QStringLiteral("05/07/1980"));
        SetFieldStr(576, QStringLiteral("Ann"));
        SetFieldStr(7, QStringLiteral("Citizen"));
        SetFieldStr(15, QStringLiteral("2600"));
        // A fixed clock for the lodgment. The receipt does not show it: its date and time come
        // from the agency's answer.
        Hooks.Now = [] { return QDateTime(QDate(2015, 7, 1), QTime(9, 8, 7)); };
        // No hypervisor, so X43016 is "Z" and X43001 is "5120" even when the tests run in a
        // virtual machine.
        Hooks.MachineSources = LodgementTestUnit::Machine(false, "", QString(), false);
    }
    void TearDown() override
    {
        // The session was started after the base class was set up, so it ends before the base
        // class closes down.
        EndServiceSession();
        OnlineAgencyTest::TearDown();
    }

    TLodgementHooks Hooks;
};

TEST_F(LodgementTest, TheSevenStepsLodgeWhatTheAgencyCanOpen)
{
    using namespace LodgementTestUnit;
    // Taken before the run, so that the log checks at the end see this lodgment alone.
    const qsizetype logged = ReadLog().size();
    Agency->Enqueue(TAgencyOperation::Lodge, With({{TElementOverride::TKind::Set, "X44003", "2015-07-05T12:08:09Z"}}));
    const TLodgementResult result = RunLodgement(Password, Hooks);
    ASSERT_TRUE(result.Lodged()) << result.ErrorCode << " " << result.ErrorMessage.toStdString();
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // The receipt.
    EXPECT_EQ(GetFieldStr(1479), result.LodgementId);
    EXPECT_FALSE(result.LodgementId.isEmpty());
    EXPECT_EQ(GetFieldStr(1480), result.ReceiptToken);
    EXPECT_TRUE(result.ReceiptToken.startsWith("TOKEN-"));
    // The agency's instant, on the day it was where the program runs.
    const QDateTime received(QDate(2015, 7, 5), QTime(12, 8, 9), Qt::UTC);
    // Both sides use the local time zone, so the day may differ from the agency's: ten hours ahead
    // it is still 5 July at 22:08:09, thirteen hours ahead it is 6 July.
    EXPECT_EQ(FormatDateTime("dddd, d mmmm yyyy", QDateTimeToDateTime(received.toLocalTime())), GetFieldStr(1478));
    EXPECT_TRUE(QRegularExpression("^\\d\\d:08:09 [AP]M$").match(GetFieldStr(1490)).hasMatch()) << GetFieldStr(1490).toStdString();

    // GetToken: the password, no checksum.
    const auto token = Agency->Requests(TAgencyOperation::GetToken).first();
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Absent, token.Checksum);
    EXPECT_EQ(Password, ElementText(token.Body, "X01003"));
    EXPECT_FALSE(token.Body.contains("X41001"));

    // Lodge: the agency opens both parts and accepts the checksum over password and contents.
    const auto lodge = Agency->Requests(TAgencyOperation::Lodge).first();
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, lodge.Checksum);
    // The session key is random: nothing known about the taxpayer opens the return, and
    // a second lodgment has its own.
    EXPECT_TRUE(QRegularExpression("^\\d{40}$").match(lodge.LodgedKeyText).hasMatch()) << lodge.LodgedKeyText.toStdString();
    // Field ZltTextField holds the text line by line. The lodged text ends each line with a line
    // break, the last one too, which is why one is added after the join.
    const QStringList* lines = GetFieldLst(ZltTextField);
    ASSERT_TRUE(lines && !lines->isEmpty());
    EXPECT_EQ(lines->join("\r\n") + "\r\n", lodge.LodgedText);

    // Builds X43001 to X43022 with two-digit numbers, without 18 and 02, which leaves 20 names.
    // Comparing the lists checks the order of the elements as well as their presence.
    QStringList expected;
    for (int i = 1; i <= 22; ++i)
        if (i != 18)
            expected << QStringLiteral("X430%1").arg(i, 2, 10, QLatin1Char('0'));
    expected.removeOne("X43002");
    const QStringList children = MessageChildren(lodge.Body, "X43000");
    // Elements before X43001 are left out of the comparison.
    EXPECT_EQ(expected, children.mid(children.indexOf("X43001"))) << children.join(",").toStdString();
    EXPECT_FALSE(children.contains("X41001"));
    // If both elements were missing, this would compare "0" with empty text and still fail.
    EXPECT_EQ(QString::number(ElementText(lodge.Body, "X43012").size()), ElementText(lodge.Body, "X43006"));
    EXPECT_EQ("0", ElementText(lodge.Body, "X43017"));
    EXPECT_TRUE(ElementText(lodge.Body, "X43005").startsWith("1980-07-05T00:00:00")) << ElementText(lodge.Body, "X43005").toStdString();
    EXPECT_TRUE(ElementText(lodge.Body, "X43005").endsWith("Z"));
    EXPECT_EQ("Z", ElementText(lodge.Body, "X43016"));
    EXPECT_EQ("5120", ElementText(lodge.Body, "X43001"));
    EXPECT_EQ("SI", ElementText(lodge.Body, "X43010"));
    // No amount is stored by this fixture, and the element is still sent, as a formatted zero.
    EXPECT_EQ("0.00", ElementText(lodge.Body, "X43020"));
    EXPECT_TRUE(ElementText(lodge.Body, "X43014").startsWith("SI|"));

    // The log: each step in order, no secret.
    const QString log = ReadLog().mid(logged);
    // Each search starts where the last line was found, so the lines must come in this order. A
    // missing line gives -1, which fails its check, and max keeps the old position so that the
    // remaining lines are still looked for.
    qsizetype at = 0;
    for (const char* line : {"Lodgment process started", "GetToken completed", "Processing worksheet", "Preparing ZLT",
                             "Encrypting data to lodge", "Populating lodgment data", "Lodgment successful"}) {
        const qsizetype found = log.indexOf(QLatin1String(line), at);
        EXPECT_GE(found, at) << line;
        at = std::max(found, at);
    }
    // Covers the password, the session key, the start of the encrypted contents and one plain line
    // of the return. An empty entry would fail too, since every text contains the empty one.
    for (const QString& secret : {Password, lodge.LodgedKeyText, ElementText(lodge.Body, "X43012").left(32),
                                  QStringLiteral("^ABB2015")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();

    // Same password, same return and same clock, so a different key must come from something else
    // than these.
    ASSERT_TRUE(RunLodgement(Password, Hooks).Lodged());
    EXPECT_NE(lodge.LodgedKeyText, Agency->Requests(TAgencyOperation::Lodge).last().LodgedKeyText);
}

TEST_F(LodgementTest, FailuresShowOneBoxAndLeaveNoReceipt)
{
    using namespace LodgementTestUnit;
    const QString noReceipt = QStringLiteral("(Code: c8821)");
    // WebServiceError marks the case where the call itself failed. Its box has its own wording and
    // must not carry the code for a missing receipt.
    const struct {
        const char* Name;
        TScriptedAnswer Lodge;
        bool WebServiceError;
        const char* BoxContains;
    } cases[] = {
        {"no identifier", With({{TElementOverride::TKind::Remove, "X44002", {}}}), false, "(Code: c8821)"},
        {"identifier 0", With({{TElementOverride::TKind::Set, "X44002", "0"}}), false, "(Code: c8821)"},
        {"fault", TScriptedAnswer::Of(TScriptedAnswer::TKind::SoapFault), true, "during the lodgement process"},
    };
    for (const auto& c : cases) {
        Agency->Reset();
        Dialogs().Reset();
        // The field outlives a run, so it is cleared to make the later check speak for this case
        // alone.
        ClearField(1479);
        Agency->Enqueue(TAgencyOperation::Lodge, c.Lodge);
        Dialogs().Answer(mrOk);
        const TLodgementResult result = RunLodgement(Password, Hooks);
        EXPECT_FALSE(result.Lodged()) << c.Name;
        EXPECT_TRUE(result.ErrorShown) << c.Name;
        EXPECT_TRUE(GetFieldStr(1479).isEmpty()) << c.Name;
        ASSERT_EQ(1, Dialogs().Shown().size()) << c.Name;
        EXPECT_TRUE(Dialogs().Shown().first().text.contains(QLatin1String(c.BoxContains)))
            << c.Name << ": " << Dialogs().Shown().first().text.toStdString();
        // Checks both directions: the code is there for an accepted lodgment without a usable
        // identifier, and absent for a fault.
        EXPECT_EQ(!c.WebServiceError, Dialogs().Shown().first().text.contains(noReceipt)) << c.Name;
    }

    // A server error is kept for the screen, with no box of the routine's own.
    Agency->Reset();
    Dialogs().Reset();
    Agency->Enqueue(TAgencyOperation::Lodge, With({{TElementOverride::TKind::Set, "X02002", "5040"},
                                                   {TElementOverride::TKind::Set, "X02003", "Already lodged."}}));
    const TLodgementResult refused = RunLodgement(Password, Hooks);
    EXPECT_EQ(5040, refused.ErrorCode);
    // The message goes into field 1491 and the code into the result. Showing a box or changing
    // page is left to the caller, which decides by code and page.
    EXPECT_EQ("Already lodged.", GetFieldStr(1491));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // A short password makes no call at all.
    Agency->Reset();
    // The length is judged before anything is sent: the total counts requests of all kinds, so not
    // even a token was asked for.
    EXPECT_EQ(TLodgementStage::Password, RunLodgement(Password.left(15), Hooks).Stage);
    EXPECT_EQ(0, Agency->TotalCount());
}

TEST_F(LodgementTest, GetTokenKeepsTheUpdateAndMapsAnUnstorableIdentity)
{
    Agency->Enqueue(TAgencyOperation::GetToken,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", "3067"},
                                              {TElementOverride::TKind::Set, "X02007", "https://127.0.0.1/setup.dmg"},
                                              {TElementOverride::TKind::Set, "X02008", "abc123"}}));
    TQarnLodgement update;
    // Calls the client directly. The code and the update details stay readable on the object, and
    // no box appears for a server code.
    update.GetToken(LodgementTestUnit::Password);
    EXPECT_EQ(3067, update.ErrorCode());
    EXPECT_EQ("https://127.0.0.1/setup.dmg", update.PatchInstallerLocation());
    EXPECT_EQ("abc123", update.PatchInstallerChecksum());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // Removes the folder of the identity file, so that the identity cannot be stored. This comes
    // second because the folder is not put back here.
    ASSERT_TRUE(QDir(QFileInfo(TQarnRegistry::GetAsidFilePathAndName()).path()).removeRecursively());
    Dialogs().Answer(mrOk);
    // A new client, so that the 3067 of the first one cannot be taken for the result. Unlike a
    // server code, this local failure shows its own box.
    TQarnLodgement client;
    client.GetToken(LodgementTestUnit::Password);
    EXPECT_EQ(8820, client.ErrorCode());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("(Code: c8820)"));
}

TEST(LodgementHelpers, EncryptionKeyText)
{
    // Slashes and spaces go, colons stay: "21/07/2015 09:08:07 1980" becomes
    // "2107201509:08:071980".
    EXPECT_EQ("123456782107201509:08:071980", CleanLodgementKeyText("1234567821/07/2015 09:08:07 1980"));
    EXPECT_EQ("^A\r\n^ZZZ\r\n", LodgementLinesText({"^A", "^ZZZ"}));
}

TEST(LodgementHelpers, MachineType)
{
    using LodgementTestUnit::Machine;
    // A match for VMware needs the hypervisor bit, the vendor and the Boot ROM name together; the
    // rows next to it take one of them away and fall back to "Z". 5120 is 4096 plus 1024: a VMware
    // match leaves 1024, a Parallels match leaves 4096, and both together leave 0, with "B" as the
    // type.
    const struct {
        const char* Name;
        TMachineCheckSources Sources;
        const char* Type;
        uint32_t Failed;
    } cases[] = {
        {"no hypervisor", Machine(false, "VMwareVMware", "VMW71.00V", false), "Z", 5120},
        {"VMware", Machine(true, "VMwareVMware", "VMW71.00V", false), "A", 1024},
        {"VMware, other Boot ROM", Machine(true, "VMwareVMware", "MBP.88Z", false), "Z", 5120},
        {"other vendor", Machine(true, "KVMKVMKVM\0\0\0", "VMW71.00V", false), "Z", 5120},
        {"Parallels", Machine(true, "prl hyperv  ", "MBP.88Z", true), "B", 4096},
        {"both", Machine(true, "VMwareVMware", "VMW71.00V", true), "B", 0},
    };
    for (const auto& c : cases) {
        // Start values that no row expects, so a result that was never written is noticed.
        uint32_t failed = 99;
        QString errors = "x";
        EXPECT_EQ(c.Type, TVirtualMachineInfo::MachineName(QString(), QString(), failed, errors, c.Sources)) << c.Name;
        EXPECT_EQ(c.Failed, failed) << c.Name;
        EXPECT_TRUE(errors.isEmpty());
    }
    // This machine's own answer is one of the three.
    uint32_t failed = 0;
    // Uses the real machine, so the type is not fixed, and the test passes on physical and virtual
    // machines alike.
    EXPECT_TRUE(QStringList({"Z", "A", "B"}).contains(TMachineCheck::GetCurrentMachineType(failed)));
}

TEST(LodgementHelpers, PasswordWorkFilesAndEnvironment)
{
    // The limit lies between 15 and 16 characters, and a null string is refused like a short one.
    EXPECT_FALSE(ValidPassword(QString()));
    EXPECT_FALSE(ValidPassword(QString(15, 'a')));
    EXPECT_TRUE(ValidPassword(QString(16, 'a')));

    const QDir work(LodgmentWorkDir());
    ASSERT_TRUE(work.exists());
    const QStringList names = {"LODGE.VX3", "QARN2015.ZLT", "QARN2015.VX3", "KEY.BFC", "KEY.BFP", "KEY.HEX", "KEY.BFD"};
    for (const QString& name : names) {
        // The file is closed at the end of each pass. Windows would otherwise refuse to delete it
        // further down.
        QFile file(work.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A work file's name in the current folder is none of the lodgment's business.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    // The current folder belongs to the whole process, so it is kept and put back before the
    // temporary folder is removed.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    QFile stranger(current.filePath("KEY.BFC"));
    ASSERT_TRUE(stranger.open(QIODevice::WriteOnly));
    // Closed first, so that it is not an open handle that keeps the file from being deleted.
    stranger.close();
    // With false, four of the seven files go and three KEY files stay; KEY.BFC is among those that
    // go. The second call, with true, removes the rest.
    DeleteFiles(2015, false);
    EXPECT_TRUE(QFile::exists(current.filePath("KEY.BFC")));
    QDir::setCurrent(before);
    QStringList left = work.entryList(QDir::Files);
    // Sorted here so that the comparison does not hang on the order the folder is listed in.
    left.sort();
    EXPECT_EQ(QStringList({"KEY.BFD", "KEY.BFP", "KEY.HEX"}), left);
    DeleteFiles(2015, true);
    EXPECT_TRUE(work.entryList(QDir::Files).isEmpty());

    // With both arguments true, "Vision|Helpdesk|" stands between the SI and the X= part; with
    // both false, X= follows at once.
    EXPECT_TRUE(GetEnvironmentInfo(true, true).startsWith("SI|Vision|Helpdesk|X=")) << GetEnvironmentInfo(true, true).toStdString();
    EXPECT_TRUE(GetEnvironmentInfo(false, false).startsWith("SI|X="));
}

// The download report and the reporting flags are read from the return: one that raises
// stops the lodgment with one box, before anything is sent.
TEST_F(LodgementTest, AReportThatCannotBeReadStopsTheLodgmentWithABox)
{
    using namespace LodgementTestUnit;
    for (const bool flags : {false, true}) {
        Agency->Reset();
        Dialogs().Reset();
        // A fresh copy in each pass, so that just one of the two hooks raises at a time.
        TLodgementHooks hooks = Hooks;
        // The result type must be written out: a lambda that only throws would be taken to return
        // nothing and would not fit the hook.
        const auto raise = [] () -> QString { throw EConvertError(QStringLiteral("'' is not a valid floating point value")); };
        if (flags)
            hooks.ReportingFlags = raise;
        else
            hooks.DownloadReport = raise;
        Dialogs().Answer(mrOk);
        const TLodgementResult result = RunLodgement(Password, hooks);
        // The error is caught inside RunLodgement and reported as a stage, so the caller gets a
        // result and no exception.
        EXPECT_EQ(result.Stage, TLodgementStage::Prepare);
        EXPECT_TRUE(result.ErrorShown);
        ASSERT_EQ(Dialogs().Shown().size(), 1);
        EXPECT_TRUE(Dialogs().Shown().first().text.contains(QLatin1String("is not a valid floating point value")));
        // Counts Lodge requests only, so it says nothing about whether a token was fetched before.
        EXPECT_EQ(Agency->Requests(TAgencyOperation::Lodge).size(), 0);
        EXPECT_TRUE(GetFieldStr(1479).isEmpty());
    }
}
