// Tab pages that the keyboard and the screen reader can use. Each page is a tab item;
// only the active item takes the focus, and Left and Right on it switch pages.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QTabWidget>

class TTaxTabItem;

class TTaxTabControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TTaxTabControl(QWidget* parent = nullptr);

    // The tab item shown on page index; nullptr for another kind of page.
    TTaxTabItem* Item(int index) const;
    // Lights the tab strip while an item has the focus.
    void ShowFocusGlow(bool focused);
    QGraphicsDropShadowEffect* FocusGlow() const { return FEffectGlow; }

protected:
    void tabInserted(int index) override;

private:
    QPointer<QGraphicsDropShadowEffect> FEffectGlow;
};

class TTaxTabItem : public QWidget, public IMorvikAccessible {
    Q_OBJECT

public:
    explicit TTaxTabItem(QWidget* parent = nullptr);

    // The tab control that shows this item; found once it holds the item.
    TTaxTabControl* TabParent() const;
    // The tab's caption.
    QString Text() const;
    // Makes this item the one focusable item of its tab control.
    void Activate();

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The platform's click on this item's tab.
    virtual void Click();

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();
    virtual void DoExit();
    void Animate();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Moves to the item at index and gives it the focus.
    void SwitchTo(int index);

    mutable QPointer<TTaxTabControl> FTabParent;
    TEntryState FEntry;
};
