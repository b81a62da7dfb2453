// The base of every question screen: a frame that the interview host creates by class
// name inside its screen area and frees when the page changes. It gives each screen the
// review labels of the host's review strip, the text variables in its labels, message
// boxes with the program's caption, the help context, the first focus, the abandoned
// load, and the attention text for the screen reader.
//
// A screen's own behaviour lives in handlers the host finds by name (ScreenClasses.h);
// the base declares none of them.
#pragma once

#include "Morvik/MorvikInterfaces.h"
#include "core/MessageDlg.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class TReviewLabel;
class TTextLbl;

class TChildForm : public QWidget {
    Q_OBJECT

public:
    explicit TChildForm(QWidget* owner = nullptr);
    ~TChildForm() override;

    // Builds a screen of class T as the host does: T's constructor builds the controls,
    // then the base finishes the construction (review labels, text variables, OnCreate).
    // The class name is the review manager's key for the screen.
    template <class T>
    static T* Create(QWidget* owner, const QString& className = QString())
    {
        T* screen = new T(owner);
        TChildForm* base = screen;
        base->fClassName = className;
        base->AfterConstruction();
        return screen;
    }

    // The class name the screen was created under (without its unit).
    QString ClassName() const;

    // The review strip ---------------------------------------------------------------
    // The host's strip above the screen area, shared by all screens; the main window
    // registers it (an empty container: the screens place their labels in it). Without
    // one no review label is ever created.
    static QWidget* GetInterviewReviewPanel();
    static void SetInterviewReviewPanel(QWidget* strip);
    QWidget* ReviewPanel() const { return GetInterviewReviewPanel(); }

    // The key under which the review manager knows the screen: its class name.
    virtual QString CreateReviewLabelIdentifier() const;
    // The labels at the top and at the bottom of the strip, created on first use;
    // nullptr without a strip. Screens override ReviewLabel2 to give it their own text.
    TReviewLabel* ReviewLabel();
    virtual TReviewLabel* ReviewLabel2();
    // Shows the strip when there is a second label.
    void ShowReviewLabel2();
    bool IsReviewLabelVisible() const;
    // Shows or hides the strip; when shown, the first label becomes the active control
    // and takes the focus.
    void SetDefaultReviewLabelVisibility(bool visible);

    // Screen operations ----------------------------------------------------------------
    // Re-runs the screen's layout; screens that reflow override it.
    virtual void RefreshChildForm();
    // Puts the focus where the screen wants it; called from the screen's show handler.
    virtual void QarnSetFocus();

    // Asks the host to move on to the page index the screen has just set.
    void AbortLoad() { fLoadAborted = true; }
    bool LoadAborted() const { return fLoadAborted; }

    // Whether the host may make a vision-impaired text label the first focused control.
    bool allowTabOrderChange() const { return FAllowTabOrderChange; }
    void SetAllowTabOrderChange(bool value) { FAllowTabOrderChange = value; }

    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    // Not owned: the control focused once the screen has been shown.
    QWidget* ActiveControl() const { return fActiveControl.data(); }
    void SetActiveControl(QWidget* control) { fActiveControl = control; }

    // Shows the given section in each label.
    void SetCurrentSection(int section, const QList<TTextLbl*>& labels);

    // A box with the program's caption and the default button OK; see qarnMessageDlg for
    // the answers (mrNone: the user was not asked).
    int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    void ShowMessage(const QString& text);

    // The plain text of the first visible attention label, depth-first in child order;
    // empty when there is none.
    QString attentionText() const;

    void ChildFormResize(QObject* sender);
    void ChildFormCanResize(QObject* sender, int& newWidth, int& newHeight, bool& resize);

    // Run by the constructor's end (after the screen's own construction), with the
    // screen as sender.
    TNotifyEvent OnCreate;
    // Run by the host just before it frees the screen.
    TNotifyEvent OnDestroy;

    // Every QObject, QWidget and QPaintDevice virtual is overridden here, each only calling
    // the base, so that the vtables of the several hundred screens point into the program
    // and need no relocation against the Qt libraries at start-up.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    int devType() const override;
    QPaintEngine* paintEngine() const override;

protected:
    // The base's share of construction that needs the screen's controls and overrides:
    // the review strip, the text variables of the labels, OnCreate.
    void AfterConstruction();

    void resizeEvent(QResizeEvent* event) override;

    // Forwarders to the base (see above).
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void customEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    int metric(PaintDeviceMetric which) const override;
    void initPainter(QPainter* painter) const override;
    QPaintDevice* redirected(QPoint* offset) const override;
    QPainter* sharedPainter() const override;

private:
    enum class TLabelPlace { Top, Bottom };
    TReviewLabel* CreateReviewLabel(QPointer<TReviewLabel>& label, const QString& name, TLabelPlace place);
    void SizeReviewStrip(double oldHeight, double newHeight);
    void ReplaceLabelVariables();

    bool FAllowTabOrderChange = true;
    QPointer<TReviewLabel> fReviewLabel;
    QPointer<TReviewLabel> fReviewLabel2;
    int FHelpContext = 0;
    bool fLoadAborted = false;
    QPointer<QWidget> fActiveControl;
    QString fClassName;
};
