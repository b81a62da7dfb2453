// The keyboard order of a screen's controls. A grid keeps Tab for moving between its
// cells, so leaving it by keyboard needs the control that comes after (or before) it.
#pragma once

#include <QtCore/QList>

class QWidget;
class TTaxTabItem;

// Appends, depth first, every data-entry control, grid, button and marked-up label
// under parent that is not hidden itself; the children of hidden controls are visited
// too.
void GetTabOrderList(QWidget* parent, QList<QWidget*>& list);
// The tab page that holds the control (the control itself when it is one); nullptr when
// it is on none.
TTaxTabItem* GetParentTabItem(QWidget* control);
// The next (or previous) control of the form's order after current that can take the
// focus, wrapping round; on a tab page only controls of that page or of no page count.
// current itself when no other qualifies; nullptr for a form without such controls.
QWidget* FindNextControl(QWidget* form, QWidget* current, bool forward);
