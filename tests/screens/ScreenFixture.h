// The screens as a user meets them: the real interview definition (with the pages of
// the test's own screens added), a window standing in for the main window, the real
// host inside it and a page driver. Test-only screen classes live in units whose
// names begin with "TestQn"; the contract test leaves them out.
#pragma once

#include "shell/InterviewForm.h"
#include "../support/PageDriver.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace ScreenFixtureUnit {

// A page of a test screen: the class, and the buttons ("Back, Next", "Yes, No").
struct TTestPage {
    int pageIndex;
    const char* className;
    const char* buttons;
};

// The real definition, with the test pages in a section of their own (in place of
// the definition's pages of the same index).
void LoadDefinition(std::initializer_list<TTestPage> testPages = {});

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the page current, creates the host (which shows it) and the driver.
    void StartAt(int pageIndex);
    // Back, as the user presses it.
    void PressBack() { driver->Press(QStringLiteral("btnPrev")); }
    // The log lines written since the test began that hold the text.
    int LogLinesWith(const QString& text) const;
    // The full name of a file in the Documents folder.
    static QString InDocuments(const QString& name);

    QWidget window;
    QPointer<TInterviewForm> host;
    std::unique_ptr<qarn::test::PageDriver> driver;

private:
    qsizetype logStart = 0;
};

} // namespace ScreenFixtureUnit
