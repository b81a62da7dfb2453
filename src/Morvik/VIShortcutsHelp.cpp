/*
 * Builds a fixed-size dialog in code and runs it modally. The constructor lays out a text area
 * above a close button and fills it from HelpLines; Execute makes the dialog, gives the text the
 * focus and then hands it to RunModal.
 */
#include "Morvik/VIShortcutsHelp.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"

#include <memory>

QStringList TfVIShortCuts::HelpLines()
{
    // An empty string makes a blank line between two groups of shortcuts.
    return {
        QStringLiteral("You can use the Function + F9 keys at any time to display this message box.  "),
        QStringLiteral("You can use the Command + Q keys to close the Help File window."),
        QString(),
        QStringLiteral("The shortcut keys to help you work with tables are:"),
        QStringLiteral("Up and down arrows to move between rows."),
        QStringLiteral("The Tab key moves to the next cell, and from the last cell out of the table; Shift + Tab "
                       "moves back the same way."),
        QStringLiteral("To read the column heading when in a table cell, use Function + F8 keys. Note that any "
                       "additional descriptive text will also be read."),
        QStringLiteral("To navigate forward out of a table from any cell, use the Function + F6 keys or the "
                       "Control + Tab keys."),
        QStringLiteral("To navigate backwards out of a table from any cell, use the Function + Shift + F6 keys or "
                       "the Control + Shift + Tab keys."),
        QString(),
        QStringLiteral("To access the menu bar, use Control + Option + M, then use the left or right arrow keys, "
                       "followed by the up and down keys to make a selection."),
        QString(),
        QStringLiteral("The two help related shortcuts are:"),
        QStringLiteral("For detailed help on the current question, use the Function + F1 keys."),
        QStringLiteral("To display a list of links that are on the current screen, use the Function + F7 keys."),
    };
}

TfVIShortCuts::TfVIShortCuts(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Shortcut keys for vision impaired users"));
    setFixedSize(627, 371);

    // Qt parents own the layout widget, the label and the button, so they go with the dialog and
    // need no delete.
    LayoutMac = new QWidget(this);
    LayoutMac->setObjectName(QStringLiteral("LayoutMac"));
    // The text area ends at 325 and the button spans 333 to 359, inside the dialog's height of
    // 371.
    LayoutMac->setGeometry(0, 0, 627, 325);

    lblHelpMac = new TTextLbl(LayoutMac);
    lblHelpMac->setObjectName(QStringLiteral("lblHelpMac"));
    lblHelpMac->setGeometry(16, 12, 595, 309);
    // A stop of the tab order, so the reader can be brought back to the text.
    lblHelpMac->SetTabStop(true);
    lblHelpMac->FMSetText(HelpLines());

    btnClose = new TTaxButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(527, 333, 84, 26);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
    // one.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfVIShortCuts::Execute()
{
    const auto dialog = std::make_unique<TfVIShortCuts>();
    dialog->LayoutMac->show();
    // Focus is set before the modal loop starts, so a screen reader begins at the text and not at
    // the button.
    dialog->lblHelpMac->setFocus(Qt::OtherFocusReason);
    RunModal(*dialog);
}
