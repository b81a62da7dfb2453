// The tree of our screens (the navigator, a summary). To a screen reader it is a tree of
// its shown rows, cell by cell, and only one object says it has the focus: the current
// cell while the tree holds the focus (the tree itself while it has no current cell),
// nothing of it once the focus has gone elsewhere.
#pragma once

#include "Morvik/MorvikAccessibility.h"

#include <QtWidgets/QTreeWidget>

class TQarnTree : public QTreeWidget, public IMorvikAccessible {
    Q_OBJECT

public:
    explicit TQarnTree(QWidget* parent = nullptr);

    QString GetControlText() const override { return accessibleName(); }
    TAccessibleRole GetRole() const override { return TAccessibleRole::List; }
    QAccessibleInterface* NewAccessibleInterface() override;
};
