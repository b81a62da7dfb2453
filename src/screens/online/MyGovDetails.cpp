#include "screens/online/MyGovDetails.h"

#include "screens/common/QuestionScreen.h"
#include "screens/online/ShownScreen.h"

#include "core/EmailChecks.h"

#include <QtCore/QPointer>

namespace MyGovDetailsUnit {

TTaxEdit* UserEdit(const TQuestionScreen& screen) { return screen.Control<TTaxEdit>("edtUsername"); }
TTaxEdit* PasswordEdit(const TQuestionScreen& screen) { return screen.Control<TTaxEdit>("edtPassword"); }

void Refuse(TQuestionScreen& screen, const QString& message, QWidget* focus)
{
    screen.MessageDlg(message, mtError, mbOK, 0);
    focus->setFocus(Qt::OtherFocusReason);
}

} // namespace MyGovDetailsUnit

void SetUpMyGovEdits(TQuestionScreen& screen)
{
    // Masked: the password never reaches the speech hook, the log or the accessible name.
    TTaxEdit* password = MyGovDetailsUnit::PasswordEdit(screen);
    password->SetKVODataType(atMyGovPassword);
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(20);
}

bool MyGovDetailsGiven(TQuestionScreen& screen, bool& testUser)
{
    using namespace MyGovDetailsUnit;
    const QString userName = UserEdit(screen)->text();
    testUser = MyGovUsernameTest(userName);
    if (userName.isEmpty()) {
        Refuse(screen, QStringLiteral("You must enter your myGov username."), UserEdit(screen));
        return false;
    }
    if (!testUser && PasswordEdit(screen)->text().isEmpty()) {
        Refuse(screen, QStringLiteral("You must enter your myGov password."), PasswordEdit(screen));
        return false;
    }
    return true;
}

void FocusMyGovUserName(TQuestionScreen& screen)
{
    MyGovDetailsUnit::UserEdit(screen)->setFocus(Qt::OtherFocusReason);
}

TMyGovSignInScreen MyGovSignInFor(TQuestionScreen* screen, int page, std::function<void(bool)> setOwnButtons)
{
    const QPointer<TQuestionScreen> self(screen);
    TMyGovSignInScreen signIn;
    signIn.Page = page;
    signIn.UserName = MyGovDetailsUnit::UserEdit(*screen)->text();
    signIn.Password = MyGovDetailsUnit::PasswordEdit(*screen)->text();
    signIn.IsShown = [self] { return IsShownScreen(self.data()); };
    signIn.SetOwnButtons = [self, setOwnButtons](bool enabled) {
        if (IsShownScreen(self.data()))
            setOwnButtons(enabled);
    };
    signIn.FocusUserName = [self] {
        if (IsShownScreen(self.data()))
            FocusMyGovUserName(*self);
    };
    return signIn;
}
