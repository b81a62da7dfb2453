// The typed one-line entry field of the question screens: amounts, numbers, dates,
// identifiers, names, addresses and passwords. A numeric type and an input kind decide
// which keys it takes, how many decimals it keeps and how it shows its value; leaving
// it checks the entry and keeps the focus while the entry is wrong.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikInterfaces.h"
#include "Morvik/TaxFormatRules.h"
#include "Morvik/TypedText.h"
#include "QarnFramework/Common/RunTime.h"

#include <QtGui/QClipboard>
#include <QtGui/QRgb>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>

// The input kind.
enum TKVODataType : uint8_t {
    atAddressText = 0,
    atDate = 1,
    atDate8 = 2,
    atDollar = 3,
    atDollarCents = 4,
    atDollarNegative = 5,
    atDollarNegativeCents = 6,
    atInteger = 7,
    atNameText = 8,
    atNone = 9,
    atQuestion = 10,
    atRestrictedNameText = 11,
    atText = 12,
    atMyGovPassword = 13,
};

enum TNumericType : uint8_t {
    ntNone = 0,
    ntCurrency = 1,
    ntCurrencyCnt = 2,
    ntPercentage = 3,
    ntDate = 4,
    ntSpecial = 5,
    ntNumeric = 6,
    ntPhone = 7,
    ntCPI = 8,
    ntTFN = 9,
    ntABN = 10,
    ntACN = 11,
    ntSFN = 12,
    ntDIN = 13,
    ntEGN = 14,
    ntPCode = 15,
    ntDec2 = 16,
    ntMedicare = 17,
    ntDecimals4 = 18,
};

class TTaxEdit : public QLineEdit, public TQarnCtrlBinding, public IMorvikAccessible {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    // The tax file number check; empty (every number passes) until the program installs one.
    using TTFNCheck = std::function<bool(const QString&)>;
    static void SetTFNCheck(TTFNCheck check);

    explicit TTaxEdit(QWidget* parent = nullptr);
    ~TTaxEdit() override;

    // The first edit of that name among the parent's children in child order; with
    // processChildren each child's descendants are searched before the next child.
    static TTaxEdit* LocateByNameOn(const QString& name, const QObject* parent, bool processChildren);

    // Typed value ---------------------------------------------------------------------
    // For the number types the number is read from the text each time (a misplaced
    // minus sign is moved to the front of the text); other types answer the last value set.
    double NumValue();
    void SetNumValue(double value);
    void FormatText();
    void UnFormatText();
    // The text the field takes: as leaving shows it (a percent sign, decimals, groups),
    // also while the edit, its entry checked, holds the focus laid out for typing.
    QString StoredText() const;
    void FormatNumerics(const QString& text);
    void Clear() { clear(); }

    TDateTime DateValue() const { return FDateValue; }
    void SetDateValue(TDateTime value) { FDateValue = value; }
    // The range of ValidateDate.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value) { FMinDate = value; }
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value) { FMaxDate = value; }

    // Settings ------------------------------------------------------------------------
    TNumericType NumericType() const { return FNumericType; }
    void SetNumericType(TNumericType value);
    TKVODataType KVODataType() const { return FKVODataType; }
    void SetKVODataType(TKVODataType value);
    // A comma-separated list of characters and ranges ("-,0..9,.").
    QString ValidChars() const { return FCharString; }
    void SetValidChars(const QString& value);
    const TValidChars& ValidCharSet() const { return FValidChars; }
    int Decimals() const { return FDecimals; }
    void SetDecimals(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool Validate() const { return FValidate; }
    void SetValidate(bool value);
    bool ValidateDate() const { return FValidateDate; }
    void SetValidateDate(bool value) { FValidateDate = value; }
    double MaxVal() const { return FMax; }
    void SetMaxVal(double value) { FMax = value; }
    double MinVal() const { return FMin; }
    void SetMinVal(double value) { FMin = value; }
    bool Mandatory() const { return FMandatory; }
    void SetMandatory(bool value) { FMandatory = value; }
    bool RequiredField() const { return FRequiredField; }
    void SetRequiredField(bool value);
    bool CapitaliseWords() const { return FCapitaliseWords; }
    void SetCapitaliseWords(bool value) { FCapitaliseWords = value; }
    bool UseRounding() const { return FUseRounding; }
    void SetUseRounding(bool value) { FUseRounding = value; }
    bool ChangeFocusColor() const { return FChangeFocusColor; }
    void SetChangeFocusColor(bool value) { FChangeFocusColor = value; }
    bool CanCopyPaste() const { return FCanCopyPaste; }
    void SetCanCopyPaste(bool value) { FCanCopyPaste = value; }
    // 0 means the default read-only grey.
    QRgb ReadOnlyColour() const { return FReadOnlyColour; }
    void SetReadOnlyColour(QRgb value) { FReadOnlyColour = value; }
    QString StyleLookup() const { return FStyleLookup; }
    void SetStyleLookup(const QString& value);
    // A typed character was accepted since the edit was entered.
    bool Changed() const { return FChanged; }

    // Text entry --------------------------------------------------------------------
    // A key, a paste, a cut and a drop each make the text the edit would then show; the
    // edit takes it whole or not at all. MayHold judges such a text by the edit's rules
    // (characters, length, sign, point, decimals, whole digits); message: why not, where
    // the edit has a message for it (empty for a plain beep).
    bool MayHold(const QString& text, QString* message = nullptr) const;
    // Password edits (password echo) keep their text to themselves.
    bool IsPasswordEdit() const;

    // Checks --------------------------------------------------------------------------
    // The common checks of an exit; the argument is not used (the edit reads its own number).
    virtual bool Valid(double value);
    bool HandleExit();
    bool IsValidDate();
    bool IsValidTFN();
    bool IsValidABN();
    bool IsValidMedicare();
    bool IsValidOther();
    // An amount edit's text read whole: no cents where whole dollars are asked for, no
    // text that is no number, no more whole digits than the edit holds; the message of
    // a refusal is shown. A good text is rewritten plainly (no separators or leading zeros).
    bool IsWholeAmount();
    // Keeps the focus in the edit from a screen's exit handler: runs the enter handling
    // again (without speaking) and aborts the exit under way (a silent abort).
    [[noreturn]] void PreventExit();
    // The page holding the edit is about to be left by a way that does not take the focus
    // from it (a menu command, the navigator, closing, a save). An entry typed or pasted
    // since the edit was entered runs the leave step of an exit now (the checks with their
    // message, the formatting, the screen's exit handler) and the edit, still focused, is
    // entered again; while the focus is on its way back after a refusal the user has just
    // been told of, the answer is no without a further message. False when the page must stay.
    // The focus ends where the screen's exit handler holds it, as after Tab; silently (the
    // autosave's judgement, which shows no box), the focus is never moved.
    bool MayLeavePage(bool silently = false);
    // The entry as typed, with its caret and selection; put back (still to be checked when
    // the edit is left) after the autosave has judged and stored it without a message.
    struct TTypedEntry {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    TTypedEntry TypedEntry() const;
    void RestoreTypedEntry(const TTypedEntry& entry);
    // The edit holds the focus with an entry typed or pasted and not yet checked.
    bool HasUncheckedEntry() const;
    // A click or key gave the control the focus and a typed edit that refused to be left
    // took it back (TFocusKeeper::FocusKeptFrom): the click presses nothing.
    static bool EditKeptFocusFrom(const QWidget* control);

    // State and colours ---------------------------------------------------------------
    void DoSetEnabled(bool enableCtrl, bool clearText);
    void DoSetReadOnly(bool isReadOnly, bool clearText);
    void SetEnabledStyle(bool enableCtrl);
    void SetBackGroundColor(QRgb colour);
    void SetForeGroundColor(QRgb colour);
    void RefreshStyles();
    QRgb BackGroundColor() const;

    // Accessibility -------------------------------------------------------------------
    QString GetControlText() const override;
    TAccessibleRole GetRole() const override;
    bool IsPasswordControl() const override { return IsPasswordEdit(); }
    QString AccessibleName() const override;
    QString AccessibleValue() const override;

    // Screens' event slots, run where the platform's own handling runs them.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    // The page's own check of the text a key, paste, cut or drop would leave: false refuses
    // it (the page says why); the page may put the text in its own form (capitals).
    using TTextCheck = std::function<bool(QString& text)>;
    TTextCheck OnCheckText;

protected:
    virtual void KeyDown(QKeyEvent* event);
    virtual void DoEnter();
    // Throws EAbort when the exit is refused; the focus is then on its way back.
    virtual void DoExit();
    void ApplyStyle();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Reads the number of a number type's text; false when the kept characters make no number.
    bool TryReadNumber(double& value);
    void PassKeyOn(QKeyEvent* event);
    void Refuse(QKeyEvent* event);
    // How a text reaches the edit: a key whose release the page hears anyway, or another way.
    enum class TEntry : uint8_t { Key, Other };
    // A character the edit's type or list takes (any but a tab or line break where it has none).
    bool TakesCharacter(QChar c) const;
    // The edit's rules and then the page's check judge the text; a refusal beeps, and for
    // a pasted text (also for a character the edit never takes) or with tell says why.
    bool Judge(QString& text, bool pasted = false, bool tell = false) const;
    // How a paste is cleaned for this edit.
    TypedText::TPasteKind PasteKind() const;
    // Takes a judged text: the inserted part replaces the selection, or (rewritten by the
    // key rules or the page) the whole text is replaced with the caret at caret.
    void TakeText(const QString& whole, const QString& inserted, bool asInserted, int caret);
    // Puts the text in place of the selection, as a paste does: cleaned (blanks, tabs and
    // line ends around a number dropped), judged whole, taken once. False when refused.
    bool EnterText(const QString& pasted, TEntry way);
    void PasteFrom(QClipboard::Mode mode, TEntry way);
    // Cut (copy) or delete the selection, judged as the text it leaves.
    void RemoveSelection(bool copy, TEntry way);
    // The context menu's Undo and Redo: the page hears a changed text as a key released.
    void UndoFromMenu(bool redoIt);
    // A paste or cut by the mouse or menu: the page's key-release handler hears it as a
    // key released (key and character 0), as it hears a typed change.
    void KeyUpAfterEntry();
    // Sets a text the edit makes itself, never cut at the length.
    void SetOwnText(const QString& value);
    // The most characters that may be typed; the platform's length is larger while the
    // edit shows a longer text of its own.
    int TypingLimit() const;
    QString FormattedText() const;
    void SpeakSelf(const QString& hint) const;
    [[noreturn]] void AbortExit();
    // The enter handling once more, without speaking, for an edit that keeps the focus.
    void EnterAgain();
    // The exit checks with their message; false when the entry is refused.
    bool PassesExitChecks();
    void LeaveWithoutChecks();
    void ApplyTypeAlignment();
    QRgb ReadOnlyBackground() const;
    QRgb EnabledBackground() const;
    bool ShowError(const QString& message);

    bool FChangeFocusColor = true;
    bool FChanged = false;
    TNumericType FNumericType = ntNone;
    bool FAlignmentSaved = false;
    TAlignment FOldAlignment = taRightJustify;
    TAlignment FAlignment = taRightJustify;
    bool FCapitaliseWords = false;
    bool FMandatory = false;
    TDateTime FDate = 0;
    int FDecimals = 0;
    QString FCharString;
    TValidChars FValidChars;
    double FMax = 0;
    double FMin = 0;
    TDateTime FMaxDate = 0;
    TDateTime FMinDate = 0;
    double FNumValue = 0;
    bool FValidate = false;
    bool FValidateDate = false;
    TDateTime FDateValue = 0;
    bool FUseRounding = true;
    TKVODataType FKVODataType = atNone;
    bool FCanCopyPaste = true;
    bool FRequiredField = false;
    bool inPreventExit = false;
    QRgb FReadOnlyColour = 0;
    bool FIsExitValidated = false;
    // Typed or pasted into since entered or last checked (MayLeavePage).
    bool FEdited = false;
    // The last exit was refused and the focus taken back.
    bool FExitRefused = false;
    // Checked and formatted by the leave step of another way off, then laid out for
    // typing again: the field takes the formatted text.
    bool FRelaidAfterLeaveStep = false;
    bool FIsInKeyUp = false;
    // Entered and not yet left: a window switch does not enter it again.
    bool FEntered = false;
    // The focus event being handled while DoEnter runs for it.
    QFocusEvent* FEnterEvent = nullptr;
    QString FStyleLookup;
    // While the edit shows a text of its own longer than its length: that length, and
    // the platform's length lifted to the text's.
    int FTypingLimit = -1;
    int FLiftedLimit = -1;
};
