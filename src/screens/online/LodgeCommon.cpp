/*
 * Ties a lodge operation to the question screen that started it. LodgeScreenFor packs the page,
 * the password and a set of callbacks into one TLodgeScreen. The callbacks that reach back into
 * the screen first check that it is still the one shown, and otherwise do nothing or answer false.
 */
#include "screens/online/LodgeCommon.h"

#include "screens/common/QuestionScreen.h"
#include "screens/online/PellinorID.h"
#include "screens/online/ShownScreen.h"

#include "core/Globals.h"
#include "online/Lodgement.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"

#include <QtCore/QPointer>

// Outside help desk mode the key is not looked up at all.
bool LodgeButtonAllowed() { return !HelpDeskMode || ShowLodgeKeyExists(); }

TLodgeScreen LodgeScreenFor(TQuestionScreen* screen, int page, const QString& password,
                            std::function<void(bool enabled)> setOwnButtons, std::function<void()> focusUserName,
                            std::function<bool()> passwordCorrect, std::function<void()> keepPassword)
{
    // Each callback holds a copy of this pointer, which turns null when the screen is deleted, so
    // a late call does not use a dangling address.
    const QPointer<TQuestionScreen> self(screen);
    TLodgeScreen lodge;
    lodge.Page = page;
    lodge.Password = password;
    lodge.IsShown = [self] { return IsShownScreen(self.data()); };
    lodge.SetOwnButtons = [self, setOwnButtons](bool enabled) {
        if (IsShownScreen(self.data()))
            setOwnButtons(enabled);
    };
    lodge.FocusUserName = [self, focusUserName] {
        if (IsShownScreen(self.data()))
            focusUserName();
    };
    // The last two callbacks may be empty and are then not installed; setOwnButtons and
    // focusUserName are called untested, so they must be given.
    if (passwordCorrect)
        lodge.PasswordCorrect = [self, passwordCorrect] { return IsShownScreen(self.data()) && passwordCorrect(); };
    if (keepPassword)
        lodge.KeepPassword = [self, keepPassword] {
            if (IsShownScreen(self.data()))
                keepPassword();
        };
    lodge.IsVolunteer = [] { return MainWindow() && MainWindow()->IsPellinorVolunteer(); };
    lodge.AskVolunteerIds = [](QString& volunteerId, QString& centreId) {
        return TPellinorIDForm::Execute(volunteerId, centreId);
    };
    lodge.ClearLeaveCheck = [] { ChildCheckValid = nullptr; };
    return lodge;
}
