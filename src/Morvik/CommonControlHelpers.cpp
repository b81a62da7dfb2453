/*
 * Gives line edits the behaviour that several controls share: switching between editable and
 * read-only, and the steps of an entry by paste, drop or context menu. DroppedText places the
 * caret, WithSelectionReplaced works out the coming text from that caret without touching the
 * edit, and EndUndoStep sets an insertion apart for undo. CascadeTFN_Changes is the part that
 * compares edits with stored fields and clears them; its answer travels back both as the return
 * value and through proceed.
 */
#include "Morvik/CommonControlHelpers.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/EmailChecks.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/Globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace CommonControlHelpersUnit {

// The text comes by value, so the caller's string keeps its blanks. Tabs and other kinds of space
// stay in.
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
        // Enabled but read-only, the edit can still take the focus, which a disabled widget
        // cannot.
        edit->setEnabled(VisionImpairedActive);
    }
    if (changeFocusColour)
        edit->SetChangeFocusColor(enable);
}

bool CascadeTFN_Changes(QLineEdit* tfnEdit, QLineEdit* dobEdit, bool& proceed)
{
    namespace U = CommonControlHelpersUnit;
    // Both numbers are compared without blanks, so "12 34" stored and "1234" typed count as the
    // same number and raise no question.
    const QString oldTFN = U::WithoutBlanks(GetFieldStr(TaxFileNumberField));
    const QString newTFN = U::WithoutBlanks(Trim(tfnEdit->text()));
    if (CGTModuleActive || !proceed || oldTFN.isEmpty() || IsNULL(DateOfBirthField))
        return proceed;
    // Without a date edit the number alone decides; with one, both must match the store for the
    // change to pass unasked.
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
    // When number and date have both changed, the number's edit gets the focus.
    if (!dobEdit || newTFN != oldTFN)
        tfnEdit->setFocus(Qt::OtherFocusReason);
    else
        dobEdit->setFocus(Qt::OtherFocusReason);
    // The number goes back as it was compared, so blanks in the stored value do not reappear in
    // the edit.
    tfnEdit->setText(oldTFN);
    return proceed;
}

QString WithSelectionReplaced(const QLineEdit* edit, const QString& inserted, int* from)
{
    const QString current = edit->text();
    // The caret may stand at either end of a selection, so the start comes from the selection
    // whenever there is one.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    if (from)
        *from = start;
    // With "cd" selected in "abcdef" and "X" inserted, start is 2 and length 2: "ab" + "X" + "ef"
    // gives "abXef", and from becomes 2.
    return current.left(start) + inserted + current.mid(start + length);
}

void EndUndoStep(QLineEdit* edit)
{
    // The platform closes an undo step when the caret moves; there is no other way in.
    if (edit->text().isEmpty())
        return;
    // Everything needed to restore the caret and selection is read before the caret moves, because
    // moving it drops the selection.
    const bool selected = edit->hasSelectedText();
    const int start = selected ? edit->selectionStart() : edit->cursorPosition();
    const int length = selected ? int(edit->selectedText().size()) : 0;
    const bool caretAtStart = selected && edit->cursorPosition() == start;
    // The caret must really move: at position 0 going home would change nothing, so it goes to the
    // end instead.
    if (edit->cursorPosition() == 0)
        edit->end(false);
    else
        edit->home(false);
    // A negative length selects backwards and leaves the caret at the front. For characters 2 to 5
    // with the caret at 2, setSelection(5, -3) brings back both the selection and the caret's
    // side.
    if (!selected)
        edit->setCursorPosition(start);
    else if (caretAtStart)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

void RedirectMenuEdits(QMenu* menu, QLineEdit* edit, const std::function<void()>& paste,
                       const std::function<void()>& cut, const std::function<void()>& erase,
                       const std::function<void()>& undo, const std::function<void()>& redo)
{
    // The platform names its actions so (a shortcut after a tab) and gives them these
    // object names.
    const auto named = [](const QAction* action, const char* name, const char* objectName) {
        // The object name does not depend on the translation, so it is tried first. The caption is
        // the fallback, and the tab after it keeps "Delete" from matching a longer caption that
        // merely begins so.
        if (action->objectName() == QLatin1String(objectName))
            return true;
        const QString caption = QCoreApplication::translate("QLineEdit", name);
        return action->text() == caption || action->text().startsWith(caption + QLatin1Char('\t'));
    };
    const struct {
        const char* name;
        const char* objectName;
        const std::function<void()>& routine;
    } edits[] = {
        {"&Undo", "edit-undo", undo}, {"&Redo", "edit-redo", redo}, {"Cu&t", "edit-cut", cut},
        {"&Paste", "edit-paste", paste}, {"Delete", "edit-delete", erase},
    };
    // actions() returns a list of its own, so inserting and deleting actions inside the loop does
    // not disturb the walk.
    for (QAction* action : menu->actions()) {
        for (const auto& e : edits) {
            if (!e.routine || !named(action, e.name, e.objectName))
                continue;
            // Disconnecting is not enough: the platform connects some of its actions to
            // the edit's inner line control, which the control cannot reach.
            auto* own = new QAction(action->icon(), action->text(), menu);
            own->setObjectName(action->objectName());
            own->setEnabled(action->isEnabled());
            // The connection keeps its own copy of the routine, and with edit as its context it
            // ends when the edit is destroyed.
            QObject::connect(own, &QAction::triggered, edit, e.routine);
            // The new action goes in before the old one is deleted, since the old one marks the
            // place.
            menu->insertAction(action, own);
            delete action;
            // The action is gone now, so comparing it with the remaining entries would read a
            // deleted object.
            break;
        }
    }
}

void RefuseEnteredText(const QString& why)
{
    QApplication::beep();
    if (!why.isEmpty())
        qarnMessageDlg(why, mtError, mbOK, false, false, QarnCaption, 0);
}

QString DroppedText(QLineEdit* edit, QDropEvent* event)
{
    if (edit->isReadOnly() || !event->mimeData()->hasText() || event->source() == edit) {
        event->ignore();
        return QString();
    }
    // Moving the caret also clears a selection, so text inserted afterwards goes in at the drop
    // point and replaces nothing.
    edit->setCursorPosition(edit->cursorPositionAt(event->position().toPoint()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return event->mimeData()->text();
}
