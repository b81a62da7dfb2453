/*
 * Builds a pane filled edge to edge by one light grey panel; the layout keeps the panel at the
 * pane's size when it is resized.
 */
#include "shell/NavBlankForm.h"

#include "Morvik/QarnPanels.h"

#include <QtWidgets/QVBoxLayout>

TNavBlankForm::TNavBlankForm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("NavBlankForm"));
    resize(255, 380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new TQarnPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetPanelBg(TQarnPanel::pbLightGray);
    layout->addWidget(Panel1);
}
