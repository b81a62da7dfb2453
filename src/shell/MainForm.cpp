/*
 * Keeps the registered main window in a guarded pointer, which turns null by itself when the
 * window is destroyed.
 */
#include "shell/MainForm.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace MainFormUnit {

QPointer<QWidget>& MainForm()
{
    static QPointer<QWidget> form;
    return form;
}

} // namespace MainFormUnit

QWidget* ApplicationMainForm()
{
    return MainFormUnit::MainForm().data();
}

void SetApplicationMainForm(QWidget* form)
{
    MainFormUnit::MainForm() = form;
}
