// The interview host as the shell tests drive it: a small interview definition of the
// test's own pages, a window standing in for the main window, the real host inside it,
// and a record of the calls the test screens receive.
#pragma once

#include "shell/InterviewForm.h"
#include "../support/PageDriver.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace HostFixtureUnit {

// The calls the test screens record, oldest first ("TQRec.FormShow", ...).
QStringList& Calls();
void Record(const QString& call);

// One page of a test definition: <Screen> with the class and the UI element inside.
QString Page(int pageIndex, const QString& className, const QString& ui);
// A UI element with the buttons of the given kinds, and optional extra elements
// (<DontAddToHistoryList/>, <BannerText>...</BannerText>, <NavigatorPane>2</NavigatorPane>).
QString Ui(std::initializer_list<const char*> buttons, const QString& extra = QString());
// The usual buttons: Back, Next and Help.
QString StandardUi(const QString& extra = QString());
// Replaces the screen registry by these pages, in one section whose default banner is
// "Test section" in the colour tsIncome.
void LoadPages(const QStringList& pages);

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes page current, creates the host in the window and shows the page.
    void StartHost(int pageIndex);
    // The log lines written since the test began that hold the text.
    int LogLinesWith(const QString& text) const;

    QWidget window;
    QPointer<TInterviewForm> host;
    std::unique_ptr<qarn::test::PageDriver> driver;

private:
    qsizetype logStart = 0;
};

} // namespace HostFixtureUnit
