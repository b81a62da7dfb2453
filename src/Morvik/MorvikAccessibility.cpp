#include "Morvik/MorvikAccessibility.h"

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace MorvikAccessibilityUnit {

// The accessible side of an own control. The control is asked afresh on every query,
// so text and role follow its state; while the control is being destroyed it is no
// longer one of ours and answers nothing.
class TMorvikAccessibleWidget final : public QAccessibleWidget {
public:
    explicit TMorvikAccessibleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    const IMorvikAccessible* Control() const { return dynamic_cast<const IMorvikAccessible*>(object()); }

    QString text(QAccessible::Text t) const override
    {
        const IMorvikAccessible* control = Control();
        if (!control)
            return QString();
        switch (t) {
        case QAccessible::Name:
            return control->GetControlText();
        case QAccessible::Value:
            // The value is part of the name; a password never.
            return QString();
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
        QAccessible::State st = QAccessibleWidget::state();
        const IMorvikAccessible* control = Control();
        if (!control)
            return st;
        if (control->IsPasswordControl())
            st.passwordEdit = true;
        if (const auto* edit = qobject_cast<const QLineEdit*>(object())) {
            st.readOnly = edit->isReadOnly();
            st.editable = !edit->isReadOnly();
        }
        return st;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Called with the name of each class up the chain; ours are recognised by what they
    // implement, whatever name arrives.
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto* control = dynamic_cast<const IMorvikAccessible*>(object);
    if (!control)
        return nullptr;
    return new TMorvikAccessibleWidget(static_cast<QWidget*>(object), ToQAccessibleRole(control->GetRole()));
}

} // namespace MorvikAccessibilityUnit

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
    return QAccessible::NoRole;
}

void InstallMorvikAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&MorvikAccessibilityUnit::Factory);
        return true;
    }();
    (void)installed;
}

void AnnounceFocus(QWidget* control)
{
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
