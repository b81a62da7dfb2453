#include "Morvik/CommonControlHelpers.h"

#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/EmailChecks.h"
#include "core/Globals.h"

#include <QtWidgets/QLineEdit>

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
