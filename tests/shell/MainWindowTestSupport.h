// A main window with a stand-in interview host, for the tests of the window, its start
// and its commands: the stand-in records what is asked of the host and answers as the
// test sets it.
#pragma once

#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/InterviewHost.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/ShownPageStore.h"
#include "shell/MainWindow.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace MainWindowTestSupport {

const QString Tfn = QStringLiteral("123 456 782");

inline QString DocPath(const QString& name)
{
    return GetMyDocumentsDir() + QLatin1Char('/') + name;
}

// What the log gained since it held `before`.
inline QString LogSince(const QString& before)
{
    return ReadLog().mid(before.size());
}

// The lodgment record of a return lodged on 15/08/2015 at 10:42 with reference A1B2C3.
inline void MarkLodged()
{
    SetFieldStr(1478, QStringLiteral("15/08/2015"));
    SetFieldStr(1490, QStringLiteral("10:42"));
    SetFieldStr(1479, QStringLiteral("A1B2C3"));
    SetFieldStr(1453, QStringLiteral("999999999"));
}

struct THostStub {
    QStringList calls;
    // imNormal 0, imLoading 1, imClosing 2, imSaving 3.
    int mode = 0;
    bool showing = false;
    bool mustComplete = false;
    bool childValid = true;
    bool helpVisible = false;
    int helpContext = 0;
    // The page when the window created the host.
    int createdOnPage = -1;
    // What storing the shown page writes into the field store, and how often it was stored.
    std::function<void()> shownPage;
    int pagesStored = 0;

    void Install()
    {
        TInterviewHostHooks& host = InterviewHost();
        host.GetIsShowingChild = [this] { return showing; };
        host.IsChildDialogValid = [this] {
            calls << "IsChildDialogValid";
            return childValid;
        };
        host.GetMode = [this] { return mode; };
        host.SetMode = [this](int m) { mode = m; };
        host.QuestionMustBeCompleted = [this] { return mustComplete; };
        host.SetQuestionMustBeCompleted = [this](bool on) { mustComplete = on; };
        host.UnloadChild = [this](bool store) { calls << (store ? "UnloadChild stored" : "UnloadChild"); };
        StoreShownPageSlot() = [this] {
            ++pagesStored;
            if (shownPage)
                shownPage();
        };
        host.ShowNewScreen = [this] { calls << QStringLiteral("ShowNewScreen %1").arg(Global::PageIndex()); };

        TMainHostAccess& access = MainHostAccess();
        access.Create = [this](QWidget* parent) {
            createdOnPage = Global::PageIndex();
            auto* frame = new QWidget(parent);
            frame->setObjectName(QStringLiteral("HostStub"));
            return frame;
        };
        access.GetHelpButtonVisible = [this] { return helpVisible; };
        access.GetChildHelpContext = [this] { return helpContext; };
    }
};

// A window on a 1280 x 800 screen whose close only records that the program would end.
struct TWindowFixture {
    THostStub host;
    std::unique_ptr<TfrmMain> window;
    bool terminated = false;

    explicit TWindowFixture(QSize screen = QSize(1280, 800))
    {
        host.Install();
        window = std::make_unique<TfrmMain>(screen);
        window->OnTerminate = [this] { terminated = true; };
    }
};

} // namespace MainWindowTestSupport
