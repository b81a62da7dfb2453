#include "shell/AccessibilityCommands.h"

#include "Morvik/GridColumn.h"
#include "Morvik/ScreenTabOrder.h"
#include "Morvik/TableColumnDescriptionForm.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/VIShortcutsHelp.h"
#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "shell/ChildForm.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"

#include <QtWidgets/QApplication>

namespace AccessibilityCommandsUnit {

// More controls than any page holds: the search for the next one ends here at the latest.
constexpr int MaxTabSteps = 1000;

// Marks the main window as running a vision-impaired command for as long as it lives.
class TVIMenuClickGuard {
public:
    TVIMenuClickGuard() : fWindow(MainWindow())
    {
        if (fWindow)
            fWindow->SetIsInVIMenuClick(true);
    }
    ~TVIMenuClickGuard()
    {
        if (fWindow)
            fWindow->SetIsInVIMenuClick(false);
    }
    TVIMenuClickGuard(const TVIMenuClickGuard&) = delete;
    TVIMenuClickGuard& operator=(const TVIMenuClickGuard&) = delete;

private:
    TfrmMain* fWindow;
};

// No other window or dialog stands in front of the main window.
bool MainWindowActive()
{
    TfrmMain* window = MainWindow();
    return window && !QApplication::activeModalWidget() && QApplication::activeWindow() == window;
}

bool IsCellEditor(QWidget* control)
{
    return dynamic_cast<TGridCellEvents*>(control) != nullptr;
}

// The interview the control is on: its tab order (the screen's controls, then the
// host's buttons) is the one to leave the grid by, so a grid alone on its screen is
// left for Back or Next.
QWidget* InterviewOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<TInterviewForm*>(w))
            return w;
    }
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<TChildForm*>(w))
            return w;
    }
    return control->window();
}

// Offers F8 to a key handler; true when it consumed the key.
bool HandlerConsumesF8(const TKeyEvent& handler, QObject* sender)
{
    if (!handler)
        return false;
    int key = Qt::Key_F8;
    QChar keyChar;
    handler(sender, key, keyChar, Qt::NoModifier);
    return key == 0;
}

QString HeadingOf(const QarnGrid& grid, const QWidget* editor)
{
    for (int i = 0; i < grid.GetColCount(); ++i) {
        const TGridColumn* column = grid.Columns(i);
        if (column && column->CellControlIfCreated() == editor)
            return column->Header();
    }
    return QString();
}

} // namespace AccessibilityCommandsUnit

QarnGrid* GetParentGrid(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<QarnGrid*>(w))
            return grid;
    }
    return nullptr;
}

void GoBackNextControl(bool forward)
{
    namespace U = AccessibilityCommandsUnit;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !U::MainWindowActive())
        return;
    QarnGrid* grid = qobject_cast<QarnGrid*>(focused);
    if (!grid && U::IsCellEditor(focused) && focused->parentWidget())
        grid = GetParentGrid(focused->parentWidget());
    if (!grid)
        return;
    // Controls of hidden panes or parked screens cannot take the focus: passed over.
    QWidget* form = U::InterviewOf(grid);
    QWidget* next = grid;
    for (int step = 0; step < U::MaxTabSteps; ++step) {
        next = FindNextControl(form, next, forward);
        if (!next || next == grid || (next->isVisible() && next->isEnabled()))
            break;
    }
    if (next && next != grid && next->isVisible() && next->isEnabled())
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (TfrmMain* window = MainWindow())
        window->UpdateFocusedControl();
    grid->DoGridExit();
}

void TAccessibilityCommands::HyperlinksExecute(QObject*)
{
    const AccessibilityCommandsUnit::TVIMenuClickGuard guard;
    if (!VisionImpairedActive || !AccessibilityCommandsUnit::MainWindowActive())
        return;
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->ShowHyperlinks();
}

void TAccessibilityCommands::TabForwardExecute(QObject*)
{
    GoBackNextControl(true);
}

void TAccessibilityCommands::TabBackwardExecute(QObject*)
{
    GoBackNextControl(false);
}

void TAccessibilityCommands::DescribeColumnExecute(QObject*)
{
    namespace U = AccessibilityCommandsUnit;
    const U::TVIMenuClickGuard guard;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !VisionImpairedActive || !U::MainWindowActive())
        return;
    if (U::IsCellEditor(focused) && focused->parentWidget()) {
        QarnGrid* grid = GetParentGrid(focused->parentWidget());
        if (!grid || U::HandlerConsumesF8(grid->OnKeyDown, grid))
            return;
        QString attention;
        const TTextLbl* label = grid->GetAttentionLabel();
        if (label && label->isVisible())
            attention = label->GetPlainText();
        TTableColumnDescriptionForm::Execute(U::HeadingOf(*grid, focused), attention);
    } else if (auto* edit = qobject_cast<TTaxEdit*>(focused)) {
        U::HandlerConsumesF8(edit->OnKeyDown, edit);
    }
}

void TAccessibilityCommands::ShortcutKeysExecute(QObject*)
{
    const AccessibilityCommandsUnit::TVIMenuClickGuard guard;
    if (!VisionImpairedActive || !AccessibilityCommandsUnit::MainWindowActive())
        return;
    TfVIShortCuts::Execute();
}
