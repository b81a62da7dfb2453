// What the accessible sides of our item views share: the view is a table (or tree) to the
// reader, the focus belongs to its current cell, and the reader selects no rows or
// columns (the view moves between its cells through its own checks).
#pragma once

#include <QtCore/QHash>
#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAccessibleWidget>

class TAccessibleItemTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TAccessibleItemTable(QAbstractItemView* view, QAccessible::Role role) : QAccessibleWidget(view, role) {}

    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The view has the focus itself only while it has no current cell.
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (View()->currentIndex().isValid())
            st.focused = false;
        return st;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
};

// A rectangle of the widget on the screen; empty while the widget is hidden.
inline QRect AccessibleGlobalRect(const QWidget* widget, const QRect& local)
{
    if (!widget || !widget->isVisible() || !local.isValid())
        return QRect();
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// Deletes and forgets the kept parts (cells, headings) the predicate picks, and those
// already gone.
template <class TPart, class TPredicate>
void DropAccessibleParts(QHash<quint64, QAccessible::Id>& parts, TPredicate dropIt)
{
    for (auto it = parts.begin(); it != parts.end();) {
        auto* part = static_cast<TPart*>(QAccessible::accessibleInterface(it.value()));
        if (!part || dropIt(part)) {
            if (part)
                QAccessible::deleteAccessibleInterface(it.value());
            it = parts.erase(it);
        } else {
            ++it;
        }
    }
}
