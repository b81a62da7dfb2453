#include "Morvik/TaxPickListColumn.h"

#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikStyle.h"
#include "QarnFramework/Common/RunTime.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace TaxPickListColumnUnit {

int IndexOfText(const QStringList& list, const QString& text)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Qt::Alignment TextAlignmentOf(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignTrailing | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeading | Qt::AlignVCenter;
    }
}

QFont CellFont(const QString& name, int size)
{
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(false);
    return font;
}

// The Control shortcuts whose release belongs to the grid's row handling, not the cell.
bool IsRowShortcut(int key, Qt::KeyboardModifiers shift)
{
    if (!(shift & Qt::ControlModifier))
        return false;
    return key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_D || key == Qt::Key_I;
}

// Sets a flag for a scope and puts back what it held, also when an error passes.
class TSetForScope {
public:
    explicit TSetForScope(bool& flag) : fFlag(flag), fOld(flag) { flag = true; }
    ~TSetForScope() { fFlag = fOld; }
    TSetForScope(const TSetForScope&) = delete;
    TSetForScope& operator=(const TSetForScope&) = delete;

private:
    bool& fFlag;
    bool fOld;
};

} // namespace TaxPickListColumnUnit

// TTaxPickListColumn -------------------------------------------------------------------------

TTaxPickListColumn::TTaxPickListColumn(QarnGrid* grid) : TGridColumn(grid) {}

TTaxPickListColumn::~TTaxPickListColumn() = default;

void TTaxPickListColumn::SetColumnEvents()
{
    if (Grid())
        QarnGrid::CommonSetColumnEvents(Grid(), CellControlIfCreated());
    if (auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated()))
        cell->OnChange = OnCellValueChange;
    FRealReadOnlyValue = ReadOnly();
    SetColumnAlignment();
}

QString TTaxPickListColumn::InternalStoreToDisplay(const TCellValue& value) const
{
    return value.AsText();
}

TCellValue TTaxPickListColumn::DisplayToInternalStore(const QString& text) const
{
    return TCellValue(text);
}

void TTaxPickListColumn::SetMaxLength(int value)
{
    FMaxLength = value;
    if (auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated()))
        cell->SetMaxLength(value);
}

void TTaxPickListColumn::SetMaxLengthAffectsDisplay(bool value)
{
    FMaxLengthAffectsDisplay = value;
    if (auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated()))
        cell->SetMaxLengthAffectsDisplay(value);
}

void TTaxPickListColumn::SetColumnAlignment()
{
    if (!Visible())
        return;
    if (auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated()))
        cell->lineEdit()->setAlignment(TaxPickListColumnUnit::TextAlignmentOf(fAlignment));
}

void TTaxPickListColumn::SetColumnFont(const QString& fontName, int fontSize)
{
    fFontName = fontName;
    fFontSize = fontSize;
    if (QWidget* cell = CellControlIfCreated())
        cell->setFont(TaxPickListColumnUnit::CellFont(fontName, fontSize));
}

void TTaxPickListColumn::SetDropdownItems(const QStringList& items)
{
    fItems = items;
    FinalizeDropdownItems();
}

void TTaxPickListColumn::FinalizeDropdownItems()
{
    // An editor built later takes the items then.
    auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated());
    if (!cell)
        return;
    fLoadingEditor = true;
    cell->clear();
    cell->addItems(fItems);
    cell->SetItemsListPointer(nullptr);
    fLoadingEditor = false;
    cell->ShownLoaded();
}

void TTaxPickListColumn::ResetColumnItems()
{
    auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated());
    if (!cell || !Grid())
        return;
    const QPointer<QarnGrid> grid(Grid());
    cell->OnKeyDown = [grid](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (grid)
            grid->DoXGridCellKeyDown(sender, key, keyChar, shift);
    };
    cell->OnChange = OnCellValueChange;
}

QString TTaxPickListColumn::ClearInvalidCellValue(const QString& cellText) const
{
    const int index = TaxPickListColumnUnit::IndexOfText(fItems, Trim(CellValueOf(cellText)));
    return index < 0 ? QString() : fItems.at(index);
}

QString TTaxPickListColumn::CellValueOf(const QString& shown) const
{
    // A line chosen by the arrows, by typing or by the mouse shows its display text; the
    // cell keeps the value that line stands for.
    const int index = TaxPickListColumnUnit::IndexOfText(fListDisplayValues, Trim(shown));
    return index >= 0 && index < fItems.size() ? fItems.at(index) : shown;
}

void TTaxPickListColumn::DoPickListExit(QObject* sender)
{
    // Showing the grid's value in the editor is no exit.
    if (fLoadingEditor)
        return;
    // The grid has each change as it was made; a value put into the editor otherwise
    // (SetText) reaches it here.
    auto* cell = qobject_cast<QWidget*>(sender);
    DoTextExit(cell);
    if (Grid())
        Grid()->DoXGridCellTextExit(sender);
}

void TTaxPickListColumn::DoTaxPickListCellKeyDown(QObject*, int&, QChar&, Qt::KeyboardModifiers, int)
{
    if (QWidget* focused = QApplication::focusWidget())
        AnnounceFocus(focused);
}

void TTaxPickListColumn::LoadEditorValue(const QVariant& value)
{
    auto* cell = qobject_cast<TqarnLookUpComboCell*>(CellControlIfCreated());
    if (!cell)
        return;
    const QString text = value.toString();
    // A line the user picked stands for the value the grid has just taken from it: the
    // editor keeps showing it as the user left it.
    if (cell->Text() != text && CellValueOf(cell->Text()) != text) {
        fLoadingEditor = true;
        cell->SetText(text);
        fLoadingEditor = false;
    }
    cell->ShownLoaded();
}

QWidget* TTaxPickListColumn::CreateCellControl()
{
    auto* cell = new TqarnLookUpComboCell(this);
    cell->setFont(TaxPickListColumnUnit::CellFont(fFontName, fFontSize));
    cell->SetItemsListPointer(&fItems);
    cell->SetMaxLength(FMaxLength);
    cell->SetMaxLengthAffectsDisplay(FMaxLengthAffectsDisplay);
    if (!fListDisplayValues.isEmpty()) {
        cell->addItems(fListDisplayValues);
    } else {
        cell->addItems(fItems);
        cell->SetItemsListPointer(nullptr);
    }
    if (Grid())
        cell->resize(cell->width(), std::max(Grid()->RowHeight() - 4, 1));
    const QPointer<TTaxPickListColumn> owner(this);
    cell->OnKeyDown = [owner](QObject* sender, int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
        if (owner)
            owner->DoTaxPickListCellKeyDown(sender, key, keyChar, shift, owner->EditorRow());
    };
    cell->OnChange = OnCellValueChange;
    return cell;
}

QVariant TTaxPickListColumn::EditorValue(QWidget* editor) const
{
    const auto* cell = qobject_cast<const TqarnLookUpComboCell*>(editor);
    return cell ? QVariant(CellValueOf(cell->Text())) : QVariant();
}

// TqarnLookUpComboCell -----------------------------------------------------------------------

TqarnLookUpComboCell::TqarnLookUpComboCell(TTaxPickListColumn* column) : fColumn(column)
{
    InstallMorvikAccessibility();
    setFrame(false);
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    SetControlColour(this, QPalette::Text, MorvikColours::Text);
    if (column)
        fParentGrid = column->Grid();
    connect(this, &QComboBox::activated, this, [this] { ListBoxMouseUp(); });
}

int TqarnLookUpComboCell::StoredIndexOf(const QString& value) const
{
    if (fItemsListPointer && !fItemsListPointer->isEmpty()) {
        const int stored = TaxPickListColumnUnit::IndexOfText(*fItemsListPointer, value);
        if (stored >= 0)
            return stored;
    }
    // The list's own lines: the stored values, or the display texts standing for them.
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TqarnLookUpComboCell::SetText(const QString& value)
{
    if (fSettingEditValue)
        return;
    fSettingEditValue = true;
    TQarnComboBoxBase::SetText(value);
    bool changed = false;
    if (value.isEmpty()) {
        SetItemIndex(-1);
    } else {
        // The shown text: a chosen line's code where only codes are shown.
        const QString shown = Text();
        const int position = StoredIndexOf(shown);
        if (position != ItemIndex()) {
            SetItemIndex(position);
            // The editor shows what the cell holds, not the line's longer text.
            TQarnComboBoxBase::SetText(shown);
            changed = true;
        }
    }
    fSettingEditValue = false;
    if (changed && fColumn)
        fColumn->DoPickListExit(this);
}

bool TqarnLookUpComboCell::CanProcessCell() const
{
    if (!fParentGrid || !fColumn || !fParentGrid->MustSupplyCol1())
        return true;
    return !Trim(fParentGrid->GetCell(0, fColumn->EditorRow() + 1)).isEmpty();
}

void TqarnLookUpComboCell::showPopup()
{
    if (!CanProcessCell())
        return;
    // The open list shows its lines whole, however narrow the column (the base sees to
    // that): a click on a line's text picks it.
    view()->setMinimumWidth(std::max(OpenListWidth(), fColumn ? fColumn->DropListExtraWidth() : 0));
    if (!IsDroppedDown() && !hasFocus()) {
        if (fParentGrid && fColumn) {
            const int column = fColumn->Index();
            const int row = fColumn->EditorRow();
            if (fParentGrid->Col() != column || fParentGrid->Selected() != row)
                return;
        }
        setFocus(Qt::OtherFocusReason);
    }
    if (fParentGrid && fParentGrid->InUpdateColumns())
        return;
    if (count() == 0)
        return;
    TQarnComboBoxBase::showPopup();
}

void TqarnLookUpComboCell::focusOutEvent(QFocusEvent* event)
{
    // The open list takes the focus into its own window: the cell is not left.
    if (IsDroppedDown()) {
        QComboBox::focusOutEvent(event);
        return;
    }
    TQarnComboBoxBase::focusOutEvent(event);
}

void TqarnLookUpComboCell::ListBoxMouseUp()
{
    const int index = ItemIndex();
    if (index >= 0) {
        SetText(itemText(index));
        SelectMatch();
        lineEdit()->selectAll();
    }
    // Enter or a click in the open list: no key of the cell's is released.
    TellShown(false);
    if (fColumn)
        fColumn->DoPickListExit(this);
}

void TqarnLookUpComboCell::TellShown(bool keyReleaseFollows)
{
    if (fSettingEditValue || !fColumn || fColumn->LoadingEditor())
        return;
    if (Text() == fToldText && ItemIndex() == fToldIndex)
        return;
    fToldText = Text();
    fToldIndex = ItemIndex();
    TellEntry(this, keyReleaseFollows);
}

void TqarnLookUpComboCell::ShownLoaded()
{
    fToldText = Text();
    fToldIndex = ItemIndex();
}

void TqarnLookUpComboCell::DoTyping()
{
    TQarnComboBoxBase::DoTyping();
    // Typed into the open list, pasted from the menu or dropped: no key of the cell's is
    // released. A key of its own is told when it has been handled whole.
    if (!fInKeyPress)
        TellShown(false);
}

void TqarnLookUpComboCell::KeyDown(QKeyEvent* event)
{
    const bool outer = !fInKeyPress;
    {
        const TaxPickListColumnUnit::TSetForScope inKey(fInKeyPress);
        HandleKey(event);
    }
    // The arrows, typing, Delete and Enter alike; the key's release tells the page.
    if (outer)
        TellShown(true);
}

void TqarnLookUpComboCell::HandleKey(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers shift = MorvikKeys::ShiftState(event);
    const bool readOnly = lineEdit()->isReadOnly() || (fColumn && fColumn->ReadOnly());
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && shift == Qt::NoModifier && !CanProcessCell()) {
        // A row that must be begun in its first cell takes no line, by the arrows as by
        // typing or the open list.
        event->accept();
        return;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && shift == Qt::NoModifier && count() > 0 && isEnabled() &&
        !readOnly) {
        // The arrows walk the list and stop at its ends.
        const int index = key == Qt::Key_Up ? std::max(ItemIndex() - 1, 0) : std::min(ItemIndex() + 1, count() - 1);
        if (index != ItemIndex())
            SetItemIndex(index);
        lineEdit()->setCursorPosition(0);
        event->accept();
        return;
    }
    if (key == Qt::Key_Delete && shift == Qt::ControlModifier) {
        // Deleting a row is the grid's, on the key's release.
        event->ignore();
        return;
    }
    if (OnKeyDown) {
        int handledKey = key;
        QChar keyChar = MorvikKeys::TypedChar(event);
        OnKeyDown(this, handledKey, keyChar, shift);
        if (handledKey == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    TQarnComboBoxBase::KeyDown(event);
}

void TqarnLookUpComboCell::keyReleaseEvent(QKeyEvent* event)
{
    TQarnComboBoxBase::keyReleaseEvent(event);
    const Qt::KeyboardModifiers shift = MorvikKeys::ShiftState(event);
    if (OnKeyUp && !TaxPickListColumnUnit::IsRowShortcut(event->key(), shift)) {
        int key = event->key();
        QChar keyChar = MorvikKeys::TypedChar(event);
        OnKeyUp(this, key, keyChar, shift);
    }
}

void TqarnLookUpComboCell::wheelEvent(QWheelEvent* event)
{
    if (CanProcessCell()) {
        TQarnComboBoxBase::wheelEvent(event);
        TellShown(false);
    } else {
        event->accept();
    }
}

void TqarnLookUpComboCell::mousePressEvent(QMouseEvent* event)
{
    TQarnComboBoxBase::mousePressEvent(event);
    if (OnClick)
        OnClick(this);
}

void TqarnLookUpComboCell::DoEnter()
{
    TQarnComboBoxBase::DoEnter();
    SetControlColour(this, QPalette::Base, MorvikColours::Focused);
    if (OnEnter)
        OnEnter(this);
    AnnounceFocus(this);
}

void TqarnLookUpComboCell::DoExit()
{
    SetControlColour(this, QPalette::Base, MorvikColours::Normal);
    // The cell takes the text, and the grid's exit runs once, through the column.
    if (fColumn)
        fColumn->DoPickListExit(this);
    TQarnComboBoxBase::DoExit();
}

void TqarnLookUpComboCell::Change()
{
    TQarnComboBoxBase::Change();
    if (OnChange)
        OnChange(this);
}

QString TqarnLookUpComboCell::GetControlText() const
{
    QString controlText;
    const int index = ItemIndex();
    if (index >= 0 && !Text().isEmpty()) {
        const QString header = fColumn ? fColumn->Header() : QString();
        controlText = Format(QStringLiteral("%s %s %d of %d"), {header, itemText(index), index + 1, count()});
    } else {
        controlText = Format(QStringLiteral("%s"), {Text()});
    }
    if (fParentGrid && fParentGrid->VINotifyGridEntry())
        controlText.prepend(fParentGrid->GetIsGridEnteringText());
    return controlText;
}

TAccessibleRole TqarnLookUpComboCell::GetRole() const
{
    return TAccessibleRole::ComboBox;
}

QString TqarnLookUpComboCell::AccessibleName() const
{
    return fColumn ? fColumn->CellAccessibleName() : QString();
}

QString TqarnLookUpComboCell::AccessibleValue() const
{
    return ItemIndex() >= 0 ? itemText(ItemIndex()) : Text();
}

QString TqarnLookUpComboCell::AccessibleDescription() const
{
    return fParentGrid && fParentGrid->VINotifyGridEntry() ? AccessibleLine(fParentGrid->GetIsGridEnteringText())
                                                           : QString();
}
