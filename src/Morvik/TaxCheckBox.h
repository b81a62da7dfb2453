// The check box of the question screens: a yes/no answer bound to one return field by
// its tag. Enter toggles it as Space does, and it tells the screen reader its state.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>

class TTaxCheckBox : public QCheckBox, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    explicit TTaxCheckBox(QWidget* parent = nullptr);
    TTaxCheckBox(const QString& caption, QWidget* parent = nullptr);

    // A free text a screen attaches (the print selection keeps a report name here).
    QString AdditionalInfo() const { return FAdditionalInfo; }
    void SetAdditionalInfo(const QString& value) { FAdditionalInfo = value; }
    // The control's own flag; it does not take the box out of the tab order.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool RequiredField() const { return FRequiredField; }
    void SetRequiredField(bool value);
    // The box speaks as a radio button (one box of a choose-one set).
    bool ActsAsRadioButton() const { return fActsAsRadioButton_VI; }
    void SetActsAsRadioButton(bool value) { fActsAsRadioButton_VI = value; }
    // Only kept for the screen.
    QWidget* LabelControl() const { return fLabelControl; }
    void SetLabelControl(QWidget* value) { fLabelControl = value; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleDescription() const override;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();
    virtual void Click();
    void ApplyStyle();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Init();
    void SpeakSelf(bool onEntry, const QString& hint) const;
    // The look of a required box, or back to the plain look.
    void StartRequiredTrigger();

    QString FAdditionalInfo;
    bool FTabStop = true;
    bool FRequiredField = false;
    QPointer<QWidget> fLabelControl;
    bool fActsAsRadioButton_VI = false;
    TEntryState FEntry;
};

// A Yes/No pair (or set) of check boxes under one parent. With mirror every other check
// box of the same parent takes the opposite state; without, checking this box unchecks
// every other check box of the parent. Does nothing for an object that is no check box.
void CheckYesNoCheckBoxes(QObject* checkBox, bool mirror);
