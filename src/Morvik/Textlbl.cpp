/*
 * Shows a block of marked-up text with links, fits the label's height to it and turns mouse
 * presses on links into calls to the program. One layout pass, DoDrawText, serves both uses:
 * without a painter it measures, with one it draws. A change of text or section drops the
 * remembered width, measures and then repaints. Each painting empties the link lists first, and
 * the mouse handlers search those lists by position. The review label at the end can swap in a
 * fixed warning for its own text.
 */
#include "Morvik/Textlbl.h"

#include "Morvik/MorvikSpeech.h"
#include "Morvik/MorvikStyle.h"
#include "core/ShellHelpers.h"
#include "core/VariableManager.h"
#include "platform/Shell.h"

#include <QtCore/QtMath>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

#include <cmath>

namespace TextlblUnit {

// Shared by every label. An empty hook means no log, or the platform's beep; the two widths count
// for a label that sets none of its own.
struct TUnitState {
    TTextLbl::TLogHook log;
    TTextLbl::TBeepHook beep;
    int minWidth = 500;
    int maxWidth = 1500;
};

TUnitState& Unit()
{
    static TUnitState state;
    return state;
}

// One icon per kind, read from the resources on first use. Images, not pixmaps, so
// that the cache may outlive the application object.
const QImage& Glyph(TTextLblKind kind)
{
    static QImage cache[5];
    // Kept apart from the images, so a resource that fails to load is tried only once. Slot 0 is
    // never filled and answers for tlkNone and values out of range.
    static bool loaded[5] = {};
    const int index = int(kind);
    if (index <= 0 || index > 4)
        return cache[0];
    if (!loaded[index]) {
        static const char* const names[5] = {"", "DIRECTION", "ATTENTION", "DANGER", "ATTENTION_SMALL"};
        cache[index] = QImage(QStringLiteral(":/qarn/") + QLatin1String(names[index]));
        loaded[index] = true;
    }
    return cache[index];
}

bool IsWebScheme(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// One word of outside text as a raw block. Inside it only two things could still act:
// "<@" (a text variable, replaced before the markup is read) and "</U>" (the block's
// end); a block is closed and reopened after the "<" of either.
QString RawWord(const QString& word)
{
    // The word a<@b gives two blocks, one with a< and one with @b. Another <, also one that ends
    // the word, stays inside its block.
    QString escaped = QStringLiteral("<U>");
    for (qsizetype i = 0; i < word.size(); ++i) {
        escaped += word.at(i);
        if (word.at(i) != QLatin1Char('<'))
            continue;
        const QStringView after = QStringView(word).mid(i + 1);
        if (after.startsWith(QLatin1Char('@')) || after.startsWith(QLatin1String("/U>")))
            escaped += QStringLiteral("</U><U>");
    }
    return escaped + QStringLiteral("</U>");
}

} // namespace TextlblUnit

// Unit-wide settings -----------------------------------------------------------------

void TTextLbl::SetLogHook(TLogHook hook)
{
    TextlblUnit::Unit().log = std::move(hook);
}

void TTextLbl::SetBeepHook(TBeepHook hook)
{
    TextlblUnit::Unit().beep = std::move(hook);
}

void TTextLbl::SoundBeep()
{
    if (TextlblUnit::Unit().beep)
        TextlblUnit::Unit().beep();
    else
        MessageBeep();
}

void TTextLbl::WriteLinkLog(const QString& text)
{
    if (TextlblUnit::Unit().log)
        TextlblUnit::Unit().log(text);
}

void TTextLbl::SetGlobalMinWidth(int width)
{
    TextlblUnit::Unit().minWidth = width;
}

void TTextLbl::SetGlobalMaxWidth(int width)
{
    TextlblUnit::Unit().maxWidth = width;
}

int TTextLbl::GlobalMinWidth()
{
    return TextlblUnit::Unit().minWidth;
}

int TTextLbl::GlobalMaxWidth()
{
    return TextlblUnit::Unit().maxWidth;
}

QString TTextLbl::EscapeMarkup(const QString& text)
{
    // Line breaks and other control characters become blanks: the result is one line.
    QString clean = text;
    for (QChar& c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    // Each word is a block of its own, so that a wrap between words never leaves part
    // of a block on a line where it would be read as markup.
    QStringList words;
    // Runs of blanks count as one gap: Tax, a line break, two blanks and due come out as two
    // blocks with one blank between. A blank text gives an empty result.
    for (const QString& word : clean.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.append(TextlblUnit::RawWord(word));
    return words.join(QLatin1Char(' '));
}

// Depth first: a child's whole branch is searched before its next sibling, and the first match
// ends the search, so of two labels with one name the earlier is found. The parent itself is not
// tested.
TTextLbl* TTextLbl::LocateByNameOn(const QString& name, const QObject* parent, bool processChildren)
{
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<TTextLbl*>(child);
        if (label && label->objectName() == name)
            return label;
        if (processChildren) {
            if (TTextLbl* found = LocateByNameOn(name, child, true))
                return found;
        }
    }
    return nullptr;
}

// Construction ------------------------------------------------------------------------

TTextLbl::TTextLbl(QWidget* parent) : QWidget(parent)
{
    InstallMorvikAccessibility();
    resize(80, 40);
    setFont(ControlFont(OriginalFontSize, false));
    // Without tracking, Qt reports moves only while a button is held, and links could not react to
    // the mouse passing over.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    FSaveCursor = cursor().shape();
}

TTextLbl::~TTextLbl()
{
    // From here on the text getters skip the layout pass, which must not run on a half-destroyed
    // label.
    fDestroying = true;
}

QSize TTextLbl::sizeHint() const
{
    return QSize(80, 40);
}

// The text ----------------------------------------------------------------------------

void TTextLbl::FMSetText(const QStringList& lines)
{
    FslBodyText = lines;
    // -1 can match no real width, so the width remembered for the old text cannot stand for the
    // new. It has to come before CheckHeight, which does the measuring.
    fPreviousWidth = -1;
    CheckHeight();
    update();
}

QString TTextLbl::GetVariableEx(const QString& varName) const
{
    return TVariableManager::GetVariable(varName);
}

void TTextLbl::RefreshPlainText() const
{
    // Read afresh, so the screen reader hears the text as it stands now, also before
    // the label was ever painted.
    auto* self = const_cast<TTextLbl*>(this);
    QRectF area;
    self->ReadText(QRectF(rect()), nullptr, area);
}

QString TTextLbl::GetPlainText() const
{
    if (fDestroying)
        return QString();
    RefreshPlainText();
    QStringList lines;
    for (const QString& entry : fPlainText) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.join(QLatin1Char(' '));
}

// Gives the member itself, so the next read of the text changes what the caller holds; copy it to
// keep it. The lines are neither trimmed nor filtered here. During destruction the lines read last
// come back.
const QStringList& TTextLbl::GetPlainTextLines() const
{
    if (!fDestroying)
        RefreshPlainText();
    return fPlainText;
}

QString TTextLbl::GetControlText() const
{
    return GetPlainText().trimmed();
}

// Properties --------------------------------------------------------------------------

void TTextLbl::SetLineSpacing(int value)
{
    if (FLineSpacing == value)
        return;
    FLineSpacing = value;
    update();
}

void TTextLbl::SetSection(int value)
{
    if (FSection == value)
        return;
    FSection = value;
    fPreviousWidth = -1;
    CheckHeight();
    update();
}

void TTextLbl::SetCurrentSection(int value)
{
    if (FCurrentSection == value)
        return;
    FCurrentSection = value;
    fPreviousWidth = -1;
    CheckHeight();
    update();
}

// ApplyHeight pins the least and the greatest height to one value, so switching off must release
// both, or the label could still not move in one direction.
void TTextLbl::SetCalculateHeight(bool value)
{
    if (FCalculateHeight == value)
        return;
    FCalculateHeight = value;
    if (value) {
        CheckHeight();
    } else {
        // The height stays as it is, free to be set again.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    update();
}

void TTextLbl::SetAllowResizing(bool value)
{
    FAllowResizing = value;
    fPreviousWidth = -1;
}

void TTextLbl::SetBottomMargin(int value)
{
    if (FBottomMargin == value)
        return;
    FBottomMargin = value;
    update();
}

void TTextLbl::SetParentBottomMargin(int value)
{
    if (FParentBottomMargin == value)
        return;
    FParentBottomMargin = value;
    update();
}

// The box follows the kind: on for tlkAttention, off for all others. A box wanted on another kind
// must therefore be set after this call; setting the same kind again leaves the box alone.
void TTextLbl::SetKind(TTextLblKind value)
{
    if (fKind == value)
        return;
    fKind = value;
    fDrawBoxAroundTextWithIcon = value == tlkAttention;
    update();
}

void TTextLbl::SetMode(TTextLabelMode value)
{
    fMode = value;
}

void TTextLbl::SetDrawTextBox(bool value)
{
    if (fDrawBoxAroundTextWithIcon == value)
        return;
    fDrawBoxAroundTextWithIcon = value;
    update();
    if (QWidget* parent = parentWidget())
        parent->update();
}

bool TTextLbl::GetTabStop() const
{
    return focusPolicy() != Qt::NoFocus;
}

void TTextLbl::SetTabStop(bool value)
{
    if (GetTabStop() == value)
        return;
    setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void TTextLbl::SetDefaultFontColor(QRgb value)
{
    FDefaultFontColor = value;
    update();
}

void TTextLbl::SetLabelMaxWidth(int value)
{
    fLabelMaxWidth = value;
    update();
}

void TTextLbl::SetLabelMinWidth(int value)
{
    fLabelMinWidth = value;
    update();
}

void TTextLbl::SetUseRawString(bool value)
{
    if (fUseRawString == value)
        return;
    fUseRawString = value;
    fPreviousWidth = -1;
    update();
}

// Links -------------------------------------------------------------------------------

TJump TTextLbl::GetJump(int index) const
{
    // An index out of range gives an empty jump, as the two getters below do for their links.
    // Painting empties the lists, so an index must not be kept across a repaint.
    return index >= 0 && index < GetJumpCount() ? FJumps[size_t(index)] : TJump{};
}

THLink TTextLbl::GetHLink(int index) const
{
    return index >= 0 && index < GetHyperLinkCount() ? FHyperLinks[size_t(index)] : THLink{};
}

TScreen TTextLbl::GetScreenLink(int index) const
{
    return index >= 0 && index < GetScreenLinkCount() ? FScreens[size_t(index)] : TScreen{};
}

void TTextLbl::ClearLinks()
{
    FJumps.clear();
    FHyperLinks.clear();
    FScreens.clear();
    FPrevJumpID = 0;
    FPrevHLink.clear();
}

// Icons -------------------------------------------------------------------------------

int TTextLbl::GetGlyphSize(TTextLblKind kind)
{
    return kind == tlkAttentionSmall ? 14 : 20;
}

QPixmap TTextLbl::GetGlyph(TTextLblKind kind)
{
    const QImage& image = TextlblUnit::Glyph(kind);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// tlkNone, like any value outside the kinds, gets opaque black.
QRgb TTextLbl::BoxColour(TTextLblKind kind)
{
    switch (kind) {
    case tlkDirection:
        return 0xFF006344;
    case tlkAttention:
    case tlkAttentionSmall:
        return 0xFFF4C100;
    case tlkDanger:
        return 0xFFDF0423;
    case tlkNone:
        break;
    }
    return 0xFF000000;
}

// Layout ------------------------------------------------------------------------------

double TTextLbl::GetDrawingWidth() const
{
    // The upper limit is applied last and wins over the lower. With the default limits a width of
    // 300 gives 297, raised to 500, wider than the label; 2000 gives 1997, cut to 1500. A limit of
    // 0 or less on the label means the shared one.
    double drawingWidth = width() - 3;
    drawingWidth = std::max(drawingWidth, double(fLabelMinWidth > 0 ? fLabelMinWidth : GlobalMinWidth()));
    drawingWidth = std::min(drawingWidth, double(fLabelMaxWidth > 0 ? fLabelMaxWidth : GlobalMaxWidth()));
    return drawingWidth;
}

void TTextLbl::CheckHeight()
{
    if (FCalculateHeight)
        DoDrawText(QRectF(rect()), nullptr);
}

void TTextLbl::CheckDisplayHeight()
{
    DoDrawText(QRectF(rect()), nullptr);
}

// For changes that no setter sees, such as a new value of a text variable.
void TTextLbl::Refresh()
{
    fPreviousWidth = -1;
    CheckHeight();
    update();
}

void TTextLbl::Show()
{
    setVisible(true);
}

void TTextLbl::Hide()
{
    setVisible(false);
}

void TTextLbl::setVisible(bool visible)
{
    // The base call comes first because it settles the font and size that the measuring depends
    // on.
    QWidget::setVisible(visible);
    if (visible)
        CheckHeight();
}

void TTextLbl::ApplyHeight(double displayHeight)
{
    // Read before setFixedHeight, which resizes the label at once.
    const int oldHeight = height();
    // Rounded up so that the last line is not cut: 41.2 gives 42.
    const int newHeight = qCeil(displayHeight);
    // Fixed, so that a layout gives the label exactly that height and moves the
    // controls below it.
    if (minimumHeight() != newHeight || maximumHeight() != newHeight)
        setFixedHeight(newHeight);
    if (OnHeightChange && std::abs(newHeight - oldHeight) > 0.1)
        OnHeightChange(this, oldHeight, newHeight);
}

void TTextLbl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Link areas from an earlier wrap must not answer a later click.
    ClearLinks();
    DoDrawText(QRectF(rect()), &painter);
}

// ApplyHeight changes the height and so leads back here; with the width unchanged nothing is
// measured again, which keeps the two from calling each other without end.
void TTextLbl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The wrap follows the width, and the height the wrap.
    if (event->size().width() != event->oldSize().width())
        CheckHeight();
}

// Mouse and focus -----------------------------------------------------------------------

TLinkData TTextLbl::FindLink(const QPointF& point) const
{
    // The last match wins: a hyperlink over a screen link, a screen link over a jump. With no
    // match the default value comes back, whose kind UpdateLinkUnderMouse reads as lkNone.
    TLinkData found;
    for (const TJump& jump : FJumps) {
        if (jump.textRect.contains(point))
            found = TLinkData{lkJump, jump.jumpId, jump.textRect};
    }
    for (const TScreen& screen : FScreens) {
        if (screen.textRect.contains(point))
            found = TLinkData{lkScreen, screen.ScreenID, screen.textRect};
    }
    for (const THLink& link : FHyperLinks) {
        if (link.textRect.contains(point))
            found = TLinkData{lkHyperLink, link.LinkId, link.textRect};
    }
    return found;
}

void TTextLbl::UpdateLinkUnderMouse(double x, double y)
{
    // The lines are recorded at their text positions, which lie 6 below the mouse's
    // idea of the same line.
    FCurrentMousePos = QPointF(x, y + 6);
    fLink = FindLink(FCurrentMousePos);
    if (fLink.kind != lkNone)
        setCursor(Qt::PointingHandCursor);
    else if (cursor().shape() == Qt::PointingHandCursor)
        RestoreCursor();
}

void TTextLbl::RestoreCursor()
{
    setCursor(FSaveCursor);
}

void TTextLbl::MouseMove(Qt::KeyboardModifiers shift, double x, double y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
    if (!FHint.isEmpty())
        IQarnCtrlCommonInterfaceMethods::ShowHint(this, FHint, float(x), float(y));
    FCursorOnControl = true;
    // Going straight from one link to the next keeps the hand, so the links are compared as well
    // as the shape.
    const Qt::CursorShape before = cursor().shape();
    UpdateLinkUnderMouse(x, y);
    // Repaint only when the underline has to move.
    if (cursor().shape() != before || !(fLink == fPreviousLink))
        update();
    fPreviousLink = fLink;
}

void TTextLbl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
    // A press can arrive without a move before it (the label appeared under the mouse).
    FCursorOnControl = true;
    UpdateLinkUnderMouse(x, y);
    fPreviousLink = fLink;
    // Presses on plain text end here, and so do links whose id is not positive.
    if (cursor().shape() != Qt::PointingHandCursor || fLink.id <= 0)
        return;
    // Each handler may take the screen away: nothing of the label is touched after it.
    switch (fLink.kind) {
    case lkJump:
        if (OnJumpClick)
            OnJumpClick(this, fLink.id, QString());
        break;
    case lkScreen:
        if (OnScreenClick)
            OnScreenClick(this, fLink.id);
        break;
    case lkHyperLink:
        OpenHyperLinks(x, y);
        break;
    case lkNone:
        break;
    }
}

void TTextLbl::OpenHyperLinks(double x, double y)
{
    const QPointF at(x, y);
    // A copy, because the log hook or the opener may let the label repaint, and painting empties
    // FHyperLinks.
    const std::vector<THLink> links = FHyperLinks;
    for (const THLink& link : links) {
        if (!link.textRect.contains(at))
            continue;
        // The choice is logged before the opening is tried; a second entry follows when the scheme
        // is not a web one or the opener fails.
        WriteLinkLog(QStringLiteral("User selected hyperlink - ") + link.URL);
        // Only web addresses are opened, by the desktop's opener without a shell.
        if (!TextlblUnit::IsWebScheme(link.URL) || !qarn::platform::OpenUrl(link.URL))
            WriteLinkLog(QStringLiteral("Hyperlink refused - ") + link.URL);
    }
}

void TTextLbl::DoMouseLeave()
{
    FCursorOnControl = false;
    if (cursor().shape() != FSaveCursor) {
        RestoreCursor();
        update();
    }
    FCurrentMousePos = QPointF(-1, -1);
}

void TTextLbl::DoEnter()
{
    TMorvikSpeech::Say(GetPlainText(), true);
    AnnounceFocus(this);
    update();
}

void TTextLbl::DoExit()
{
    update();
}

void TTextLbl::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TTextLbl::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    const QPointF at = event->position();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
    // Qt sends the release here even when the mouse was dragged off the label, so the point is
    // checked; such a drag is no click.
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(at.toPoint()))
        OnClick(this);
}

void TTextLbl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's base version hands the second press to mousePressEvent, so MouseDown runs for it too,
    // ahead of OnDblClick.
    QWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
}

void TTextLbl::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const QPointF at = event->position();
    MouseMove(event->modifiers(), at.x(), at.y());
}

void TTextLbl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    DoMouseLeave();
}

void TTextLbl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    DoEnter();
}

void TTextLbl::focusOutEvent(QFocusEvent* event)
{
    DoExit();
    QWidget::focusOutEvent(event);
}

// Review label --------------------------------------------------------------------------

const QString TReviewLabel::DefaultReviewText =
    QStringLiteral("Data exists for this item that must be reviewed before lodgment.");

TReviewLabel::TReviewLabel(QWidget* parent) : TTextLbl(parent)
{
    // Set directly, since the setter returns early when the flag already has the value and would
    // then skip OverrideText.
    fUseDefaultReviewText = true;
    OverrideText();
}

void TReviewLabel::SetUseDefaultReviewText(bool value)
{
    if (fUseDefaultReviewText == value)
        return;
    fUseDefaultReviewText = value;
    OverrideText();
    CheckHeight();
    update();
}

// The limits of the base class do not apply: a width of 300 gives 297, where the default lower
// limit would raise it to 500.
double TReviewLabel::GetDrawingWidth() const
{
    return width() - 3;
}

void TReviewLabel::OverrideText()
{
    // 8 from the parent's left edge, unless a layout places the label.
    if (QWidget* parent = parentWidget()) {
        const bool placedByLayout = parent->layout() && parent->layout()->indexOf(this) >= 0;
        if (!placedByLayout && x() != 8)
            move(8, y());
    }
    // SetKind switches the box off when it changes to this kind, so SetDrawTextBox has to follow.
    SetKind(tlkDirection);
    SetDrawTextBox(true);
    // The warning is drawn in place of the text, which is kept for when it is switched off.
    if (fUseDefaultReviewText) {
        // Static, since SetShownText is given its address; all review labels share the one list.
        static const QStringList warning{QStringLiteral("<.><X8>") + DefaultReviewText};
        SetShownText(&warning);
    } else {
        SetShownText(nullptr);
    }
}
