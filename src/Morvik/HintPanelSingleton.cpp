/*
 * Shows a hint in a small box that is moved from control to control. ShowHint records the sender
 * and position, gives the box a parent, measures the text and starts the first timer; HintOnTimer
 * then places and shows the box and starts the second, whose end runs CancelHint. The two timers
 * are also the state: while either runs, a new request is dropped, so a control that wants its
 * hint at once must cancel the current one first.
 */
#include "Morvik/HintPanelSingleton.h"

#include "Morvik/MorvikStyle.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace HintPanelSingletonUnit {

// The unit's state: the one panel, and the control and position of the last request.
THintPanel* instance = nullptr;
// Turns null if the control is deleted between the request and the first timer's end, which
// HintOnTimer checks.
QPointer<QWidget> hintSender;
double hintX = 0;
double hintY = 0;

double TextWidth(const QLabel* label, const QString& text)
{
    return QFontMetricsF(label->font()).horizontalAdvance(text);
}

} // namespace HintPanelSingletonUnit

THintPanel* THintPanel::NewInstance(QWidget* owner)
{
    // Once a panel exists the owner passed in is ignored; the first caller's control remains the
    // owner.
    if (!HintPanelSingletonUnit::instance)
        HintPanelSingletonUnit::instance = new THintPanel(owner);
    return HintPanelSingletonUnit::instance;
}

THintPanel* THintPanel::Instance()
{
    return HintPanelSingletonUnit::instance;
}

THintPanel::THintPanel(QWidget* owner) : QObject(owner)
{
    // The box starts without a parent; ShowHint gives it one for each request it accepts.
    FHintPanel = new QFrame;
    FHintPanel->setAutoFillBackground(true);
    SetControlColour(FHintPanel, QPalette::Window, BoxColour);
    // Mouse events pass through the box to whatever lies beneath it.
    FHintPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FHintPanel->resize(1, 1);
    FHintPanel->hide();

    // A soft black shadow three pixels off towards the lower right.
    FHintPanelShadowEffect = new QGraphicsDropShadowEffect(FHintPanel);
    // 2.1 pixels each way make about 2.97 along the diagonal.
    FHintPanelShadowEffect->setOffset(2.1, 2.1);
    FHintPanelShadowEffect->setBlurRadius(6);
    FHintPanelShadowEffect->setColor(QColor(0, 0, 0, 153));
    FHintPanel->setGraphicsEffect(FHintPanelShadowEffect);

    FHintText = new QLabel(FHintPanel);
    FHintText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FHintText->setWordWrap(true);
    FHintText->setFont(ControlFont(11, false));
    FHintText->move(2, 1);
    FHintText->resize(DefaultMaxHintWidth, FHintText->height());
    // Read after the font is set, since the box heights are built from this line spacing.
    FTextHeight = QFontMetricsF(FHintText->font()).lineSpacing();

    FHintOnTimer.setInterval(ShowDelayMs);
    FHintOffTimer.setInterval(HideDelayMs);
    connect(&FHintOnTimer, &QTimer::timeout, this, &THintPanel::HintOnTimer);
    connect(&FHintOffTimer, &QTimer::timeout, this, &THintPanel::HintOffTimer);
}

THintPanel::~THintPanel()
{
    if (HintPanelSingletonUnit::instance == this)
        HintPanelSingletonUnit::instance = nullptr;
    // The box lives in another control's children; it may already be gone with them.
    delete FHintPanel.data();
}

void THintPanel::ShowHint(QWidget* sender, const QString& hintText, float x, float y)
{
    ShowHint(sender, hintText, DefaultMaxHintWidth, x, y);
}

void THintPanel::ShowHint(QWidget* sender, const QString& hintText, int maxHintWidth, float x, float y)
{
    using namespace HintPanelSingletonUnit;
    if (FHintOnTimer.isActive() || FHintOffTimer.isActive() || !sender || !FHintPanel)
        return;
    hintSender = sender;
    hintX = x;
    hintY = y;

    QWidget* parent = nullptr;
    if (IsTreeViewItem(sender))
        parent = qobject_cast<QWidget*>(FindParent(sender));
    else
        parent = sender->parentWidget();
    // A control without a parent holds the box itself.
    if (!parent)
        parent = sender;
    if (FHintPanel->parentWidget() != parent)
        FHintPanel->setParent(parent);
    FHintPanel->hide();

    QString text = hintText;
    // Each line end becomes a single character, so the measuring below can split on it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    // A carriage return ends a line of the hint.
    FHintText->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    const double maxWidth = maxHintWidth;
    const double w = TextWidth(FHintText, text);
    double width = 0;
    double height = 0;
    // One unbroken line that fits: a text 120 wide under a limit of 350 gets a box 125 wide and
    // one line high, plus 2.
    if (maxWidth > w && !text.contains(QLatin1Char('\r'))) {
        width = w + 5;
        height = FTextHeight + 2;
    } else {
        height = 2;
        width = maxWidth + 5;
        double largest = 0;
        QString rest = text;
        while (TextWidth(FHintText, rest) > 2 || rest.contains(QLatin1Char('\r'))) {
            const qsizetype end = rest.indexOf(QLatin1Char('\r'));
            const QString line = end < 0 ? rest : rest.left(end + 1);
            rest = end < 0 ? QString() : rest.mid(end + 1);
            const double l = TextWidth(FHintText, line) * 1.1;
            height += (std::trunc(l / maxWidth) + 1) * FTextHeight;
            largest = std::max(largest, l);
        }
        // Narrows the box when its widest line needs less than the limit: 220 gives 225 instead of
        // 355, while 770 keeps 355.
        if (maxWidth + 5 > largest)
            width = largest + 5;
    }
    FHintText->resize(int(std::ceil(width)), int(std::ceil(height)));
    FHintPanel->resize(FHintText->size());
    FHintOnTimer.start();
}

void THintPanel::CancelHint(QWidget*)
{
    // The sender is not looked at: any control's cancel hides the box and drops a pending request.
    if (FHintPanel)
        FHintPanel->hide();
    FHintOnTimer.stop();
    FHintOffTimer.stop();
}

void THintPanel::HintOnTimer()
{
    using namespace HintPanelSingletonUnit;
    FHintOnTimer.stop();
    QWidget* parent = FHintPanel ? FHintPanel->parentWidget() : nullptr;
    // The control or the box may have been deleted during the delay; then nothing is shown and
    // both timers stand still, so the next request is not held off.
    if (!hintSender || !parent) {
        FHintOffTimer.stop();
        return;
    }
    QWidget* sender = hintSender.data();
    int x = 0;
    int y = 0;
    // For a tree the caller's position is used as it is, in the coordinates of the box's parent
    // and without fitting it to the edges.
    if (IsTreeViewItem(sender)) {
        x = int(hintX);
        y = int(hintY);
    } else {
        // The box starts at the pointer's x, or at 10 when the pointer is left of the parent.
        x = parent->mapFromGlobal(QCursor::pos()).x();
        if (x < 0)
            x = 10;
        const int senderTop = sender == parent ? 0 : sender->mapTo(parent, QPoint(0, 0)).y();
        y = senderTop + sender->height();
        // Shifts the box left to end at the parent's edge: pointer at 300, box 225 wide, parent
        // 400 wide gives 175.
        if (x + FHintPanel->width() > parent->width())
            x = parent->width() - FHintPanel->width();
        // With no room below, the box goes above the control. A control at 280 that is 20 high,
        // with a box 40 high in a parent 310 high, would reach 340, so y becomes 240.
        if (y + FHintPanel->height() > parent->height())
            y = senderTop - FHintPanel->height();
    }
    FHintPanel->move(x, y);
    FHintPanel->show();
    FHintPanel->raise();
    FHintText->raise();
    FHintOffTimer.start();
}

void THintPanel::HintOffTimer()
{
    CancelHint(nullptr);
}

QObject* THintPanel::FindParent(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (o->objectName() == QLatin1String("lytBase") || o->objectName() == QLatin1String("pButton"))
            return o;
    }
    return nullptr;
}

bool THintPanel::IsTreeViewItem(const QObject* sender)
{
    // Tree items are not widgets here: the hint comes from the tree or its viewport.
    if (qobject_cast<const QTreeView*>(sender))
        return true;
    // A tree has other child widgets too, such as its header; of these the viewport alone counts.
    return sender && sender->parent() && qobject_cast<const QTreeView*>(sender->parent()) &&
           static_cast<const QAbstractItemView*>(sender->parent())->viewport() == sender;
}
