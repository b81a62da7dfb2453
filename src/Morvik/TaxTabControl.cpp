/*
 * Moves the page selection and the keyboard focus together across a strip of tabs and tells the
 * screen reader which page is open. A click on the strip or an arrow key in the focused item
 * switches the page, makes the new item the focusable one and gives it the focus. Gaining the
 * focus leads to DoEnter, which lights the strip and announces the item. Pages that are not tab
 * items are passed over by null checks.
 */
#include "Morvik/TaxTabControl.h"

#include "Morvik/MorvikEntry.h"
#include "Morvik/MorvikStyle.h"
#include "QarnFramework/Common/RunTime.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QTabBar>

namespace TaxTabControlUnit {

constexpr QRgb GlowColour = 0x82005ACC;
constexpr double GlowOpacity = 0.9;

} // namespace TaxTabControlUnit

TTaxTabControl::TTaxTabControl(QWidget* parent) : QTabWidget(parent)
{
    // The items take the focus, not the strip: the reader then hears the item's text.
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->setFont(ControlFont(11, false));
    // A click on the tab already open changes no page, so currentChanged stays silent, yet the
    // focus must come back to the item. A click beside the tabs gives -1, which finds no item.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (TTaxTabItem* item = Item(index))
            item->Click();
    });
    // A page switched by the program stays reachable by the keyboard.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (TTaxTabItem* item = Item(index))
            item->Activate();
    });
}

TTaxTabItem* TTaxTabControl::Item(int index) const
{
    return qobject_cast<TTaxTabItem*>(widget(index));
}

void TTaxTabControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (TTaxTabItem* item = Item(index))
        item->setFocusPolicy(Qt::StrongFocus);
}

void TTaxTabControl::ShowFocusGlow(bool focused)
{
    using namespace TaxTabControlUnit;
    if (!FEffectGlow) {
        auto* glow = new QGraphicsDropShadowEffect;
        // The two opacities multiply: alpha 0x82 is 130 of 255, about 0.51, and times 0.9 about
        // 0.46.
        QColor colour = QColor::fromRgba(GlowColour);
        colour.setAlphaF(float(colour.alphaF() * GlowOpacity));
        glow->setColor(colour);
        glow->setOffset(0, 0);
        glow->setBlurRadius(8);
        // The tab bar owns the effect from here on. FEffectGlow turns null if the bar deletes it,
        // and the next call builds another.
        tabBar()->setGraphicsEffect(glow);
        FEffectGlow = glow;
    }
    FEffectGlow->setEnabled(focused);
}

// ---------------------------------------------------------------------------------------

TTaxTabItem::TTaxTabItem(QWidget* parent) : QWidget(parent)
{
    InstallMorvikAccessibility();
}

// A failed search is not kept, so an item asked before it was added to a tab control looks again
// next time.
TTaxTabControl* TTaxTabItem::TabParent() const
{
    // A page sits in the tab control's page stack.
    if (!FTabParent && parentWidget())
        FTabParent = qobject_cast<TTaxTabControl*>(parentWidget()->parentWidget());
    return FTabParent;
}

QString TTaxTabItem::Text() const
{
    TTaxTabControl* tabs = TabParent();
    return tabs ? tabs->tabText(tabs->indexOf(this)) : QString();
}

// The loop takes the focus policy from this item too, so its own is set last.
void TTaxTabItem::Activate()
{
    if (TTaxTabControl* tabs = TabParent()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (TTaxTabItem* item = tabs->Item(i))
                item->setFocusPolicy(Qt::NoFocus);
        }
    }
    setFocusPolicy(Qt::StrongFocus);
}

void TTaxTabItem::Animate()
{
    if (TTaxTabControl* tabs = TabParent())
        tabs->ShowFocusGlow(hasFocus());
}

// currentIndex counts from 0: with the second of three pages open it is 1 and is read as 2 of 3.
QString TTaxTabItem::GetControlText() const
{
    TTaxTabControl* tabs = TabParent();
    const int selected = tabs ? tabs->currentIndex() + 1 : 0;
    const int total = tabs ? tabs->count() : 0;
    return Text() + QStringLiteral(" selected tab, ") + IntToStr(selected) + QStringLiteral(" of ") + IntToStr(total) +
           QStringLiteral(". To switch between pages press left or right arrow key.");
}

TAccessibleRole TTaxTabItem::GetRole() const
{
    return TAccessibleRole::TabGroup;
}

void TTaxTabItem::Click()
{
    if (TTaxTabControl* tabs = TabParent())
        tabs->setCurrentWidget(this);
    // Repeated here for a click on the open tab, where setCurrentWidget sends no currentChanged.
    Activate();
    setFocus(Qt::MouseFocusReason);
    Animate();
}

void TTaxTabItem::keyPressEvent(QKeyEvent* event)
{
    KeyDown(event);
}

void TTaxTabItem::KeyDown(QKeyEvent* event)
{
    // The arrows switch pages; no other key does anything here.
    event->accept();
    TTaxTabControl* tabs = TabParent();
    if (!tabs)
        return;
    const int selected = tabs->currentIndex();
    if (event->key() == Qt::Key_Right && selected < tabs->count() - 1)
        SwitchTo(selected + 1);
    else if (event->key() == Qt::Key_Left && selected > 0)
        SwitchTo(selected - 1);
}

// Relies on KeyDown for a tab control and an index in range. A page of another kind is shown
// without placing the focus.
void TTaxTabItem::SwitchTo(int index)
{
    TTaxTabControl* tabs = TabParent();
    TTaxTabItem* next = tabs->Item(index);
    // Focusable before the switch, so the focus leaving this page lands on the item
    // itself rather than on a control inside it.
    if (next)
        next->Activate();
    tabs->setCurrentIndex(index);
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

void TTaxTabItem::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (FEntry.Enters(this, event->reason()))
        DoEnter();
}

void TTaxTabItem::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
    Animate();
    Activate();
    AnnounceFocus(this);
}

// Both branches refresh the glow, as DoExit does so itself; OnExit runs only for an exit that
// FEntry counts.
void TTaxTabItem::focusOutEvent(QFocusEvent* event)
{
    if (FEntry.Exits(this, event->reason()))
        DoExit();
    else
        Animate();
    QWidget::focusOutEvent(event);
}

void TTaxTabItem::DoExit()
{
    Animate();
    if (OnExit)
        OnExit(this);
}
