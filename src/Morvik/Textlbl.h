// The marked-up label of the screens: questions, explanations, attention boxes,
// summaries and links to help items, screens and web pages. Its text is a list of
// lines in the program's own markup (tags in angle brackets); it wraps to its width,
// can take the height its text needs, and hands the screen reader its text without
// the markup.
#pragma once

#include "Morvik/MorvikAccessibility.h"
#include "Morvik/MorvikInterfaces.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// The icon and box of a label.
enum TTextLblKind : uint8_t { tlkNone = 0, tlkDirection = 1, tlkAttention = 2, tlkDanger = 3, tlkAttentionSmall = 4 };
enum TTextLabelMode : uint8_t { tlmStandard = 0, tlmVisionImpaired = 1 };
enum TTextAlignState : uint8_t { tasDefault = 0, tasNone = 1, tasAlignScale = 2 };
enum TLinkKind : uint8_t { lkNone = 0, lkJump = 1, lkScreen = 2, lkHyperLink = 3 };

// Where the last painting drew a link. A link that wraps onto a further line has one
// record per line; isNewLink is off on the records that continue it.
struct TJump {
    int jumpId = 0; // the help item
    QString text;
    QRectF textRect;
    bool isNewLink = false;
};

struct THLink {
    int LinkId = 0; // the running number of the hyperlink tag in the text, from 1
    QString URL;
    QString text;
    QRectF textRect;
    bool isNewLink = false;
};

struct TScreen {
    int ScreenID = 0;
    QRectF textRect;
    QString displaytext;
};

// The link under the mouse.
struct TLinkData {
    TLinkKind kind = lkNone;
    int id = 0;
    QRectF position;
    bool operator==(const TLinkData& other) const
    {
        return kind == other.kind && id == other.id && position == other.position;
    }
};

class TTextLbl;

using TJumpEvent = std::function<void(TTextLbl* sender, int jumpId, const QString& linkURL)>;
using TScreenEvent = std::function<void(TTextLbl* sender, int screenID)>;
using TScreenTagEvent = std::function<QString(TTextLbl* sender, int screenTagID)>;
using TCheckTagEvent = std::function<void(TTextLbl* sender, int checkTagID, bool& pass)>;
using TColorTagEvent = std::function<void(TTextLbl* sender, int colorTagID, QRgb& tagColor)>;
using TColorStrTagEvent = std::function<void(TTextLbl* sender, const QString& tag, QRgb& tagColor)>;
using TFontTagEvent = std::function<void(TTextLbl* sender, const QString& tag, QFont& font)>;
using TIconTagEvent = std::function<void(TTextLbl* sender, const QString& tag, TTextLblKind& iconKind)>;
using THeightChangeEvent = std::function<void(TTextLbl* sender, double oldHeight, double newHeight)>;
using TLabelMouseEvent =
    std::function<void(TTextLbl* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)>;
using TLabelMouseMoveEvent = std::function<void(TTextLbl* sender, Qt::KeyboardModifiers shift, double x, double y)>;

class TTextLbl : public QWidget, public IMorvikAccessible {
    Q_OBJECT

public:
    static constexpr int DefaultLineSpacing = 10;
    static constexpr int OriginalFontSize = 12;
    static constexpr double FScale = 1.0;
    static constexpr double FontScale = 1.0;
    static constexpr QRgb LinkColour = 0xFF0000FF;

    explicit TTextLbl(QWidget* parent = nullptr);
    ~TTextLbl() override;

    // Unit-wide settings -----------------------------------------------------------
    // Where a followed hyperlink is recorded; empty (nothing written) until the program
    // installs its general information log.
    using TLogHook = std::function<void(const QString& text)>;
    static void SetLogHook(TLogHook hook);
    // The sound of a tag number that does not convert; the system beep unless replaced.
    using TBeepHook = std::function<void()>;
    static void SetBeepHook(TBeepHook hook);
    // The limits of the drawing width of labels without their own (500 and 1500 until
    // the program sets them from the screen size).
    static void SetGlobalMinWidth(int width);
    static void SetGlobalMaxWidth(int width);
    static int GlobalMinWidth();
    static int GlobalMaxWidth();

    // Text from outside the program (downloaded data, names, addresses) made into one
    // line of markup that shows it as it is: no tag, link, field reference or text
    // variable in it takes effect, and it still wraps word by word.
    static QString EscapeMarkup(const QString& text);

    // The first marked-up label of that name among the parent's children; with
    // processChildren each child's descendants are searched before the next child.
    static TTextLbl* LocateByNameOn(const QString& name, const QObject* parent, bool processChildren);

    // The text -------------------------------------------------------------------------
    QStringList text() const { return FslBodyText; }
    // Stores the lines, re-measures (with automatic height) and repaints.
    virtual void FMSetText(const QStringList& lines);
    // The lines themselves, for screens that build the text line by line; Refresh after.
    QStringList& BodyText() { return FslBodyText; }
    // The lines of the last drawing, wrapped to the drawing width.
    const QStringList& PrintText() const { return FPrintText; }

    // Properties -----------------------------------------------------------------------
    int LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(int value);
    // The section the reading starts in; tags "<sN>" change it while the text is read.
    int Section() const { return FSection; }
    void SetSection(int value);
    // The section shown: lines read in it (or in section 999) are drawn.
    int CurrentSection() const { return FCurrentSection; }
    void SetCurrentSection(int value);
    bool ForceCGT() const { return FForceCGT; }
    void SetForceCGT(bool value) { FForceCGT = value; }
    bool CalculateHeight() const { return FCalculateHeight; }
    void SetCalculateHeight(bool value);
    bool AllowResizing() const { return FAllowResizing; }
    void SetAllowResizing(bool value);
    int BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int value);
    int ParentBottomMargin() const { return FParentBottomMargin; }
    void SetParentBottomMargin(int value);
    TTextLblKind GetKind() const { return fKind; }
    void SetKind(TTextLblKind value);
    TTextLabelMode GetMode() const { return fMode; }
    void SetMode(TTextLabelMode value);
    bool GetDrawTextBox() const { return fDrawBoxAroundTextWithIcon; }
    void SetDrawTextBox(bool value);
    // Whether the label takes the focus (vision-impaired users step through the texts).
    bool GetTabStop() const;
    void SetTabStop(bool value);
    QString Hint() const { return FHint; }
    void SetHint(const QString& value) { FHint = value; }
    QRgb DefaultFontColor() const { return FDefaultFontColor; }
    void SetDefaultFontColor(QRgb value);
    TTextAlignState AlignState() const { return fAlignState; }
    void SetAlignState(TTextAlignState value) { fAlignState = value; }
    int LabelMaxWidth() const { return fLabelMaxWidth; }
    void SetLabelMaxWidth(int value);
    int LabelMinWidth() const { return fLabelMinWidth; }
    void SetLabelMinWidth(int value);
    // Draw the lines as they stand, without reading tags.
    bool UseRawString() const { return fUseRawString; }
    void SetUseRawString(bool value);
    bool GetTransparent() const { return false; }
    void SetTransparent(bool) {}
    // The height the text needed at the last drawing.
    double DisplayHeight() const { return fDisplayHeight; }

    // Links of the last painting ---------------------------------------------------------
    TJump GetJump(int index) const;
    THLink GetHLink(int index) const;
    TScreen GetScreenLink(int index) const;
    int GetJumpCount() const { return int(FJumps.size()); }
    int GetHyperLinkCount() const { return int(FHyperLinks.size()); }
    int GetScreenLinkCount() const { return int(FScreens.size()); }
    TLinkData LinkUnderMouse() const { return fLink; }

    // Plain text -----------------------------------------------------------------------
    // The shown text without markup, read afresh: the lines joined by single blanks.
    QString GetPlainText() const;
    // One entry per line read.
    const QStringList& GetPlainTextLines() const;
    QString GetControlText() const override;
    TAccessibleRole GetRole() const override { return TAccessibleRole::StaticText; }

    QString GetVariableEx(const QString& varName) const;

    // Icons ------------------------------------------------------------------------------
    static int GetSpacing() { return 4; }
    static int GetGlyphSize(TTextLblKind kind);
    static QPixmap GetGlyph(TTextLblKind kind);
    static QRgb BoxColour(TTextLblKind kind);

    // Layout -----------------------------------------------------------------------------
    // Re-measures when the label takes the height of its text.
    void CheckHeight();
    // Re-measures whatever CalculateHeight says.
    void CheckDisplayHeight();
    // Wraps and measures again, then repaints.
    void Refresh();
    void Show();
    void Hide();
    // The width the text wraps to.
    virtual double GetDrawingWidth() const;
    // The width of one line of markup; the shift carries an "X" position from one
    // measured line to the next within a wrap.
    double GetTextLength(const QString& text, double& currentShift);
    // The label's font size brought to the sizes the screens are designed for.
    int ForcedFontSize() const;

    // Events -----------------------------------------------------------------------------
    TJumpEvent OnJumpClick;
    TScreenEvent OnScreenClick;
    TScreenTagEvent OnScreenTag;
    TCheckTagEvent OnCheckTag;
    TColorTagEvent OnColorTag;
    TColorStrTagEvent OnStringColorTag;
    TFontTagEvent OnFontTag;
    TIconTagEvent OnIconTag;
    THeightChangeEvent OnHeightChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TLabelMouseEvent OnMouseDown;
    TLabelMouseEvent OnMouseUp;
    TLabelMouseMoveEvent OnMouseMove;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    // Called at the start of every drawing, before the lines are read; a derived label
    // may put other lines in place of the text there (SetShownText).
    virtual void OverrideText() {}
    // Lines drawn in place of the text; nullptr draws the text again.
    void SetShownText(const QStringList* lines);
    void ForgetWrapWidth() { fPreviousWidth = -1; }

    // The drawing routine: with painter it paints, without it only measures.
    void DoDrawText(const QRectF& bounds, QPainter* painter);
    void SetWrappedText();

    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    virtual void MouseMove(Qt::KeyboardModifiers shift, double x, double y);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void DoMouseLeave();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct TReadState;
    enum class TPass { Width, Measure, Paint };
    struct TPassContext;

    static void SoundBeep();
    static void WriteLinkLog(const QString& text);

    const QStringList& BodyToDraw() const;
    // The reading state at the start of a drawing or a measured line.
    TReadState StartState(const QRectF& area, double inset) const;
    QFont BaseFont() const;
    void ReadLine(const QString& line, TReadState& state, TPassContext& pass);
    void ApplyTag(const QString& content, QString& rest, TReadState& state, TPassContext& pass);
    void ResetState(TReadState& state) const;
    void Segment(const QString& text, TReadState& state, TPassContext& pass);
    void PrintTxt(const QString& text, TReadState& state, TPassContext& pass);
    void TextOut(QPainter* painter, const QString& text, double x, double y, const QFont& font, QRgb colour);
    void DrawIcon(TTextLblKind kind, TReadState& state, TPassContext& pass);
    void AddPlainText(const QString& segment);
    bool IsAnyLinkUnder(const TReadState& state) const;
    void ApplyHeight(double displayHeight);
    void ClearLinks();
    // Finds the link under the point (the hover point, 6 below the mouse).
    TLinkData FindLink(const QPointF& point) const;
    void UpdateLinkUnderMouse(double x, double y);
    void OpenHyperLinks(double x, double y);
    void RestoreCursor();
    void RefreshPlainText() const;
    // Wraps and reads every line: fills the plain text, and with a painter paints the
    // lines and records the links. Answers the height the text needs; area receives
    // the text area (right of the icon).
    double ReadText(const QRectF& bounds, QPainter* painter, QRectF& area);

    QStringList FslBodyText;
    QStringList FPrintText;
    std::vector<THLink> FHyperLinks;
    std::vector<TJump> FJumps;
    int FPrevJumpID = 0;
    QString FPrevHLink;
    std::vector<TScreen> FScreens;
    int FLineSpacing = DefaultLineSpacing;
    bool FAllowResizing = true;
    Qt::CursorShape FSaveCursor = Qt::ArrowCursor;
    int FScreenTag = 0;
    int FSection = 1;
    int FCurrentSection = 1;
    bool FForceCGT = false;
    bool FCalculateHeight = false;
    int FBottomMargin = 0;
    int FParentBottomMargin = -1;
    TTextLblKind fKind = tlkNone;
    TLinkData fLink;
    TLinkData fPreviousLink;
    TTextLabelMode fMode = tlmStandard;
    bool FCursorOnControl = false;
    QStringList fPlainText;
    int HyperlinksCount = 0;
    QString FHint;
    QPointF FCurrentMousePos{-1, -1};
    QRgb FDefaultFontColor = 0xFF000000;
    TTextAlignState fAlignState = tasDefault;
    double fDisplayHeight = 40;
    bool fUseRawString = false;
    int fLabelMaxWidth = 0;
    int fLabelMinWidth = 0;
    double fPreviousWidth = -1;
    bool fDrawBoxAroundTextWithIcon = false;
    bool fDestroying = false;
    bool fHasShownText = false;
    QStringList fShownText;
};

// The label that warns that an item holds data to be reviewed before lodgment: by
// default a fixed warning after the direction icon, inside the direction box; a screen
// may switch the warning off and show a text of its own.
class TReviewLabel : public TTextLbl {
    Q_OBJECT

public:
    static const QString DefaultReviewText;

    explicit TReviewLabel(QWidget* parent = nullptr);

    bool UseDefaultReviewText() const { return fUseDefaultReviewText; }
    void SetUseDefaultReviewText(bool value);

    // The review label wraps to its own width, whatever the label limits say.
    double GetDrawingWidth() const override;

protected:
    void OverrideText() override;

private:
    bool fUseDefaultReviewText = true;
};
