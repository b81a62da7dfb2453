/*
 * Shows the navigator model as a two-level tree and turns presses into page changes.
 * InitializeNavigator takes the model and the host's handler, and BuildTree makes one node per
 * topic and item, each keeping only a page number as its tag. A press goes from TTreeView through
 * OnMouseDownEvent to TreeMouseDown, which calls the handler; the quick buttons go straight to the
 * interview form. In the other direction SelectItemByScreenId highlights the entry for a page the
 * host has shown. Layout, drawing and the hint for long captions share one font rule and one
 * indent.
 */
#include "shell/NavigationTreePane.h"

#include "Morvik/HintPanelSingleton.h"
#include "Morvik/QarnPanels.h"
#include "Morvik/TaxButton.h"
#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "shell/InterviewForm.h"
#include "shell/NavigatorTopics.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

namespace NavigationTreePaneUnit {

// One above Qt::UserRole, so the tag cannot collide with the roles Qt itself reads from an item.
constexpr int TagRole = Qt::UserRole + 1;
// These four are fields that get checked just before this pane asks for a page, so they are
// already set when the page change runs.
constexpr int PrefillKeepTreeField = 2296;
constexpr int CGTSummaryChosenField = 3014;
constexpr int PrefillFromQuickButtonField = 2331;
constexpr int AlertsFromQuickButtonField = 2365;
// Used twice: taken off the width a caption may fill, and added to the height of the wrapped text.
constexpr int NodeTextMargin = 10;

const QColor GrayBackGround(0xE6, 0xE6, 0xE6);
const QColor SelectedNodeColour(0x1F, 0x4E, 0x79);

// Drawing, row measuring and the hint test all take the font from here; a different font in one of
// them would wrap or cut captions at the wrong place.
QFont NodeFont(bool selected)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(selected ? 11 : 10);
    return font;
}

// With number "10" and caption "Interest" the text is "10 – Interest"; an entry without a number,
// as topics are, shows its caption alone.
QString NodeText(const TNavigatorItem& item)
{
    if (item.questionNumber().isEmpty())
        return item.caption();
    return item.questionNumber() + QStringLiteral(" \u2013 ") + item.caption();
}

// Pages without an entry of their own, and the page of the entry that stands for them.
struct TPageMap {
    int shown;
    int entry;
};
// Pages on the left are highlighted as if the page on the right were shown: 325, 326 and 327 all
// light up the entry for 310. The lookup is a single step, so a right-hand page is not mapped
// again.
constexpr TPageMap PageMap[] = {
    {225, 230},  {231, 228},  {232, 219},  {325, 310},  {326, 310},  {327, 310},
    {2130, 2103}, {5501, 6601}, {5542, 6601}, {5706, 5708}, {8001, 7901},
};

// Depth first, the node before its children, so when a topic and one of its items carry the same
// tag the topic is found. The cast holds because BuildTree puts only this node type into the tree.
TTreeViewItem_wWhiteLine* FindIn(QTreeWidgetItem* node, int tag)
{
    auto* own = static_cast<TTreeViewItem_wWhiteLine*>(node);
    if (own->Tag() == tag)
        return own;
    for (int i = 0; i < node->childCount(); ++i) {
        if (TTreeViewItem_wWhiteLine* found = FindIn(node->child(i), tag))
            return found;
    }
    return nullptr;
}

// The holder is 30 high with a top margin of 5, which leaves exactly the 25 the button needs. The
// button starts without keyboard focus; InitializeNavigator grants it once the tree is built.
TTaxButton* QuickButton(QWidget* parent, QVBoxLayout* column, const char* name, const QString& caption, int page)
{
    auto* holder = new QWidget(parent);
    holder->setFixedHeight(30);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 5, 0, 0);
    auto* button = new TTaxButton(caption, holder);
    button->setObjectName(QLatin1String(name));
    button->SetTag(page);
    button->setFixedSize(160, 25);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    button->SetTabStop(false);
    row->addWidget(button);
    row->addStretch();
    column->addWidget(holder);
    return button;
}

} // namespace NavigationTreePaneUnit

// Tree ----------------------------------------------------------------------------------

TTreeView::TTreeView(QWidget* parent) : TQarnTree(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(LevelIndent);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long captions wrap within the pane rather than run past its edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // The last section must not stretch and the column must be fixed, or the header would override
    // the width DoCalcContentBounds sets.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
    setItemDelegate(new TNavigatorItemDelegate(this));
    // Without tracking, move events arrive only while a mouse button is held, and the hints would
    // not follow a plain hover.
    viewport()->setMouseTracking(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this] { DoCalcContentBounds(); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { DoCalcContentBounds(); });
}

// Counts the parents above the node, so an item under a topic is at level 1.
int TTreeView::NodeLevel(const QTreeWidgetItem* node)
{
    int level = 0;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        ++level;
    return level;
}

// Each ancestor costs one indent, and a decorated root one more. With a column of 200 and a
// decorated root, a topic gets 200 - 19 - 10 = 171 and its item 200 - 38 - 10 = 152. The result is
// at least 1, so a very narrow pane still gives a usable wrapping width.
int TTreeView::CaptionWidth(const QModelIndex& index) const
{
    int depth = rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++depth;
    return std::max(columnWidth(0) - indentation() * depth - NavigationTreePaneUnit::NodeTextMargin, 1);
}

void TTreeView::DoCalcContentBounds()
{
    // The column is as wide as the pane; the rows take the height of their wrapped captions.
    setColumnWidth(0, viewport()->width());
    // Row heights depend on the column width, so the layout has to follow the width change.
    doItemsLayout();
}

// The base class handles the press first, so the selection is already up to date when
// OnMouseDownEvent runs and TreeMouseDown reads it.
void TTreeView::mousePressEvent(QMouseEvent* event)
{
    if (!canDoThis)
        return;
    // The click gave the tree the focus and a control that refused to be left took it
    // back: nothing is selected, so the page is not changed.
    if (TTaxButton::FocusTakenBackFrom(this))
        return;
    canDoThis = false;
    // The handler may change the page and process further events; presses arriving meanwhile are
    // dropped. The guard lifts the block on every way out, exceptions included.
    const auto done = qScopeGuard([this] { canDoThis = true; });
    QTreeWidgetItem* node = itemAt(event->position().toPoint());
    // A press beside every entry chooses none: the page and its entry stay as they are.
    if (!node || node->isDisabled())
        return;
    QTreeWidget::mousePressEvent(event);
    viewport()->update();
    if (OnMouseDownEvent)
        OnMouseDownEvent(this);
}

void TTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // A change of height alone leaves the two widths equal and skips the costly new layout.
    if (columnWidth(0) != viewport()->width())
        DoCalcContentBounds();
}

// Nodes ---------------------------------------------------------------------------------

TTreeViewItem_wWhiteLine::TTreeViewItem_wWhiteLine(QTreeWidget* parent) : QTreeWidgetItem(parent) {}

TTreeViewItem_wWhiteLine::TTreeViewItem_wWhiteLine(QTreeWidgetItem* parent) : QTreeWidgetItem(parent) {}

int TTreeViewItem_wWhiteLine::Tag() const
{
    // A node whose tag was never set reads as 0.
    return data(0, NavigationTreePaneUnit::TagRole).toInt();
}

void TTreeViewItem_wWhiteLine::SetTag(int tag)
{
    setData(0, NavigationTreePaneUnit::TagRole, tag);
}

// The one place where font and colours are decided; paint and sizeHint both pass through it, so a
// row is measured with the font it is drawn in.
void TNavigatorItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    namespace U = NavigationTreePaneUnit;
    QStyledItemDelegate::initStyleOption(option, index);
    const bool selected = option->state & QStyle::State_Selected;
    option->font = U::NodeFont(selected);
    option->fontMetrics = QFontMetrics(option->font);
    const QColor text = selected ? QColor(Qt::white) : QColor(Qt::black);
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, text);
    option->palette.setColor(QPalette::Highlight, U::SelectedNodeColour);
    // Has to follow the general Text colour, which is set for all colour groups and would
    // otherwise replace the grey.
    if (!(option->state & QStyle::State_Enabled))
        option->palette.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::gray));
}

void TNavigatorItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem own(option);
    initStyleOption(&own, index);
    if (own.state & QStyle::State_Selected)
        painter->fillRect(own.rect, NavigationTreePaneUnit::SelectedNodeColour);
    // The base class receives the untouched option because it calls initStyleOption on its own
    // copy; the local copy serves only the background fill above.
    QStyledItemDelegate::paint(painter, option, index);
    // The white line under every node runs past both ends of the node's own rectangle.
    painter->save();
    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap));
    const int y = option.rect.bottom();
    painter->drawLine(option.rect.left() - 50, y, option.rect.right() + 100, y);
    painter->restore();
}

// The height is the larger of 30 and the wrapped text plus 10: one line of 16 gives 26 and so
// stays at 30, two lines give 32 + 10 = 42.
QSize TNavigatorItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(TTreeViewItem_wWhiteLine::NodeHeight);
    const auto* tree = qobject_cast<const TTreeView*>(parent());
    // The caption width comes from the tree, so a delegate with any other parent falls back to the
    // fixed row height.
    if (!tree)
        return size;
    QStyleOptionViewItem own(option);
    initStyleOption(&own, index);
    const int width = tree->CaptionWidth(index);
    const QRect wrapped = own.fontMetrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, own.text);
    size.setHeight(std::max(size.height(), wrapped.height() + NavigationTreePaneUnit::NodeTextMargin));
    size.setWidth(std::min(size.width(), width));
    return size;
}

// Pane ----------------------------------------------------------------------------------

TNavNavigationTreeForm::TNavNavigationTreeForm(QWidget* owner) : QWidget(owner)
{
    namespace U = NavigationTreePaneUnit;
    setObjectName(QStringLiteral("NavNavigationTreeForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette grey = Panel2->palette();
    grey.setColor(QPalette::Window, U::GrayBackGround);
    Panel2->setPalette(grey);
    outer->addWidget(Panel2);

    auto* lNavMain = new QVBoxLayout(Panel2);
    lNavMain->setContentsMargins(5, 10, 5, 10);
    lNavMain->setSpacing(0);

    Panel1 = new TQarnPanel(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    auto* headerRow = new QHBoxLayout(Panel1);
    headerRow->setContentsMargins(0, 0, 0, 0);
    lHeader = new TTextLbl(Panel1);
    lHeader->setObjectName(QStringLiteral("lHeader"));
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setBold(true);
    lHeader->setFont(headerFont);
    lHeader->FMSetText({QStringLiteral("<T1>Navigator<.>")});
    headerRow->addWidget(lHeader, 0, Qt::AlignCenter);
    lNavMain->addWidget(Panel1);

    navigatorTreeView = new TTreeView(Panel2);
    navigatorTreeView->setObjectName(QStringLiteral("navigatorTreeView"));
    SetControlTag(navigatorTreeView, -100);
    navigatorTreeView->setStyleSheet(QStringLiteral("QTreeWidget { background: #E6E6E6; border: none; }"));
    // Mouse and wheel events of a scroll area go to its viewport, so the filter has to sit there
    // and not on the tree.
    navigatorTreeView->viewport()->installEventFilter(this);
    lNavMain->addWidget(navigatorTreeView, 1);

    bPrefill = U::QuickButton(Panel2, lNavMain, "bPrefill", QStringLiteral("Pre-fill"), 310);
    bSummary = U::QuickButton(Panel2, lNavMain, "bSummary", QStringLiteral("Summary"), 350);
    bAlertService = U::QuickButton(Panel2, lNavMain, "bAlertService", QStringLiteral("Alerts service"), 390);
    for (TTaxButton* button : {bPrefill, bSummary, bAlertService})
        connect(button, &QPushButton::clicked, this, [this, button] { bQuickButtonClick(button); });

    // The timer repeats by nature; tmrHackTimer stops it on its first tick, which makes each start
    // a single delayed realignment.
    tmrHack = new QTimer(this);
    tmrHack->setInterval(HackDelay);
    connect(tmrHack, &QTimer::timeout, this, [this] { tmrHackTimer(); });
}

// May be called again with another model, which replaces the whole tree. A null model gives an
// empty tree. The model is only pointed to and has to outlive its use here.
void TNavNavigationTreeForm::InitializeNavigator(TCustomNavigatorData* data, const TSelectItemEvent& selectEvent,
                                                 double height, double width)
{
    fData = data;
    resize(static_cast<int>(width), static_cast<int>(height));
    fSelectionEnabled = false;
    // Runs even if building the tree throws, so the pane does not stay with selection disabled.
    // The quick buttons are hidden while the CGT module is active.
    const auto finish = qScopeGuard([this] {
        fSelectionEnabled = true;
        for (TTaxButton* button : {bPrefill, bSummary, bAlertService}) {
            button->setFocusPolicy(Qt::StrongFocus);
            button->setVisible(!CGTModuleActive);
        }
    });
    BuildTree();
    onSelectItem = selectEvent;
}

void TNavNavigationTreeForm::BuildTree()
{
    IQarnCtrlCommonInterfaceMethods::HideHint(navigatorTreeView);
    navigatorTreeView->clear();
    // Clearing the tree deletes its nodes, so a remembered hover node would dangle.
    MouseOverItem = nullptr;
    navigatorTreeView->OnMouseDownEvent = [this](QObject* sender) { TreeMouseDown(sender); };
    if (!fData)
        return;
    for (int t = 0; t < fData->topicCount(); ++t) {
        const TNavigatorTopic* topic = fData->GetTopic(t);
        auto* topicNode = new TTreeViewItem_wWhiteLine(navigatorTreeView);
        topicNode->setText(0, topic->caption());
        topicNode->SetTag(topic->screenId());
        for (int i = 0; i < topic->itemCount(); ++i) {
            const TNavigatorItem* item = topic->GetItem(i);
            auto* node = new TTreeViewItem_wWhiteLine(topicNode);
            node->setText(0, NavigationTreePaneUnit::NodeText(*item));
            // The node holds no pointer to the model entry; the screen id is the only link between
            // the two, in both directions.
            node->SetTag(item->screenId());
        }
    }
    navigatorTreeView->DoCalcContentBounds();
}

TTreeViewItem_wWhiteLine* TNavNavigationTreeForm::FindNodeByTag(int tag) const
{
    for (int i = 0; i < navigatorTreeView->topLevelItemCount(); ++i) {
        if (TTreeViewItem_wWhiteLine* found = NavigationTreePaneUnit::FindIn(navigatorTreeView->topLevelItem(i), tag))
            return found;
    }
    return nullptr;
}

// Reached only through a press the tree accepted. The realignment is started even when nothing is
// selected or no handler is set.
void TNavNavigationTreeForm::TreeMouseDown(QObject*)
{
    namespace U = NavigationTreePaneUnit;
    const QList<QTreeWidgetItem*> selected = navigatorTreeView->selectedItems();
    if (!selected.isEmpty() && onSelectItem) {
        auto* node = static_cast<TTreeViewItem_wWhiteLine*>(selected.first());
        // Read before the handler runs, since a page change that rebuilds the tree deletes the
        // node. Page 310 or 324 checks field 2296 and page 2103 checks field 3014 first.
        const int page = node->Tag();
        if (page == 310 || page == 324)
            SetFieldChecked(U::PrefillKeepTreeField);
        else if (page == 2103)
            SetFieldChecked(U::CGTSummaryChosenField);
        WriteGeneralInfoLog(QStringLiteral("User selected ") + node->text(0));
        // A copy: the page change may set up the pane again.
        const TSelectItemEvent select = onSelectItem;
        select(this, page);
    }
    EnableHackTimer();
}

// Unlike a press in the tree, this bypasses onSelectItem and uses the page kept in the button's
// tag. Pre-fill and Alerts service each check their own field first; Summary checks none.
void TNavNavigationTreeForm::bQuickButtonClick(TTaxButton* sender)
{
    namespace U = NavigationTreePaneUnit;
    if (!sender)
        return;
    if (sender->objectName() == QLatin1String("bPrefill"))
        SetFieldChecked(U::PrefillFromQuickButtonField);
    else if (sender->objectName() == QLatin1String("bAlertService"))
        SetFieldChecked(U::AlertsFromQuickButtonField);
    WriteGeneralInfoLog(QStringLiteral("User selected ") + sender->text());
    if (TInterviewForm* host = TInterviewForm::Instance())
        host->ShowNewScreen(sender->Tag());
}

// Page 2130 gives 2103; a page without a row in the table comes back unchanged.
int TNavNavigationTreeForm::MapScreenId(int screenId)
{
    for (const auto& entry : NavigationTreePaneUnit::PageMap) {
        if (entry.shown == screenId)
            return entry.entry;
    }
    return screenId;
}

// The old highlight goes first, so a page for which the model finds no entry leaves nothing
// highlighted. The node is then looked up by the found entry's own page, which may be lower than
// the page asked for.
void TNavNavigationTreeForm::SelectItemByScreenId(int screenId)
{
    navigatorTreeView->clearSelection();
    navigatorTreeView->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    if (!fData)
        return;
    TNavigatorItem* entry = fData->LocateItemByScreenId(MapScreenId(screenId));
    if (!entry)
        return;
    {
        // With the handler empty, highlighting from code cannot ask for another page change. The
        // guard puts it back at the end of this block, and the saved copy is declared first so
        // that it outlives the guard.
        const TSelectItemEvent saved = onSelectItem;
        onSelectItem = nullptr;
        const auto restore = qScopeGuard([this, &saved] { onSelectItem = saved; });
        if (TTreeViewItem_wWhiteLine* node = FindNodeByTag(entry->screenId())) {
            // Selected, never current: the tree takes no focus, and a current entry would
            // tell the screen reader it had it.
            node->setSelected(true);
            QTreeWidgetItem* topic = node->parent() ? node->parent() : node;
            // Only the topic of the shown page stays open. The others are closed before the
            // realignment, because closing them moves the entry that is scrolled to.
            for (int i = 0; i < navigatorTreeView->topLevelItemCount(); ++i) {
                QTreeWidgetItem* other = navigatorTreeView->topLevelItem(i);
                if (other != topic)
                    other->setExpanded(false);
            }
            topic->setExpanded(true);
            RealignTreeview();
        }
    }
    fData->SelectItem(entry);
}

void TNavNavigationTreeForm::ClearNavigatorSelection()
{
    navigatorTreeView->clearSelection();
}

void TNavNavigationTreeForm::EnableHackTimer()
{
    // Starting a running timer begins its interval anew, so several calls within 100 ms lead to
    // one realignment.
    tmrHack->start();
}

void TNavNavigationTreeForm::RealignTreeview()
{
    navigatorTreeView->DoCalcContentBounds();
    // The entry was scrolled to while the pane was still small: scroll only as far as
    // the laid-out tree needs.
    if (const QList<QTreeWidgetItem*> selected = navigatorTreeView->selectedItems(); !selected.isEmpty()) {
        navigatorTreeView->verticalScrollBar()->setValue(0);
        navigatorTreeView->scrollToItem(selected.first());
    }
}

// Without a visible parent there is no settled size to lay out for, so the tick is dropped and not
// repeated.
void TNavNavigationTreeForm::tmrHackTimer()
{
    tmrHack->stop();
    if (parentWidget() && parentWidget()->isVisible())
        RealignTreeview();
}

// Only observes: the result comes from the base class, so the tree still handles the events
// itself.
bool TNavNavigationTreeForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == navigatorTreeView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            NavTreeItemMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            NavTreeItemMouseLeave();
            break;
        case QEvent::Wheel:
            // After the tree has scrolled.
            QTimer::singleShot(0, this, [this] { RealignTreeview(); });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Moving to another node, or off all nodes, hides the old hint at once; a new one appears only if
// the caption does not fit on one line.
void TNavNavigationTreeForm::NavTreeItemMouseMove(const QPoint& at)
{
    if (!TInterviewForm::Instance())
        return;
    QTreeWidgetItem* node = navigatorTreeView->itemAt(at);
    if (node != MouseOverItem) {
        IQarnCtrlCommonInterfaceMethods::HideHint(navigatorTreeView);
        MouseOverItem = node;
    }
    if (!node)
        return;
    int available = navigatorTreeView->width();
    if (navigatorTreeView->verticalScrollBar()->isVisible())
        available -= navigatorTreeView->verticalScrollBar()->width();
    // Example: a pane of 200 with a scroll bar of 17 leaves 183, and an item at level 1 has 183 -
    // 19 = 164. A caption of 163 shows no hint, one of 164 does.
    const int level = TTreeView::NodeLevel(node);
    const QFontMetrics metrics(NavigationTreePaneUnit::NodeFont(node->isSelected()));
    if (available - TTreeView::LevelIndent * level > metrics.horizontalAdvance(node->text(0)))
        return;
    // The hint lies over the node, in the coordinates of the widget the hint panel uses.
    auto* base = qobject_cast<QWidget*>(THintPanel::FindParent(navigatorTreeView));
    if (!base)
        base = navigatorTreeView;
    // The rectangle is in viewport coordinates, hence the mapping from the viewport, which needs
    // base to be one of its ancestors.
    const QRect rect = navigatorTreeView->visualItemRect(node);
    const QPoint origin = navigatorTreeView->viewport()->mapTo(base, rect.topLeft());
    IQarnCtrlCommonInterfaceMethods::ShowHint(navigatorTreeView, node->text(0), HintMaxWidth,
                                              float(TTreeView::LevelIndent + origin.x()), float(origin.y()));
}

// The hover node stays remembered; coming back to it still shows the hint, since only hiding
// depends on a change of node.
void TNavNavigationTreeForm::NavTreeItemMouseLeave()
{
    IQarnCtrlCommonInterfaceMethods::HideHint(navigatorTreeView);
}
