// The screens as a user meets them: the shell tests' host fixture (a window standing
// in for the main window, the real host inside it and a page driver) over the real
// interview definition, with the pages of a test's own screens added. Test-only screen
// classes live in units whose names begin with "TestQn"; the contract test leaves
// them out.
#pragma once

#include "../shell/HostFixture.h"

#include <functional>
#include <initializer_list>
#include <vector>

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

// One payment summary of salary in item 1's table, the way the salary pages store it:
// the totals (taxable income and the rest) are worked out from it.
void EnterSalary(double gross, double withheld = 0);

// Empties the store and opens the saved return as a user typing its tax file number.
int ReopenReturn(const QString& path);
// The two ways the return is written while a page stays shown: File > Save and the autosave.
struct TSaveWay {
    const char* name;
    void (*save)();
};
extern const TSaveWay SaveWays[2];

// One way a user leaves the shown page other than by leaving its control first.
struct TWayOff {
    const char* way;
    std::function<void()> leave;
};

class ScreenTest : public HostFixtureUnit::HostTest {
protected:
    // Next and Back by mouse, the Next keys, a page-changing menu command showing
    // otherPage, the navigator's pick of it, and the menu's file commands (Save, Save As,
    // New, Open, a recent file, Exit) and view switch, each as chosen from the menu.
    std::vector<TWayOff> WaysOffThePage(int otherPage);
    // The shown screen's control of that object name.
    template <class T = QWidget>
    T* Named(const char* name) const
    {
        return driver->Screen()->findChild<T*>(QLatin1String(name));
    }
    // Picks the item from the pick list, as a user does with the mouse.
    void Choose(const char* combo, const QString& text) const;
    // The texts of the boxes shown since the responder was last reset.
    static QStringList Texts();
    // The object name of the focused control.
    static QString FocusName();
    // Types into the bound edit and leaves it with Tab; a refused exit has its focus back after.
    void Enter(int tag, const QString& text) const;
    // Clicks the bound check box on its box, not beside its caption.
    void Tick(int tag) const;
    // Back, as the user presses it.
    void PressBack() { driver->Press(QStringLiteral("btnPrev")); }
    // Shows the page: the host is started on the first call.
    void Go(int page);
    // Types into the shown screen's edit of that object name as a user does (selecting
    // what it holds first); an empty text deletes it.
    void TypeInto(const char* name, const QString& text) const;
    // The full name of a file in the Documents folder.
    static QString InDocuments(const QString& name);
    // Empties every edit, list and box of the shown page, as a user wiping the page does:
    // a worksheet page left so is judged blank and its record deleted.
    void EmptyShownPage() const;
};

} // namespace ScreenFixtureUnit
