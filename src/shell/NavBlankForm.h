// The blank navigator pane: a grey panel for pages that want no navigator.
#pragma once

#include <QtWidgets/QWidget>

class TQarnPanel;

class TNavBlankForm : public QWidget {
    Q_OBJECT

public:
    explicit TNavBlankForm(QWidget* owner);

    TQarnPanel* Panel1 = nullptr;
};
