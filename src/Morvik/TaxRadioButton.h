// The radio button of the question screens: one choice of a group, each button bound
// to a return field of its own by its tag. A group that must be able to show no choice
// holds one hidden companion button, which the group's visible buttons point at. A
// button may instead answer a text field (its tag stays 0): the field holds the
// button's answer while the button is the one chosen.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QPointer>
#include <QtWidgets/QRadioButton>

class TTaxRadioButton : public QRadioButton, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    explicit TTaxRadioButton(QWidget* parent = nullptr);
    TTaxRadioButton(const QString& caption, QWidget* parent = nullptr);

    // The control's own flag; it does not take the button out of the tab order.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // The hidden button of the same group that lets the group show no choice.
    TTaxRadioButton* UnCheckedBugFixButton() const { return fUnCheckedBugFixButton; }
    void SetUnCheckedBugFixButton(TTaxRadioButton* value) { fUnCheckedBugFixButton = value; }

    // When this button is checked and has a hidden companion, checks the companion
    // (which clears the rest of the group) and hides it again.
    void HandleUnCheckedBug();
    // Sets the state as the host loads it. Unchecking also clears the checked button of
    // an exclusive group, which the platform's own setter refuses.
    void SetIsChecked(bool value);

    // The text field this button answers, and the answer it stands for ("Yes", "No");
    // 0 for a button bound by its tag or not bound at all.
    void SetAnswerField(int field, const QString& answer);
    int AnswerField() const { return fAnswerField; }
    const QString& Answer() const { return fAnswer; }

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleDescription() const override;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();
    virtual void Click();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Init();
    void SpeakSelf(const QString& hint) const;

    bool FTabStop = true;
    QPointer<TTaxRadioButton> fUnCheckedBugFixButton;
    int fAnswerField = 0;
    QString fAnswer;
    TEntryState FEntry;
};
