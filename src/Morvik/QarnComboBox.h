// The combo box of the screens: an edit with a drop-down list of fixed choices. Typing
// completes the text from the items; leaving selects the item the text names or clears
// the text. Items may begin with a code ("OA – Active asset – ..."): with a code length
// set, the box matches and stores the code and may show only the code.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtGui/QRgb>
#include <QtWidgets/QComboBox>

#include <functional>

// The typing match and the code length; also the base of the grid's pick-list editor.
class TQarnComboBoxBase : public QComboBox {
    Q_OBJECT

public:
    explicit TQarnComboBoxBase(QWidget* parent = nullptr);

    // The code length; 0 or less: whole item texts are matched and stored. It does not
    // limit typing.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value; }
    // With a code length: show only the code.
    bool MaxLengthAffectsDisplay() const { return FMaxLengthAffectsDisplay; }
    void SetMaxLengthAffectsDisplay(bool value) { FMaxLengthAffectsDisplay = value; }

    // The title code list, recognised by its content.
    bool IsTitleComboBox() const;
    // The code of a longer text when only codes are shown; otherwise the text.
    QString EnforceMaxLength(const QString& text) const;
    // Selects the item the shown text names; a text that names none is handed to NoMatch.
    void SelectMatch();
    // The item the shown text names; -1 for none.
    int MatchingItem() const;
    // A text is shown and no item selected: typed, and not yet left.
    bool HasUncheckedChoice() const;
    // The page holding the box is about to be left by a way that does not take the focus
    // from it: a typed choice runs the leave step of an exit now. The box itself refuses
    // nothing; the screen's leave check judges what it then holds.
    bool MayLeavePage();

    // The shown text.
    QString Text() const;
    void SetText(const QString& text);
    // The selected item; -1 for none. Deselecting keeps the shown text; selecting shows
    // the item's text.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    bool IsDroppedDown() const;
    // Opens the list, or closes it when open.
    void DropDown();
    void showPopup() override;
    // The width the open list needs to show its widest line whole.
    int OpenListWidth() const;

    // The user changed what the box shows or selects since it was entered.
    bool IsEdited() const { return FEdited; }

signals:
    // The user changed what the box shows or selects, by any way (typed, typed into the
    // open list, the arrows, Enter in the open list, a mouse pick, Backspace or Delete,
    // the context menu): once for each change.
    void Edited();

protected:
    // The shown text names no item: here it is emptied and nothing is selected.
    virtual void NoMatch();
    // The choice shown when the box was entered, or last taken in it, which typing has
    // deselected; -1 once the entry was cleared or none was shown.
    int ShownChoice() const { return FShownChoice; }
    void ResetShownChoice() { FShownChoice = -1; }

    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();
    // Runs before the platform's own exit handling.
    virtual void DoExit();
    virtual void Change();
    virtual void DoTyping();

    // The one way a change of the user's is made: the change runs, then the box is marked
    // and Edited is raised once when it shows or selects something else (or the change
    // said it changed something through Entered).
    void UserChange(const std::function<void()>& change);
    // A change already made by the user (a mouse pick, a typed text): marked and raised
    // once, at the end of the UserChange under way if there is one.
    void Entered();
    // Backspace or Delete with the list closed, the menu's Cut and Delete: the whole
    // entry goes.
    void ClearEntry();
    // Enter in the open list: its highlighted line, or else the match of the typed text.
    void PickFromOpenList();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The edit's last key (a Qt key code); 0 once cleared.
    int FLastKey = 0;

private:
    void ShowSelectedItem(int index);
    // The list shows no line as chosen: typing has deselected the item.
    void ClearListHighlight();
    void ShowContextMenu(const QPoint& globalPos);

    int FMaxLength = -1;
    bool FMaxLengthAffectsDisplay = false;
    // The selection when currentTextChanged was last emitted.
    int FToldIndex = -1;
    int FShownChoice = -1;
    TEntryState FEntry;
    bool FEdited = false;
    int FChanging = 0;
    bool FEnteredInChange = false;
};

// The field-bound, accessible combo box of the screens, with the colours of the entry
// controls.
class TQarnComboBox : public TQarnComboBoxBase, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    explicit TQarnComboBox(QWidget* parent = nullptr);

    bool RequiredField() const { return FRequiredField; }
    void SetRequiredField(bool value);
    // The background follows focus and the required mark.
    bool ChangeFocusColor() const { return FChangeFocusColor; }
    void SetChangeFocusColor(bool value) { FChangeFocusColor = value; }

    // The shown text equals the selected item's text (case counts); an item must be selected.
    bool GetTextMatchesItemIndex() const;
    void SetBackGroundColor(QRgb colour);
    QRgb BackGroundColor() const;

    // The host's binding: shows the first item whose text (or, with a code length, whose
    // trimmed code) equals the field's text; none leaves the box empty.
    void LoadFromField(const QString& fieldText);
    // What the host stores: the shown text (its trimmed code with a code length), or
    // empty text when no item is selected. Never an index.
    QString ValueToStore() const;

    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    QString AccessibleName() const override;
    QString AccessibleValue() const override;

protected:
    void DoEnter() override;
    void DoExit() override;
    // A text that names no item is refused; a choice it was typed over stays, with a message.
    void NoMatch() override;
    void ApplyStyle();

    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRgb StateColour() const;
    void ShowHintAt(const QPointF& at);

    bool FRequiredField = false;
    bool FChangeFocusColor = true;
};
