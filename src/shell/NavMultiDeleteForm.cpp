/*
 * Builds a pane with an attention text above a Delete button, nested as panel, column and button
 * row. It connects no signals, so a click does nothing until another class connects bMultiDelete.
 * The widgets are children of the pane and are destroyed with it.
 */
#include "shell/NavMultiDeleteForm.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

TNavMultiDeleteForm::TNavMultiDeleteForm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("NavMultiDeleteForm"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    Panel1 = new TQarnPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetPanelBg(TQarnPanel::pbLightGray);
    frame->addWidget(Panel1);

    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    Layout1 = new QWidget(Panel1);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    panel->addWidget(Layout1);

    auto* column = new QVBoxLayout(Layout1);
    column->setContentsMargins(2, 10, 15, 0);
    column->setSpacing(0);
    lblGridInformation = new TTextLbl(Layout1);
    lblGridInformation->setObjectName(QStringLiteral("lblGridInformation"));
    lblGridInformation->SetKind(tlkAttention);
    lblGridInformation->SetDrawTextBox(true);
    lblGridInformation->SetCalculateHeight(true);
    lblGridInformation->SetLabelMinWidth(160);
    lblGridInformation->SetLabelMaxWidth(1000);
    lblGridInformation->SetBottomMargin(30);
    lblGridInformation->setContentsMargins(10, 10, 10, 10);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    lblGridInformation->setFont(font);
    lblGridInformation->setMinimumHeight(104);
    lblGridInformation->FMSetText({QStringLiteral(
        "<s1><X10>To delete one or more rows from the table, use the check boxes in the 'Select to delete' "
        "column and use the Delete button.")});
    column->addWidget(lblGridInformation);

    lytButton = new QWidget(Layout1);
    lytButton->setObjectName(QStringLiteral("lytButton"));
    // The row has a fixed height and the column ends in a stretch, so spare height gathers below
    // the button instead of pulling text and button apart.
    lytButton->setFixedHeight(52);
    auto* row = new QHBoxLayout(lytButton);
    row->setContentsMargins(0, 0, 0, 0);
    bMultiDelete = new TTaxButton(QStringLiteral("       Delete"), lytButton);
    bMultiDelete->setObjectName(QStringLiteral("bMultiDelete"));
    bMultiDelete->setFixedSize(75, 25);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(11);
    bMultiDelete->setFont(buttonFont);
    // Click focus and no tab stop keep the button out of the Tab order, while a mouse click still
    // works.
    bMultiDelete->setFocusPolicy(Qt::ClickFocus);
    bMultiDelete->SetTabStop(false);
    bMultiDelete->setStyleSheet(QStringLiteral("text-align: left; padding-left: 2px;"));
    // The leading blanks leave room for the icon, which sits inside the button.
    auto* icon = new QLabel(bMultiDelete);
    icon->setObjectName(QStringLiteral("imgMultiDelete"));
    icon->setAccessibleName(QStringLiteral("Delete"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_TrashIcon).pixmap(16, 16));
    // Placed by hand, not by a layout: the icon covers 7 to 23 across the 75 wide button and
    // leaves 5 pixels above and 4 below in its height of 25. Changing the button's size means
    // changing these numbers too.
    icon->setGeometry(7, 5, 16, 16);
    // Lets mouse events through to the button; without it a click on the icon would land on the
    // label.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(bMultiDelete, 0, Qt::AlignCenter);
    column->addWidget(lytButton);
    column->addStretch(1);
}
