// The base of the question screens: a screen declares its controls as a table of
// TControlDef rows, and the base builds them on Qt layouts, binds them to their fields
// by tag and gives the screen the habits every question shares: the Yes/No answer that
// clears its item on No, the leave check that lets Back through, the must-complete flag
// and the answers to the numbered insertion tags of its labels.
//
// A screen is one file without a header (src/screens/README.md shows one).
#pragma once

#include "Morvik/Textlbl.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldStore.h"
#include "shell/ChildForm.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <span>

class QBoxLayout;
class QGridLayout;
class TInterviewForm;

// What a row of a screen's table builds.
enum class TCtl : uint8_t {
    Text,   // a marked-up label over the full width (lines separated by "\n")
    Edit,   // a typed edit with its caption on the left
    Combo,  // an editable pick list with its caption on the left
    Check,  // a check box with its caption
    Radio,  // a radio button with its caption
    Button, // a button of the screen's own
    Picture // an image from the embedded resources, by name
};

// One control of a screen. Unused members keep their defaults, so a table reads as
// designated initialisers: {.kind = TCtl::Edit, .name = "txdtTFN", .tag = TaxFileNumberField, ...}.
struct TControlDef {
    TCtl kind = TCtl::Text;
    // The object name, by which handlers find the control.
    const char* name = "";
    // The bound field (1..3045); 0 for none.
    int tag = 0;
    // The kind the bound field holds; the contract test holds every screen to it.
    TDataType field = dtNone;
    // Text: the markup; Edit, Combo: the caption; Check, Radio, Button: the caption;
    // Picture: the resource name.
    const char* text = "";
    // Edit: the characters it takes ("A..Z,a..z,0..9, ,-"); empty keeps its type's.
    const char* validChars = "";
    // Edit: the most characters it takes; 0 keeps its type's.
    int maxLength = 0;
    // Edit: how it reads and shows its value.
    TNumericType numeric = ntNone;
    // Edit: the largest number it takes, refused when the user leaves the edit; 0 for none.
    double maxValue = 0;
    // Edit: the decimals it keeps (a percentage's, a number's); 0 keeps its type's.
    int decimals = 0;
    // Edit: the hint shown on hovering and read by the screen reader.
    const char* hint = "";
    // Edit: a code of capital letters that takes its letters in either case; what is typed,
    // pasted or dropped is kept, shown and stored in capitals.
    bool capitals = false;
    // Text: the label's icon and box.
    TTextLblKind box = tlkNone;
};

// The most an ABN edit holds: the 11 digits in their shown groups ("12 345 678 901"); a
// shorter limit cuts the grouped number when the edit shows it, and leaving the edit
// refuses any other count of digits.
constexpr int AbnEditLength = 14;

// An edit of whole dollars bound to the field: 8 digits unless told.
constexpr TControlDef AmountRow(const char* name, int tag, const char* caption, int maxLength = 8)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtCurrency, .text = caption,
            .validChars = "0..9", .maxLength = maxLength, .numeric = ntCurrency};
}
// An edit of a date "dd/mm/yyyy" bound to the field.
constexpr TControlDef DateRow(const char* name, int tag, const char* caption)
{
    return {.kind = TCtl::Edit, .name = name, .tag = tag, .field = dtString, .text = caption,
            .validChars = "0..9,/", .maxLength = 10, .numeric = ntDate};
}

// The note on the keyboard shortcuts of a table, for vision-impaired users ("stxF9Msg").
inline constexpr char KeyboardShortcutsText[] =
    "This screen contains a table and you will need to use keyboard shortcuts for navigation. Use the F9 Key to read "
    "a list of keyboard shortcuts.";
inline constexpr TControlDef KeyboardShortcutsNote{
    .kind = TCtl::Text, .name = "stxF9Msg", .text = KeyboardShortcutsText};
// The same note on tables that first say that help may be needed.
inline constexpr TControlDef AssistedKeyboardShortcutsNote{
    .kind = TCtl::Text,
    .name = "stxF9Msg",
    .text = "Vision impaired users may require assistance with completing this screen. This screen contains a table "
            "and you will need to use keyboard shortcuts for navigation. Use the F9 Key to read a list of keyboard "
            "shortcuts."};

// Targets of the routing helpers besides a page index.
constexpr int NextScreen = -1;   // this question, screen + 1
constexpr int NextQuestion = -2; // the next question, screen 1

class TQuestionScreen : public TChildForm {
    Q_OBJECT

public:
    explicit TQuestionScreen(QWidget* owner = nullptr);

    // Construction ---------------------------------------------------------------------
    // Builds the rows top to bottom in the screen's own layout.
    void BuildForm(std::span<const TControlDef> rows);
    // Builds the rows into a layout of the caller's (a tab, a panel).
    void BuildInto(QWidget* container, std::span<const TControlDef> rows);
    // Places a control of the screen's own (a grid) as the next full-width row.
    void AddFullWidthRow(QWidget* control);
    // The control of that object name; nullptr when the screen has none of that type.
    template <class T>
    T* Control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }
    // An edit built, named and bound from its row, without a caption; the caller places it.
    static TTaxEdit* NewTaxEdit(const TControlDef& def, QWidget* parent);
    // Runs the handler when the screen's own button of that name is clicked.
    void OnClick(const char* buttonName, std::function<void()> handler);
    // Tag 1 of the labels' markup ("<V1>") and any other numbered tag the screen names;
    // tags it does not name keep the labels' own answers (99998, 99999: the years).
    void AnswerScreenTag(int tag, const QString& text);
    // From here on a field reference of the labels ("<V81>") that the screen does not
    // answer itself shows the field's display text (SetScreenTag).
    void UseFieldReferences();
    // The usual answer to a field reference: the field's display text (GetFieldAll).
    static QString SetScreenTag(int field);
    // The screen link of a label ("<G3601>"): shows that page, after the leave check.
    static void ShowLinkedPage(int pageIndex);
    // Puts the handler into the host's Yes/No slot in place of UserYesNo (from a create
    // or show handler, and again at the end of a leave check that rebinds it). The slot
    // does nothing once the screen is gone.
    void SetYesNoHandler(std::function<void(QObject*)> handler);
    template <class T>
    void SetYesNoHandler(void (T::*handler)(QObject*))
    {
        T* screen = static_cast<T*>(this);
        SetYesNoHandler([screen, handler](QObject* sender) { (screen->*handler)(sender); });
    }

    // The host --------------------------------------------------------------------------
    static TInterviewForm* Host();
    // The sender is the host's Yes button.
    static bool IsYes(const QObject* sender);
    static bool IsNext(const QObject* sender);
    // Makes the target current (a page index, NextScreen or NextQuestion); shows nothing.
    static void SetTarget(int target);
    // Shows the current page now (from a Yes/No handler) or, with useTimer, once the
    // handler has returned.
    static void ShowPage(bool useTimer = false);

    // Shared patterns -------------------------------------------------------------------
    // The Yes/No question: Yes goes to yesTarget; No clears the item's fields (asking
    // first when they hold data), drops the screen's review marker when they were
    // cleared and goes to noTarget whether or not the data was kept. Shows the page.
    void YesNoQuestion(QObject* sender, int yesTarget, std::span<const int> clearOnNo, int noTarget = NextQuestion);
    // A Yes/No question that only routes: Yes to yesTarget, No to noTarget; shows the page.
    static void RouteYesNo(QObject* sender, int yesTarget, int noTarget);
    // The No branch alone: true when the fields were cleared (or held nothing).
    bool ClearItemOnNo(std::span<const int> fields);
    // Ticks one box of a Yes/No pair and unticks the other.
    static void SetYesNoBoxes(int yesField, int noField, bool yes);

    // The start of every leave check: the screen is valid, and false when the page is
    // left by Back, which most checks let through.
    static bool LeavingForward();
    // Back is being handled (the host's IsPreviousClicked): a check that must hold on
    // Back too refuses as on any other page change.
    static bool LeavingByBack();
    // Refuses the page: the message in a box with OK, then the focus on the control.
    void RefuseLeave(const QString& message, QWidget* focus = nullptr, TMsgDlgType type = mtInformation);
    // The screen must not be left half-answered: no autosave, no save, no close.
    static void SetMustComplete(bool value);

private:
    void AddRow(QGridLayout& grid, int& row, const TControlDef& def, QWidget* parent);
    QString ScreenTag(TTextLbl* label, int tag) const;

    QHash<int, QString> fScreenTags;
    bool fFieldReferences = false;
};
