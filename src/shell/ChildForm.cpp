/*
 * Gives the interview's screens their common behaviour: review labels, text variables, message
 * boxes and resize hooks. The host registers one strip widget, and each screen puts its own labels
 * in it, so the strip is shared while the labels are owned by the screen. AfterConstruction makes
 * the first label, sets the strip's visibility, replaces variables and then calls OnCreate; the
 * strip has to be registered before that for a label to be made. A label's height change leads
 * back to SizeReviewStrip, which fits the strip to this screen's labels.
 */
#include "shell/ChildForm.h"

#include "Morvik/Textlbl.h"
#include "core/ReviewManager.h"
#include "core/VariableManager.h"

#include <QtCore/QMetaObject>
#include <QtCore/QVariant>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace ChildFormUnit {

// The host's review strip, shared by every screen.
QPointer<QWidget>& ReviewStrip()
{
    // A QPointer turns null when the host destroys the strip, so later calls find no strip instead
    // of a dangling address.
    static QPointer<QWidget> strip;
    return strip;
}

// Between the second label and the first when both show.
constexpr int ReviewLabelGap = 10;

// Depth-first in child order, starting at the widget itself.
const TTextLbl* FirstAttentionLabel(const QObject* object)
{
    // isHidden looks only at the label's own state, not at its parents', so a label is found even
    // before its screen is on display. A label of another kind does not end the search; its
    // children are searched next.
    if (const auto* label = qobject_cast<const TTextLbl*>(object)) {
        if (label->GetKind() == tlkAttention && !label->isHidden())
            return label;
    }
    for (const QObject* child : object->children())
        if (const TTextLbl* found = FirstAttentionLabel(child))
            return found;
    return nullptr;
}

} // namespace ChildFormUnit

// Anything that depends on the derived class waits for AfterConstruction, because metaObject would
// still answer for TChildForm while this constructor runs.
TChildForm::TChildForm(QWidget* owner) : QWidget(owner)
{
    FAllowTabOrderChange = true;
    fLoadAborted = false;
}

TChildForm::~TChildForm()
{
    // The labels live in the host's strip but belong to the screen.
    delete fReviewLabel2.data();
    // If the strip went first it took the labels with it; the pointers are then null and deleting
    // them does nothing. Otherwise deleting them here also ends the height callbacks, which hold
    // this screen's address.
    delete fReviewLabel.data();
}

// To be called once the derived object is complete. The label is created first because the next
// step may focus it and the variable pass includes it. OnCreate comes last, so texts it sets are
// not covered by that pass.
void TChildForm::AfterConstruction()
{
    ReviewLabel();
    SetDefaultReviewLabelVisibility(TReviewManager::DisplayReviewLabel(CreateReviewLabelIdentifier()));
    ReplaceLabelVariables();
    if (OnCreate)
        OnCreate(this);
}

QString TChildForm::ClassName() const
{
    if (!fClassName.isEmpty())
        return fClassName;
    const QString qualified = QString::fromLatin1(metaObject()->className());
    // Keeps what follows the last colon: "Shell::TSample" gives "TSample". Without a colon
    // lastIndexOf returns -1, and mid(0) keeps the whole name.
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1);
}

// Text variables ---------------------------------------------------------------------------

void TChildForm::ReplaceLabelVariables()
{
    // The search covers the screen's descendants at any depth. The review labels are children of
    // the strip and would be missed, so they are added by hand.
    QList<QWidget*> owned = findChildren<QWidget*>();
    for (TReviewLabel* label : {fReviewLabel.data(), fReviewLabel2.data()})
        if (label)
            owned.append(label);
    for (QWidget* control : owned) {
        if (auto* marked = qobject_cast<TTextLbl*>(control)) {
            // The lines are joined so that variables are replaced in one pass, then split again; a
            // value containing a line break therefore becomes separate lines. Unchanged text is
            // not written back.
            const QString text = marked->text().join(QLatin1Char('\n'));
            const QString replaced = TVariableManager::ReplaceVariables(text);
            // Written back through the label's own setter, so that the markup is read again.
            if (replaced != text)
                marked->FMSetText(replaced.split(QLatin1Char('\n')));
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            // Plain labels come second, after the TTextLbl test, so that a marked-up label always
            // takes the branch with its own setter.
            const QString replaced = TVariableManager::ReplaceVariables(label->text());
            if (replaced != label->text())
                label->setText(replaced);
        }
    }
}

// Review strip -----------------------------------------------------------------------------

QWidget* TChildForm::GetInterviewReviewPanel()
{
    return ChildFormUnit::ReviewStrip().data();
}

// Passing null unregisters the strip. A strip that already has a layout keeps it, so registering
// the same one again adds no second stretch.
void TChildForm::SetInterviewReviewPanel(QWidget* strip)
{
    ChildFormUnit::ReviewStrip() = strip;
    if (!strip || strip->layout())
        return;
    // The first label of a screen goes above the stretch, the second below it.
    auto* layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
}

// The key under which the review manager is asked whether this screen's label shows; a changed
// class name therefore changes the key.
QString TChildForm::CreateReviewLabelIdentifier() const
{
    return ClassName();
}

// Creates the label on the first call and returns the same one afterwards; null while no strip is
// registered, so callers have to check.
TReviewLabel* TChildForm::ReviewLabel()
{
    return CreateReviewLabel(fReviewLabel, QStringLiteral("lblReviewlbl1"), TLabelPlace::Top);
}

TReviewLabel* TChildForm::ReviewLabel2()
{
    return CreateReviewLabel(fReviewLabel2, QStringLiteral("lblReviewlbl2"), TLabelPlace::Bottom);
}

TReviewLabel* TChildForm::CreateReviewLabel(QPointer<TReviewLabel>& label, const QString& name, TLabelPlace place)
{
    QWidget* strip = GetInterviewReviewPanel();
    if (!strip)
        return nullptr;
    // The pointer is null again if the label was destroyed together with an earlier strip, in
    // which case a new one is made in the current strip.
    if (label)
        return label;
    label = new TReviewLabel(strip);
    label->setObjectName(name);
    // Focusable, so that the screen reader reaches it.
    label->SetMode(tlmVisionImpaired);
    label->SetTabStop(true);
    // A strip that has not been laid out may have no width yet; the label still gets at least 1.
    label->resize(std::max(strip->contentsRect().width(), 1), 20);
    label->SetCalculateHeight(true);
    // Captures the screen, which is valid because the screen's destructor deletes its labels.
    label->OnHeightChange = [this](TTextLbl*, double oldHeight, double newHeight) {
        SizeReviewStrip(oldHeight, newHeight);
    };
    if (auto* box = qobject_cast<QBoxLayout*>(strip->layout())) {
        // Index 0 is above the stretch and addWidget appends below it, so the order holds
        // whichever label is created first.
        if (place == TLabelPlace::Top)
            box->insertWidget(0, label);
        else
            box->addWidget(label);
    } else if (strip->layout()) {
        strip->layout()->addWidget(label);
    }
    // A child added to a strip on screen would otherwise stay hidden.
    label->setVisible(true);
    // The values 0 and 1 are no real heights; they only differ enough to pass the 0.1 test and
    // force a first sizing.
    SizeReviewStrip(0, 1);
    return label;
}

// The two heights serve only to skip changes below 0.1. The new height is measured from the labels
// themselves: a first label of 40 and a second of 20 give 20 + 10 + 40 = 70, plus the strip's top
// and bottom margins.
void TChildForm::SizeReviewStrip(double oldHeight, double newHeight)
{
    QWidget* strip = GetInterviewReviewPanel();
    if (!strip || std::abs(oldHeight - newHeight) < 0.1)
        return;
    int h = 0;
    // isHidden rather than isVisible, so that a label still counts while the strip around it is
    // hidden.
    if (fReviewLabel2 && !fReviewLabel2->isHidden())
        h = fReviewLabel2->height() + ChildFormUnit::ReviewLabelGap;
    if (fReviewLabel && !fReviewLabel->isHidden())
        h += fReviewLabel->height();
    const QMargins padding = strip->contentsMargins();
    strip->setFixedHeight(padding.top() + h + padding.bottom());
    // A label's height changes while the strip's layout places it; that pass has already
    // placed the second label, so the strip is laid out again once it is over.
    QMetaObject::invokeMethod(
        strip,
        [strip] {
            // Runs from the event loop with the strip as context, so Qt drops the call if the
            // strip is destroyed before then. The layout is looked up at that time and may be
            // absent.
            if (QLayout* layout = strip->layout()) {
                layout->invalidate();
                layout->activate();
            }
        },
        Qt::QueuedConnection);
}

void TChildForm::SetDefaultReviewLabelVisibility(bool visible)
{
    QWidget* strip = GetInterviewReviewPanel();
    if (!strip)
        return;
    // Shown before the focus is set, since a widget in a hidden strip cannot take the keyboard
    // focus at once. Hiding affects the whole strip and leaves the labels' own state alone.
    strip->setVisible(visible);
    if (visible && fReviewLabel) {
        fActiveControl = fReviewLabel.data();
        fReviewLabel->setFocus(Qt::OtherFocusReason);
    }
}

// Creates the second label if needed and shows the strip, even when
// SetDefaultReviewLabelVisibility had hidden it; the focus stays where it was.
void TChildForm::ShowReviewLabel2()
{
    if (ReviewLabel2())
        if (QWidget* strip = GetInterviewReviewPanel())
            strip->setVisible(true);
}

bool TChildForm::IsReviewLabelVisible() const
{
    const QWidget* strip = GetInterviewReviewPanel();
    // Answers for the strip, not for a particular label. It can be true while the host window is
    // not on screen, because only the strip's own hidden state is tested.
    return strip && !strip->isHidden();
}

// Screen operations ------------------------------------------------------------------------

void TChildForm::RefreshChildForm() {}

void TChildForm::QarnSetFocus() {}

// Null entries are allowed and skipped, so a screen can pass labels that it has not created.
void TChildForm::SetCurrentSection(int section, const QList<TTextLbl*>& labels)
{
    for (TTextLbl* label : labels)
        if (label)
            label->SetCurrentSection(section);
}

int TChildForm::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return qarnMessageDlg(text, type, buttons, helpContext, mbOK, QarnCaption);
}

void TChildForm::ShowMessage(const QString& text)
{
    // Goes through MessageDlg and so carries the same caption; the answer is dropped because OK is
    // the only button offered.
    MessageDlg(text, mtInformation, mbOK, 0);
}

QString TChildForm::attentionText() const
{
    // Takes the first match in child order when several attention labels show, and gives an empty
    // string when none does.
    const TTextLbl* label = ChildFormUnit::FirstAttentionLabel(this);
    return label ? label->GetPlainText() : QString();
}

void TChildForm::ChildFormResize(QObject*) {}

void TChildForm::ChildFormCanResize(QObject*, int&, int&, bool&)
{
    // The base's layout step does nothing; the arguments stay as they are.
}

void TChildForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Called after the base has handled the event, with the screen itself as the sender.
    ChildFormResize(this);
}

// Forwarders to the base, declared in the header for the sake of the screens' vtables.
bool TChildForm::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }
// Code added to this or a following forwarder runs for each derived screen that does not override
// it, so the call to the base has to stay.
void TChildForm::setVisible(bool visible) { QWidget::setVisible(visible); }
QSize TChildForm::sizeHint() const { return QWidget::sizeHint(); }
QSize TChildForm::minimumSizeHint() const { return QWidget::minimumSizeHint(); }
int TChildForm::heightForWidth(int width) const { return QWidget::heightForWidth(width); }
// Belongs with heightForWidth: Qt's layouts ask for that height only when this returns true, so an
// override of one has to agree with the other.
bool TChildForm::hasHeightForWidth() const { return QWidget::hasHeightForWidth(); }
QVariant TChildForm::inputMethodQuery(Qt::InputMethodQuery query) const { return QWidget::inputMethodQuery(query); }
int TChildForm::devType() const { return QWidget::devType(); }
QPaintEngine* TChildForm::paintEngine() const { return QWidget::paintEngine(); }
// QWidget::event hands events on to the specific handlers such as those below; an event consumed
// here would not reach them.
bool TChildForm::event(QEvent* event) { return QWidget::event(event); }
void TChildForm::timerEvent(QTimerEvent* event) { QWidget::timerEvent(event); }
void TChildForm::childEvent(QChildEvent* event) { QWidget::childEvent(event); }
void TChildForm::customEvent(QEvent* event) { QWidget::customEvent(event); }
void TChildForm::connectNotify(const QMetaMethod& signal) { QWidget::connectNotify(signal); }
void TChildForm::disconnectNotify(const QMetaMethod& signal) { QWidget::disconnectNotify(signal); }
void TChildForm::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void TChildForm::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void TChildForm::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void TChildForm::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void TChildForm::wheelEvent(QWheelEvent* event) { QWidget::wheelEvent(event); }
void TChildForm::keyPressEvent(QKeyEvent* event) { QWidget::keyPressEvent(event); }
void TChildForm::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }
void TChildForm::focusInEvent(QFocusEvent* event) { QWidget::focusInEvent(event); }
void TChildForm::focusOutEvent(QFocusEvent* event) { QWidget::focusOutEvent(event); }
void TChildForm::enterEvent(QEnterEvent* event) { QWidget::enterEvent(event); }
void TChildForm::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void TChildForm::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }
void TChildForm::moveEvent(QMoveEvent* event) { QWidget::moveEvent(event); }
void TChildForm::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void TChildForm::contextMenuEvent(QContextMenuEvent* event) { QWidget::contextMenuEvent(event); }
void TChildForm::tabletEvent(QTabletEvent* event) { QWidget::tabletEvent(event); }
void TChildForm::actionEvent(QActionEvent* event) { QWidget::actionEvent(event); }
void TChildForm::dragEnterEvent(QDragEnterEvent* event) { QWidget::dragEnterEvent(event); }
void TChildForm::dragMoveEvent(QDragMoveEvent* event) { QWidget::dragMoveEvent(event); }
void TChildForm::dragLeaveEvent(QDragLeaveEvent* event) { QWidget::dragLeaveEvent(event); }
void TChildForm::dropEvent(QDropEvent* event) { QWidget::dropEvent(event); }
void TChildForm::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void TChildForm::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
// Returning true tells Qt that the native message is dealt with and stops its own handling, so the
// base's answer is passed back unchanged.
bool TChildForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    return QWidget::nativeEvent(eventType, message, result);
}
void TChildForm::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
void TChildForm::inputMethodEvent(QInputMethodEvent* event) { QWidget::inputMethodEvent(event); }
// Tab and Shift+Tab come through here; the result tells the caller whether another widget took the
// focus.
bool TChildForm::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }
int TChildForm::metric(PaintDeviceMetric which) const { return QWidget::metric(which); }
void TChildForm::initPainter(QPainter* painter) const { QWidget::initPainter(painter); }
QPaintDevice* TChildForm::redirected(QPoint* offset) const { return QWidget::redirected(offset); }
QPainter* TChildForm::sharedPainter() const { return QWidget::sharedPainter(); }
