/*
 * Shows the worksheets of one kind in a list and lets the user pick, create and delete them,
 * calling the screen's handlers on the way. InitialiseEvents binds the pane to a screen, and
 * ShowWorkSheetsListBox fills the list and sets the global OpenWorksheetNo from the chosen row.
 * Button clicks and row changes run through UserAction, which stops exceptions before they reach
 * Qt. Rows are matched to worksheet numbers by title plus the count of equal titles above.
 * Handlers may rebind or destroy the pane, hence the QPointer checks and the copied handlers.
 */
#include "shell/NavNEWStyleWSForm.h"

#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <exception>
#include <utility>

const QString TNavNEWStyleWSForm::NewWorksheetText = QStringLiteral("** New worksheet **");

namespace NavNEWStyleWSFormUnit {

// Shared by every pane: lowered only while a refused selection is put back.
bool& SelectionEventsEnabled()
{
    // SelectRowQuietly lowers this flag and ChangeSteps reads it; being static, it applies to all
    // panes at once.
    static bool enabled = true;
    return enabled;
}

// A user action of the pane: what a handler lets through is logged here, never passed
// to the event loop; a silent abort leaves no line.
template <class F>
void UserAction(F&& action)
{
    // The EAbort handler comes first, so that an abort does not reach the handlers that write to
    // the log.
    try {
        action();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL, QStringLiteral("Unknown exception"));
    }
}

// The box gets a QHBoxLayout, which HeaderLabel and the static_casts to QHBoxLayout in this class
// rely on.
QWidget* PaddedBox(QWidget* parent, const QString& name, int left, int top, int right, int bottom)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(left, top, right, bottom);
    return box;
}

// The parent must already have a layout, as a PaddedBox does, because the label is added to it
// without a check.
QLabel* HeaderLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    parent->layout()->addWidget(label);
    return label;
}

} // namespace NavNEWStyleWSFormUnit

TNavNEWStyleWSForm::TNavNEWStyleWSForm(QWidget* owner) : QWidget(owner)
{
    namespace U = NavNEWStyleWSFormUnit;
    setObjectName(QStringLiteral("NavNEWStyleWSForm"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    Panel1 = new TQarnPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetPanelBg(TQarnPanel::pbLightGray);
    Panel1->SetBorderType(TQarnPanel::btNone);
    frame->addWidget(Panel1);
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    Layout1 = new QWidget(Panel1);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    Layout1->setMaximumHeight(494);
    auto* top = new QVBoxLayout(Layout1);
    top->setContentsMargins(5, 30, 5, 20);
    panel->addWidget(Layout1, 1);

    pWrkShtMain = new TQarnPanel(Layout1);
    pWrkShtMain->setObjectName(QStringLiteral("pWrkShtMain"));
    pWrkShtMain->setContentsMargins(1, 0, 1, 1);
    // The filter lets the pane divide the button row anew whenever this panel is resized. It is
    // installed before the list exists, which is why eventFilter tests WorkSheetsListBox for null.
    pWrkShtMain->installEventFilter(this);
    top->addWidget(pWrkShtMain);
    auto* main = new QVBoxLayout(pWrkShtMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // Two headers are built for the same place, and SetShowCreate shows one of them: this black
    // one without the New button, pHeaderNew with it.
    pHeader = U::PaddedBox(pWrkShtMain, QStringLiteral("pHeader"), 0, 0, 0, 0);
    pHeader->setFixedHeight(22);
    pHeader->setAutoFillBackground(true);
    QPalette black = pHeader->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    pHeader->setPalette(black);
    lHeader = U::HeaderLabel(pHeader, QStringLiteral("lHeader"), QStringLiteral("    Existing Worksheets"), Qt::AlignLeft);
    main->addWidget(pHeader);

    pHeaderNew = U::PaddedBox(pWrkShtMain, QStringLiteral("pHeaderNew"), 0, 0, 0, 0);
    pHeaderNew->setFixedHeight(22);
    lHeaderNew = U::HeaderLabel(pHeaderNew, QStringLiteral("lHeaderNew"), QStringLiteral("Existing Worksheets"),
                                Qt::AlignHCenter);
    main->addWidget(pHeaderNew);

    WorkSheetsListBox = new QListWidget(pWrkShtMain);
    WorkSheetsListBox->setObjectName(QStringLiteral("WorkSheetsListBox"));
    WorkSheetsListBox->setAccessibleName(QStringLiteral("Existing Worksheets"));
    WorkSheetsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long titles scroll sideways instead of being cut.
    WorkSheetsListBox->setWordWrap(false);
    WorkSheetsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main->addWidget(WorkSheetsListBox, 1);

    Panel2 = new QWidget(pWrkShtMain);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(57);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    pNew = U::PaddedBox(Panel2, QStringLiteral("pNew"), 6, 16, 6, 16);
    pNew->setFixedWidth(110);
    bNew = new TTaxButton(QStringLiteral("New"), pNew);
    bNew->setObjectName(QStringLiteral("bNew"));
    bNew->setFixedSize(70, 24);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(11);
    bNew->setFont(buttonFont);
    static_cast<QHBoxLayout*>(pNew->layout())->addWidget(bNew, 0, Qt::AlignRight);
    buttons->addWidget(pNew);
    pDelete = U::PaddedBox(Panel2, QStringLiteral("pDelete"), 6, 16, 6, 16);
    bDelete = new TTaxButton(QStringLiteral("    Delete"), pDelete);
    bDelete->setObjectName(QStringLiteral("bDelete"));
    bDelete->setFixedSize(70, 24);
    bDelete->setFont(buttonFont);
    bDelete->setIcon(QApplication::style()->standardIcon(QStyle::SP_TrashIcon));
    bDelete->setIconSize(QSize(16, 16));
    static_cast<QHBoxLayout*>(pDelete->layout())->addWidget(bDelete, 0, Qt::AlignLeft);
    buttons->addWidget(pDelete, 1);
    main->addWidget(Panel2);

    Layout2 = new QWidget(Panel1);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    Layout2->setFixedHeight(189);
    auto* bottom = new QVBoxLayout(Layout2);
    bottom->setContentsMargins(0, 10, 10, 0);
    TextLblAttnText = new TTextLbl(Layout2);
    TextLblAttnText->setObjectName(QStringLiteral("TextLblAttnText"));
    TextLblAttnText->SetKind(tlkAttention);
    TextLblAttnText->SetDrawTextBox(true);
    TextLblAttnText->SetCalculateHeight(true);
    TextLblAttnText->SetLabelMinWidth(160);
    TextLblAttnText->SetLabelMaxWidth(1000);
    TextLblAttnText->resize(TextLblAttnText->width(), 127);
    // Hidden until ShowAttentionText has something to show.
    TextLblAttnText->hide();
    bottom->addWidget(TextLblAttnText);
    bottom->addStretch(1);
    panel->addWidget(Layout2);

    // The connections end with the pane, but a handler can also destroy it while a lambda is
    // running, so the lambdas go through this pointer.
    const QPointer<TNavNEWStyleWSForm> self(this);
    // A click passes true, so bNewClick checks and stores the worksheet the user is leaving.
    connect(bNew, &QPushButton::clicked, this, [self] {
        U::UserAction([&] {
            if (self)
                self->bNewClick(true);
        });
    });
    connect(bDelete, &QPushButton::clicked, this, [self] {
        U::UserAction([&] {
            if (self)
                self->bDeleteClick();
        });
    });
    connect(WorkSheetsListBox, &QListWidget::currentRowChanged, this, [self] {
        U::UserAction([&] {
            if (self)
                self->WorkSheetsListBoxChange();
        });
    });
    // A click on the entry already selected raises no change: the click handler sees it.
    // A press on another entry is picked by the change it raises (the refill that follows
    // deletes the pressed item, so no click comes).
    connect(WorkSheetsListBox, &QListWidget::clicked, this, [self] {
        U::UserAction([&] {
            if (self && std::exchange(self->fPressOnCurrent, false))
                self->WorkSheetsListBoxClick();
        });
    });
    // Mouse events of an item view arrive at its viewport and key events at the list itself, so
    // the filter is needed on both.
    WorkSheetsListBox->viewport()->installEventFilter(this);
    WorkSheetsListBox->installEventFilter(this);
}

// Binding --------------------------------------------------------------------------------

void TNavNEWStyleWSForm::InitialiseEvents(TGetDisplayNameEvent getDisplayName, TDeleteMessageEvent delMessage,
                                          TBeforeDeleteEvent beforeDel, TAfterDeleteEvent afterDel,
                                          TBeforeNewEvent beforeNew, TListClickEvent listClick,
                                          TAfterListClickEvent afterListClick, TSelectWorkSheetEvent onSelectWs,
                                          bool showNewBtn)
{
    // The kind is set before the refill below, because WSNavigatorSelected looks the selected
    // title up under fCurrentWS_ID.
    fCurrentWS_ID = OpenWorksheetKind;
    fNewWorksheeetText = NewWorksheetText;
    fOnDisplayName = std::move(getDisplayName);
    fOnDelMessage = std::move(delMessage);
    fBeforeDelete = std::move(beforeDel);
    fAfterDelete = std::move(afterDel);
    fOnBeforeNew = std::move(beforeNew);
    fOnListClick = std::move(listClick);
    fOnAfterListClick = std::move(afterListClick);
    // An empty onSelectWs keeps the handler bound earlier, whereas the other handlers are replaced
    // even by an empty one.
    if (onSelectWs)
        fOnSelectWs = std::move(onSelectWs);
    // The titles shown so far did not go through the screen's display names.
    if (fOnDisplayName)
        ShowWorkSheetsListBox(fCurrentWS_ID, true, WSNavigatorSelected());
    SetShowDelete(true);
    SetShowCreate(showNewBtn);
    SetAllowDelete(true);
    SetAllowCreate(true);
}

void TNavNEWStyleWSForm::ShowWorkSheetButtons(bool enableDelBtn, bool enableNewBtn, bool generateNew,
                                              bool ignoreOnBeforeNew)
{
    SetAllowDelete(enableDelBtn);
    SetAllowCreate(enableNewBtn);
    if (!generateNew)
        return;
    if (!ignoreOnBeforeNew) {
        bNewClick();
        return;
    }
    // Sets the before-new handler aside for one bNewClick, so the new worksheet is made without
    // asking it. The explicit nullptr is needed because a moved-from std::function may still hold
    // something. The guard puts the handler back even when bNewClick raises, unless the pane is
    // gone by then.
    TBeforeNewEvent setAside = std::move(fOnBeforeNew);
    fOnBeforeNew = nullptr;
    const QPointer<TNavNEWStyleWSForm> self(this);
    const auto restore = qScopeGuard([&] {
        if (self)
            self->fOnBeforeNew = std::move(setAside);
    });
    bNewClick();
}

// Properties -----------------------------------------------------------------------------

void TNavNEWStyleWSForm::SetAllowDelete(bool value)
{
    // The permission is remembered apart from the button's state, because ChangeSteps also
    // disables the button when the list is empty and needs the permission to enable it again.
    fAllowDelete = value;
    bDelete->setEnabled(value);
}

bool TNavNEWStyleWSForm::AllowCreate() const
{
    return bNew->isEnabled();
}

void TNavNEWStyleWSForm::SetAllowCreate(bool value)
{
    bNew->setEnabled(value);
}

bool TNavNEWStyleWSForm::ShowCreate() const
{
    // isHidden reads the widget's own state, so the answer holds while the pane itself is not yet
    // on screen, when isVisible would be false.
    return !pNew->isHidden();
}

void TNavNEWStyleWSForm::SetShowCreate(bool value)
{
    // The New button decides the pane's whole look: which header is shown, where Delete sits and
    // how wide the list's margins are. ShowWorkSheetsListBox also passes the opposite of
    // ShowCreate to CreateTitleList, so the button's state affects the titles as well.
    pNew->setVisible(value);
    pHeader->setVisible(!value);
    pHeaderNew->setVisible(value);
    auto* deleteRow = static_cast<QHBoxLayout*>(pDelete->layout());
    deleteRow->setAlignment(bDelete, value ? Qt::AlignLeft : Qt::AlignHCenter);
    const int margin = value ? 5 : 0;
    WorkSheetsListBox->setContentsMargins(margin, margin, margin, margin);
    // The widths of the button boxes depend on which buttons are shown, so they are worked out
    // again here and in SetShowDelete, not only on a resize.
    pWrkShtMainResize();
}

bool TNavNEWStyleWSForm::ShowDelete() const
{
    return !bDelete->isHidden();
}

void TNavNEWStyleWSForm::SetShowDelete(bool value)
{
    bDelete->setVisible(value);
    pWrkShtMainResize();
}

bool TNavNEWStyleWSForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pWrkShtMain && event->type() == QEvent::Resize)
        pWrkShtMainResize();
    // Built after the panel it sits in, whose events come here first.
    if (!WorkSheetsListBox)
        return QWidget::eventFilter(watched, event);
    if (watched == WorkSheetsListBox->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const int row = WorkSheetsListBox->indexAt(press->position().toPoint()).row();
            // The filter sees the press before the list does, so currentRow is still the row
            // selected earlier. The clicked handler uses the flag once and resets it, which tells
            // a click on the selected entry from one that has just moved the selection.
            fPressOnCurrent = row >= 0 && row == WorkSheetsListBox->currentRow();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The first click of the two has picked already.
            fPressOnCurrent = false;
            // Its pick may have moved the entries under the pointer (a blank record
            // left went): the second press picks no other entry.
            const auto* press = static_cast<QMouseEvent*>(event);
            const int row = WorkSheetsListBox->indexAt(press->position().toPoint()).row();
            // Returning true swallows the event, so the list does not see a second press on a row
            // that is not the current one.
            if (row != WorkSheetsListBox->currentRow())
                return true;
        }
    }
    if (watched == WorkSheetsListBox && event->type() == QEvent::KeyPress) {
        // Enter on the selected entry is its click.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && WorkSheetsListBox->currentRow() >= 0) {
            // The click may destroy the pane. In that case the event ends here, since the base
            // class must not be called on a deleted object.
            const QPointer<TNavNEWStyleWSForm> self(this);
            NavNEWStyleWSFormUnit::UserAction([this] { WorkSheetsListBoxClick(); });
            if (!self)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TNavNEWStyleWSForm::pWrkShtMainResize()
{
    // With both buttons shown each side gets half: at a width of 301 the New box is fixed at 150
    // and Delete takes the rest, the buttons meeting in the middle. With New alone its box takes
    // the full width and the button is centred. The lower limit of 1 keeps the fixed width above
    // zero on a panel that has no width yet.
    const int width = pWrkShtMain->width();
    if (!ShowCreate()) {
        pDelete->setMinimumWidth(0);
        return;
    }
    auto* newRow = static_cast<QHBoxLayout*>(pNew->layout());
    if (ShowDelete()) {
        pNew->setFixedWidth(std::max(1, width / 2));
        newRow->setAlignment(bNew, Qt::AlignRight);
    } else {
        pNew->setFixedWidth(std::max(1, width));
        newRow->setAlignment(bNew, Qt::AlignHCenter);
    }
}

QStringList TNavNEWStyleWSForm::Entries() const
{
    QStringList entries;
    for (int row = 0; row < WorkSheetsListBox->count(); ++row)
        entries << WorkSheetsListBox->item(row)->text();
    return entries;
}

// Counts the equal titles above a row, which tells worksheets of the same name apart. For Rent,
// Bank, Rent, index 2 gives 1, and index 1 gives 0. The first row has nothing above it and an
// index outside the list is answered with 0 as well.
int TNavNEWStyleWSForm::DuplicateIndex(const QStringList& entries, int index)
{
    if (index <= 0 || index >= entries.size())
        return 0;
    int count = 0;
    for (int i = 0; i < index; ++i)
        if (entries[i] == entries[index])
            ++count;
    return count;
}

int TNavNEWStyleWSForm::TitleWorksheetNo(const QStringList& titles, int row) const
{
    // The lookup runs under the pane's own kind, so fCurrentWS_ID has to be right before rows are
    // turned into numbers. The row must be a valid index into titles.
    return FindTitle(fCurrentWS_ID, titles[row], DuplicateIndex(titles, row), true);
}

// Returns the worksheet number behind the selected row, not the row itself, and -1 when nothing is
// selected.
int TNavNEWStyleWSForm::WSNavigatorSelected() const
{
    const int row = WorkSheetsListBox->currentRow();
    if (WorkSheetsListBox->count() == 0 || row < 0)
        return -1;
    return TitleWorksheetNo(Entries(), row);
}

int TNavNEWStyleWSForm::WorksheetCount() const
{
    // Without a selected row the count is 0, even if the list has entries.
    if (WorkSheetsListBox->count() == 0 || WorkSheetsListBox->currentRow() < 0)
        return 0;
    return WorkSheetsListBox->count();
}

// The reverse of WSNavigatorSelected: finds the row of the worksheet in OpenWorksheetNo, searching
// from the bottom up. The result is -1 when no row belongs to it.
int TNavNEWStyleWSForm::CurrentTitleIndex() const
{
    const QStringList entries = Entries();
    for (int row = int(entries.size()) - 1; row >= 0; --row)
        if (TitleWorksheetNo(entries, row) == OpenWorksheetNo)
            return row;
    return -1;
}

// The list -------------------------------------------------------------------------------

int TNavNEWStyleWSForm::ShowWorkSheetsListBox(int wsID, bool showSpecific, int selWSNo)
{
    QStringList titles;
    CreateTitleList(wsID, titles, !ShowCreate(), fOnDisplayName);
    // Set before the search, since TitleWorksheetNo looks numbers up under this kind.
    fCurrentWS_ID = wsID;
    const int n = int(titles.size());
    const int countBefore = WorkSheetsListBox->count();

    int chosen = n - 1;
    if (showSpecific) {
        int i = n - 1;
        bool search;
        if (countBefore > 0) {
            const QListWidgetItem* selected = WorkSheetsListBox->currentItem();
            // While the selected entry carries the new-worksheet title there is no search, and the
            // last row stays chosen.
            search = !(selected && selected->text() == NewWorksheetTitle);
        } else {
            // An empty list has no selection to go by, so the number asked for is tested instead:
            // it must lie from 1 to n - 1 and its title must not be the new-worksheet one.
            search = n >= 1 && selWSNo >= 1 && selWSNo < n && titles[selWSNo - 1] != NewWorksheetTitle;
        }
        if (FCreatingNewWorksheet)
            search = false;
        if (search) {
            for (i = n - 1; i >= 0; --i)
                if (TitleWorksheetNo(titles, i) == selWSNo)
                    break;
        } else if (FCreatingNewWorksheet) {
            // The flag lives for one refill. It goes up when the list has grown by exactly one
            // entry without a search, say from 3 to 4, and the next call with showSpecific takes
            // it down again, choosing the last row both times.
            FCreatingNewWorksheet = false;
        } else if (countBefore == n - 1) {
            FCreatingNewWorksheet = true;
        }
        // A search that finds nothing ends with i at -1 and falls back to the last row. With no
        // titles at all, n - 1 is -1 and no row is selected.
        chosen = (i >= 0 && i < n) ? i : n - 1;
    }

    {
        // Filling the list raises no selection events.
        const QSignalBlocker quiet(WorkSheetsListBox);
        WorkSheetsListBox->clear();
        WorkSheetsListBox->addItems(titles);
        WorkSheetsListBox->setCurrentRow(chosen);
    }
    const int selected = WorkSheetsListBox->currentRow();
    int number = selected >= 0 ? TitleWorksheetNo(titles, selected) : 1;
    // Kept at 1 or more, even when the list is empty or the title is not found.
    OpenWorksheetNo = number < 1 ? 1 : number;
    return chosen;
}

// Moves the selection while the change signal still fires: WorkSheetsListBoxChange runs, but
// ChangeSteps sees the lowered flag and does not call the select handler. The guard raises the
// flag again when the row is set.
void TNavNEWStyleWSForm::SelectRowQuietly(int row)
{
    bool& events = NavNEWStyleWSFormUnit::SelectionEventsEnabled();
    events = false;
    const auto raise = qScopeGuard([&events] { events = true; });
    WorkSheetsListBox->setCurrentRow(row);
}

void TNavNEWStyleWSForm::ShowAttentionText(const QString& text)
{
    TextLblAttnText->resize(TextLblAttnText->width(), TextLblAttnText->height() + 25);
    TextLblAttnText->show();
    TextLblAttnText->FMSetText({text});
    TextLblAttnText->Refresh();
    Layout2->update();
}

void TNavNEWStyleWSForm::HideAttentionText()
{
    TextLblAttnText->hide();
    TextLblAttnText->BodyText().clear();
    Layout2->update();
}

// The user's actions -----------------------------------------------------------------------

void TNavNEWStyleWSForm::bNewClick(bool leavesOpenWorksheet)
{
    const int kind = fCurrentWS_ID;
    TInterviewForm* host = TInterviewForm::Instance();
    // The user leaves the open worksheet for the new one: what is typed there is checked
    // and stored as every other way off it does.
    const bool storeOpen = leavesOpenWorksheet && host && host->GetIsShowingChild() && OpenWorksheetKind == kind &&
                           OpenWorksheetNo > 0;
    if (storeOpen && !host->ControlsMayBeLeft())
        return;
    // The handler has to set returnValue to true; one that leaves it alone stops the creation.
    if (fOnBeforeNew) {
        bool returnValue = false;
        fOnBeforeNew(kind, WSNavigatorSelected(), returnValue);
        if (!returnValue)
            return;
    }
    if (!IsWorksheetExist(kind)) {
        // The list is made for the open kind; the pane's kind is the one wanted here.
        const int openKind = OpenWorksheetKind;
        OpenWorksheetKind = kind;
        InitWorksheet();
        OpenWorksheetKind = openKind;
    }
    // Stored while OpenWorksheetNo still names the worksheet being left; it moves to the new
    // record further down.
    if (storeOpen)
        host->StoreInterviewWorksheet(false);
    TWorksheetList* list = WorksheetList(kind);
    if (!list)
        return;
    TWorksheetRec title;
    // Numbers run on from the record count, so with 3 worksheets the new one becomes number 4.
    title.Number = uint16_t(WorkSheetRecCount(kind) + 1);
    title.Field = WorksheetTitleField;
    title.Cell.DataType = dtString;
    SetDataRecStr(title.Cell, NewWorksheetText);
    list->push_back(title);
    // Set for the new record before the refill, which then sets it again from the last row. The
    // refill blocks the list's signals, so no pick is raised and the host is told to open the
    // worksheet directly below.
    OpenWorksheetNo = title.Number;

    ShowWorkSheetsListBox(kind, false, -1);
    if (host)
        host->PrepareSpecificWorksheet(int16_t(kind), int16_t(OpenWorksheetNo), false, true);
}

void TNavNEWStyleWSForm::bDeleteClick()
{
    if (WorkSheetsListBox->currentRow() < 0)
        return;
    const int kind = fCurrentWS_ID;
    // Starts as false, so a screen's own message handler has to agree explicitly. The standard
    // question is asked only when no such handler is bound.
    bool continueDel = false;
    if (fOnDelMessage) {
        fOnDelMessage(kind, WSNavigatorSelected(), continueDel);
    } else {
        const int answer = qarnMessageDlg(QStringLiteral("Are you sure you want to delete the selected worksheet?"),
                                          mtConfirmation, mbYesNo, 0, QStringLiteral("Qarn 2015"));
        continueDel = answer == mrYes;
    }
    if (!continueDel)
        return;
    // The handlers and the host's deletion can take the pane down, so it is tested again before
    // its members are used.
    const QPointer<TNavNEWStyleWSForm> self(this);
    if (fBeforeDelete)
        fBeforeDelete(kind, WSNavigatorSelected());
    if (!self)
        return;
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->DeleteInterviewWorkSheet(kind, WSNavigatorSelected());
    // The number is read anew here, so the handler gets the worksheet selected after the deletion,
    // not the deleted one.
    if (self && self->fAfterDelete)
        self->fAfterDelete(kind, self->WSNavigatorSelected());
}

// Handles a changed row in two stages: ChangeSteps makes or refuses the pick, and only a pick that
// was made, on a pane that still exists, is followed by the after-pick handler.
void TNavNEWStyleWSForm::WorkSheetsListBoxChange()
{
    // True while the select handler runs, so that row changes it causes do not start another pick.
    if (fPreventReentry)
        return;
    FIsInOnChangeEvent = true;
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->fWorksheetSelected = true;
    const QPointer<TNavNEWStyleWSForm> self(this);
    bool picked = false;
    {
        // Closes the first stage on every way out, exceptions included. FIsInOnChangeEvent is
        // therefore down again before the after-pick handler runs, and the list is scrolled back
        // to the start of its titles.
        const auto done = qScopeGuard([self] {
            if (!self)
                return;
            self->FIsInOnChangeEvent = false;
            self->WorkSheetsListBox->horizontalScrollBar()->setValue(0);
        });
        picked = ChangeSteps();
    }
    if (!picked || !self)
        return;
    // The pick is made: the page's after-pick step, however the entry was picked (a
    // click, a double click, the arrows, Home or End, typing a title's letters).
    if (fOnAfterListClick) {
        // A copy: the step may rebind the pane.
        const TAfterListClickEvent afterPick = fOnAfterListClick;
        afterPick();
    }
}

// Answers true only when the pick stands. An empty list, a refusal by the screen, a selection
// being put back and a failing select handler all give false, and so does a pane destroyed by the
// handler.
bool TNavNEWStyleWSForm::ChangeSteps()
{
    const bool empty = WorkSheetsListBox->count() == 0;
    bDelete->setEnabled(fAllowDelete && !empty);
    if (empty)
        return false;

    // The screen is asked only when the selected worksheet differs from the open one. Going from
    // worksheet 2 to 3 asks; with a refusal, row and open worksheet are 2 again and the change
    // raised by putting the row back does not ask a second time.
    if (fOnListClick && WSNavigatorSelected() != OpenWorksheetNo) {
        bool continueClick = true;
        fOnListClick(continueClick);
        if (!continueClick) {
            SelectRowQuietly(CurrentTitleIndex());
            return false;
        }
    }

    // A refused selection put back is no pick.
    if (!NavNEWStyleWSFormUnit::SelectionEventsEnabled())
        return false;
    if (!fOnSelectWs)
        return true;
    const int current = CurrentTitleIndex();
    fPreventReentry = true;
    const QPointer<TNavNEWStyleWSForm> self(this);
    const auto reentry = qScopeGuard([self] {
        if (self)
            self->fPreventReentry = false;
    });
    // The row of the open worksheet is tested here, not the selected one, and a missing row (-1)
    // counts as not new.
    const bool newItem = current >= 0 && WorkSheetsListBox->item(current)->text() == NewWorksheetText;
    try {
        // A copy: the handler may rebind the pane.
        const TSelectWorkSheetEvent select = fOnSelectWs;
        select(fCurrentWS_ID, WSNavigatorSelected(), newItem);
    } catch (...) {
        // The user stays on the worksheet that is open.
        if (self)
            self->WorkSheetsListBox->setCurrentRow(self->CurrentTitleIndex());
        return false;
    }
    return bool(self);
}

void TNavNEWStyleWSForm::WorkSheetsListBoxClick()
{
    // A click that arrives while a row change is being handled is ignored, because the change
    // already makes the pick.
    if (WorkSheetsListBox->count() == 0 || FIsInOnChangeEvent)
        return;
    // A click (or Enter) on the entry already selected changes nothing, except on the
    // last entry, which is picked again (the create-new entry makes another record).
    if (WorkSheetsListBox->currentRow() == WorkSheetsListBox->count() - 1
        && CurrentTitleIndex() == WorkSheetsListBox->count() - 1)
        WorkSheetsListBoxChange();
}
