/*
 * Flattens a widget tree into one list, parents before their children, and walks that list as a
 * ring to find where the focus goes next. The list is built afresh for each search, so controls
 * added, hidden or moved since the last one are taken into account. The page of the starting
 * control, found by climbing its parents, then decides which candidates count.
 */
#include "Morvik/ScreenTabOrder.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"

#include <QtWidgets/QPushButton>

namespace ScreenTabOrderUnit {

bool IsTabOrderControl(const QWidget* widget)
{
    return qobject_cast<const TTaxEdit*>(widget) || qobject_cast<const TTaxCheckBox*>(widget) ||
           qobject_cast<const TTaxRadioButton*>(widget) || qobject_cast<const TQarnComboBox*>(widget) ||
           qobject_cast<const QarnGrid*>(widget) || qobject_cast<const QPushButton*>(widget) ||
           qobject_cast<const TTextLbl*>(widget);
}

// The control's own visible flag: not hidden by a call of its own, whatever its parents.
bool OwnVisible(const QWidget* widget)
{
    return !(widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden));
}

} // namespace ScreenTabOrderUnit

void GetTabOrderList(QWidget* parent, QList<QWidget*>& list)
{
    if (!parent)
        return;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A child window is passed over with everything inside it, since it keeps a focus order of
        // its own.
        if (!widget || widget->isWindow())
            continue;
        if (ScreenTabOrderUnit::IsTabOrderControl(widget) && ScreenTabOrderUnit::OwnVisible(widget))
            list.append(widget);
        GetTabOrderList(widget, list);
    }
}

TTaxTabItem* GetParentTabItem(QWidget* control)
{
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (auto* item = qobject_cast<TTaxTabItem*>(widget))
            return item;
    }
    return nullptr;
}

QWidget* FindNextControl(QWidget* form, QWidget* current, bool forward)
{
    QList<QWidget*> list;
    GetTabOrderList(form, list);
    TTaxTabItem* tab = GetParentTabItem(current);
    const int count = int(list.size());
    if (count == 0)
        return nullptr;
    int start = int(list.indexOf(current));
    // A control outside the list gets a start that makes the first step land on an end: of 5
    // entries, forward goes from 4 to 0 and backward from 0 to 4.
    if (start < 0)
        start = forward ? count - 1 : 0;
    int i = start;
    do {
        // Adding count before the modulo keeps the index from going negative: backward from 0 of 5
        // gives (0 + 4) % 5 = 4.
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        QWidget* candidate = list.at(i);
        // Here continue jumps to the loop condition, so the search still ends when the ring closes
        // on a control that takes no focus.
        if (candidate->focusPolicy() == Qt::NoFocus)
            continue;
        if (!tab)
            return candidate;
        TTaxTabItem* candidateTab = GetParentTabItem(candidate);
        if (!candidateTab || candidateTab == tab)
            return candidate;
    } while (i != start);
    return nullptr;
}
