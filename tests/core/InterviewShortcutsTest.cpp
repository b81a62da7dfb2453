#include "core/CalcHooks.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/WorksheetStore.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <functional>

namespace InterviewShortcutsTestUnit {

TEST(InterviewShortcuts, PagesThatMayNotBeSavedFromOrLeft)
{
    const int noSave[] = {317, 319, 322, 340, 341, 343, 344, 392, 393, 8211, 8213, 8230, 8240, 8241, 2130, 2131, 2140, 4102};
    int refused = 0;
    for (int page = 0; page < 10000; ++page)
        refused += ScreenAllowedToSave(page) ? 0 : 1;
    EXPECT_EQ(refused, 18);
    for (int page : noSave)
        EXPECT_FALSE(ScreenAllowedToSave(page)) << page;
    EXPECT_TRUE(ScreenAllowedToSave(4101));

    for (int page = 0; page < 10000; ++page)
        EXPECT_EQ(ScreenNotAllowedToExit(page), page == 2130 || page == 2131 || page == 2140) << page;
}

TEST(InterviewShortcuts, JumpsSetTheInterviewPosition)
{
    const std::pair<std::function<void()>, int> jumps[] = {
        {GotoPostalAddress, 203},
        {GotoSalaryAndWages, 501},
        {GotoForeignEntities, 2201},
        {GotoA1Under18, 7001},
        {ExitPersonalDetails, 350},
    };
    for (const auto& [jump, page] : jumps) {
        Global::SetQuestionAndScreen(0, 0);
        jump();
        EXPECT_EQ(CurrentScreenId(), page);
    }
    SetFieldChecked(2349);
    ExitPersonalDetails();
    EXPECT_EQ(CurrentQuestion, 3);
    EXPECT_EQ(CurrentScreen, 10);

    EXPECT_EQ(GenerateScreenId(82, 4), 8204);
    EXPECT_EQ(GetCLCallingQuestion(), 8);
}

TEST(InterviewShortcuts, DownloadSectionRemembersTheWayBack)
{
    Global::SetPageIndex(203);
    GotoDownloadSection();
    EXPECT_EQ(GetFieldNum(2213), 4);
    EXPECT_EQ(GetFieldNum(2224), 1);
    EXPECT_EQ(CurrentScreenId(), 310);

    Global::SetPageIndex(1301);
    GotoDownloadSection();
    EXPECT_EQ(GetFieldNum(2213), 13);
    EXPECT_EQ(GetFieldNum(2224), 1);
    EXPECT_EQ(CurrentScreenId(), 310);
}

TEST(InterviewShortcuts, InformationTextOfTheServices)
{
    const struct {
        const char* information;
        const char* shown; // nullptr: no box
        bool proceed;
    } cases[] = {
        {"Information Continue|Your alerts are set.", "Your alerts are set.", true},
        {"Information Stop|Try again later.", "Try again later.", false},
        {"|No kind.", "No kind.", false},
        {"Information Stop|", nullptr, true},
        {"A plain message", "A plain message", true},
        {"", nullptr, true},
        {"Information Continue|a|b", "a|b", true},
    };
    for (const auto& c : cases) {
        qarn::test::Dialogs().Reset();
        if (c.shown)
            qarn::test::Dialogs().Answer(mrOk);
        EXPECT_EQ(processInformation(c.information), c.proceed) << c.information;
        if (!c.shown) {
            EXPECT_TRUE(qarn::test::Dialogs().Shown().isEmpty()) << c.information;
            continue;
        }
        ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1) << c.information;
        const MessageBoxRequest& box = qarn::test::Dialogs().Shown()[0];
        EXPECT_EQ(box.text, c.shown);
        EXPECT_EQ(box.type, mtWarning);
        EXPECT_EQ(box.buttons, mbOK);
        EXPECT_EQ(box.caption, "Qarn 2015");
    }

    qarn::test::Dialogs().Reset();
    qarn::test::Dialogs().Answer(mrOk);
    qarnShowErrorMessage("Broken");
    ASSERT_EQ(qarn::test::Dialogs().Shown().size(), 1);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].type, mtError);
    EXPECT_EQ(qarn::test::Dialogs().Shown()[0].caption, "Qarn 2015");
}

TEST(InterviewShortcuts, ClearAllGlobalsResetsTheReturnsRunTimeValues)
{
    QStringList calls;
    TReturnStateHooks& hooks = ReturnStateHooks();
    hooks.ClearDepreciationStartPage = [&] { calls << "depreciation start"; };
    hooks.ClearReturnPage = [&] { calls << "return page"; };
    hooks.ClearLowValuePoolPage = [&] { calls << "pool page"; };
    hooks.ClearWorksheetListPosition = [&] { calls << "list position"; };
    hooks.ClearRolloverMode = [&] { calls << "rollover mode"; };
    hooks.ClearImportedDepreciationName = [&] { calls << "imported name"; };
    CalcHooks().ClearWorksheetProcessingFlags = [&] { calls << "calc flags"; };
    OpenWorksheetKind = 12;
    OpenWorksheetNo = 3;
    DataChanged = true;
    ShowSystemParams = true;

    ClearAllGlobals();
    EXPECT_EQ(calls, (QStringList{"depreciation start", "calc flags", "return page", "pool page", "list position",
                                  "rollover mode", "imported name"}));
    EXPECT_EQ(OpenWorksheetKind, 0);
    EXPECT_EQ(OpenWorksheetNo, 0);
    EXPECT_FALSE(DataChanged);
    EXPECT_FALSE(ShowSystemParams);

    ReturnStateHooks() = TReturnStateHooks();
    ClearAllGlobals(); // the defaults do nothing
}

TEST(InterviewShortcuts, LodgmentWorkFilesLiveAndDieInOnePrivateFolder)
{
    // Keep the work folder inside this test's home.
    const QString temp = qarn::test::HomeDir() + "/tmp";
    QDir().mkpath(temp);
    qputenv("TMPDIR", temp.toUtf8());

    // Before the first lodgment there is no folder, and cleaning makes none.
    const QStringList entries = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    CleanTempFiles();
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);

    const QString dir = LodgmentWorkDir();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_EQ(LodgmentWorkDir(), dir);
    EXPECT_TRUE(dir.startsWith(temp));
    EXPECT_EQ(QFile::permissions(dir) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());

    const QStringList names{"KEY.BFC", "KEY.BFP", "KEY.HEX", "LODGE.VX3", "LODGE.HEX"};
    auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    // Files of the same names elsewhere (here the current folder) are not the program's.
    const QString current = qarn::test::HomeDir() + "/current";
    const QString before = QDir::currentPath();
    QDir().mkpath(current);
    ASSERT_TRUE(QDir::setCurrent(current));
    for (const QString& name : names) {
        touch(current + "/" + name);
        if (name != "KEY.HEX")
            touch(dir + "/" + name);
    }
    touch(dir + "/other.txt");

    CleanTempFiles();
    for (const QString& name : names) {
        EXPECT_FALSE(QFile::exists(dir + "/" + name)) << name.toStdString();
        EXPECT_TRUE(QFile::exists(current + "/" + name)) << name.toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir + "/other.txt"));
    CleanTempFiles(); // again, with nothing to delete
    QDir::setCurrent(before);
}

TEST(InterviewShortcuts, LabelWalkInHelpDeskModeOnly)
{
    QObject screen;
    QObject* panel = new QObject(&screen);
    QObject* label1 = new QObject(panel);
    QObject* label2 = new QObject(&screen);
    QObject* plain = new QObject(&screen);
    label1->setObjectName("label");
    label2->setObjectName("label");
    plain->setObjectName("plain");

    QList<QObject*> prepared;
    QList<QObject*> reset;
    VariableDisplayHooks().IsTextLbl = [](QObject* o) { return o->objectName() == "label"; };
    VariableDisplayHooks().PrepTextLblForAtVariableDisplay = [&](QObject* o) { prepared << o; };
    VariableDisplayHooks().ResetTextLblToOriginal = [&](QObject* o) { reset << o; };

    EXPECT_EQ(TestChild(&screen), 0);
    EXPECT_TRUE(prepared.isEmpty() && reset.isEmpty()) << "not in help-desk mode";

    qarn::test::SetHelpDeskMode(true);
    ShowSystemParams = true;
    TestChild(&screen);
    EXPECT_EQ(prepared, (QList<QObject*>{label1, label2}));
    ShowSystemParams = false;
    TestChild(&screen);
    EXPECT_EQ(reset, (QList<QObject*>{label1, label2}));

    qarn::test::SetHelpDeskMode(false);
    VariableDisplayHooks() = TVariableDisplayHooks();
    BuildSelfEducation();
}

} // namespace InterviewShortcutsTestUnit
