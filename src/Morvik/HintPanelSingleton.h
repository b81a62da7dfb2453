// The one hint pop-up of the program: shown 100 ms after a request, hidden 12 s later
// or when the control cancels it. A request while a hint is pending or shown is ignored.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QRgb>
#include <QtWidgets/QFrame>

class QGraphicsDropShadowEffect;
class QLabel;
class QWidget;

class THintPanel final : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultMaxHintWidth = 350;
    static constexpr int ShowDelayMs = 100;
    static constexpr int HideDelayMs = 12000;
    static constexpr QRgb BoxColour = 0xFFFFFACD;

    // The panel, created on first use and owned by that first control: when the control
    // goes (its screen closes) the panel goes with it and the next request makes a new one.
    static THintPanel* NewInstance(QWidget* owner);
    // The panel when one exists.
    static THintPanel* Instance();
    ~THintPanel() override;

    void ShowHint(QWidget* sender, const QString& hintText, float x, float y);
    void ShowHint(QWidget* sender, const QString& hintText, int maxHintWidth, float x, float y);
    void CancelHint(QWidget* sender);

    // The timers' handlers.
    void HintOnTimer();
    void HintOffTimer();

    // The first object up the parent chain (the object itself included) named "lytBase"
    // or "pButton"; nullptr when the chain ends first.
    static QObject* FindParent(QObject* object);

    bool IsPending() const { return FHintOnTimer.isActive(); }
    bool IsShowing() const { return FHintOffTimer.isActive(); }
    QFrame* Box() const { return FHintPanel.data(); }
    QLabel* Label() const { return FHintText; }
    double TextHeight() const { return FTextHeight; }

private:
    explicit THintPanel(QWidget* owner);
    static bool IsTreeViewItem(const QObject* sender);

    QPointer<QFrame> FHintPanel;
    QGraphicsDropShadowEffect* FHintPanelShadowEffect = nullptr;
    QLabel* FHintText = nullptr;
    double FTextHeight = 0;
    QTimer FHintOnTimer;
    QTimer FHintOffTimer;
};
