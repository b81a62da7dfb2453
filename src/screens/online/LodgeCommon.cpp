#include "screens/online/LodgeCommon.h"

#include "screens/common/QuestionScreen.h"
#include "screens/online/PellinorID.h"

#include "core/Globals.h"
#include "online/Lodgement.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"

#include <QtCore/QPointer>

bool LodgeButtonAllowed() { return !HelpDeskMode || ShowLodgeKeyExists(); }

TLodgeScreen LodgeScreenFor(TQuestionScreen* screen, int page, const QString& password,
                            std::function<void(bool enabled)> setOwnButtons, std::function<void()> focusUserName)
{
    const QPointer<TQuestionScreen> self(screen);
    TLodgeScreen lodge;
    lodge.Page = page;
    lodge.Password = password;
    lodge.IsShown = [self] { return !self.isNull(); };
    lodge.SetOwnButtons = [self, setOwnButtons](bool enabled) {
        if (self)
            setOwnButtons(enabled);
    };
    lodge.FocusUserName = [self, focusUserName] {
        if (self)
            focusUserName();
    };
    lodge.IsVolunteer = [] { return MainWindow() && MainWindow()->IsPellinorVolunteer(); };
    lodge.AskVolunteerIds = [](QString& volunteerId, QString& centreId) {
        return TPellinorIDForm::Execute(volunteerId, centreId);
    };
    lodge.ClearLeaveCheck = [] { ChildCheckValid = nullptr; };
    return lodge;
}
