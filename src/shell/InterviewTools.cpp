// The host's navigator panel width, its hyperlinks dialog and the hidden page-jump tool.
#include "shell/InterviewForm.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/InterviewPosition.h"
#include "shell/HyperlinksForm.h"
#include "shell/MenuHooks.h"
#include "shell/NavigationAction.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>

#include <algorithm>

namespace InterviewToolsUnit {

constexpr int NavigatorMinWidth = 180;
// A jump edit without a number goes to the first page of the interview proper.
constexpr int DefaultJumpPage = 51;
constexpr int HighestJumpPage = 9900;
constexpr int OutOfRangeJumpPage = 9899;

} // namespace InterviewToolsUnit

void TInterviewForm::ConnectToolButtons()
{
    // Resizes of the panel reach pNavigatorResize through eventFilter, so the width limits hold
    // from here on.
    pNavigator->installEventFilter(this);
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(btnHelp); });
    connect(eQuickJumpDebugOnly, &QLineEdit::returnPressed, this,
            [this] {
                // The helpdesk's edit; hidden, it is nobody's.
                if (eQuickJumpDebugOnly->isVisible())
                    eQuickJumpDebugOnlyKeyDown(Qt::Key_Return);
            });
    // The button goes along as the sender because SpeedButtonClick reads the step from its tag.
    connect(btnMinus, &QPushButton::clicked, this, [this] { BtnMinusClick(btnMinus); });
    connect(btnPlus, &QPushButton::clicked, this, [this] { BtnPlusClick(btnPlus); });
    connect(btnJump, &QPushButton::clicked, this, [this] { btnJumpClick(btnJump); });
}

bool TInterviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pNavigator && event->type() == QEvent::Resize)
        pNavigatorResize(pNavigator);
    return QWidget::eventFilter(watched, event);
}

// Keeps the navigator between 180 pixels and a third of the window. In a window 1024 wide the
// limit is 341: a panel of 400 goes back to 341 and one of 100 grows to 180, while 179 is let
// pass. Below a window width of 540 the limit itself is 180.
void TInterviewForm::pNavigatorResize(QObject* sender)
{
    namespace U = InterviewToolsUnit;
    const int limit = std::max(U::NavigatorMinWidth, window()->width() / 3);
    const int width = pNavigator->width();
    int wanted = width;
    if (width < U::NavigatorMinWidth - 1)
        wanted = U::NavigatorMinWidth;
    else if (width > limit)
        wanted = limit;
    if (wanted != width) {
        const QList<int> sizes = splNavForm->sizes();
        // The sum of both panes is kept: {400, 600} with 341 wanted becomes {341, 659}. The resize
        // this causes comes back through eventFilter, and a width now within the limits ends the
        // round.
        if (sizes.size() == 2)
            splNavForm->setSizes({wanted, std::max(0, sizes[0] + sizes[1] - wanted)});
    }
    // A null sender asks for the width check alone, without the focus refresh.
    if (sender)
        InterviewWindowHooks().RefreshVIFocus();
}

void TInterviewForm::ShowHyperlinks()
{
    int jumpId = -1;
    int screenId = -1;
    QString url;
    if (!THyperlinksForm::Execute(lytForm, jumpId, screenId, url))
        return;
    // A screen id wins; if it is still -1, the jump id and the address go to TextLblJumpClick,
    // with no sender.
    if (screenId != -1)
        ShowNewScreen(screenId);
    else
        TextLblJumpClick(nullptr, jumpId, url);
}

void TInterviewForm::eQuickJumpDebugOnlyKeyDown(int key)
{
    namespace U = InterviewToolsUnit;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    int page = StrToIntDef(eQuickJumpDebugOnly->text(), U::DefaultJumpPage);
    // 9900 passes as typed, while 9901 and -1 both become 9899.
    if (page < 0 || page > U::HighestJumpPage)
        page = U::OutOfRangeJumpPage;
    // ShowNewScreen gets no page here, so the index must be set before the call.
    Global::SetPageIndex(page);
    ShowNewScreen();
}

void TInterviewForm::SpeedButtonClick(QObject* sender)
{
    const auto* button = qobject_cast<const TTaxButton*>(sender);
    if (!button)
        return;
    // The step goes through the jump edit so that the page limits apply to it too: from page 60 a
    // tag of 1 gives 61.
    eQuickJumpDebugOnly->setText(QString::number(Global::PageIndex() + button->Tag()));
    eQuickJumpDebugOnlyKeyDown(Qt::Key_Return);
}

void TInterviewForm::BtnMinusClick(QObject* sender)
{
    SpeedButtonClick(sender);
}

void TInterviewForm::BtnPlusClick(QObject* sender)
{
    SpeedButtonClick(sender);
}

void TInterviewForm::btnJumpClick(QObject* sender)
{
    // Finds the command by name and its object under the menu bar; without a menu, an object or
    // the method the click does nothing.
    const TNavigationAction::TMethodEntry* method =
        TNavigationAction::GetMethodAddress(QStringLiteral("JumpExecute"));
    QMenuBar* menu = MenuHostHooks().MainMenu();
    auto* holder = menu ? menu->findChild<TNavigationAction*>() : nullptr;
    if (method && holder)
        method->Method(*holder, sender);
}
