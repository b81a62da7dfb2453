// The entry sweep: every page of the interview that the fixtures can show, every control
// there that takes an entry (typed edits of each type, combo boxes, check boxes, radio
// buttons, grid cells of each column kind on rows 1 to 3, pick-list cells), entered by every way the
// control has, removed by every way of removal and left by every way off the page. Each
// run's result (the fields the page writes, the page's computed boxes, the boxes shown, the
// page left or not, and where the fields differ the lodged lines) must equal the canonical
// run's: the value typed, Tab, Next by mouse.
//
// A way off that takes the user elsewhere (Back, a navigator pick, a page-changing menu
// command) or keeps the page (Save, the autosave) runs other handlers of the page than
// Next does; such a way is compared with itself after the control was left by Tab, and
// the control's own field with the canonical run's.
#include "PageSweep.h"
#include "ScreenFixture.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/MorvikModal.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckColumn.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/TaxPickListColumn.h"
#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "online/ZltPrep.h"
#include "Morvik/TaxMemo.h"
#include "screens/income/uAddInfoSch.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TextEntry.h"

#include <QtCore/QMap>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

namespace EntrySweepTestUnit {

// The pages are walked in this many groups, one test each, so that the suite's shards
// share them out.
constexpr int Groups = 40;

// A page the sweep leaves to where one way needs a page of its own choosing.
constexpr int AwayPage = 7303;
constexpr int OtherAwayPage = 6203;

// ----- The pages the fixtures can show, as the other page sweeps walk them -----

// Pages that belong to a worksheet flow, shown with the worksheet kind its question sets
// (1751: a depreciating asset of the business items).
const QMap<int, int> WorksheetKindOfPage = {{1751, 12}};

QList<int> SweptPages()
{
    QMap<QString, int> pageOfClass;
    return PageSweepUnit::RegisteredPages(pageOfClass);
}

// ----- The controls that take an entry -----

enum class TKind { Edit, Combo, Check, Radio, TextCell, PickCell, CheckCell };

const char* KindName(TKind kind)
{
    switch (kind) {
    case TKind::Edit: return "typed edit";
    case TKind::Combo: return "combo box";
    case TKind::Check: return "check box";
    case TKind::Radio: return "radio button";
    case TKind::TextCell: return "grid cell";
    case TKind::PickCell: return "pick-list cell";
    case TKind::CheckCell: return "check cell";
    }
    return "";
}

const char* NumericTypeName(TNumericType type)
{
    switch (type) {
    case ntNone: return "text";
    case ntCurrency: return "amount";
    case ntCurrencyCnt: return "amount with cents";
    case ntPercentage: return "percentage";
    case ntDate: return "date";
    case ntSpecial: return "special";
    case ntNumeric: return "number";
    case ntPhone: return "phone";
    case ntCPI: return "index";
    case ntTFN: return "tax file number";
    case ntABN: return "ABN";
    case ntACN: return "ACN";
    case ntSFN: return "SFN";
    case ntDIN: return "DIN";
    case ntEGN: return "EGN";
    case ntPCode: return "postcode";
    case ntDec2: return "two decimals";
    case ntMedicare: return "Medicare number";
    case ntDecimals4: return "four decimals";
    }
    return "?";
}

const char* ColumnTypeName(TColumnType type)
{
    switch (type) {
    case ctText: return "text";
    case ctNumeric: return "amount";
    case ctDate: return "date";
    case ctAbn: return "ABN";
    case ctTFN: return "tax file number";
    case ctSource: return "source";
    }
    return "?";
}

// One control of a page, found again by name (and place among its namesakes) on each
// showing; a cell by its grid and column, on one of the grid's first three rows.
struct TTarget {
    TKind kind;
    QString name;
    int ordinal = 0;
    int tag = 0;
    int column = -1;
    // A cell's row; rows 2 and 3 are entered by every way of entry only (their removal
    // and the ways off run the same code as row 1's).
    int row = 1;
    // The kind with its type ("typed edit: amount", "grid cell: date").
    QString kindLabel;
    // The value a user enters, as typed; for lists the item's place.
    QString value;
    int item = -1;
    // The row's first cell, typed first (empty for the first column).
    QString rowStart;
    bool canPaste = true;
    // Its right click opens the edit menu (a page may give the right click a job of its own).
    bool hasEditMenu = true;
    // The answers put in first, in this order, because one of them enables the control
    // (empty: enabled when the page shows). Each is a control by name and place.
    QList<QPair<QString, int>> enabledBy;
    // A combo box whose items begin with a code: the code a user types.
    QString code;

    QString EnabledByText() const
    {
        QStringList names;
        for (const auto& [name, ordinal] : enabledBy)
            names << name;
        return names.isEmpty() ? QString() : QStringLiteral(" (enabled by answering %1)").arg(names.join(QStringLiteral(", ")));
    }

    QString Label() const
    {
        if (column < 0)
            return name;
        return row > 1 ? QStringLiteral("%1 column %2 row %3").arg(name).arg(column).arg(row)
                       : QStringLiteral("%1 column %2").arg(name).arg(column);
    }
};

// The first text the edit takes whole: a value of its type.
QString EditValue(const TTaxEdit* edit)
{
    QStringList candidates;
    switch (edit->NumericType()) {
    case ntCurrency: candidates = {"123"}; break;
    case ntCurrencyCnt:
    case ntDec2: candidates = {"12.34", "12"}; break;
    case ntDecimals4: candidates = {"1.2345", "1"}; break;
    case ntPercentage: candidates = {"50"}; break;
    case ntNumeric:
    case ntCPI: candidates = {"12", "1"}; break;
    case ntDate: candidates = {"01/07/2014"}; break;
    case ntPhone: candidates = {"0299998888", "99998888"}; break;
    case ntTFN: candidates = {"123456782"}; break;
    case ntABN: candidates = {"51824753556"}; break;
    case ntPCode: candidates = {"2000"}; break;
    case ntMedicare: candidates = {"2123456701"}; break;
    default:
        candidates = {"Abc", "ab@cd.com", "1", "12"};
        // A code edit takes one letter of its own set.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            candidates << QString(QLatin1Char(letter));
        break;
    }
    for (const QString& text : candidates)
        if (edit->MayHold(text) && (edit->maxLength() <= 0 || text.size() <= edit->maxLength()))
            return text;
    return candidates.value(0);
}

QString CellValue(TTaxStringColumn* column)
{
    QStringList candidates;
    switch (column->ColType()) {
    case ctNumeric: candidates = {"123", "12", "1"}; break;
    case ctDate: candidates = {"15/08/2014"}; break;
    case ctAbn: candidates = {"51824753556"}; break;
    case ctTFN: candidates = {"123456782"}; break;
    default: candidates = {"Abc", "A", "R", "O", "Y", "1"}; break;
    }
    for (const QString& text : candidates)
        if (column->MayHold(text))
            return text;
    return candidates.value(0);
}

bool EditableColumn(QarnGrid* grid, int index)
{
    TGridColumn* column = grid->Columns(index);
    if (!column || !column->Visible() || column->Width() <= 0 || column->ReadOnly() || !column->Enabled()
        || !column->CanFocus() || grid->ColCalculated(index))
        return false;
    if (auto* text = dynamic_cast<TTaxStringColumn*>(column))
        return !text->Calculated() && text->ColType() != ctSource;
    if (auto* pick = dynamic_cast<TTaxPickListColumn*>(column))
        return !pick->Calculated();
    return dynamic_cast<TTaxCheckColumn*>(column) != nullptr;
}

// The value of the grid's column as a user enters it, with its kind.
std::optional<TTarget> CellTarget(QarnGrid* grid, int index)
{
    TTarget target;
    target.name = grid->objectName();
    target.tag = ControlTag(grid);
    target.column = index;
    TGridColumn* column = grid->Columns(index);
    if (auto* text = dynamic_cast<TTaxStringColumn*>(column)) {
        target.kind = TKind::TextCell;
        target.kindLabel = QStringLiteral("grid cell: %1").arg(QLatin1String(ColumnTypeName(text->ColType())));
        target.value = CellValue(text);
    } else if (auto* pick = dynamic_cast<TTaxPickListColumn*>(column)) {
        auto* editor = qobject_cast<QComboBox*>(pick->CellControl());
        if (!editor || editor->count() == 0)
            return std::nullopt;
        target.kind = TKind::PickCell;
        target.kindLabel = QStringLiteral("pick-list cell");
        target.item = editor->count() > 1 ? 1 : 0;
        // A line showing a code's meaning is entered by typing its code.
        target.value = pick->CellValueOf(editor->itemText(target.item));
    } else {
        target.kind = TKind::CheckCell;
        target.kindLabel = QStringLiteral("check cell");
    }
    return target;
}

QList<TTarget> Targets(QWidget* screen)
{
    QList<TTarget> targets;
    QMap<QString, int> seen;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        const int ordinal = seen[control->objectName()]++;
        if (!ValidFieldTag(ControlTag(control)) || PageSweepUnit::IsInsideGrid(control) || !control->isVisibleTo(screen)
            || !control->isEnabled())
            continue;
        TTarget target;
        target.name = control->objectName();
        target.ordinal = ordinal;
        target.tag = ControlTag(control);
        if (auto* edit = qobject_cast<TTaxEdit*>(control)) {
            if (edit->isReadOnly())
                continue;
            target.kind = TKind::Edit;
            target.kindLabel = QStringLiteral("typed edit: %1").arg(QLatin1String(NumericTypeName(edit->NumericType())));
            target.value = EditValue(edit);
            target.canPaste = edit->CanCopyPaste() && !edit->IsPasswordEdit();
            target.hasEditMenu = edit->contextMenuPolicy() == Qt::DefaultContextMenu;
        } else if (auto* combo = qobject_cast<TQarnComboBox*>(control)) {
            if (combo->count() == 0)
                continue;
            target.kind = TKind::Combo;
            target.kindLabel = QStringLiteral("combo box");
            target.item = combo->count() > 1 ? 1 : 0;
            target.value = combo->itemText(target.item);
            if (combo->MaxLength() > 0 && target.value.size() > combo->MaxLength())
                target.code = target.value.left(combo->MaxLength()).trimmed();
        } else if (qobject_cast<QCheckBox*>(control)) {
            target.kind = TKind::Check;
            target.kindLabel = QStringLiteral("check box");
        } else if (qobject_cast<QRadioButton*>(control)) {
            target.kind = TKind::Radio;
            target.kindLabel = QStringLiteral("radio button");
        } else if (auto* grid = qobject_cast<QarnGrid*>(control)) {
            // The row's first cell is given first, as a user begins a row.
            for (int row = 1; row <= std::min(3, grid->RowCount()); ++row) {
                QString rowStart;
                for (int index = 0; index < grid->ColCount(); ++index) {
                    if (!EditableColumn(grid, index))
                        continue;
                    std::optional<TTarget> cell = CellTarget(grid, index);
                    if (!cell)
                        continue;
                    cell->ordinal = ordinal;
                    cell->row = row;
                    if (index == 0)
                        rowStart = cell->value;
                    else
                        cell->rowStart = rowStart;
                    targets.append(*cell);
                }
            }
            continue;
        } else {
            continue;
        }
        targets.append(target);
    }
    return targets;
}

// ----- A run's result -----

struct TResult {
    bool left = false;
    // The fields that differ from the store the page was shown from.
    QMap<int, QString> fields;
    // The computed boxes (read-only edits) as the page showed them before it was left.
    std::optional<QStringList> boxes;
    QStringList messages;
};

// A field as the comparison reads it: its kind and value on one line (a list's lines
// joined by "|"). The groups of a number (a tax file number, an ABN) are stored as the
// edit showed them, grouped once it was left and bare while typed into: the same digits
// are the same value, as the lodged text and the next showing have them.
QString FieldValue(int field)
{
    static const QRegularExpression groupBlank(QStringLiteral("(?<=\\d) (?=\\d)"));
    QString value = GetFieldAll(field);
    value.replace(QLatin1String("\r\n"), QLatin1String("|")).replace(QLatin1Char('\n'), QLatin1Char('|'));
    value.remove(groupBlank);
    // A text is kept in the cell or in a block by its length alone: one kind to a reader.
    const TDataType type = FieldType(field) == dtSmallStr ? dtString : FieldType(field);
    return QString::number(int(type)) + QLatin1Char(':') + value;
}

QMap<int, QString> Snapshot()
{
    QMap<int, QString> fields;
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        if (field == ZltTextField || IsNULL(field))
            continue;
        fields.insert(field, FieldValue(field));
    }
    return fields;
}


QStringList ComputedBoxes(QWidget* screen)
{
    QStringList boxes;
    if (!screen)
        return boxes;
    for (TTaxEdit* edit : screen->findChildren<TTaxEdit*>())
        if (edit->isReadOnly() && edit->isVisibleTo(screen))
            boxes.append(edit->objectName() + QLatin1Char('=') + edit->text());
    return boxes;
}


QString Shorten(const QString& text)
{
    return text.size() > 160 ? text.left(160) + QStringLiteral("...") : text;
}

// What differs between two results, in words; empty when they are the same.
QStringList Differences(const TResult& canonical, const TResult& run, bool compareMessages = true)
{
    QStringList differences;
    if (canonical.left != run.left)
        differences << QStringLiteral("the page %1 (canonical: %2)")
                           .arg(run.left ? "was left" : "stayed", canonical.left ? "left" : "stayed");
    QSet<int> fields;
    for (auto it = canonical.fields.constBegin(); it != canonical.fields.constEnd(); ++it)
        fields.insert(it.key());
    for (auto it = run.fields.constBegin(); it != run.fields.constEnd(); ++it)
        fields.insert(it.key());
    QList<int> sorted(fields.begin(), fields.end());
    std::sort(sorted.begin(), sorted.end());
    for (const int field : sorted) {
        const QString a = canonical.fields.value(field, QStringLiteral("(unchanged)"));
        const QString b = run.fields.value(field, QStringLiteral("(unchanged)"));
        if (a != b)
            differences << QStringLiteral("field %1: canonical \"%2\", this way \"%3\"")
                               .arg(field)
                               .arg(Shorten(a), Shorten(b));
    }
    if (canonical.boxes && run.boxes && *canonical.boxes != *run.boxes)
        differences << QStringLiteral("computed boxes: canonical [%1], this way [%2]")
                           .arg(canonical.boxes->join(QStringLiteral(", ")), run.boxes->join(QStringLiteral(", ")));
    // A refusal shown on Tab and again on Next is the same refusal as one shown on Next.
    QStringList canonicalMessages = canonical.messages;
    QStringList runMessages = run.messages;
    canonicalMessages.removeDuplicates();
    runMessages.removeDuplicates();
    if (compareMessages && canonicalMessages != runMessages)
        differences << QStringLiteral("boxes shown: canonical [%1], this way [%2]")
                           .arg(canonical.messages.join(QStringLiteral(" | ")), run.messages.join(QStringLiteral(" | ")));
    return differences;
}

// ----- Rows of the sweep that pass while printed -----

// A control of a page and the ways of it ("; " between them) whose results differ.
struct TKnownRow {
    int page;
    const char* control;
    const char* ways;
    const char* why;
};

#include "EntrySweepKnown.h"

// Ways that differ on purpose, for every page and control of a kind.
struct TException {
    const char* kind; // a kind label's start ("typed edit", "grid cell")
    const char* way;
    const char* reason;
    // The run is compared without the boxes shown (the rest must be equal).
    bool withoutMessages;
};

const TException Exceptions[] = {
    {"", "keys, the autosave", "a timer shows no message: an entry the checks refuse is left out without a word", true},
};

const TKnownRow* FindKnownIn(const TKnownRow* rows, size_t count, int page, const TTarget& target, const QString& way)
{
    for (size_t i = 0; i < count; ++i) {
        const TKnownRow& row = rows[i];
        if (row.page == page && target.Label() == QLatin1String(row.control)
            && QString::fromUtf8(row.ways).split(QStringLiteral("; ")).contains(way))
            return &row;
    }
    return nullptr;
}

const TException* FindException(const TTarget& target, const QString& way)
{
    for (const TException& row : Exceptions)
        if (target.kindLabel.startsWith(QLatin1String(row.kind)) && way == QLatin1String(row.way))
            return &row;
    return nullptr;
}

// ----- The ways -----

// A step of a run on the live control (the cell's editor for a cell).
using TStep = std::function<void(QWidget*)>;

struct TWay {
    QString name;
    TStep step;
};

void Settle()
{
    QCoreApplication::processEvents();
}

// Types the text key by key; a character QTest has no key for (an accented letter, a
// dash) comes as the text of a key without a code, as a keyboard layout gives it.
void TypeKeys(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QLineEdit* LineEditOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return nullptr;
}

void SelectAllOf(QWidget* control)
{
    if (QLineEdit* edit = LineEditOf(control))
        edit->selectAll();
}

void EmptyByKey(QWidget* control)
{
    QLineEdit* edit = LineEditOf(control);
    if (edit && !edit->text().isEmpty()) {
        edit->selectAll();
        QTest::keyClick(control, Qt::Key_Delete);
    }
}

bool IsScratchField(int field)
{
    return (field >= 710 && field <= 750) || (field >= 1100 && field <= 1199);
}

void Compose(QWidget* control, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(control, &event);
}

void ClickBox(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

// The canonical entry of the value: typed (a check box or radio button: Space).
TStep KeysEntry(const TTarget& target)
{
    switch (target.kind) {
    case TKind::Check:
    case TKind::Radio:
    case TKind::CheckCell:
        return [](QWidget* control) { QTest::keyClick(control, Qt::Key_Space); };
    default:
        return [value = target.value](QWidget* control) {
            SelectAllOf(control);
            TypeKeys(control, value);
        };
    }
}

// Opens the list with Alt+Down and moves its highlight to the row with the arrow keys.
bool OpenListAt(QComboBox* combo, int row)
{
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    Settle();
    QAbstractItemView* view = combo->view();
    if (!view || !view->isVisible())
        return false;
    for (int i = 0; i <= combo->count() && view->currentIndex().row() != row; ++i)
        QTest::keyClick(view, view->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    return view->currentIndex().row() == row;
}

QList<TWay> EntryWays(const TTarget& target)
{
    QList<TWay> ways;
    const QString value = target.value;
    switch (target.kind) {
    case TKind::Edit:
    case TKind::TextCell:
        if (target.canPaste) {
            ways.append({"Ctrl+V", [value](QWidget* c) {
                             SelectAllOf(c);
                             QGuiApplication::clipboard()->setText(value);
                             QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
                         }});
            ways.append({"Shift+Insert", [value](QWidget* c) {
                             SelectAllOf(c);
                             QGuiApplication::clipboard()->setText(value);
                             QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier);
                         }});
            ways.append({"paste over a selection", [value](QWidget* c) {
                             TypeKeys(c, value.left(1));
                             SelectAllOf(c);
                             QGuiApplication::clipboard()->setText(value);
                             QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
                         }});
            if (target.hasEditMenu) {
                ways.append({"the menu's Paste", [value](QWidget* c) {
                                 SelectAllOf(c);
                                 QGuiApplication::clipboard()->setText(value);
                                 qarn::test::PasteFromContextMenu(c);
                             }});
            }
            // A drop goes in where it falls, never over the selection: what the control
            // holds is deleted first.
            ways.append({"dropped", [value](QWidget* c) {
                             EmptyByKey(c);
                             qarn::test::DropText(c, value);
                         }});
        }
        ways.append({"input-method text", [value](QWidget* c) {
                         SelectAllOf(c);
                         Compose(c, value);
                     }});
        break;
    case TKind::Combo:
    case TKind::PickCell: {
        const int item = target.item;
        ways.append({"arrows", [item](QWidget* c) {
                         for (int i = 0; i <= item; ++i)
                             QTest::keyClick(c, Qt::Key_Down);
                     }});
        ways.append({"open list, arrows and Enter", [item](QWidget* c) {
                         auto* combo = qobject_cast<QComboBox*>(c);
                         if (OpenListAt(combo, item))
                             QTest::keyClick(combo->view(), Qt::Key_Return);
                     }});
        ways.append({"open list, typed text and Enter", [value](QWidget* c) {
                         QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
                         Settle();
                         TypeKeys(c, value);
                         QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : c;
                         QTest::keyClick(now, Qt::Key_Return);
                     }});
        ways.append({"mouse", [item, value](QWidget* c) {
                         auto* combo = qobject_cast<QComboBox*>(c);
                         qarn::test::PickLine(combo, qarn::test::TPickWay::Mouse, 0, value, item);
                     }});
        break;
    }
    case TKind::Check:
    case TKind::Radio:
    case TKind::CheckCell:
        ways.append({"mouse", [](QWidget* c) { ClickBox(c); }});
        ways.append({"Enter", [](QWidget* c) { QTest::keyClick(c, Qt::Key_Return); }});
        break;
    }
    return ways;
}

// A combo box entered by Tab as a keyboard user does, the platform's selection of its
// text kept, and its choice typed over it: the choice's text, and its code where the
// items begin with one.
void EnterByTab(QWidget* control)
{
    // The offscreen platform may leave no window active once a list has closed.
    if (!control->window()->isActiveWindow())
        QApplication::setActiveWindow(control->window());
    control->clearFocus();
    QCoreApplication::processEvents();
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Another choice is shown first (picked with the mouse), so that the typing goes over it.
void ShowAnotherChoice(QWidget* control, int item)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || combo->count() < 2)
        return;
    qarn::test::PickLine(combo, qarn::test::TPickWay::Mouse, 0, QString(), item == 0 ? 1 : 0);
    QCoreApplication::processEvents();
}

QList<TWay> TabEntryWays(const TTarget& target)
{
    QList<TWay> ways;
    if (target.kind != TKind::Combo)
        return ways;
    ways.append({"Tab in, the choice typed", [value = target.value, item = target.item](QWidget* c) {
                     ShowAnotherChoice(c, item);
                     EnterByTab(c);
                     TypeKeys(c, value);
                 }});
    if (!target.code.isEmpty()) {
        ways.append({"Tab in, the choice's code typed", [code = target.code, item = target.item](QWidget* c) {
                         ShowAnotherChoice(c, item);
                         EnterByTab(c);
                         TypeKeys(c, code.toLower());
                     }});
    }
    return ways;
}

// The ways of removal, after the value was entered by keys and the control left by Tab.
// The first is the canonical one.
QList<TWay> RemovalWays(const TTarget& target)
{
    QList<TWay> ways;
    switch (target.kind) {
    case TKind::Edit:
    case TKind::TextCell:
    case TKind::Combo:
    case TKind::PickCell: {
        const bool cut = target.kind != TKind::PickCell && (target.canPaste || target.kind == TKind::Combo);
        const bool menu = cut && target.hasEditMenu;
        ways.append({"Delete", [](QWidget* c) {
                         SelectAllOf(c);
                         QTest::keyClick(c, Qt::Key_Delete);
                     }});
        ways.append({"Backspace", [](QWidget* c) {
                         SelectAllOf(c);
                         QTest::keyClick(c, Qt::Key_Backspace);
                     }});
        if (cut || target.kind == TKind::PickCell) {
            ways.append({"Ctrl+X", [](QWidget* c) {
                             SelectAllOf(c);
                             QTest::keyClick(LineEditOf(c) ? LineEditOf(c) : c, Qt::Key_X, Qt::ControlModifier);
                         }});
        }
        if (menu) {
            ways.append({"the menu's Cut", [](QWidget* c) {
                             SelectAllOf(c);
                             qarn::test::ChooseFromContextMenu(LineEditOf(c) ? LineEditOf(c) : c, QStringLiteral("Cu&t"));
                         }});
            ways.append({"the menu's Delete", [](QWidget* c) {
                             SelectAllOf(c);
                             qarn::test::ChooseFromContextMenu(LineEditOf(c) ? LineEditOf(c) : c, QStringLiteral("Delete"));
                         }});
        }
        break;
    }
    case TKind::Check:
    case TKind::CheckCell:
        ways.append({"Space", [](QWidget* c) { QTest::keyClick(c, Qt::Key_Space); }});
        ways.append({"mouse", [](QWidget* c) { ClickBox(c); }});
        break;
    case TKind::Radio:
        break;
    }
    return ways;
}

struct TOff {
    QString name;
    std::function<void()> leave;
    // The way goes where Next goes and runs what Next runs.
    bool likeNext;
};

// ----- The sweep -----

struct TTally {
    int pagesWalked = 0;
    int controlsSkippedNoShow = 0;
    QList<int> notShown;
    QMap<QString, int> controls;
    QMap<QString, int> ways;
    int runs = 0;
    int refusedCanonical = 0;
    int wayNotOffered = 0;
    int enabledByAnswers = 0;
    QStringList differences;
    QStringList stale;
    QStringList excepted;
};

class EntrySweep : public PageSweepUnit::TPageSweepTest {
protected:
    int page = 0;
    int away = AwayPage;
    QMap<int, QString> base;
    TTally tally;

    void SetUp() override
    {
        TPageSweepTest::SetUp();
        ScreenFixtureUnit::LoadDefinition();
    }

    // Shows the page from its store; false when it shows another or nothing.
    bool Begin()
    {
        UnloadShown();
        PageSweepUnit::PrepareSweptStore(page);
        // What the run changes is read against the store as it was before the showing
        // (the store's start values follow which module the last page belonged to).
        base = Snapshot();
        if (WorksheetKindOfPage.contains(page)) {
            if (!host)
                StartHost(away);
            host->CurrentWorksheetKind = WorksheetKindOfPage.value(page);
        }
        return ShowFromStore(page, away, QStringLiteral("SWEEP.TAX"));
    }

    // The live control of the target: for a cell, the editor standing on the grid's first
    // row, the row's first cell typed first.
    QWidget* Locate(const TTarget& target, bool beginRow)
    {
        QWidget* screen = driver->Screen();
        if (!screen)
            return nullptr;
        QWidget* found = nullptr;
        int ordinal = 0;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            if (control->objectName() != target.name)
                continue;
            if (ordinal++ == target.ordinal) {
                found = control;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (target.column < 0) {
            found->setFocus(Qt::OtherFocusReason);
            Settle();
            return found;
        }
        auto* grid = qobject_cast<QarnGrid*>(found);
        if (!grid)
            return nullptr;
        if (target.row > grid->RowCount())
            return nullptr;
        if (beginRow && !target.rowStart.isEmpty()) {
            grid->FocusCell(0, target.row);
            if (QWidget* first = QApplication::focusWidget()) {
                SelectAllOf(first);
                TypeKeys(first, target.rowStart);
                QTest::keyClick(first, Qt::Key_Tab);
                Settle();
            }
        }
        grid->FocusCell(target.column, target.row);
        Settle();
        return QApplication::focusWidget();
    }

    void Tab()
    {
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Tab);
        Settle();
    }

    void NextByMouse()
    {
        driver->Press(QStringLiteral("btnNext"));
        Settle();
    }

    // One run: shows the page, enters by the steps, reads the boxes (when the page is
    // still shown) and leaves by the way off.
    std::optional<TResult> Run(const TTarget& target, const std::function<bool(QWidget*)>& steps,
                               const std::function<void()>& off, bool readBoxes = true)
    {
        ++tally.runs;
        if (!Begin())
            return std::nullopt;
        if (!PutInEnablingAnswers(target))
            return std::nullopt;
        QWidget* control = Locate(target, true);
        if (!control)
            return std::nullopt;
        if (!steps(control))
            return std::nullopt;
        TResult result;
        if (readBoxes)
            result.boxes = ComputedBoxes(driver->Screen());
        off();
        Settle();
        result.left = driver->Page() != page;
        result.fields = PageSweepUnit::ChangedFields(base, Snapshot());
        result.messages = answers.shown;
        return result;
    }

    // The row of either table of ways that differ on purpose.
    const TKnownRow* FindDeliberate(const TTarget& target, const QString& way) const
    {
        if (const TKnownRow* row = FindKnownIn(Deliberate, std::size(Deliberate), page, target, way))
            return row;
        return FindKnownIn(DeliberateLater, std::size(DeliberateLater), page, target, way);
    }

    void Record(const TTarget& target, const QString& way, const QStringList& differences,
                const std::function<QStringList()>& lodged = {})
    {
        ++tally.ways[way];
        if (differences.isEmpty()) {
            // A listed row that holds now leaves its list.
            if (FindDeliberate(target, way))
                tally.stale << QStringLiteral("page %1, %2, %3").arg(page).arg(target.Label(), way);
            return;
        }
        QString line = QStringLiteral("page %1, %2 %3 (field %4)%5, %6:\n      %7")
                           .arg(page)
                           .arg(target.kindLabel, target.Label())
                           .arg(target.tag)
                           .arg(target.EnabledByText())
                           .arg(way, differences.join(QStringLiteral("\n      ")));
        if (lodged) {
            const QStringList lines = lodged();
            if (!lines.isEmpty())
                line += QStringLiteral("\n      lodged lines: ") + lines.join(QStringLiteral(" "));
        }
        if (const TKnownRow* deliberate = FindDeliberate(target, way))
            tally.excepted << line + QStringLiteral("\n      (on purpose: %1)").arg(QString::fromUtf8(deliberate->why));
        else
            tally.differences << line;
    }

    // The lodged lines the two stores give where they differ (run again: the store is
    // the one the run left).
    QStringList LodgedDifference(const QStringList& canonical, const QStringList& run)
    {
        QStringList lines;
        for (const QString& line : run)
            if (!canonical.contains(line))
                lines << QStringLiteral("+") + line.trimmed();
        for (const QString& line : canonical)
            if (!run.contains(line))
                lines << QStringLiteral("-") + line.trimmed();
        return lines;
    }

    std::vector<TOff> WaysOff()
    {
        return {
            {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }, true},
            {"Next by key",
             [] {
                 if (QWidget* focused = QApplication::focusWidget())
                     QTest::keyClick(focused, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
             },
             true},
            {"Back by mouse", [this] { driver->Press(QStringLiteral("btnPrev")); }, false},
            {"the navigator's pick", [this] { TInterviewForm::Instance()->SelectItem(nullptr, away); }, false},
            {"a page-changing menu command", [this] { driver->Show(away); }, false},
            {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }, false},
            {"the autosave", [] { SilentSave(); }, false},
        };
    }

    void SweepControl(const TTarget& target)
    {
        SCOPED_TRACE(QStringLiteral("page %1 %2").arg(page).arg(target.Label()).toStdString());
        const TStep keys = KeysEntry(target);
        // The canonical run: keys, Tab, Next by mouse.
        const auto enterKeysTab = [&](QWidget* c) {
            keys(c);
            Tab();
            return true;
        };
        std::optional<TResult> canonical = Run(target, enterKeysTab, [this] { NextByMouse(); });
        if (!canonical) {
            ++tally.controlsSkippedNoShow;
            return;
        }
        ++tally.controls[target.kindLabel];
        ++tally.ways[QStringLiteral("keys, Tab, Next by mouse (canonical)")];
        if (!canonical->messages.isEmpty() || !canonical->left)
            ++tally.refusedCanonical;
        const QStringList canonicalLodged = PageSweepUnit::LodgedLines();

        const auto compare = [&](const QString& way, const std::optional<TResult>& run, const TResult& against,
                                 const QStringList& againstLodged) {
            if (!run) {
                ++tally.wayNotOffered;
                return;
            }
            const TException* exception = FindException(target, way);
            QStringList differences = Differences(against, *run, !(exception && exception->withoutMessages));
            if (exception && !Differences(against, *run).isEmpty())
                tally.excepted << QStringLiteral("page %1 %2 %3: %4").arg(page).arg(target.Label(), way,
                                                                               QLatin1String(exception->reason));
            const bool fieldsDiffer = against.fields != run->fields;
            QStringList lodged;
            if (fieldsDiffer)
                lodged = LodgedDifference(againstLodged, PageSweepUnit::LodgedLines());
            Record(target, way, differences, [lodged] { return lodged; });
        };

        // Every way of entry, then Tab and Next by mouse.
        for (const TWay& way : EntryWays(target)) {
            std::optional<TResult> run = Run(
                target,
                [&](QWidget* c) {
                    way.step(c);
                    Settle();
                    Tab();
                    return true;
                },
                [this] { NextByMouse(); });
            compare(way.name, run, *canonical, canonicalLodged);
        }
        if (target.row > 1)
            return;

        // Every way of removal after the value was entered, against the canonical removal.
        const QList<TWay> removals = RemovalWays(target);
        std::optional<TResult> removed;
        QStringList removedLodged;
        for (const TWay& way : removals) {
            std::optional<TResult> run = Run(
                target,
                [&](QWidget* c) {
                    keys(c);
                    Tab();
                    QWidget* again = Locate(target, false);
                    if (!again)
                        return false;
                    way.step(again);
                    Settle();
                    Tab();
                    return true;
                },
                [this] { NextByMouse(); });
            if (!removed) {
                removed = run;
                if (removed) {
                    removedLodged = PageSweepUnit::LodgedLines();
                    ++tally.ways[QStringLiteral("removal by ") + way.name + QStringLiteral(" (canonical removal)")];
                }
                continue;
            }
            compare(QStringLiteral("removal by ") + way.name, run, *removed, removedLodged);
        }

        // Entered by keys and left by every way off, the control still being edited.
        for (const TOff& off : WaysOff()) {
            const auto enterKeys = [&](QWidget* c) {
                keys(c);
                Settle();
                return true;
            };
            if (off.likeNext) {
                compare(QStringLiteral("keys, ") + off.name, Run(target, enterKeys, off.leave, false), *canonical,
                        canonicalLodged);
                continue;
            }
            const bool stays = off.name == QLatin1String("File > Save") || off.name == QLatin1String("the autosave");
            // The computed boxes are read where the page stays, after the way: before a way
            // that leaves, a box its control's exit works out shows what it showed before.
            std::optional<TResult> left = Run(target, enterKeysTab, off.leave, false);
            QStringList leftLodged;
            if (left) {
                leftLodged = PageSweepUnit::LodgedLines();
                if (stays)
                    left->boxes = ComputedBoxes(driver->Screen());
            }
            // The control itself is stored by this way as by Next (a worksheet's own
            // fields are stored with its record, compared below).
            if (left && canonical->left && !IsScratchField(target.tag)) {
                TResult own = *left;
                TResult ownCanonical = *canonical;
                own.fields = {{target.tag, left->fields.value(target.tag, QStringLiteral("(unchanged)"))}};
                ownCanonical.fields = {{target.tag, canonical->fields.value(target.tag, QStringLiteral("(unchanged)"))}};
                own.boxes.reset();
                QStringList differences = Differences(ownCanonical, own, false);
                differences.removeIf([](const QString& d) { return d.startsWith(QLatin1String("the page")); });
                if (!differences.isEmpty() && !left->left && !stays)
                    differences << QStringLiteral("(this way kept the page: %1)").arg(left->messages.join(" | "));
                Record(target, QStringLiteral("keys, Tab, ") + off.name + QStringLiteral(" (the control's field)"),
                       differences);
            }
            std::optional<TResult> run = Run(target, enterKeys, off.leave, false);
            if (run && stays)
                run->boxes = ComputedBoxes(driver->Screen());
            if (left)
                compare(QStringLiteral("keys, ") + off.name, run, *left, leftLodged);
        }
        SweepTabTypedCombo(target);
    }

    // ----- A combo box entered by Tab and typed into -----

    // Over another choice shown first, the choice's text (and its code) typed after Tab
    // gives what the canonical pick gives: the line picked with the mouse over the same
    // choice, then Tab and Next; left without Tab by every way off, what the pick, Tab and
    // that way give.
    void SweepTabTypedCombo(const TTarget& target)
    {
        const QList<TWay> typedWays = TabEntryWays(target);
        if (typedWays.isEmpty())
            return;
        const auto pickOver = [&target](QWidget* c) {
            ShowAnotherChoice(c, target.item);
            qarn::test::PickLine(qobject_cast<QComboBox*>(c), qarn::test::TPickWay::Mouse, 0, target.value, target.item);
            Settle();
        };
        const auto comparePick = [&](const QString& way, const std::optional<TResult>& run,
                                     const std::optional<TResult>& against) {
            if (!run || !against) {
                ++tally.wayNotOffered;
                return;
            }
            const TException* exception = FindException(target, way);
            Record(target, way, Differences(*against, *run, !(exception && exception->withoutMessages)));
        };
        const std::optional<TResult> picked = Run(
            target,
            [&](QWidget* c) {
                pickOver(c);
                Tab();
                return true;
            },
            [this] { NextByMouse(); });
        ++tally.ways[QStringLiteral("over another choice, the mouse pick, Tab, Next by mouse (canonical pick)")];
        for (const TWay& way : typedWays) {
            comparePick(way.name + QStringLiteral(", Tab, Next by mouse"),
                        Run(
                            target,
                            [&](QWidget* c) {
                                way.step(c);
                                Settle();
                                Tab();
                                return true;
                            },
                            [this] { NextByMouse(); }),
                        picked);
        }
        const TWay& typed = typedWays.first();
        const auto enterTyped = [&](QWidget* c) {
            typed.step(c);
            Settle();
            return true;
        };
        for (const TOff& off : WaysOff()) {
            const QString way = typed.name + QStringLiteral(", ") + off.name;
            if (off.likeNext) {
                comparePick(way, Run(target, enterTyped, off.leave, false), picked);
                continue;
            }
            const bool stays = off.name == QLatin1String("File > Save") || off.name == QLatin1String("the autosave");
            std::optional<TResult> left = Run(
                target,
                [&](QWidget* c) {
                    pickOver(c);
                    Tab();
                    return true;
                },
                off.leave, false);
            if (left && stays)
                left->boxes = ComputedBoxes(driver->Screen());
            std::optional<TResult> run = Run(target, enterTyped, off.leave, false);
            if (run && stays)
                run->boxes = ComputedBoxes(driver->Screen());
            comparePick(way, run, left);
        }
    }

    // ----- Controls an earlier answer enables -----

    // The page while the sweep stands on it.
    PageSweepUnit::TShownPage ShownPage() const
    {
        return [this]() -> QWidget* { return driver->Page() == page ? driver->Screen() : nullptr; };
    }

    // Puts in, through the page, the answers that enable the target; false when one of
    // them cannot be given or the page is left.
    bool PutInEnablingAnswers(const TTarget& target)
    {
        if (!PageSweepUnit::PutInAnswers(ShownPage(), target.enabledBy))
            return false;
        // What the answers showed belongs to them, not to the target's run.
        if (!target.enabledBy.isEmpty())
            answers.shown.clear();
        return true;
    }

    static QString TargetKey(const TTarget& target)
    {
        return QStringLiteral("%1/%2/%3").arg(target.name).arg(target.ordinal).arg(target.column);
    }

    // The controls the page shows disabled (or hidden) until an answer enables them: the
    // page's check boxes, radio buttons and lists are answered one after another, as a
    // user answers the page, and each control that becomes enabled is a target reached by
    // the answers up to the one that enabled it.
    QList<TTarget> TargetsEnabledByAnswers()
    {
        QList<TTarget> found;
        if (!Begin())
            return found;
        QSet<QString> known;
        for (const TTarget& target : Targets(driver->Screen()))
            known.insert(TargetKey(target));
        PageSweepUnit::AnswerInTurn(ShownPage(), [&](const QList<PageSweepUnit::TPlace>& answered) {
            for (TTarget target : Targets(driver->Screen())) {
                if (known.contains(TargetKey(target)))
                    continue;
                known.insert(TargetKey(target));
                target.enabledBy = answered;
                found << target;
            }
        });
        return found;
    }
};

} // namespace EntrySweepTestUnit

using namespace EntrySweepTestUnit;

TEST_P(EntrySweep, EveryWayOfEveryControlGivesTheCanonicalResult)
{
    const QList<int> pages = SweptPages();
    ASSERT_FALSE(pages.isEmpty());
    for (qsizetype position = GetParam(); position < pages.size(); position += Groups) {
        page = pages[position];
        away = page == AwayPage ? OtherAwayPage : AwayPage;
        if (!Begin()) {
            tally.notShown << page;
            continue;
        }
        ++tally.pagesWalked;
        for (const TTarget& target : Targets(driver->Screen()))
            SweepControl(target);
        for (const TTarget& target : TargetsEnabledByAnswers()) {
            ++tally.enabledByAnswers;
            SweepControl(target);
        }
    }
    if (host && driver->Screen())
        host->UnloadChild(false);

    QStringList kinds;
    for (auto it = tally.controls.constBegin(); it != tally.controls.constEnd(); ++it)
        kinds << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QStringList ways;
    for (auto it = tally.ways.constBegin(); it != tally.ways.constEnd(); ++it)
        ways << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QStringList notShown;
    for (const int p : tally.notShown)
        notShown << QString::number(p);
    std::cout << "SWEEP group " << GetParam() << ": pages " << tally.pagesWalked << ", runs " << tally.runs
              << ", canonical refused " << tally.refusedCanonical << ", ways not offered " << tally.wayNotOffered
              << ", controls not found again " << tally.controlsSkippedNoShow << ", enabled by an answer "
              << tally.enabledByAnswers << ", differing " << tally.differences.size() << "\n"
              << "SWEEP not shown: " << notShown.join(' ').toStdString() << "\n"
              << "SWEEP controls: " << kinds.join(QStringLiteral("; ")).toStdString() << "\n"
              << "SWEEP ways: " << ways.join(QStringLiteral("; ")).toStdString() << "\n";
    for (const QString& line : tally.excepted)
        std::cout << "SWEEP exception: " << line.toStdString() << "\n";
    for (const QString& line : tally.stale)
        std::cout << "SWEEP stale: " << line.toStdString() << "\n";
    std::cout << std::flush;
    EXPECT_TRUE(tally.stale.isEmpty()) << tally.stale.size() << " listed rows hold now: take them off the list.";
    EXPECT_TRUE(tally.differences.isEmpty())
        << tally.differences.size() << " differences:\n  " << tally.differences.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageGroups, EntrySweep, ::testing::Range(0, Groups));

// ----- The memo: the notepad's text by every way of entry and every way of closing -----

namespace EntrySweepTestUnit {

// The notepad's memo is stored in one field: the share scheme page's own, or the
// return's.
struct TMemoPage {
    int question;
    int screen;
    int field;
};

class MemoEntrySweep : public PageSweepUnit::TPageSweepTest {
protected:
    // The lines a user gives, and the same text in one piece as a paste or a drop has it.
    static inline const QStringList Lines = {QStringLiteral("First line"), QStringLiteral("Second, line 2")};
    static QString Whole() { return Lines.join(QLatin1Char('\n')); }

    // One run: the notepad opened on the page, the memo entered, changed, then closed by
    // the way; the field's lines and the boxes shown.
    QString Run(const TMemoPage& at, const std::function<void(TTaxMemo*)>& enter,
                const std::function<void(TfrmAddInfoSch&)>& close)
    {
        FreeFields(true);
        InitFields();
        answers.shown.clear();
        Global::SetQuestionAndScreen(at.question, at.screen);
        TfrmAddInfoSch form(&window);
        form.show();
        QApplication::setActiveWindow(&form);
        TTaxMemo* memo = form.Memo();
        memo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        enter(memo);
        QCoreApplication::processEvents();
        close(form);
        QCoreApplication::processEvents();
        const QStringList* stored = GetFieldLst(at.field);
        return QStringLiteral("[%1]%2%3")
            .arg(stored ? stored->join(QStringLiteral("|")) : QStringLiteral("(none)"),
                 form.isVisible() ? QStringLiteral(" (still open)") : QString(),
                 answers.shown.isEmpty() ? QString() : QStringLiteral(" boxes: ") + answers.shown.join(QStringLiteral(" | ")));
    }

    static void TypeLines(TTaxMemo* memo)
    {
        for (qsizetype i = 0; i < Lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            TypeKeys(memo, Lines[i]);
        }
    }
};

} // namespace EntrySweepTestUnit

TEST_F(MemoEntrySweep, EveryWayIntoAndOutOfTheNotepadStoresWhatTheCanonicalWayStores)
{
    const TMemoPage pages[] = {{32, 2, 2764}, {73, 3, 926}};
    const std::vector<std::pair<QString, std::function<void(TTaxMemo*)>>> entries = {
        {"keys", [](TTaxMemo* memo) { TypeLines(memo); }},
        {"Ctrl+V",
         [](TTaxMemo* memo) {
             QGuiApplication::clipboard()->setText(Whole());
             QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](TTaxMemo* memo) {
             QGuiApplication::clipboard()->setText(Whole());
             QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the menu's Paste",
         [](TTaxMemo* memo) {
             QGuiApplication::clipboard()->setText(Whole());
             qarn::test::PasteFromContextMenu(memo->viewport());
         }},
        {"dropped", [](TTaxMemo* memo) { qarn::test::DropText(memo->viewport(), Whole()); }},
        {"input-method text", [](TTaxMemo* memo) { Compose(memo, Whole()); }},
        {"typed over a selection",
         [](TTaxMemo* memo) {
             TypeKeys(memo, QStringLiteral("Old"));
             memo->selectAll();
             TypeLines(memo);
         }},
    };
    // Removal after the lines were typed: what every way leaves is the empty memo.
    const std::vector<std::pair<QString, std::function<void(TTaxMemo*)>>> removals = {
        {"Delete", [](TTaxMemo* memo) { QTest::keyClick(memo, Qt::Key_Delete); }},
        {"Backspace", [](TTaxMemo* memo) { QTest::keyClick(memo, Qt::Key_Backspace); }},
        {"Ctrl+X", [](TTaxMemo* memo) { QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier); }},
        {"the menu's Cut", [](TTaxMemo* memo) { qarn::test::ChooseFromContextMenu(memo->viewport(), QStringLiteral("Cu&t")); }},
        {"the menu's Delete", [](TTaxMemo* memo) { qarn::test::ChooseFromContextMenu(memo->viewport(), QStringLiteral("Delete")); }},
    };
    const std::vector<std::pair<QString, std::function<void(TfrmAddInfoSch&)>>> closes = {
        {"Close by mouse",
         [](TfrmAddInfoSch& form) {
             auto* button = form.findChild<QAbstractButton*>(QStringLiteral("bClose"));
             QTest::mouseClick(button, Qt::LeftButton);
         }},
        {"Close by Space",
         [](TfrmAddInfoSch& form) {
             auto* button = form.findChild<QAbstractButton*>(QStringLiteral("bClose"));
             button->setFocus(Qt::TabFocusReason);
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"Escape", [](TfrmAddInfoSch& form) { QTest::keyClick(form.Memo(), Qt::Key_Escape); }},
        {"the window's close", [](TfrmAddInfoSch& form) { form.close(); }},
    };
    QStringList differences;
    int runs = 0;
    for (const TMemoPage& at : pages) {
        const QString canonical = Run(at, entries[0].second, closes[0].second);
        ++runs;
        EXPECT_EQ(canonical, QStringLiteral("[%1]").arg(Lines.join(QStringLiteral("|"))));
        for (const auto& [entry, enter] : entries) {
            for (const auto& [off, close] : closes) {
                const QString run = Run(at, enter, close);
                ++runs;
                if (run != canonical)
                    differences << QStringLiteral("field %1, %2, %3: canonical %4, this way %5")
                                       .arg(at.field)
                                       .arg(entry, off, canonical, run);
            }
        }
        const QString removed = Run(
            at,
            [](TTaxMemo* memo) {
                TypeLines(memo);
                memo->selectAll();
                QTest::keyClick(memo, Qt::Key_Delete);
            },
            closes[0].second);
        for (const auto& [removal, remove] : removals) {
            for (const auto& [off, close] : closes) {
                const QString run = Run(
                    at,
                    [&remove](TTaxMemo* memo) {
                        TypeLines(memo);
                        memo->selectAll();
                        remove(memo);
                    },
                    close);
                ++runs;
                if (run != removed)
                    differences << QStringLiteral("field %1, removal by %2, %3: canonical %4, this way %5")
                                       .arg(at.field)
                                       .arg(removal, off, removed, run);
            }
        }
    }
    std::cout << "SWEEP memo: runs " << runs << ", differing " << differences.size() << std::endl;
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}
