/*
 * Collects the links of a screen's labels into a list, runs it as a modal dialog and hands the
 * chosen link back through output arguments. Execute drives it all: it fills the list by walking
 * the widget tree, drops blank lines, starts a timer and then blocks until the dialog ends. Each
 * list item carries its own link data, so the choice is read from the item and not from its row
 * number. The timer fires while the dialog is running, selects the first entry and announces the
 * focus.
 */
#include "shell/HyperlinksForm.h"

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "core/MessageDlg.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

THyperlinksForm::THyperlinksForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HyperlinksForm"));
    setWindowTitle(QStringLiteral("Hyperlinks"));
    resize(347, 253);

    auto* root = new QVBoxLayout(this);
    hyperlinksListBox = new QListWidget(this);
    hyperlinksListBox->setObjectName(QStringLiteral("hyperlinksListBox"));
    // Key presses reach the list before the dialog, so Enter has to be caught here.
    hyperlinksListBox->installEventFilter(this);
    root->addWidget(hyperlinksListBox, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okayButton = new QPushButton(QStringLiteral("OK"), this);
    okayButton->setObjectName(QStringLiteral("okayButton"));
    // Nothing is selected yet. The selection handler below enables the button, so OK cannot be
    // clicked without a choice.
    okayButton->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(okayButton);
    buttons->addWidget(cancelButton);
    root->addLayout(buttons);

    tmrForceHyperlinksRead = new QTimer(this);
    tmrForceHyperlinksRead->setObjectName(QStringLiteral("tmrForceHyperlinksRead"));
    tmrForceHyperlinksRead->setInterval(ForceReadDelay);

    connect(okayButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(hyperlinksListBox, &QListWidget::itemSelectionChanged, this,
            [this] { okayButton->setEnabled(!hyperlinksListBox->selectedItems().isEmpty()); });
    connect(tmrForceHyperlinksRead, &QTimer::timeout, this, &THyperlinksForm::tmrForceHyperlinksReadTimer);
    hyperlinksListBox->setFocus(Qt::OtherFocusReason);
}

// On false, jumpId and screenId keep the caller's values, but url has already been emptied. A null
// layout gives an empty list, which can only be cancelled.
bool THyperlinksForm::Execute(QWidget* layout, int& jumpId, int& screenId, QString& url)
{
    url.clear();
    THyperlinksForm dialog;
    dialog.hyperlinksListBox->clear();
    if (layout)
        dialog.GatherLinks(layout);
    dialog.RemoveBlankEntries();
    // Must start before RunModal, which does not return until the dialog has ended.
    dialog.tmrForceHyperlinksRead->start();
    const int result = RunModal(dialog);
    // The items belong to the dialog's list, so they are read while the dialog still exists; the
    // link data is then copied out.
    const QList<QListWidgetItem*> chosen = dialog.hyperlinksListBox->selectedItems();
    if (result != mrOk || chosen.isEmpty())
        return false;
    const TJumpData data = chosen.first()->data(Qt::UserRole).value<TJumpData>();
    // Unused outputs get -1 or an empty address, so the caller can tell the kinds apart. A help
    // link with id 12 gives 12, -1 and no address.
    switch (data.isHyperLink) {
    case LinkType::HelpLink:
        jumpId = data.Id;
        screenId = -1;
        url.clear();
        break;
    case LinkType::Screenjump:
        jumpId = -1;
        screenId = data.Id;
        url.clear();
        break;
    case LinkType::Hyperlink:
        jumpId = -1;
        screenId = -1;
        url = data.URL;
        break;
    }
    return true;
}

void THyperlinksForm::GatherLinks(QWidget* control)
{
    // One label adds its help links first, then its hyperlinks, then its screen links, each group
    // in the label's own order. Other widgets add nothing themselves but are still searched for
    // children.
    if (auto* label = qobject_cast<TTextLbl*>(control)) {
        for (int i = 0; i < label->GetJumpCount(); ++i) {
            const TJump jump = label->GetJump(i);
            AddEntry(jump.text, TJumpData{LinkType::HelpLink, jump.jumpId, QString()});
        }
        for (int i = 0; i < label->GetHyperLinkCount(); ++i) {
            const THLink link = label->GetHLink(i);
            AddEntry(link.text, TJumpData{LinkType::Hyperlink, link.LinkId, link.URL});
        }
        for (int i = 0; i < label->GetScreenLinkCount(); ++i) {
            const TScreen screen = label->GetScreenLink(i);
            AddEntry(screen.displaytext, TJumpData{LinkType::Screenjump, screen.ScreenID, QString()});
        }
    }
    // Only the active page of a tab control can take the focus; the others are not read.
    if (auto* page = qobject_cast<TTaxTabItem*>(control)) {
        // Returning here leaves out the whole subtree of an inactive page. A page without a tab
        // parent is read like any other widget.
        const TTaxTabControl* tabs = page->TabParent();
        if (tabs && tabs->currentWidget() != page)
            return;
    }
    // children() also holds layouts, timers and other objects that are not widgets, so the type is
    // tested before the cast.
    for (QObject* child : control->children()) {
        if (child->isWidgetType())
            GatherLinks(static_cast<QWidget*>(child));
    }
}

// Goes from the last row up, since removing a row shifts those below it: going down with blanks in
// rows 1 and 2, removing row 1 would move the second blank into its place and skip it. takeItem
// hands the item over to the caller, hence the delete.
void THyperlinksForm::RemoveBlankEntries()
{
    for (int row = hyperlinksListBox->count() - 1; row >= 0; --row) {
        if (hyperlinksListBox->item(row)->text().trimmed().isEmpty())
            delete hyperlinksListBox->takeItem(row);
    }
}

// Escape and closing the window end here, so they give Execute the same result as the Cancel
// button.
void THyperlinksForm::reject()
{
    done(mrCancel);
}

bool THyperlinksForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hyperlinksListBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() does nothing while OK is disabled, so Enter without a selection leaves the
            // dialog open. The key is consumed either way.
            okayButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void THyperlinksForm::AddEntry(const QString& text, const TJumpData& data)
{
    // Naming the list as parent appends the item and gives the list ownership of it.
    auto* item = new QListWidgetItem(text, hyperlinksListBox);
    item->setData(Qt::UserRole, QVariant::fromValue(data));
    // The screen reader reads each entry by its text.
    item->setData(Qt::AccessibleTextRole, text);
}

// Stops the repeating timer first, so this runs once per start. Selecting row 0 also enables OK
// through the selection signal; an empty list skips that, and only the widget holding the focus is
// announced.
void THyperlinksForm::tmrForceHyperlinksReadTimer()
{
    tmrForceHyperlinksRead->stop();
    if (hyperlinksListBox->count() > 0) {
        hyperlinksListBox->setCurrentRow(0);
        hyperlinksListBox->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget* focused = focusWidget())
        AnnounceFocus(focused);
}
