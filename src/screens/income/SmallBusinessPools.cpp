/*
 * Helpers shared by small business pool screens: opening the worksheet, sizing a grid, asking the
 * budget question and reading percentages. The larger part is a one-shot timer for the moment
 * after a grid loses focus, when a click on a button may have been lost. Start watches the buttons
 * of the window; when the time is up, Fire finishes the grid's exit, repeats the click if none was
 * seen, and calls the screen's callback.
 */
#include "screens/income/SmallBusinessPools.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "screens/common/QuestionScreen.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cfenv>
#include <cmath>

namespace SmallBusinessPoolsUnit {
constexpr int FocusDelayMs = 500;
} // namespace SmallBusinessPoolsUnit

namespace SmallBusinessPools {

void OpenWorksheet()
{
    if (TInterviewForm* host = TQuestionScreen::Host())
        host->PrepareSpecificWorksheet(WorksheetKind, 1, true, true);
}

// Grows the grid to the given count but never shrinks it, so rows already filled are kept.
void EnsureRows(QarnGrid* grid, int rows)
{
    if (grid->RowCount() < rows)
        grid->SetRowCount(rows);
}

QString BudgetQuestion(const QString& question)
{
    return QStringLiteral(
               "In the 2015 budget, the government announced its intention to allow small businesses with an "
               "aggregate turnover of less than $2 million to immediately deduct assets they start to use or install "
               "ready for use, provided the asset costs less than $20,000. These changes will apply to assets "
               "acquired and installed ready for use from 7.30pm (AEST) on 12 May 2015.\r\n\r\nFor more information, "
               "visit the KVO web site and search for 'expanding accelerated depreciation'.\r\n\r\n")
           + question;
}

bool AskBudgetQuestion(const QString& question)
{
    // Any result other than Yes, including closing the box, counts as No.
    return qarnMessageDlg(BudgetQuestion(question), mtConfirmation, mbYesNo, 0, DialogCaption) == mrYes;
}

double Percentage(TTaxEdit* box)
{
    const double value = box->text().trimmed().isEmpty() ? 0.0 : box->NumValue();
    // EnteredZero is a marker value, not a percentage. It is compared with a small tolerance
    // because it is a double, and the box is rewritten to a plain 0 so that the marker does not
    // reach calculations.
    if (std::abs(value - EnteredZero) < 1e-9) {
        box->SetNumValue(0);
        return 0.0;
    }
    return value;
}

bool InVisionImpairedMenuCommand()
{
    TfrmMain* main = MainWindow();
    return main && main->IsInVIMenuClick();
}

// The screen is the parent, so a pending timer is destroyed along with it and cannot fire into a
// page that is gone.
TSwallowedClickTimer::TSwallowedClickTimer(QWidget* screen, QarnGrid* grid, std::function<void()> done)
    : QObject(screen), fGrid(grid), fDone(std::move(done))
{
    fTimer.setSingleShot(true);
    fTimer.setInterval(SmallBusinessPoolsUnit::FocusDelayMs);
    fTimer.setObjectName(QStringLiteral("tmrHackControlFocus"));
    connect(&fTimer, &QTimer::timeout, this, [this] { Fire(); });
}

void TSwallowedClickTimer::Start()
{
    // A second Start before the time is up drops the old watches and begins the wait afresh, so
    // each button is watched once.
    Disarm();
    fClickSeen = false;
    // Any click that reaches its button from now on is not delivered again.
    QWidget* window = fGrid ? fGrid->window() : nullptr;
    if (window)
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            fWatches.append(connect(button, &QAbstractButton::clicked, this, [this] { fClickSeen = true; }));
    fTimer.start();
}

void TSwallowedClickTimer::Disarm()
{
    for (const QMetaObject::Connection& watch : std::as_const(fWatches))
        disconnect(watch);
    fWatches.clear();
}

void TSwallowedClickTimer::Fire()
{
    Disarm();
    // The click sent below can change the page and destroy this object, so it is tracked before
    // anything else runs.
    const QPointer<QObject> self(this);
    QWidget* focused = QApplication::focusWidget();
    // If the focus is still inside the grid, the user has not left it and the exit is not run.
    if (fGrid && !(focused && fGrid->isAncestorOf(focused)))
        fGrid->DoGridExit();
    if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
        // A click that did arrive during the wait is not sent again; otherwise one press would act
        // twice.
        if (!fClickSeen) {
            button->setFocus(Qt::OtherFocusReason);
            button->click();
        }
    } else if (focused && (qobject_cast<QLineEdit*>(focused) || qobject_cast<QLabel*>(focused))) {
        // An edit box or label gets the focus again but no click.
        focused->setFocus(Qt::OtherFocusReason);
    }
    // The click may have changed the page, and this screen with it.
    if (self && fDone)
        fDone();
}

} // namespace SmallBusinessPools
