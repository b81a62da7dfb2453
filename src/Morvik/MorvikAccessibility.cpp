/*
 * Makes the program's own controls readable to screen readers through Qt's accessibility
 * interfaces. InstallMorvikAccessibility registers Factory, which hands a control implementing
 * IMorvikAccessible either the interface it makes itself or a TMorvikAccessibleWidget. That
 * wrapper keeps no copy of text or state and turns each query into calls on the live control. The
 * free functions at the end build the names and captions such controls give, folded onto one line.
 */
#include "Morvik/MorvikAccessibility.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace MorvikAccessibilityUnit {

// The accessible side of an own control. The control is asked afresh on every query,
// so text, value and state follow it; while the control is being destroyed it is no
// longer one of ours and answers nothing. A line edit also offers its text the way
// readers read an entry, a password edit never.
class TMorvikAccessibleWidget final : public QAccessibleWidget,
                                      public QAccessibleTextInterface,
                                      public QAccessibleTableCellInterface {
public:
    explicit TMorvikAccessibleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // A cast across from the QObject side to the control's interface; it gives nullptr when there
    // is no object, so callers check the result.
    const IMorvikAccessible* Control() const { return dynamic_cast<const IMorvikAccessible*>(object()); }

    // The table whose cell the control stands in as its editor (the nearest table among
    // its parents that claims it), with the cell; nullptr for any other control.
    QWidget* Table(int& row, int& column) const
    {
        if (!Control())
            return nullptr;
        // The walk stops at the window, so a table in another window is not considered.
        for (QWidget* parent = widget()->parentWidget(); parent && !parent->isWindow();
             parent = parent->parentWidget()) {
            const auto* table = dynamic_cast<const IMorvikAccessible*>(parent);
            // The nearest grid decides alone: if it does not claim the control, the answer is
            // nullptr and no grid further out is asked. When it does, it has filled in row and
            // column.
            if (table && table->GetRole() == TAccessibleRole::Grid)
                return table->AccessibleCellOf(widget(), row, column) ? parent : nullptr;
        }
        return nullptr;
    }
    QAccessibleInterface* TableInterface() const
    {
        int row = -1;
        int column = -1;
        QWidget* table = Table(row, column);
        // Qt finds the table's interface or makes it through the installed factories, and keeps
        // it; the caller must not delete it.
        return table ? QAccessible::queryAccessibleInterface(table) : nullptr;
    }

    // A cell's editor is that cell of its table to the reader.
    QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* table = TableInterface();
        return table ? table : QAccessibleWidget::parent();
    }
    // A cell's editor stands on the grid's selected row, so its cell counts as selected.
    bool isSelected() const override { return true; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        QAccessibleInterface* table = TableInterface();
        // Relies on the table listing its column headers as its first children in column order, so
        // that child 2 is the header of column 2. Outside a table the list stays empty.
        if (QAccessibleInterface* header = table ? table->child(columnIndex()) : nullptr)
            headers << header;
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override
    {
        int row = -1;
        int column = -1;
        return Table(row, column) ? column : -1;
    }
    int rowIndex() const override
    {
        int row = -1;
        int column = -1;
        // Table may leave numbers behind without a claim, so the row counts only when a table came
        // back.
        return Table(row, column) ? row : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return TableInterface(); }

    // The entry whose text the control offers: its own, or a combo's typing line.
    QLineEdit* Edit() const
    {
        const IMorvikAccessible* control = Control();
        auto* edit = qobject_cast<QLineEdit*>(object());
        // A combo that cannot be typed into has no line edit, which gives nullptr here and so no
        // text interface.
        if (const auto* combo = qobject_cast<const QComboBox*>(object()))
            edit = combo->lineEdit();
        // Every text, selection and caret query below goes through this line, so a password edit
        // gives away neither its characters nor their number.
        return control && edit && !control->IsPasswordControl() ? edit : nullptr;
    }

    // A combo is one object for the reader: its typing line and list are its insides, so
    // the line never claims the focus beside it.
    bool HidesInsides() const { return qobject_cast<const QComboBox*>(object()) != nullptr; }
    // The count, the child lookup and the index lookup must agree: no children, nullptr and -1 for
    // a combo.
    int childCount() const override { return HidesInsides() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return HidesInsides() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return HidesInsides() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The wrapper inherits three interfaces that lie at different addresses within it, so each
        // cast must name the one asked for before it becomes a void pointer. The answer can change
        // while the control lives, for example when an editor becomes a table's cell.
        if (type == QAccessible::TextInterface && Edit())
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::TableCellInterface && TableInterface())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        const IMorvikAccessible* control = Control();
        if (!control)
            return QString();
        switch (t) {
        case QAccessible::Name:
            return control->AccessibleName();
        case QAccessible::Value:
            // The value is withheld for a password, while its name and description are still
            // given.
            return control->IsPasswordControl() ? QString() : control->AccessibleValue();
        case QAccessible::Description: {
            const QString description = control->AccessibleDescription();
            // Without a description of the control's own, the platform's description of the widget
            // is used.
            return description.isEmpty() ? QAccessibleWidget::text(t) : description;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::Role role() const override
    {
        const IMorvikAccessible* control = Control();
        return control ? ToQAccessibleRole(control->GetRole()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        // Starts from the platform's state, which already covers focus, visibility and being
        // disabled, and adds what the kind of control brings.
        QAccessible::State st = QAccessibleWidget::state();
        const IMorvikAccessible* control = Control();
        if (!control)
            return st;
        if (control->IsPasswordControl())
            st.passwordEdit = true;
        if (const auto* edit = qobject_cast<const QLineEdit*>(object())) {
            // Both flags are set from the same property, so they are opposites of each other for a
            // line edit.
            st.readOnly = edit->isReadOnly();
            st.editable = !edit->isReadOnly();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(object()); button && button->isCheckable()) {
            st.checkable = true;
            st.checked = button->isChecked();
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(object())) {
            st.hasPopup = true;
            st.expandable = true;
            // Expanded means that the list is on screen at this moment, not just that the combo
            // has one.
            st.expanded = combo->view() && combo->view()->isVisible();
        }
        return st;
    }

    // The press a click would give: buttons press (check boxes toggle), a combo opens its list.
    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled control offers no action of its own here, in step with doAction, which
        // refuses one.
        if (widget()->isEnabled()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(object()))
                names << (button->isCheckable() ? toggleAction() : pressAction());
            else if (qobject_cast<const QComboBox*>(object()))
                names << showMenuAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (!widget()->isEnabled())
            return;
        // Either name works for any button: click() toggles a checkable one and presses the
        // others, with the same signals as a real click.
        if (name == pressAction() || name == toggleAction()) {
            if (auto* button = qobject_cast<QAbstractButton*>(object())) {
                button->click();
                return;
            }
        }
        // A combo takes a press as well as the menu action, so a reader that knows just pressing
        // can open the list.
        if (name == showMenuAction() || name == pressAction()) {
            if (auto* combo = qobject_cast<QComboBox*>(object())) {
                combo->showPopup();
                return;
            }
        }
        QAccessibleWidget::doAction(name);
    }

    // The text of an entry.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // Both ends stay 0 unless the first selection is asked for and exists. For "cd" in
        // "abcdef" the result is 2 and 4: the end is the position after the last character.
        QLineEdit* edit = Edit();
        if (edit && index == 0 && edit->hasSelectedText()) {
            *start = edit->selectionStart();
            *end = *start + int(edit->selectedText().size());
        }
    }
    int selectionCount() const override
    {
        QLineEdit* edit = Edit();
        return edit && edit->hasSelectedText() ? 1 : 0;
    }
    // A line edit holds one selection, so adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        if (QLineEdit* edit = Edit())
            edit->deselect();
    }
    void setSelection(int, int start, int end) override
    {
        // The reader gives an end position and the edit wants a length: 2 to 5 becomes a start of
        // 2 and a length of 3.
        if (QLineEdit* edit = Edit())
            edit->setSelection(start, end - start);
    }
    int cursorPosition() const override
    {
        QLineEdit* edit = Edit();
        return edit ? edit->cursorPosition() : 0;
    }
    void setCursorPosition(int position) override
    {
        if (QLineEdit* edit = Edit())
            edit->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        QLineEdit* edit = Edit();
        // A negative start or a reversed range gives an empty text.
        if (!edit || start < 0 || end < start)
            return QString();
        // An end past the text is cut off there: 2 to 10 of "abcdef" gives "cdef".
        return edit->text().mid(start, end - start);
    }
    int characterCount() const override
    {
        QLineEdit* edit = Edit();
        return edit ? int(edit->text().size()) : 0;
    }
    // No character geometry is offered: an empty rectangle here, and -1 for the character at a
    // point.
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Called with the name of each class up the chain; ours are recognised by what they
    // implement, whatever name arrives.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The object need not derive from a common widget class; implementing the interface is enough.
    // For other widgets nullptr lets Qt go on to its own factories.
    auto* control = dynamic_cast<IMorvikAccessible*>(object);
    if (!control)
        return nullptr;
    // A control that brings its own interface comes before the general wrapper.
    if (QAccessibleInterface* own = control->NewAccessibleInterface())
        return own;
    // The widget check above is what makes this static cast valid.
    return new TMorvikAccessibleWidget(static_cast<QWidget*>(object), ToQAccessibleRole(control->GetRole()));
}

} // namespace MorvikAccessibilityUnit

QString IMorvikAccessible::AccessibleName() const
{
    // The default name is the control's text on one line; a control with a better name overrides
    // this.
    return AccessibleLine(GetControlText());
}

QAccessible::Role ToQAccessibleRole(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::Cell: return QAccessible::Cell;
    case TAccessibleRole::Text: return QAccessible::EditableText;
    case TAccessibleRole::Button: return QAccessible::Button;
    case TAccessibleRole::CheckBox: return QAccessible::CheckBox;
    case TAccessibleRole::RadioButton: return QAccessible::RadioButton;
    case TAccessibleRole::Grid: return QAccessible::Table;
    case TAccessibleRole::List: return QAccessible::List;
    case TAccessibleRole::Slider: return QAccessible::Slider;
    case TAccessibleRole::ComboBox: return QAccessible::ComboBox;
    case TAccessibleRole::TabGroup: return QAccessible::PageTabList;
    }
    // Reached by a value that is none of the enumerators. A new role needs its own case above, or
    // readers get no role for it.
    return QAccessible::NoRole;
}

void InstallMorvikAccessibility()
{
    // The static's initialiser runs once, so repeated calls install the factory a single time. Qt
    // keeps an interface once made, so this belongs before the first query for a control.
    static const bool installed = [] {
        QAccessible::installFactory(&MorvikAccessibilityUnit::Factory);
        return true;
    }();
    (void)installed;
}

void AnnounceFocus(QWidget* control)
{
    // Without an active accessibility client the event would reach nobody, so none is built.
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QString AccessibleLine(const QString& text)
{
    QString line = text;
    // The pair must go first: "Net\r\nincome" becomes "Net income", while replacing the characters
    // singly would leave two blanks.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

QString CaptionOf(const QWidget* control, const QString& ownCaption, const QWidget* label)
{
    // The sources are tried in order: the control's own caption, the label passed in, then a label
    // whose buddy is the control.
    const QString caption = AccessibleLine(ownCaption);
    if (!caption.isEmpty())
        return caption;
    // A label passed in settles it even when its text is empty; the buddy search runs when there
    // is none or it is not a QLabel.
    if (const auto* beside = qobject_cast<const QLabel*>(label))
        return AccessibleLine(beside->text());
    return BuddyCaption(control);
}

QString SpokenAndCaption(const QString& spoken, const QString& caption)
{
    const QString first = AccessibleLine(spoken);
    const QString second = AccessibleLine(caption);
    // Keeps the reader from saying the same words twice: "Name, required" with the caption "name"
    // stays "Name, required". Every text contains the empty one, so an empty caption gives the
    // spoken text alone, and an empty spoken text gives the caption through the next test.
    if (first.contains(second, Qt::CaseInsensitive))
        return first;
    if (second.contains(first, Qt::CaseInsensitive))
        return second;
    return first + QLatin1Char(' ') + second;
}

QString BuddyCaption(const QWidget* control)
{
    if (!control)
        return QString();
    // The caption sits beside the control, so the nearest parents hold it.
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        // The search covers all labels below this parent, at any depth, and widens by one parent
        // per round.
        const QList<QLabel*> labels = parent->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->buddy() == control) {
                QString caption = label->text();
                // Drops the shortcut marks but keeps a doubled ampersand as one: "&Name" gives
                // "Name" and "A && B" gives "A & B".
                caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                return AccessibleLine(caption);
            }
        }
        // The window's own labels have been searched by now; a parent window beyond it is left
        // out.
        if (parent->isWindow())
            break;
    }
    return QString();
}
