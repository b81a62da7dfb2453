/*
 * Moves values between a screen's widgets and the field store by recursing through the widget
 * tree. InitComponentLayer and UpdateComponentLayer do the walking; InitComponent and
 * UpdateTaxField choose the transfer from the control's class, and a true result from them stops
 * the descent. Both first offer the control to the answer-button helpers, which take the field
 * number from the button itself, and only then look at the Tag. The load walk also gathers its
 * focus and grid findings in one TLoadContext, so the same object has to travel through the whole
 * walk.
 */
#include "shell/ControlBinding.h"

#include "Morvik/GridBinding.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxMemo.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>

namespace ControlBindingUnit {

constexpr int LabelFontSize = 12;

bool IsLabel(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const TTextLbl*>(control);
}

bool IsNumberKind(TDataType kind)
{
    return kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt;
}

// The edit types whose value is a number rather than a text.
bool IsNumberType(TNumericType type)
{
    return type == ntCurrency || type == ntCurrencyCnt || type == ntNumeric || type == ntDecimals4;
}

// Marked-up labels take a list of lines, so the text is cut at the line feeds. Carriage returns go
// first: "a\r\nb" becomes the two lines "a" and "b" with no stray character at the end of the
// first.
void SetLabelText(QWidget* label, const QString& text)
{
    if (auto* marked = qobject_cast<TTextLbl*>(label)) {
        QString lines = text;
        lines.remove(QLatin1Char('\r'));
        marked->FMSetText(lines.split(QLatin1Char('\n')));
    } else if (auto* plain = qobject_cast<QLabel*>(label)) {
        plain->setText(text);
    }
}

// A label shows a currency field without cents, a currency-and-cents field with them,
// and nothing for an amount too small to matter (the entered zero among them).
QString LabelText(int field)
{
    const TDataType kind = FieldType(field);
    if (kind == dtCurrency || kind == dtCurrencyCnt) {
        const double value = GetFieldVal(field);
        // The limit is inclusive and ignores the sign: 0.01 and -0.01 give an empty label, 0.02 is
        // formatted.
        if (std::abs(value) <= 0.01)
            return QString();
        return FormatCurr(value, kind == dtCurrency ? 0 : 2);
    }
    return GetFieldAll(field);
}

QStringList MemoLines(const QPlainTextEdit* memo)
{
    if (const auto* taxMemo = qobject_cast<const TTaxMemo*>(memo))
        return taxMemo->Lines();
    const QString text = memo->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is answered here with
    // no lines at all.
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops the single empty piece that a closing line feed leaves: "a\nb\n" splits into "a", "b"
    // and "", and comes back as two lines. Blank lines further up stay.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    if (auto* taxMemo = qobject_cast<TTaxMemo*>(memo))
        taxMemo->SetLines(lines);
    else
        memo->setPlainText(lines.join(QLatin1Char('\n')));
}

// What a memo shows of its field: the text of a text field, then the lines of a list.
QStringList FieldLines(int field)
{
    const TDataType kind = FieldType(field);
    QStringList lines;
    if (kind == dtString || kind == dtSmallStr) {
        QString text = GetFieldStr(field);
        text.remove(QLatin1Char('\r'));
        if (!text.isEmpty())
            lines = text.split(QLatin1Char('\n'));
    }
    // A null list means the field has none and adds nothing.
    if (const QStringList* list = GetFieldLst(field))
        lines.append(*list);
    return lines;
}

void StoreMemo(QPlainTextEdit* memo, int field)
{
    const QStringList lines = MemoLines(memo);
    // The list accessors leave the data-changed flag alone; a typed note must still be
    // offered for saving.
    const bool changed = lines != FieldLines(field);
    // From here on the field is a list, even if it held a text before. The comparison above has to
    // come first, because FieldLines reads the very field that these two calls overwrite.
    InitField(field, dtList);
    SetFieldLst(field, new QStringList(lines));
    if (changed)
        DataChanged = true;
}

void LoadRadioButton(QRadioButton* button, bool checked)
{
    if (auto* taxButton = qobject_cast<TTaxRadioButton*>(button)) {
        if (!checked)
            taxButton->HandleUnCheckedBug();
        taxButton->SetIsChecked(checked);
        return;
    }
    if (checked) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Puts the button's own setting back, so that it excludes its siblings again once the user
    // clicks.
    button->setAutoExclusive(exclusive);
}

// A radio button that answers a text field shows the field's answer, and nothing when
// the field holds another or none, whatever it showed for the record before. Its own
// change handlers stay quiet: loading is not an answer.
bool LoadAnswerButton(QWidget* control)
{
    auto* button = qobject_cast<TTaxRadioButton*>(control);
    // An answer field of zero or less marks an ordinary radio button; the false result leaves it
    // to the Tag-based code of the caller.
    if (!button || button->AnswerField() <= 0)
        return false;
    const QSignalBlocker quiet(button);
    LoadRadioButton(button, GetFieldStr(button->AnswerField()) == button->Answer());
    return true;
}

// What the answer button shows is what the field holds once the page is left. A question
// the page has closed (the button disabled and not chosen) keeps its last answer.
bool StoreAnswerButton(QWidget* control)
{
    auto* button = qobject_cast<TTaxRadioButton*>(control);
    if (!button || button->AnswerField() <= 0)
        return false;
    const int field = button->AnswerField();
    // The result does not depend on the order in which the buttons of a question are visited. Say
    // the field holds "Y" and the user has chosen "N". If the Y button comes first, it clears the
    // field and the N button then writes "N". If the N button comes first, it writes "N", and the
    // Y button finds an answer that is not its own and leaves it alone.
    if (button->isChecked()) {
        if (GetFieldStr(field) != button->Answer())
            SetFieldStr(field, button->Answer());
    } else if (button->isEnabled() && GetFieldStr(field) == button->Answer()) {
        ClearField(field);
    }
    return true;
}

// A cell editor of a return grid sits on the grid's viewport.
bool IsGridCellEditor(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return false;
    // The viewport lies between editor and grid, hence the grandparent. The test matters for a
    // grid without a valid tag: the store walk goes on into its children there, and a tagged cell
    // editor must not be stored as a control of its own.
    const auto* grid = qobject_cast<const QarnGrid*>(parent->parentWidget());
    return grid && grid->viewport() == parent;
}

// Starts from the label's present font, so family, weight and style survive and just the size is
// made uniform.
void LoadLabelLook(QWidget* label)
{
    QFont font = label->font();
    font.setPixelSize(LabelFontSize);
    label->setFont(font);
    label->update();
}

} // namespace ControlBindingUnit

// Counts the sibling widgets that come before the control and skips layouts and other non-widget
// children: among a layout, A and B, A has 0 and B has 1. Null and parentless controls give 0.
int ControlTabOrder(const QWidget* control)
{
    const QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return 0;
    int order = 0;
    for (const QObject* child : parent->children()) {
        if (child == control)
            return order;
        if (child->isWidgetType())
            ++order;
    }
    return order;
}

// Loading --------------------------------------------------------------------------------

bool InitComponent(QWidget* control, int depth, TLoadContext& context)
{
    namespace U = ControlBindingUnit;

    if (auto* marked = qobject_cast<TTextLbl*>(control)) {
        marked->OnJumpClick = context.OnJumpClick;
        if (context.VisionImpaired && marked->GetMode() == tlmVisionImpaired) {
            marked->SetTabStop(true);
            if (context.SetTxtLbltoVIModeRead && !qobject_cast<TReviewLabel*>(marked)) {
                if (!context.Candidate) {
                    // The first suitable label becomes the candidate; a later one replaces it only
                    // with a smaller tab order and no greater depth. Against a candidate of order
                    // 3 at depth 2, a label of order 1 at depth 2 wins, while one of order 0 at
                    // depth 3 does not. The orders are places within each label's own parent.
                    context.Candidate = marked;
                    context.CandidateDepth = depth;
                } else if (ControlTabOrder(marked) < ControlTabOrder(context.Candidate) &&
                           context.CandidateDepth >= depth) {
                    context.Candidate = marked;
                    context.CandidateDepth = depth;
                }
            }
        }
    }
    if (auto* review = qobject_cast<TReviewLabel*>(control)) {
        if (context.VisionImpaired && context.ReviewStripVisible) {
            review->setFocus(Qt::OtherFocusReason);
            context.ReviewLabelFocused = true;
        }
    }
    // Comes before the tag test, so labels that are bound to no field get the common size too.
    if (U::IsLabel(control))
        U::LoadLabelLook(control);
    auto* grid = qobject_cast<QarnGrid*>(control);
    if (grid)
        context.HasGrid = true;

    // Has to precede the tag test: an answer button names its field through AnswerField and may
    // carry no valid tag.
    if (U::LoadAnswerButton(control))
        return true;
    const int field = ControlTag(control);
    if (!ValidFieldTag(field)) {
        // A grid is loaded with or without a valid tag, and its inner widgets are then not
        // visited. Another control without a valid tag returns false, which is how the walk passes
        // through panels and other containers.
        if (grid) {
            LoadGridFromField(*grid);
            return true;
        }
        return false;
    }

    if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
        const TDataType kind = FieldType(field);
        // The field's kind decides; an empty field goes by the edit's type.
        const bool asNumber = kind == dtNone ? U::IsNumberType(edit->NumericType()) : U::IsNumberKind(kind);
        if (asNumber)
            edit->SetNumValue(GetFieldVal(field));
        else
            edit->setText(GetFieldStr(field));
        return true;
    }
    if (auto* checkBox = qobject_cast<QCheckBox*>(control)) {
        checkBox->setChecked(FieldChecked(field));
        return true;
    }
    // Also reached by a TTaxRadioButton that has no answer field; it is then bound like a check
    // box.
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        U::LoadRadioButton(radio, FieldChecked(field));
        return true;
    }
    if (auto* combo = qobject_cast<TQarnComboBox*>(control)) {
        combo->LoadFromField(GetFieldStr(field));
        return true;
    }
    if (grid) {
        LoadGridFromField(*grid);
        return true;
    }
    // Labels are display only: UpdateTaxField has no branch for them, so the shortened text never
    // gets back into the field.
    if (U::IsLabel(control)) {
        U::SetLabelText(control, U::LabelText(field));
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        U::SetMemoLines(memo, U::FieldLines(field));
        return true;
    }
    return false;
}

// The control is handled before its children, and the depth grows by one per level; the choice of
// the focus candidate relies on that.
void InitComponentLayer(QWidget* control, int depth, TLoadContext& context)
{
    if (!control || InitComponent(control, depth, context))
        return;
    // A copy: loading may add or remove children (review labels, editors).
    const QObjectList children = control->children();
    for (QObject* child : children) {
        if (child->isWidgetType())
            InitComponentLayer(static_cast<QWidget*>(child), depth + 1, context);
    }
}

// Storing --------------------------------------------------------------------------------

bool UpdateTaxField(QWidget* control)
{
    namespace U = ControlBindingUnit;

    if (U::StoreAnswerButton(control))
        return true;
    const int field = ControlTag(control);
    if (!ValidFieldTag(field) || U::IsGridCellEditor(control))
        return false;

    // Here the edit's own type decides between number and text, whereas loading goes by the kind
    // of the field and uses the type just for an empty one.
    if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
        if (U::IsNumberType(edit->NumericType()))
            SetFieldVal(field, edit->NumValue());
        else
            SetFieldStr(field, edit->StoredText());
        return true;
    }
    if (auto* combo = qobject_cast<TQarnComboBox*>(control)) {
        SetFieldStr(field, combo->ValueToStore());
        return true;
    }
    // Push buttons are QAbstractButtons as well, so the second half of the condition lets check
    // boxes and radio buttons alone through.
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))) {
        if (button->isChecked())
            SetFieldChecked(field);
        else
            SetFieldUnchecked(field);
        return true;
    }
    if (auto* grid = qobject_cast<QarnGrid*>(control)) {
        StoreGridToField(*grid);
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        U::StoreMemo(memo, field);
        return true;
    }
    return false;
}

// The test for leaveOut comes before the store and ends the branch, so neither that control nor
// its descendants are written. With the default nullptr nothing is left out.
void UpdateComponentLayer(QWidget* control, const QWidget* leaveOut)
{
    if (!control || control == leaveOut || UpdateTaxField(control))
        return;
    const QObjectList children = control->children();
    for (QObject* child : children) {
        if (child->isWidgetType())
            UpdateComponentLayer(static_cast<QWidget*>(child), leaveOut);
    }
}

std::vector<std::pair<int, TDataType>> DeclaredFieldKinds(const QWidget* screen)
{
    std::vector<std::pair<int, TDataType>> kinds;
    // Searches all levels below the screen but not the screen widget itself. The result is not
    // made unique: two controls that edit the same field give two entries.
    for (const QWidget* control : screen->findChildren<QWidget*>()) {
        const bool entry = qobject_cast<const TTaxEdit*>(control) || qobject_cast<const QCheckBox*>(control)
            || qobject_cast<const QRadioButton*>(control) || qobject_cast<const TQarnComboBox*>(control)
            || qobject_cast<const QarnGrid*>(control);
        const int field = ControlTag(control);
        const auto kind = TDataType(control->property("FieldKind").toInt());
        if (entry && ValidFieldTag(field) && kind != dtNone)
            kinds.emplace_back(field, kind);
    }
    return kinds;
}
