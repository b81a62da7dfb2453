/*
 * Turns tables of control rows into Qt widgets on a three-column grid, and supplies the answering,
 * routing and leave handling that question screens share. BuildForm and AddFullWidthRow both
 * append below what the screen's grid already holds, so the order of the calls is the order on the
 * page. The labels built here ask ScreenTag for their numbered tags; it reads the screen's own
 * answers and the field-reference switch, and changing either refreshes the labels. Yes/No
 * handling makes a target current with SetTarget before ShowPage displays it. Leave checks report
 * their result through ScreenValid.
 */
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/XGrid.h"
#include "core/InterviewPosition.h"
#include "core/Resources.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace QuestionScreenUnit {

constexpr int Margin = 12;
constexpr int RowSpacing = 8;
constexpr int EditWidth = 220;

QString Latin(const char* text)
{
    return QString::fromUtf8(text);
}

// The layout a container's rows go into: its own grid, made on first use.
QGridLayout& GridOf(QWidget* container)
{
    // A grid already on the container is reused, so a later build continues the same rows. A
    // container must not carry a layout of another kind, since Qt gives a widget only one.
    if (auto* grid = qobject_cast<QGridLayout*>(container->layout()))
        return *grid;
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(Margin, Margin, Margin, Margin);
    grid->setVerticalSpacing(RowSpacing);
    // Column 2 takes the spare width, which keeps captions (column 0) and edits (column 1)
    // together on the left.
    grid->setColumnStretch(2, 1);
    return *grid;
}

// An edit's or list's caption. A plain one is a label that names its control for the
// keyboard; one with markup (a help link in it) is a marked-up label. spoken: its text.
QWidget* NewCaption(const char* text, QWidget* control, QWidget* parent, QString& spoken)
{
    const QString caption = Latin(text);
    // A single "<" decides: "Name" becomes a plain label with the control as its buddy, while
    // "Name <G12>" becomes a marked-up label without one.
    if (!caption.contains(QLatin1Char('<'))) {
        auto* label = new QLabel(caption, parent);
        label->setBuddy(control);
        spoken = caption;
        return label;
    }
    auto* label = new TTextLbl(parent);
    label->SetCalculateHeight(true);
    label->FMSetText({caption});
    spoken = label->GetPlainText().trimmed();
    return label;
}

// A Yes or No box answers the question of the text row above it (through the Yes box
// for the No box below it); nullptr for any other box.
QWidget* QuestionAbove(const QGridLayout& grid, int row, const char* answer)
{
    // Relies on rows being built top to bottom. With the question in row 3, the Yes box in row 4
    // gets that label; the No box in row 5 finds the Yes box above it and takes over its label. In
    // row 0 there is nothing above to look at.
    const QString word = QString::fromUtf8(answer).trimmed();
    if (row < 1 || (word.compare(QLatin1String("Yes"), Qt::CaseInsensitive) != 0
                    && word.compare(QLatin1String("No"), Qt::CaseInsensitive) != 0))
        return nullptr;
    QLayoutItem* above = grid.itemAtPosition(row - 1, 0);
    QWidget* widget = above ? above->widget() : nullptr;
    if (auto* label = qobject_cast<TTextLbl*>(widget))
        return label;
    if (auto* yes = qobject_cast<TTaxCheckBox*>(widget))
        return yes->LabelControl();
    return nullptr;
}

} // namespace QuestionScreenUnit

TQuestionScreen::TQuestionScreen(QWidget* owner) : TChildForm(owner) {}

// Construction -------------------------------------------------------------------------------

void TQuestionScreen::BuildForm(std::span<const TControlDef> rows)
{
    BuildInto(this, rows);
}

void TQuestionScreen::BuildInto(QWidget* container, std::span<const TControlDef> rows)
{
    QGridLayout& grid = QuestionScreenUnit::GridOf(container);
    // The rows go above a stretch that keeps them at the top.
    int row = grid.rowCount();
    // Takes over the stretch row of an earlier build: with the stretch on row 4, rowCount is 5, so
    // row becomes 4, its stretch is cleared and the new rows start there. Otherwise a gap would
    // open in the middle of the page.
    if (row > 0 && grid.rowStretch(row - 1) > 0)
        grid.setRowStretch(--row, 0);
    for (const TControlDef& def : rows)
        AddRow(grid, row, def, container);
    // AddRow has moved row one past the last control, so the stretch falls on an empty row.
    grid.setRowStretch(row, 1);
}

void TQuestionScreen::AddFullWidthRow(QWidget* control)
{
    QGridLayout& grid = QuestionScreenUnit::GridOf(this);
    int row = grid.rowCount();
    if (row > 0 && grid.rowStretch(row - 1) > 0)
        grid.setRowStretch(--row, 0);
    grid.addWidget(control, row, 0, 1, 3);
    // A grid's totals row stands right under it.
    if (auto* table = qobject_cast<QarnGrid*>(control); table && table->TaxGridTotals()) {
        // The totals are named after the table, so the table needs its object name before it is
        // added. Moving row on here also puts the stretch below the totals.
        QWidget* totals = table->TaxGridTotals();
        totals->setObjectName(table->objectName() + QStringLiteral("Totals"));
        totals->setMinimumHeight(table->RowHeight() + 2);
        grid.addWidget(totals, ++row, 0, 1, 3);
    }
    // Unlike in BuildInto, row is still the last occupied one here, hence the + 1.
    grid.setRowStretch(row + 1, 1);
}

TTaxEdit* TQuestionScreen::NewTaxEdit(const TControlDef& def, QWidget* parent)
{
    using QuestionScreenUnit::Latin;
    auto* edit = new TTaxEdit(parent);
    edit->SetNumericType(def.numeric);
    // Names, addresses and other texts read from the left; numbers keep their type's side.
    if (def.numeric == ntNone)
        edit->SetAlignment(taLeftJustify);
    // Tests the first character, so the pointer must not be null; "" leaves the edit's own set in
    // place.
    if (*def.validChars)
        edit->SetValidChars(Latin(def.validChars));
    if (def.maxLength > 0)
        edit->setMaxLength(def.maxLength);
    if (def.decimals > 0)
        edit->SetDecimals(def.decimals);
    if (def.maxValue > 0) {
        edit->SetMaxVal(def.maxValue);
        edit->SetValidate(true);
    }
    edit->SetHint(Latin(def.hint));
    if (def.capitals) {
        // textEdited comes from the user's changes and not from setText, so the setText inside
        // does not call this again. setText moves the caret to the end, so it is put back: "b"
        // typed between "A" and "C" gives "AbC" with the caret at 2, then "ABC" with the caret
        // still at 2.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const QString upper = text.toUpper();
            if (upper == text)
                return;
            const int caret = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(caret);
        });
    }
    edit->setFixedWidth(QuestionScreenUnit::EditWidth);
    edit->setObjectName(Latin(def.name));
    if (def.tag != 0)
        SetControlTag(edit, def.tag);
    // Name, tag and field kind are set here because AddRow returns early for an edit and skips its
    // shared ending.
    edit->setProperty("FieldKind", int(def.field));
    return edit;
}

void TQuestionScreen::AddRow(QGridLayout& grid, int& row, const TControlDef& def, QWidget* parent)
{
    using QuestionScreenUnit::Latin;
    QWidget* control = nullptr;
    // Each case either leaves its widget in control for the shared ending, which names it, tags it
    // and moves to the next row, or, like Edit, does all of that itself and returns.
    switch (def.kind) {
    case TCtl::Text: {
        auto* label = new TTextLbl(parent);
        label->SetCalculateHeight(true);
        label->SetKind(def.box);
        label->SetDrawTextBox(def.box == tlkAttention);
        // Both callbacks are in place before the text is set, so a tag asked for while the text is
        // being taken in already gets its answer.
        label->OnScreenTag = [this](TTextLbl* sender, int tag) { return ScreenTag(sender, tag); };
        label->OnScreenClick = [](TTextLbl*, int page) { ShowLinkedPage(page); };
        label->FMSetText(Latin(def.text).split(QLatin1Char('\n')));
        grid.addWidget(label, row, 0, 1, 3);
        control = label;
        break;
    }
    case TCtl::Edit: {
        auto* edit = NewTaxEdit(def, parent);
        QString spoken;
        QWidget* caption = QuestionScreenUnit::NewCaption(def.text, edit, parent, spoken);
        edit->SetVIText(spoken);
        grid.addWidget(caption, row, 0);
        grid.addWidget(edit, row, 1);
        ++row;
        return;
    }
    case TCtl::Combo: {
        auto* combo = new TQarnComboBox(parent);
        combo->setFixedWidth(QuestionScreenUnit::EditWidth);
        QString spoken;
        QWidget* caption = QuestionScreenUnit::NewCaption(def.text, combo, parent, spoken);
        grid.addWidget(caption, row, 0);
        grid.addWidget(combo, row, 1);
        control = combo;
        break;
    }
    case TCtl::Check: {
        auto* box = new TTaxCheckBox(parent);
        box->setText(Latin(def.text));
        // Looks at row - 1, so the question's row must already be in the grid.
        box->SetLabelControl(QuestionScreenUnit::QuestionAbove(grid, row, def.text));
        grid.addWidget(box, row, 0, 1, 3);
        control = box;
        break;
    }
    case TCtl::Radio: {
        auto* radio = new TTaxRadioButton(parent);
        radio->setText(Latin(def.text));
        grid.addWidget(radio, row, 0, 1, 3);
        control = radio;
        break;
    }
    case TCtl::Button: {
        auto* button = new TTaxButton(Latin(def.text), parent);
        // Keeps Enter pressed elsewhere in a dialog from clicking this button.
        button->setAutoDefault(false);
        grid.addWidget(button, row, 0, 1, 2, Qt::AlignLeft);
        control = button;
        break;
    }
    case TCtl::Picture: {
        auto* picture = new QLabel(parent);
        // A picture that is not there leaves its place empty.
        const QString path = FindResourcePath(Latin(def.text));
        if (!path.isEmpty())
            picture->setPixmap(QPixmap(path));
        grid.addWidget(picture, row, 0, 1, 3, Qt::AlignLeft);
        control = picture;
        break;
    }
    }
    control->setObjectName(Latin(def.name));
    if (def.tag != 0)
        SetControlTag(control, def.tag);
    // What the contract test compares with the field's kind.
    control->setProperty("FieldKind", int(def.field));
    ++row;
}

void TQuestionScreen::OnClick(const char* buttonName, std::function<void()> handler)
{
    // The button is looked up once, at this call, so the form must be built first; an unknown name
    // connects nothing. A second call for the same button adds a handler and does not replace the
    // first.
    if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(buttonName)))
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void TQuestionScreen::AnswerScreenTag(int tag, const QString& text)
{
    fScreenTags.insert(tag, text);
    for (TTextLbl* label : findChildren<TTextLbl*>())
        label->Refresh();
}

void TQuestionScreen::UseFieldReferences()
{
    fFieldReferences = true;
    for (TTextLbl* label : findChildren<TTextLbl*>())
        label->Refresh();
}

QString TQuestionScreen::SetScreenTag(int field)
{
    return GetFieldAll(field);
}

void TQuestionScreen::ShowLinkedPage(int pageIndex)
{
    // Without a host, or for an index of 0 or less, the link does nothing.
    if (Host() && pageIndex > 0)
        Host()->ShowNewScreen(pageIndex);
}

void TQuestionScreen::SetYesNoHandler(std::function<void(QObject*)> handler)
{
    // The slot can outlive the screen, and handlers may hold a bare pointer to it; the QPointer
    // turns null when the screen is destroyed and stops the call.
    const QPointer<TQuestionScreen> self(this);
    ChildUserYesNo = [self, handler = std::move(handler)](QObject* sender) {
        if (self)
            handler(sender);
    };
}

QString TQuestionScreen::ScreenTag(TTextLbl* label, int tag) const
{
    // The screen's own answer wins over a field reference: tag 81 shows the text given for it,
    // else field 81 once references are on, else nothing.
    if (const auto found = fScreenTags.constFind(tag); found != fScreenTags.constEnd())
        return *found;
    if (fFieldReferences && tag >= 1 && tag <= MaxFieldNumber)
        return SetScreenTag(tag);
    if (tag == 99998)
        return label->GetVariableEx(QStringLiteral("@LastYear"));
    if (tag == 99999)
        return label->GetVariableEx(QStringLiteral("@TaxYear"));
    return QString();
}

// The host ------------------------------------------------------------------------------------

TInterviewForm* TQuestionScreen::Host()
{
    return TInterviewForm::Instance();
}

bool TQuestionScreen::IsYes(const QObject* sender)
{
    // A null sender or a missing host reads as not Yes, so the Yes/No helpers below then take
    // their No branch.
    return sender && Host() && sender == Host()->btnYes;
}

bool TQuestionScreen::IsNext(const QObject* sender)
{
    return sender && Host() && sender == Host()->btnNext;
}

void TQuestionScreen::SetTarget(int target)
{
    // From question 4, screen 2, NextScreen leads to question 4, screen 3 and NextQuestion to
    // question 5, screen 1. Any other value is passed on as a page index.
    if (target == NextScreen)
        Global::SetQuestionAndScreen(CurrentQuestion, CurrentScreen + 1);
    else if (target == NextQuestion)
        Global::SetQuestionAndScreen(CurrentQuestion + 1, 1);
    else
        Global::SetPageIndex(target);
}

void TQuestionScreen::ShowPage(bool useTimer)
{
    if (Host())
        Host()->ShowNewScreenFromChild(useTimer);
}

// Shared patterns -----------------------------------------------------------------------------

void TQuestionScreen::YesNoQuestion(QObject* sender, int yesTarget, std::span<const int> clearOnNo, int noTarget)
{
    if (IsYes(sender)) {
        SetTarget(yesTarget);
    } else {
        // The result is ignored on purpose of routing: the No target is taken even when the data
        // stays.
        ClearItemOnNo(clearOnNo);
        SetTarget(noTarget);
    }
    ShowPage();
}

void TQuestionScreen::RouteYesNo(QObject* sender, int yesTarget, int noTarget)
{
    SetTarget(IsYes(sender) ? yesTarget : noTarget);
    ShowPage();
}

bool TQuestionScreen::ClearItemOnNo(std::span<const int> fields)
{
    // The review marker goes only together with the data; when clearing is declined it stays.
    if (!ClearSectionFields(QList<int>(fields.begin(), fields.end()), true))
        return false;
    RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    return true;
}

void TQuestionScreen::SetYesNoBoxes(int yesField, int noField, bool yes)
{
    if (yes) {
        SetFieldChecked(yesField);
        SetFieldUnchecked(noField);
    } else {
        SetFieldChecked(noField);
        SetFieldUnchecked(yesField);
    }
}

bool TQuestionScreen::LeavingForward()
{
    // Set on Back too, so a refusal from an earlier attempt does not linger. Call this before
    // RefuseLeave, whose refusal it would otherwise overwrite. Without a host the page counts as
    // left forward.
    ScreenValid = true;
    return !(Host() && Host()->IsPreviousClicked);
}

bool TQuestionScreen::LeavingByBack()
{
    // Leaves ScreenValid alone, unlike LeavingForward.
    return Host() && Host()->IsPreviousClicked;
}

void TQuestionScreen::RefuseLeave(const QString& message, QWidget* focus, TMsgDlgType type)
{
    // The box comes before the focus change because an open box holds the focus itself.
    MessageDlg(message, type, mbOK, 0);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    ScreenValid = false;
}

void TQuestionScreen::SetMustComplete(bool value)
{
    if (Host())
        Host()->SetMustCompleteQuestion(value);
}
