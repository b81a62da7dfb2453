#include "Morvik/CommonControlHelpers.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/EmailChecks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/Globals.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace CommonControlHelpersUnit {

QString WithoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace CommonControlHelpersUnit

bool ValidateEmail(const QLineEdit* edit) { return ValidateEmail(edit->text()); }

bool IsButtonAllowedToDoItsThing(const QAbstractButton*) { return true; }

int getSelectedCell(const QarnGrid* grid) { return grid->GetSelectedAlias(); }

void EnableOrDisableField(TTaxEdit* edit, bool enable, bool changeFocusColour)
{
    if (enable) {
        edit->DoSetReadOnly(false, false);
        edit->setEnabled(true);
    } else {
        edit->DoSetReadOnly(true, false);
        edit->setEnabled(VisionImpairedActive);
    }
    if (changeFocusColour)
        edit->SetChangeFocusColor(enable);
}

bool CascadeTFN_Changes(QLineEdit* tfnEdit, QLineEdit* dobEdit, bool& proceed)
{
    namespace U = CommonControlHelpersUnit;
    const QString oldTFN = U::WithoutBlanks(GetFieldStr(TaxFileNumberField));
    const QString newTFN = U::WithoutBlanks(Trim(tfnEdit->text()));
    if (CGTModuleActive || !proceed || oldTFN.isEmpty() || IsNULL(DateOfBirthField))
        return proceed;
    if (newTFN == oldTFN && (!dobEdit || Trim(dobEdit->text()) == GetFieldStr(DateOfBirthField)))
        return proceed;
    if (IsNULL(2013))
        return proceed;
    const QString question =
        dobEdit ? QStringLiteral("You have previously downloaded your Medicare Benefit Tax Statement.\r\nProceeding to "
                                 "change your TFN, name or date of birth will cause this information to be deleted.\r\n"
                                 "Are you sure you wish to continue with this change?")
                : QStringLiteral("You have previously downloaded your Medicare Financial Tax Statement.\r\nProceeding "
                                 "to change your TFN or name will cause this information to be deleted.\r\nAre you "
                                 "sure you wish to continue with this change?");
    if (qarnMessageDlg(question, mtWarning, mbYesNo, 0, QStringLiteral("Warning")) == mrYes) {
        ClearFields({500, 2013, 2023, 2024, 2025, 2035, 2113}, false);
        return proceed;
    }
    proceed = false;
    if (dobEdit)
        dobEdit->setText(GetFieldStr(DateOfBirthField));
    if (!dobEdit || newTFN != oldTFN)
        tfnEdit->setFocus(Qt::OtherFocusReason);
    else
        dobEdit->setFocus(Qt::OtherFocusReason);
    tfnEdit->setText(oldTFN);
    return proceed;
}

bool TypeInWhole(QLineEdit* edit, const QString& text, const std::function<bool(QChar)>& typeOne)
{
    const QString before = edit->text();
    const int selectedFrom = edit->selectionStart();
    const int selectedLength = int(edit->selectedText().size());
    const int caret = edit->cursorPosition();
    for (const QChar c : text) {
        if (typeOne(c))
            continue;
        edit->setText(before);
        if (selectedFrom >= 0)
            edit->setSelection(selectedFrom, selectedLength);
        else
            edit->setCursorPosition(caret);
        return false;
    }
    return true;
}

void RedirectMenuPaste(QMenu* menu, QLineEdit* edit, const std::function<void()>& paste)
{
    // The platform names the action as it names it here, its shortcut after a tab.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() != caption && !action->text().startsWith(caption + QLatin1Char('\t')))
            continue;
        action->disconnect(edit);
        QObject::connect(action, &QAction::triggered, edit, paste);
    }
}
