// The main of every test binary: a Qt application on the offscreen platform, HOME and
// the Documents folder in a fresh temporary folder, global state reset before each test,
// the program's timers held until a test runs them.
#include "HeldTimers.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qarn::test {

namespace TestMainUnit {
QString homeDir;
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

// The home folder as the first test found it: what one test saved (settings, recent
// files, returns, logs) is never read by the next. The temporary folder keeps what a test
// suite set up for all its tests, less the program's own work folder.
bool Kept(const QString& entry)
{
    return entry == QLatin1String("tmp") || entry == QLatin1String(".runtime");
}

void CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& info : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (from == homeDir && Kept(info.fileName()))
            continue;
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() && !info.isSymLink())
            CopyTree(info.filePath(), target);
        else if (!info.isSymLink())
            QFile::copy(info.filePath(), target);
    }
}

void FreshHome()
{
    const QString pristine = homeDir + QStringLiteral("/tmp/.pristine-home");
    static const bool saved = (CopyTree(homeDir, pristine), true);
    Q_UNUSED(saved);
    const QDir home(homeDir);
    for (const QFileInfo& info : home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (Kept(info.fileName()))
            continue;
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
    QDir(home.filePath(QStringLiteral("tmp/QARN"))).removeRecursively();
    CopyTree(pristine, homeDir);
}

class ResetListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        HeldTimers::StopAll();
        FreshHome();
        Dialogs().Reset();
        InstallDialogService(&Dialogs());
        ResetCoreState();
        for (auto& reset : Resets())
            reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (Dialogs().PendingAnswers() > 0)
            ADD_FAILURE() << Dialogs().PendingAnswers() << " queued dialog answer(s) were never asked for";
    }
};
} // namespace TestMainUnit

QString HomeDir() { return TestMainUnit::homeDir; }

void AddPerTestReset(std::function<void()> reset) { TestMainUnit::Resets().push_back(std::move(reset)); }

} // namespace qarn::test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home;
    if (!home.isValid())
        return 3;
    qarn::test::TestMainUnit::homeDir = home.path();
    qputenv("HOME", home.path().toUtf8());
    // Temporary files stay inside the test's home too.
    QDir().mkpath(home.path() + "/tmp");
    qputenv("TMPDIR", (home.path() + "/tmp").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString runtime = home.path() + "/.runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // The program never reads the machine's locale: run under one that would show it if it did.
    qputenv("LC_NUMERIC", "de_DE.UTF-8");

    QApplication app(argc, argv);
    qarn::test::HeldTimers::Install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new qarn::test::TestMainUnit::ResetListener);
    return RUN_ALL_TESTS();
}
