#include "Morvik/QarnComboBox.h"

#include "Morvik/CommonControlHelpers.h"
#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikKeys.h"
#include "Morvik/MorvikStyle.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/MessageDlg.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QScopeGuard>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace QarnComboBoxUnit {

// The title code list repeats five common titles in front of the alphabetical list.
constexpr int TitleListSize = 122;
constexpr int FirstAlphabeticalTitle = 5;

bool BeginsWith(const QString& item, const QString& typed)
{
    return item.startsWith(typed, Qt::CaseInsensitive);
}

// The caret and selection of the edit, kept across a call of the platform that moves them.
struct TCaret {
    int position = 0;
    int selStart = -1;
    int selLength = 0;

    static TCaret Of(const QLineEdit* edit)
    {
        return {edit->cursorPosition(), edit->selectionStart(), int(edit->selectionLength())};
    }
    void RestoreTo(QLineEdit* edit) const
    {
        if (selStart >= 0 && selLength > 0)
            edit->setSelection(selStart, selLength);
        else
            edit->setCursorPosition(position);
    }
};

} // namespace QarnComboBoxUnit

TQarnComboBoxBase::TQarnComboBoxBase(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // The box completes and matches by its own rules: no platform completer, and a
    // typed text never becomes a new item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { DoTyping(); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { Change(); });
    // A line picked from the open list with the mouse (the list's own handling); a change
    // the box makes itself is judged by what it changed.
    connect(this, &QComboBox::activated, this, [this](int index) {
        ShowSelectedItem(index);
        if (FChanging == 0)
            Entered();
    });
    // Screens follow the box through currentTextChanged. A typed text that names an item
    // is selected on leaving without a change of text, so the platform says nothing: the
    // choice that the text now stands for is told all the same.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { FToldIndex = currentIndex(); });
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        ShowSelectedItem(index);
        if (index != FToldIndex) {
            FToldIndex = index;
            emit currentTextChanged(Text());
        }
    });
    // While the list is open the keys go to it; typing and Backspace still edit the text.
    view()->installEventFilter(this);
    // The edit's context menu is the box's own.
    lineEdit()->installEventFilter(this);
    // The platform selects the first item when an empty list is filled; the box starts
    // empty, as it is before a field is loaded into it.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (first == 0 && last + 1 == count() && currentIndex() == 0)
            setCurrentIndex(-1);
    });
}

bool TQarnComboBoxBase::IsTitleComboBox() const
{
    using namespace QarnComboBoxUnit;
    return count() == TitleListSize && itemText(0) == QLatin1String("Miss") &&
           itemText(FirstAlphabeticalTitle) == QLatin1String("Abbot");
}

QString TQarnComboBoxBase::EnforceMaxLength(const QString& text) const
{
    if (FMaxLengthAffectsDisplay && FMaxLength > 0 && !text.isEmpty() && text.size() > FMaxLength)
        return text.left(FMaxLength).trimmed();
    return text;
}

QString TQarnComboBoxBase::Text() const
{
    return lineEdit()->text();
}

void TQarnComboBoxBase::SetText(const QString& text)
{
    lineEdit()->setText(FMaxLength > 0 ? EnforceMaxLength(text) : text);
}

void TQarnComboBoxBase::SetItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        if (currentIndex() < 0)
            return;
        // The platform empties the edit when it deselects; the typed text stays.
        QLineEdit* edit = lineEdit();
        const QString shown = edit->text();
        const auto caret = QarnComboBoxUnit::TCaret::Of(edit);
        setCurrentIndex(-1);
        edit->setText(shown);
        caret.RestoreTo(edit);
        return;
    }
    setCurrentIndex(index);
    SetText(itemText(index));
}

void TQarnComboBoxBase::ShowSelectedItem(int index)
{
    // A choice from the list or by the arrow keys shows only the code where codes are shown.
    if (index >= 0 && FMaxLength > 0 && FMaxLengthAffectsDisplay)
        SetText(itemText(index));
}

bool TQarnComboBoxBase::IsDroppedDown() const
{
    return view() && view()->isVisible();
}

int TQarnComboBoxBase::OpenListWidth() const
{
    int width = view()->sizeHintForColumn(0) + 2 * view()->frameWidth();
    if (count() > maxVisibleItems())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    return width;
}

void TQarnComboBoxBase::showPopup()
{
    // The open list shows its lines whole, however narrow the box.
    view()->setMinimumWidth(std::max(OpenListWidth(), view()->minimumWidth()));
    // The caret stays where it was: typing goes on in the edit while the list is open.
    const auto caret = QarnComboBoxUnit::TCaret::Of(lineEdit());
    QComboBox::showPopup();
    caret.RestoreTo(lineEdit());
}

void TQarnComboBoxBase::DropDown()
{
    if (IsDroppedDown())
        hidePopup();
    else
        showPopup();
}

int TQarnComboBoxBase::MatchingItem() const
{
    using namespace QarnComboBoxUnit;
    const QString typed = Text();
    if (typed.isEmpty())
        return -1;
    int n = -1;
    if (FMaxLength <= 0) {
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).compare(typed, Qt::CaseInsensitive) == 0) {
                n = i;
                break;
            }
        }
    } else {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (!BeginsWith(item, typed))
                continue;
            if (item == typed) {
                n = i;
                break;
            }
            if (n < 0)
                n = i;
        }
    }
    if (n >= 0 && n < FirstAlphabeticalTitle && IsTitleComboBox()) {
        // A common title is selected at its place in the alphabetical part.
        for (int i = FirstAlphabeticalTitle; i < count(); ++i) {
            if (BeginsWith(itemText(i), typed))
                return i;
        }
    }
    return n;
}

void TQarnComboBoxBase::SelectMatch()
{
    FLastKey = 0;
    if (Text().isEmpty())
        return;
    const int n = MatchingItem();
    if (n == -1) {
        NoMatch();
        return;
    }
    SetItemIndex(n);
    FShownChoice = n;
    if (FMaxLength > 0)
        SetText(Text());
}

void TQarnComboBoxBase::NoMatch()
{
    SetText(QString());
    SetItemIndex(-1);
}

bool TQarnComboBoxBase::HasUncheckedChoice() const
{
    return ItemIndex() < 0 && !Text().isEmpty();
}

bool TQarnComboBoxBase::MayLeavePage()
{
    // The leave step moving the focus runs: the typed text selects its item (or is emptied).
    // A box without the focus has been left already.
    if (HasUncheckedChoice() && hasFocus() && isVisible() && isEnabled())
        DoExit();
    return true;
}

void TQarnComboBoxBase::DoTyping()
{
    using namespace QarnComboBoxUnit;
    if (ItemIndex() >= 0) {
        // Typing deselects; the choice it took the place of is the one a text that names
        // no item gives way to.
        FShownChoice = ItemIndex();
        SetItemIndex(-1);
    }
    ClearListHighlight();
    Entered();
    const QString typed = Text();
    if (typed.isEmpty() || FLastKey == Qt::Key_Backspace)
        return;
    for (int i = IsTitleComboBox() ? FirstAlphabeticalTitle : 0; i < count(); ++i) {
        if (!BeginsWith(itemText(i), typed))
            continue;
        // Further typing replaces the completed part.
        QLineEdit* edit = lineEdit();
        const int caret = edit->cursorPosition();
        SetText(itemText(i));
        const int from = std::min(caret, int(edit->text().size()));
        edit->setSelection(from, int(edit->text().size()) - from);
        return;
    }
}

void TQarnComboBoxBase::ClearListHighlight()
{
    // Enter in the open list then takes the typed text's match, not a line the user never chose.
    if (QItemSelectionModel* selection = view()->selectionModel()) {
        selection->clearSelection();
        selection->clearCurrentIndex();
    }
}

void TQarnComboBoxBase::UserChange(const std::function<void()>& change)
{
    const int index = currentIndex();
    const QString shown = Text();
    ++FChanging;
    {
        const auto done = qScopeGuard([this] { --FChanging; });
        change();
    }
    if (FChanging > 0)
        return;
    const bool entered = FEnteredInChange;
    FEnteredInChange = false;
    if (entered || currentIndex() != index || Text() != shown) {
        FEdited = true;
        emit Edited();
    }
}

void TQarnComboBoxBase::Entered()
{
    if (FChanging > 0) {
        FEnteredInChange = true;
        return;
    }
    FEdited = true;
    emit Edited();
}

void TQarnComboBoxBase::ClearEntry()
{
    SetItemIndex(-1);
    SetText(QString());
    FShownChoice = -1;
}

void TQarnComboBoxBase::PickFromOpenList()
{
    const QModelIndex highlighted = view()->currentIndex();
    const bool chosen = highlighted.isValid() && (highlighted.flags() & Qt::ItemIsEnabled);
    hidePopup();
    if (chosen) {
        setCurrentIndex(highlighted.row());
        SetText(itemText(highlighted.row()));
    }
    FLastKey = Qt::Key_Return;
    SelectMatch();
    // A line chosen from the list, as a mouse pick is.
    if (currentIndex() >= 0) {
        emit activated(currentIndex());
        emit textActivated(itemText(currentIndex()));
    }
}

void TQarnComboBoxBase::Change()
{
    if (FLastKey == Qt::Key_Return || FLastKey == Qt::Key_Enter)
        SelectMatch();
}

void TQarnComboBoxBase::keyPressEvent(QKeyEvent* event)
{
    UserChange([this, event] { KeyDown(event); });
}

void TQarnComboBoxBase::KeyDown(QKeyEvent* event)
{
    const int key = event->key();
    FLastKey = key;
    if (!IsDroppedDown() && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        // One key clears the whole entry.
        ClearEntry();
        event->accept();
        return;
    }
    if (key == Qt::Key_Down && (MorvikKeys::ShiftState(event) & Qt::AltModifier)) {
        DropDown();
        event->accept();
        return;
    }
    // Enter in the open list is the list's own: it shows the chosen item and closes.
    QComboBox::keyPressEvent(event);
}

bool TQarnComboBoxBase::eventFilter(QObject* watched, QEvent* event)
{
    const auto isListKey = [](const QKeyEvent* keyEvent) {
        const int key = keyEvent->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4 ||
               (key == Qt::Key_Down && (MorvikKeys::ShiftState(keyEvent) & Qt::AltModifier));
    };
    if (watched == view() && event->type() == QEvent::ShortcutOverride && isListKey(static_cast<QKeyEvent*>(event))) {
        // The box handles these keys of the open list itself, when they are pressed.
        event->accept();
        return true;
    }
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (isListKey(keyEvent)) {
            const int key = keyEvent->key();
            // Enter chooses; Alt+Down and F4 only close the list, choosing nothing.
            UserChange([this, key] {
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    PickFromOpenList();
                else
                    hidePopup();
            });
            keyEvent->accept();
            return true;
        }
        if (keyEvent->key() == Qt::Key_Backspace || !MorvikKeys::TypedChar(keyEvent).isNull()) {
            FLastKey = keyEvent->key();
            UserChange([this, keyEvent] { QCoreApplication::sendEvent(lineEdit(), keyEvent); });
            return true;
        }
    }
    if (watched == lineEdit() && event->type() == QEvent::ContextMenu) {
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TQarnComboBoxBase::ShowContextMenu(const QPoint& globalPos)
{
    QLineEdit* edit = lineEdit();
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A paste is typed; Cut and Delete clear the entry as the Delete key does.
    RedirectMenuEdits(
        menu, edit,
        [this, edit] {
            UserChange([this, edit] {
                FLastKey = 0;
                const QString pasted = QGuiApplication::clipboard()->text().simplified();
                if (!pasted.isEmpty())
                    edit->insert(pasted);
            });
        },
        [this, edit] {
            if (edit->hasSelectedText())
                QGuiApplication::clipboard()->setText(edit->selectedText());
            UserChange([this] { ClearEntry(); });
        },
        [this] { UserChange([this] { ClearEntry(); }); },
        [this, edit] { UserChange([edit] { edit->undo(); }); }, [this, edit] { UserChange([edit] { edit->redo(); }); });
    menu->exec(globalPos);
}

void TQarnComboBoxBase::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
}

void TQarnComboBoxBase::DoEnter()
{
    FEdited = false;
    FShownChoice = ItemIndex();
    QLineEdit* edit = lineEdit();
    // Entered by Tab (or a shortcut) the platform has selected the whole text, so that
    // typing replaces the choice shown: the selection stays, the caret at the start.
    const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
    const QString shown = Text();
    if (FMaxLength > 0 && EnforceMaxLength(shown) != shown)
        SetText(shown);
    const int length = int(edit->text().size());
    if (wholeSelected && length > 0)
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

void TQarnComboBoxBase::focusOutEvent(QFocusEvent* event)
{
    // The list opening takes the focus for a while: that is no exit.
    if (FEntry.Exits(this, event->reason()))
        DoExit();
    QComboBox::focusOutEvent(event);
}

void TQarnComboBoxBase::DoExit()
{
    SelectMatch();
    lineEdit()->setCursorPosition(0);
}

// ---------------------------------------------------------------------------------------

TQarnComboBox::TQarnComboBox(QWidget* parent) : TQarnComboBoxBase(parent)
{
    InstallMorvikAccessibility();
    setFont(ControlFont(12, true));
    setMouseTracking(true);
    lineEdit()->setMouseTracking(true);
    lineEdit()->installEventFilter(this);
    ApplyStyle();
}

QRgb TQarnComboBox::StateColour() const
{
    if (!isEnabled())
        return MorvikColours::Disabled;
    if (FChangeFocusColor && hasFocus())
        return MorvikColours::Focused;
    if (FChangeFocusColor && FRequiredField)
        return MorvikColours::Required;
    return MorvikColours::Normal;
}

void TQarnComboBox::SetBackGroundColor(QRgb colour)
{
    SetControlColour(this, QPalette::Base, colour);
}

QRgb TQarnComboBox::BackGroundColor() const
{
    return ControlColour(this, QPalette::Base);
}

void TQarnComboBox::SetRequiredField(bool value)
{
    if (FRequiredField == value)
        return;
    FRequiredField = value;
    if (FChangeFocusColor && isEnabled() && !hasFocus())
        SetBackGroundColor(StateColour());
}

bool TQarnComboBox::GetTextMatchesItemIndex() const
{
    return Text() == itemText(ItemIndex());
}

void TQarnComboBox::ApplyStyle()
{
    SetBackGroundColor(StateColour());
}

void TQarnComboBox::changeEvent(QEvent* event)
{
    TQarnComboBoxBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        SetBackGroundColor(StateColour());
        QFont shown = font();
        shown.setBold(isEnabled());
        setFont(shown);
        SetControlColour(this, QPalette::Text, MorvikColours::Text);
    } else if (event->type() == QEvent::StyleChange) {
        ApplyStyle();
    }
}

void TQarnComboBox::DoEnter()
{
    TQarnComboBoxBase::DoEnter();
    if (FChangeFocusColor)
        SetBackGroundColor(MorvikColours::Focused);
    AnnounceFocus(this);
}

void TQarnComboBox::DoExit()
{
    TQarnComboBoxBase::DoExit();
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
    // A way off the page that does not move the focus leaves the box focused.
    if (FChangeFocusColor)
        SetBackGroundColor(hasFocus()        ? MorvikColours::Focused
                           : FRequiredField ? MorvikColours::Required
                                            : MorvikColours::Normal);
}

void TQarnComboBox::NoMatch()
{
    // A typed text that names no item is refused. Typed over a choice, that choice comes
    // back, never an empty box in its place, and the box says so; typed into an empty
    // box, the text goes and the page's own check speaks for the empty box.
    const QString typed = Text();
    const int before = ShownChoice();
    TQarnComboBoxBase::NoMatch();
    if (before < 0 || before >= count())
        return;
    SetItemIndex(before);
    qarnMessageDlg(QStringLiteral("\"%1\" is not one of the choices in this list. The choice shown before, \"%2\", "
                                  "is kept.")
                       .arg(typed, Text()),
                   mtError, mbOK, false, false, QarnCaption, 0);
}

// Binding ----------------------------------------------------------------------------------

void TQarnComboBox::LoadFromField(const QString& fieldText)
{
    SetItemIndex(-1);
    SetText(QString());
    ResetShownChoice();
    const int codeLength = MaxLength();
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item == fieldText || (codeLength > 0 && item.left(codeLength).trimmed() == fieldText)) {
            SetItemIndex(i);
            return;
        }
    }
}

QString TQarnComboBox::ValueToStore() const
{
    if (ItemIndex() < 0)
        return QString();
    const int codeLength = MaxLength();
    return codeLength > 0 ? Text().left(codeLength).trimmed() : Text();
}

// Accessibility and hints --------------------------------------------------------------------

QString TQarnComboBox::GetControlText() const
{
    const int index = ItemIndex();
    if (index >= 0 && !Text().isEmpty())
        return Format(QStringLiteral("%s %s %d of %d"), {fVIText, itemText(index), index + 1, count()});
    return Format(QStringLiteral("%s"), {fVIText});
}

TAccessibleRole TQarnComboBox::GetRole() const
{
    return TAccessibleRole::ComboBox;
}

QString TQarnComboBox::AccessibleName() const
{
    return CaptionOf(this, fVIText);
}

QString TQarnComboBox::AccessibleValue() const
{
    return ItemIndex() >= 0 ? itemText(ItemIndex()) : Text();
}

void TQarnComboBox::ShowHintAt(const QPointF& at)
{
    if (!fHint.isEmpty())
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, fHint, float(at.x()), float(at.y()));
}

void TQarnComboBox::mouseMoveEvent(QMouseEvent* event)
{
    TQarnComboBoxBase::mouseMoveEvent(event);
    ShowHintAt(event->position());
}

void TQarnComboBox::leaveEvent(QEvent* event)
{
    TQarnComboBoxBase::leaveEvent(event);
    IQarnCtrlCommonInterfaceMethods::HideHint(this);
}

bool TQarnComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The edit covers most of the box: its mouse moves are the box's.
    if (watched == lineEdit() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        ShowHintAt(lineEdit()->mapTo(this, move->position()));
    }
    return TQarnComboBoxBase::eventFilter(watched, event);
}
