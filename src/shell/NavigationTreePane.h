// The navigation tree: the navigator model drawn as topics and their items, the entry of
// the shown page highlighted, a click on an entry turned into a page change through the
// host, three quick buttons (Pre-fill, Summary, Alerts service), and the full text of an
// entry too long for the pane shown as a hint.
#pragma once

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/QarnTree.h"

#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <functional>

class QTimer;
class TCustomNavigatorData;
class TQarnPanel;
class TTaxButton;
class TTextLbl;

// The host's page-selection handler: sender and the page index chosen.
using TSelectItemEvent = std::function<void(QObject* _Sender, int _pgIndex)>;

// A tree that swallows presses on disabled nodes and presses arriving while one is still
// being handled, and that wraps its long captions within its width.
class TTreeView : public TQarnTree {
    Q_OBJECT

public:
    static constexpr int LevelIndent = 19;

    explicit TTreeView(QWidget* parent = nullptr);

    // Called after a press the tree accepted.
    TNotifyEvent OnMouseDownEvent;
    bool canDoThis = true;

    // The level of a node: 0 for a top-level node.
    static int NodeLevel(const QTreeWidgetItem* node);
    // The width a node's caption may take: the column less the node's indent and a margin.
    int CaptionWidth(const QModelIndex& index) const;
    // Lays the content out again at the pane's width.
    void DoCalcContentBounds();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// One node; its tag (the page index it opens) is kept as item data.
class TTreeViewItem_wWhiteLine : public QTreeWidgetItem {
public:
    static constexpr int NodeHeight = 30;

    explicit TTreeViewItem_wWhiteLine(QTreeWidget* parent);
    explicit TTreeViewItem_wWhiteLine(QTreeWidgetItem* parent);

    int Tag() const;
    void SetTag(int tag);
};

// Paints a node: white text at size 11 when selected, black otherwise, and a white line
// along the node's bottom edge.
class TNavigatorItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class TNavNavigationTreeForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int HackDelay = 100;
    static constexpr int HintMaxWidth = 400;

    explicit TNavNavigationTreeForm(QWidget* owner = nullptr);

    // Shows a model (referred to, never owned) and sizes the pane to the host's panel.
    void InitializeNavigator(TCustomNavigatorData* data, const TSelectItemEvent& selectEvent, double height,
                             double width);
    // Highlights the entry that stands for the page, without calling onSelectItem.
    void SelectItemByScreenId(int screenId);
    // The page whose entry stands for the shown page.
    static int MapScreenId(int screenId);
    void ClearNavigatorSelection();
    void EnableHackTimer();
    void RealignTreeview();

    TCustomNavigatorData* Data() const { return fData; }
    bool SelectionEnabled() const { return fSelectionEnabled; }
    void SetSelectionEnabled(bool value) { fSelectionEnabled = value; }
    TSelectItemEvent onSelectItem;

    // The first node with the tag: top-level nodes in order, each before its children.
    TTreeViewItem_wWhiteLine* FindNodeByTag(int tag) const;

    QWidget* Panel2 = nullptr;
    TQarnPanel* Panel1 = nullptr;
    TTextLbl* lHeader = nullptr;
    TTreeView* navigatorTreeView = nullptr;
    TTaxButton* bPrefill = nullptr;
    TTaxButton* bSummary = nullptr;
    TTaxButton* bAlertService = nullptr;
    QTimer* tmrHack = nullptr;
    QTreeWidgetItem* MouseOverItem = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTree();
    void TreeMouseDown(QObject* sender);
    void bQuickButtonClick(TTaxButton* sender);
    void NavTreeItemMouseMove(const QPoint& at);
    void NavTreeItemMouseLeave();
    void tmrHackTimer();

    TCustomNavigatorData* fData = nullptr;
    bool fSelectionEnabled = true;
};
