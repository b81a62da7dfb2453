// The screens as a user meets them: the shell tests' host fixture (a window standing
// in for the main window, the real host inside it and a page driver) over the real
// interview definition, with the pages of a test's own screens added. Test-only screen
// classes live in units whose names begin with "TestQn"; the contract test leaves
// them out.
#pragma once

#include "../shell/HostFixture.h"

#include <initializer_list>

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

// A small return whose personal details pass page 201's checks (the pre-fill offer
// answered), so that a test may leave that page forward.
void FillPersonalDetails();

class ScreenTest : public HostFixtureUnit::HostTest {
protected:
    // Back, as the user presses it.
    void PressBack() { driver->Press(QStringLiteral("btnPrev")); }
    // The full name of a file in the Documents folder.
    static QString InDocuments(const QString& name);
};

} // namespace ScreenFixtureUnit
