/*
 * Shows a grid column of true/false values as tick boxes, painted directly by DrawCell or as a
 * live TTaxCheckCell for editing. LoadEditorValue puts a value into that cell, and EditorValue
 * reads it back as "True" or "False". In between, the cell reports ticks, keys and focus changes
 * through its handler members, which start out calling the column and can be replaced. Both ways
 * of drawing share the helpers for size and look, so a box looks the same in either.
 */
#include "Morvik/TaxCheckColumn.h"

#include "Morvik/MorvikFocus.h"
#include "Morvik/MorvikKeys.h"
#include "QarnFramework/Common/RunTime.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <cmath>

namespace TaxCheckColumnUnit {

// Both texts must survive the way back through DisplayToInternalStore, which looks at the first
// letter only: T ticks, F does not.
const QString CheckedText = QStringLiteral("True");
const QString UncheckedText = QStringLiteral("False");

// The tick box the style draws, placed in a square of the given left edge and side.
QRect IndicatorIn(const QWidget* widget, int left, int top, int side)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style's size is capped by the square, so a low row shrinks the box. A 13 pixel box in a
    // square of 20 is moved in by (20 - 13) / 2 = 3; in a square of 10 it becomes 10 wide and
    // starts at the edge.
    const int width = std::min(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget), side);
    const int height = std::min(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget), side);
    return QRect(left + (side - width) / 2, top + (side - height) / 2, width, height);
}

void DrawIndicator(QPainter& painter, const QWidget* widget, const QRect& rect, bool checked, bool enabled)
{
    QStyleOptionButton option;
    option.rect = rect;
    option.state = (checked ? QStyle::State_On : QStyle::State_Off) |
                   (enabled ? QStyle::State_Enabled : QStyle::State_None);
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
}

bool ValueIsChecked(const TTaxCheckColumn& column, const QVariant& value)
{
    // A real bool is used directly; anything else goes through its text. The number 1 becomes "1"
    // and ticks, while an invalid value becomes empty text and does not.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return column.DisplayToInternalStore(value.toString()).AsBool();
}

} // namespace TaxCheckColumnUnit

// TTaxCheckColumn ----------------------------------------------------------------------------

TTaxCheckColumn::TTaxCheckColumn(QarnGrid* grid) : TGridColumn(grid)
{
    SetAlignment(taCenter);
}

void TTaxCheckColumn::SetColumnEvents()
{
    if (Grid())
        QarnGrid::CommonSetColumnEvents(Grid(), CellControlIfCreated());
    FRealReadOnlyValue = ReadOnly();
    SetColumnAlignment();
}

QString TTaxCheckColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    return value.AsText();
}

TCellValue TTaxCheckColumn::DisplayToInternalStore(const QString& text) const
{
    if (text.isEmpty())
        return TCellValue(false);
    // Only the first character counts: "True", "t" and "10" tick the box, "Yes" and a text with a
    // leading blank do not.
    const QChar first = text.at(0);
    return TCellValue(first == QLatin1Char('1') || first == QLatin1Char('T') || first == QLatin1Char('t'));
}

void TTaxCheckColumn::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    SetColumnAlignment();
}

void TTaxCheckColumn::SetColumnAlignment()
{
    // A hidden column just keeps the alignment in fAlignment. SetColumnEvents passes it on later,
    // and CreateCellControl gives it to a new cell.
    if (!Visible())
        return;
    if (auto* cell = qobject_cast<TTaxCheckCell*>(CellControlIfCreated()))
        cell->SetCellAlign(fAlignment);
}

void TTaxCheckColumn::DrawCell(QPainter& painter, const QRect& rect, int, const QVariant& value)
{
    const int side = rect.height();
    // The centre of the cell less half the square: a cell at x 100 that is 60 wide and 20 high
    // gives (100 + 160 - 20) / 2 = 120.
    const int left = int(Round((rect.x() + (rect.x() + rect.width()) - side) / 2.0));
    fBoundsLeft = float(left);
    fBoundsLeftSet = true;
    const QWidget* widget = Grid();
    TaxCheckColumnUnit::DrawIndicator(painter, widget, TaxCheckColumnUnit::IndicatorIn(widget, left, rect.y(), side),
                                      TaxCheckColumnUnit::ValueIsChecked(*this, value), Enabled());
}

void TTaxCheckColumn::LoadEditorValue(const QVariant& value)
{
    auto* cell = qobject_cast<TTaxCheckCell*>(CellControlIfCreated());
    if (!cell)
        return;
    const bool checked = TaxCheckColumnUnit::ValueIsChecked(*this, value);
    if (cell->isChecked() == checked)
        return;
    // The toggled signal runs the cell's OnTyping inside setChecked, just as a tick by the user
    // does. The flag is up for exactly that time, so that a load can be told from an edit.
    fLoadingEditor = true;
    cell->setChecked(checked);
    fLoadingEditor = false;
}

// Key and character are left unchanged, which tells the cell's KeyDown to go on with the key.
void TTaxCheckColumn::DoCheckBoxCellKeyDown(QObject*, int&, QChar&, Qt::KeyboardModifiers, int)
{
    if (QWidget* focused = QApplication::focusWidget())
        AnnounceFocus(focused);
}

QWidget* TTaxCheckColumn::CreateCellControl()
{
    auto* cell = new TTaxCheckCell(this);
    cell->SetCellAlign(fAlignment);
    return cell;
}

QVariant TTaxCheckColumn::EditorValue(QWidget* editor) const
{
    const auto* cell = qobject_cast<const TTaxCheckCell*>(editor);
    // Any other kind of editor, or none, gives an invalid value rather than "False", so it cannot
    // be taken for an unticked box.
    if (!cell)
        return QVariant();
    return cell->isChecked() ? TaxCheckColumnUnit::CheckedText : TaxCheckColumnUnit::UncheckedText;
}

// TTaxCheckCell ------------------------------------------------------------------------------

TTaxCheckCell::TTaxCheckCell(TTaxCheckColumn* column) : fColumn(column)
{
    InstallMorvikAccessibility();
    // The handlers hold a guarded pointer, which turns null when the column is deleted; a cell
    // that outlives its column then does nothing instead of using freed memory.
    const QPointer<TTaxCheckColumn> owner(column);
    // The platform's own handling until the grid hooks the cell to itself.
    OnTyping = [owner](QObject* sender) {
        if (owner)
            owner->DoTextChanged(qobject_cast<QWidget*>(sender));
    };
    OnExit = [owner](QObject* sender) {
        if (owner)
            owner->DoTextExit(qobject_cast<QWidget*>(sender));
    };
    OnKeyDown = [owner](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (owner)
            owner->DoCheckBoxCellKeyDown(sender, key, keyChar, shift, owner->EditorRow());
    };
    // The handler is looked up at each toggle, so one assigned later takes effect without a new
    // connection.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (OnTyping)
            OnTyping(this);
    });
}

void TTaxCheckCell::SetCellAlign(TAlignment value)
{
    fCellAlign = value;
    update();
}

QString TTaxCheckCell::GetControlText() const
{
    if (!fColumn)
        return QString();
    QString controlText = text() + QLatin1Char(' ') +
                          (isChecked() ? QStringLiteral("Checked") : QStringLiteral("Not Checked")) +
                          QStringLiteral(" press space check box ");
    // The grid's entry text is put in front only from DoEnter until the first Space or Enter, so
    // that it is not repeated with every tick.
    if (fInInitialFocus && fColumn->Grid())
        controlText.prepend(fColumn->Grid()->GetIsGridEnteringText());
    return controlText;
}

TAccessibleRole TTaxCheckCell::GetRole() const
{
    return TAccessibleRole::CheckBox;
}

QString TTaxCheckCell::AccessibleName() const
{
    return fColumn ? fColumn->CellAccessibleName() : QString();
}

QString TTaxCheckCell::AccessibleDescription() const
{
    const QString entering = fInInitialFocus && fColumn && fColumn->Grid() ? fColumn->Grid()->GetIsGridEnteringText()
                                                                          : QString();
    return AccessibleLine(entering + QStringLiteral(" press space"));
}

void TTaxCheckCell::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxCheckCell::KeyDown(QKeyEvent* event)
{
    int key = event->key();
    QChar keyChar = MorvikKeys::TypedChar(event);
    // Enter ticks and unticks as Space does.
    if (MorvikKeys::IsEnter(key)) {
        // Enter now looks like a typed blank without a key code. A handler that wants to swallow
        // it has only the character left to clear.
        key = 0;
        keyChar = QLatin1Char(' ');
    }
    // Decided before the handler runs: a handler can stop the toggle by clearing both key and
    // character, but not by changing the character alone.
    const bool toggles = keyChar == QLatin1Char(' ');
    if (toggles)
        fInInitialFocus = false;
    if (OnKeyDown) {
        OnKeyDown(this, key, keyChar, MorvikKeys::ShiftState(event));
        // Key 0 together with a null character is the handler's sign that it used the key. The
        // early return also leaves the focus wherever the handler moved it.
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    if (toggles) {
        event->accept();
        if (isEnabled())
            toggle();
    } else {
        QCheckBox::keyPressEvent(event);
    }
    // If the handler or the toggle moved the focus away, the cell takes it back, unless it has
    // been hidden or can no longer have it.
    if (isVisible() && focusPolicy() != Qt::NoFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TTaxCheckCell::keyReleaseEvent(QKeyEvent* event)
{
    // The box toggled when the key went down.
    if (MorvikKeys::IsEnter(event->key()) || event->key() == Qt::Key_Space) {
        event->accept();
    } else {
        QCheckBox::keyReleaseEvent(event);
    }
    if (OnKeyUp) {
        // The handler gets copies after the event has been dealt with, so what it writes into them
        // has no effect.
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        OnKeyUp(this, key, keyChar, MorvikKeys::ShiftState(event));
    }
}

void TTaxCheckCell::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    // A window switch or a passing focus is no entry: OnEnter is not called, and the grid's entry
    // text is not read again.
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    DoEnter();
}

void TTaxCheckCell::DoEnter()
{
    // Set before the handler and the announcement, because the texts read for this cell depend on
    // it.
    fInInitialFocus = true;
    if (OnEnter)
        OnEnter(this);
    AnnounceFocus(this);
}

void TTaxCheckCell::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    // The same two moves are left out as in focusInEvent, so leaving the window and coming back
    // does not call OnExit without a matching OnEnter.
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    if (OnExit)
        OnExit(this);
}

void TTaxCheckCell::mousePressEvent(QMouseEvent* event)
{
    QCheckBox::mousePressEvent(event);
    // QCheckBox toggles on the release of the mouse button, so OnClick still sees the old state;
    // the change follows through OnTyping.
    if (OnClick)
        OnClick(this);
}

QRect TTaxCheckCell::IndicatorRect() const
{
    const int side = height();
    int left = 0;
    switch (fCellAlign) {
    case taLeftJustify:
        break;
    case taRightJustify:
        left = width() - side;
        break;
    case taCenter:
        // A width of 61 and a height of 20 give 20.5, which lround takes up to 21.
        left = int(std::lround((width() - side) / 2.0));
        break;
    }
    return TaxCheckColumnUnit::IndicatorIn(this, left, 0, side);
}

void TTaxCheckCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TaxCheckColumnUnit::DrawIndicator(painter, this, IndicatorRect(), isChecked(), isEnabled());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it
        // is made one smaller to keep the frame inside the cell.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool TTaxCheckCell::hitButton(const QPoint& position) const
{
    // The whole cell is the box's to click.
    return rect().contains(position);
}
