/*
 * Shows the error list as selectable rows and takes the user to the screen behind a row. The row
 * number ties everything together: it indexes the error texts, their help contexts and their
 * screen codes alike, so the rows must stay in the order of the error list. Keys and the
 * double-click timer both end in JumpNow, which asks the derived page's UserYesNo for the target
 * and then has the host show it. JumpToSelected works out that target and empties the list
 * afterwards.
 */
#include "screens/online/ErrorListScreen.h"

#include "core/ErrorList.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "screens/online/EstimateTexts.h"
#include "shell/InterviewForm.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyle>

namespace ErrorListScreenUnit {
// Milliseconds between a double-click and its jump.
constexpr int DoubleClickDelay = 500;
} // namespace ErrorListScreenUnit

TErrorListScreen::TErrorListScreen(QWidget* owner, std::span<const TControlDef> texts, const QString& rowStyle)
    : TQuestionScreen(owner), fRowStyle(rowStyle)
{
    BuildForm(texts);
    fList = new QListWidget(this);
    fList->setObjectName(QStringLiteral("ListBox1"));
    fList->setWordWrap(true);
    fList->setTextElideMode(Qt::ElideNone);
    fList->setMinimumHeight(200);
    fList->setAccessibleName(rowStyle == QLatin1String("ErrorListItem") ? QStringLiteral("Errors")
                                                                          : QStringLiteral("Review items"));
    // The filter sees key presses before the list box handles them, which lets eventFilter take
    // Return and space for itself.
    fList->installEventFilter(this);
    AddFullWidthRow(fList);
    fDoubleClickTimer = new QTimer(this);
    fDoubleClickTimer->setObjectName(QStringLiteral("tDoubleClickTimer"));
    fDoubleClickTimer->setInterval(ErrorListScreenUnit::DoubleClickDelay);
    // A QTimer repeats by default, so it is stopped before the jump; otherwise it would fire again
    // every half second.
    connect(fDoubleClickTimer, &QTimer::timeout, this, [this] {
        fDoubleClickTimer->stop();
        JumpNow();
    });
    connect(fList, &QListWidget::currentRowChanged, this, [this] { SelectRow(); });
    connect(fList, &QListWidget::itemDoubleClicked, this, [this] { fDoubleClickTimer->start(); });
}

void TErrorListScreen::FillList()
{
    // Blocks currentRowChanged while rows are cleared, added and selected, so SelectRow does not
    // run and the automatic choice of row 0 is not logged as the user's.
    const QSignalBlocker quiet(fList);
    fList->setUpdatesEnabled(false);
    fList->clear();
    const QFontMetrics metrics(fList->font());
    const QIcon icon = style()->standardIcon(fRowStyle == QLatin1String("ErrorListItem") ? QStyle::SP_MessageBoxCritical
                                                                                         : QStyle::SP_MessageBoxWarning);
    // The wrap count goes by the whole list box; the row itself fills the visible part.
    const int listWidth = fList->width();
    const int rowWidth = fList->viewport()->width();
    for (const QString& line : ErrorList()) {
        auto* item = new QListWidgetItem(icon, line, fList);
        item->setData(Qt::UserRole, fRowStyle);
        item->setSizeHint(QSize(rowWidth, EstimateTexts::ErrorRowHeight(metrics.horizontalAdvance(line), listWidth)));
    }
    fList->setUpdatesEnabled(true);
    // With no rows the current row stays -1, which JumpToSelected takes as "go on to the next
    // screen".
    if (fList->count() > 0)
        fList->setCurrentRow(0);
    // SelectRow was kept quiet above, so the first entry's help is set here, unless the screen
    // already has a help context.
    if (HelpContext() == 0 && !ErrorList().isEmpty())
        SetHelpContext(ErrorHelpContexts()[0]);
}

void TErrorListScreen::SelectRow()
{
    const int row = fList->currentRow();
    // Row -1 means no selection. The other two limits keep the index within the error list and
    // below MaxErrors.
    if (row < 0 || row >= ErrorList().size() || row >= MaxErrors)
        return;
    SetHelpContext(ErrorHelpContexts()[row]);
    WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User selected - ") + fList->item(row)->text());
}

void TErrorListScreen::JumpToSelected()
{
    const int row = fList->currentRow();
    if (row < 0 || row >= ErrorList().size() || row >= MaxErrors) {
        SetTarget(NextScreen);
    } else {
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User reviewed - ") + fList->item(row)->text());
        const int code = ErrorScreenIds()[row];
        // Splits the page code: 1204 gives question 12, screen 4.
        Global::SetQuestionAndScreen(code / 100, code % 100);
    }
    // Done last, since the row check and the screen code above depend on the entries still being
    // there.
    if (!ErrorList().isEmpty())
        ClearErrorList();
}

// The null sender tells UserYesNo that the jump came from the list and not from Next. The target
// must be set before the host is asked to show it.
void TErrorListScreen::JumpNow()
{
    UserYesNo(nullptr);
    if (Host())
        Host()->ShowNewScreen();
}

bool TErrorListScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            // The key is spent on the jump: the list never sees it.
            JumpNow();
            return true;
        }
    }
    return TQuestionScreen::eventFilter(watched, event);
}
