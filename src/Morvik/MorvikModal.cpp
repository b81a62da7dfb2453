/*
 * Keeps one program-wide runner and hands it each dialog; while it is empty, the dialog's exec()
 * runs instead.
 */
#include "Morvik/MorvikModal.h"

#include <QtWidgets/QDialog>

namespace MorvikModalUnit {

TModalRunner runner;

} // namespace MorvikModalUnit

void InstallModalRunner(TModalRunner runner)
{
    MorvikModalUnit::runner = std::move(runner);
}

int RunModal(QDialog& dialog)
{
    if (MorvikModalUnit::runner)
        return MorvikModalUnit::runner(dialog);
    return dialog.exec();
}
