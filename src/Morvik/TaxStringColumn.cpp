#include "Morvik/TaxStringColumn.h"

#include "Morvik/MorvikFocus.h"
#include "Morvik/MorvikStyle.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldQueries.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

namespace TaxStringColumnUnit {

QFont CellFont(const QString& name, int size)
{
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(false);
    return font;
}

} // namespace TaxStringColumnUnit

// TCustomStringColumn ------------------------------------------------------------------------

TCustomStringColumn::TCustomStringColumn(QarnGrid* grid) : TGridColumn(grid) {}

void TCustomStringColumn::SetColumnEvents()
{
    if (Grid())
        QarnGrid::CommonSetColumnEvents(Grid(), CellControl());
    fHeaderColumnNo = Index();
    ResetSortImage();
    FRealReadOnlyValue = ReadOnly();
}

QString TCustomStringColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    return value.AsText();
}

TCellValue TCustomStringColumn::DisplayToInternalStore(const QString& text) const
{
    return TCellValue(text);
}

void TCustomStringColumn::SetAlignment(TAlignment value)
{
    if (value == fAlignment)
        return;
    fAlignment = value;
    SetColumnAlignment();
}

void TCustomStringColumn::SetColumnAlignment() {}

Qt::Alignment TCustomStringColumn::GetTextAlignment() const
{
    switch (fAlignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void TCustomStringColumn::setColumnFont(const QString& fontName, int fontSize)
{
    fFontName = fontName;
    fFontSize = fontSize;
    if (QWidget* editor = CellControlIfCreated())
        editor->setFont(TaxStringColumnUnit::CellFont(fontName, fontSize));
}

void TCustomStringColumn::SetVisible(bool value)
{
    TGridColumn::SetVisible(value);
    if (!value)
        SetWidth(0);
}

void TCustomStringColumn::LoadEditorValue(const QVariant& value)
{
    auto* edit = qobject_cast<QLineEdit*>(CellControlIfCreated());
    if (!edit)
        return;
    const QString text = value.toString();
    if (edit->text() == text)
        return;
    fLoadingEditor = true;
    edit->setText(text);
    fLoadingEditor = false;
}

void TCustomStringColumn::ResetSortImage()
{
    fSortImageState = ssNone;
    if (Grid())
        Grid()->horizontalHeader()->viewport()->update();
}

QWidget* TCustomStringColumn::CreateCellControl()
{
    return CreateTextCell();
}

QVariant TCustomStringColumn::EditorValue(QWidget* editor) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    return edit ? QVariant(edit->text()) : QVariant();
}

QWidget* TCustomStringColumn::CreateTextCell()
{
    auto* cell = new TTaxTextCell(this);
    cell->setFont(TaxStringColumnUnit::CellFont(fFontName, fFontSize));
    return cell;
}

// TTaxSourceStrColumn ------------------------------------------------------------------------

TTaxSourceStrColumn::TTaxSourceStrColumn(QarnGrid* grid) : TCustomStringColumn(grid)
{
    SetReadOnly(true);
    SetWidth(90);
    SetHeader(QStringLiteral("Source"));
    fAlignment = taLeftJustify;
    fNoTotal = true;
    fSortable = true;
    FRealReadOnlyValue = true;
}

int TTaxSourceStrColumn::SortOrderValue(const QString& text)
{
    for (const TImportType type : {itPrePop, itRollover, itManual, itInformationOnly}) {
        if (text == GetSourceTypeString(type))
            return int(type);
    }
    return -1;
}

QString TTaxSourceStrColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    const int code = StrToIntDef(value.AsText(), -99);
    if (code < int(itPrePop) || code > int(itInformationOnly))
        return QString();
    return GetSourceTypeString(TImportType(code));
}

TCellValue TTaxSourceStrColumn::DisplayToInternalStore(const QString& text) const
{
    const int code = SortOrderValue(text);
    return code < 0 ? TCellValue(QString()) : TCellValue(int32_t(code));
}

Qt::Alignment TTaxSourceStrColumn::GetTextAlignment() const
{
    return Qt::AlignLeft;
}

QWidget* TTaxSourceStrColumn::CreateCellControl()
{
    QWidget* cell = CreateTextCell();
    // Only a screen reader's user visits the source of a row.
    const bool focusable = Grid() && Grid()->GetVisionImpairedMode() && Visible() && Width() > 0;
    cell->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    return cell;
}

// TTaxStringColumn ---------------------------------------------------------------------------

TTaxStringColumn::TTaxStringColumn(QarnGrid* grid) : TCustomStringColumn(grid) {}

void TTaxStringColumn::SetColumnAlignment()
{
    if (!Visible())
        return;
    auto* edit = qobject_cast<QLineEdit*>(CellControlIfCreated());
    switch (fColType) {
    case ctNumeric:
        fAlignment = taRightJustify;
        if (edit)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case ctSource:
        break;
    default:
        fAlignment = taLeftJustify;
        if (edit)
            edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

QWidget* TTaxStringColumn::CreateCellControl()
{
    QWidget* cell = CreateTextCell();
    const bool focusable = Visible() && Width() > 0 && (!Calculated() || (Grid() && Grid()->GetVisionImpairedMode()));
    cell->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    return cell;
}

// TTaxTextCell -------------------------------------------------------------------------------

TTaxTextCell::TTaxTextCell(TCustomStringColumn* column) : fColumn(column)
{
    InstallMorvikAccessibility();
    setFrame(false);
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    SetControlColour(this, QPalette::Text, MorvikColours::Text);
    // The platform's own handling until the grid hooks the cell to itself.
    const QPointer<TCustomStringColumn> owner(column);
    OnTyping = [owner](QObject* sender) {
        if (owner)
            owner->DoTextChanged(qobject_cast<QWidget*>(sender));
    };
    OnExit = [owner](QObject* sender) {
        if (owner)
            owner->DoTextExit(qobject_cast<QWidget*>(sender));
    };
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnTyping)
            OnTyping(this);
    });
}

QString TTaxTextCell::GetControlText() const
{
    if (!fColumn || !fColumn->Grid())
        return QString();
    return fColumn->Grid()->GetIsGridEnteringText() + text();
}

TAccessibleRole TTaxTextCell::GetRole() const
{
    return TAccessibleRole::Cell;
}

bool TTaxTextCell::ShowContextMenu(const QPoint& position)
{
    // No cut or paste into a cell the user may not change.
    if (fColumn && (fColumn->ReadOnly() || fColumn->Calculated()))
        return true;
    const QString before = text();
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->exec(position);
    if (text() != before && OnTyping)
        OnTyping(this);
    return true;
}

void TTaxTextCell::DoEnter()
{
    const auto* typed = qobject_cast<const TTaxStringColumn*>(fColumn.data());
    if (typed && !typed->GetRealReadOnlyValue()) {
        selectAll();
    } else {
        deselect();
        setCursorPosition(0);
    }
}

void TTaxTextCell::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    SetControlColour(this, QPalette::Base, MorvikColours::Focused);
    DoEnter();
    if (OnEnter)
        OnEnter(this);
    AnnounceFocus(this);
}

void TTaxTextCell::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const TFocusMove move = TFocusKeeper::Classify(this, event->reason());
    if (move == TFocusMove::WindowSwitch || move == TFocusMove::PassThrough)
        return;
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    if (OnExit)
        OnExit(this);
}

void TTaxTextCell::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        int key = event->key();
        const QString typed = event->text();
        QChar keyChar = typed.isEmpty() ? QChar(0) : typed.at(0);
        OnKeyDown(this, key, keyChar, event->modifiers());
        if (key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TTaxTextCell::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (OnKeyUp) {
        int key = event->key();
        const QString typed = event->text();
        QChar keyChar = typed.isEmpty() ? QChar(0) : typed.at(0);
        OnKeyUp(this, key, keyChar, event->modifiers());
    }
}

void TTaxTextCell::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (OnClick)
        OnClick(this);
}

void TTaxTextCell::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->globalPos());
    event->accept();
}
