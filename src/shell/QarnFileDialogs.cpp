/*
 * Turns a file request into a configured QFileDialog and runs it modally over the main form; the
 * caller's file name is written only when a choice was accepted.
 */
#include "shell/QarnFileDialogs.h"

#include "shell/MainForm.h"

#include <QtWidgets/QFileDialog>

#include <memory>

QFileDialog* CreateQarnFileDialog(const FileDialogRequest& request, QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, request.title, request.directory);
    const bool open = request.kind == TFileDialogKind::Open;
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A save request ignores fileMustExist, since the name to save under may be new.
    dialog->setFileMode(open && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filter.isEmpty())
        dialog->setNameFilter(request.filter);
    if (!request.defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

bool ShowQarnFileDialog(const FileDialogRequest& request, QString& fileName)
{
    const std::unique_ptr<QFileDialog> dialog(CreateQarnFileDialog(request, ApplicationMainForm()));
    // An accepted dialog without a file counts as cancelled, so constFirst below has an entry to
    // read.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    fileName = dialog->selectedFiles().constFirst();
    return true;
}
