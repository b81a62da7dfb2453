// The push button of all screens and dialogs, accessible and speaking.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtWidgets/QPushButton>

class TTaxButton : public QPushButton, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    explicit TTaxButton(QWidget* parent = nullptr);
    TTaxButton(const QString& caption, QWidget* parent = nullptr);

    // A click or key gave the control the focus and a grid cell or typed edit that refused
    // to be left took it back: the click presses nothing.
    static bool FocusTakenBackFrom(const QWidget* control);

    // The control's own flag; it does not take the button out of the tab order.
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool value) { fTabStop = value; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleDescription() const override;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Init();
    void SpeakSelf(const QString& hint) const;

    bool fTabStop = true;
    TEntryState FEntry;
};
