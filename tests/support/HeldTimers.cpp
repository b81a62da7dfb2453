#include "HeldTimers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qarn::test::HeldTimers {

namespace HeldTimersUnit {

class THoldFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        auto* timer = qobject_cast<QTimer*>(watched);
        if (!timer || timer->interval() <= 0)
            return false;
        if (timer == firing && static_cast<QTimerEvent*>(event)->timerId() == firingId)
            return false;
        // A timer without a parent is found from here once it has ticked.
        seen.insert(timer, timer);
        return true;
    }

    QTimer* firing = nullptr;
    int firingId = -1;
    QHash<QTimer*, QPointer<QTimer>> seen;
};

THoldFilter* filter = nullptr;

// The running held timers, the shortest interval first.
std::vector<QTimer*> Running()
{
    QSet<QTimer*> all;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QTimer* timer : top->findChildren<QTimer*>())
            all.insert(timer);
    for (QTimer* timer : QCoreApplication::instance()->findChildren<QTimer*>())
        all.insert(timer);
    for (auto it = filter->seen.begin(); it != filter->seen.end();) {
        if (it.value().isNull()) {
            it = filter->seen.erase(it);
        } else {
            all.insert(it.value());
            ++it;
        }
    }
    std::vector<QTimer*> running;
    for (QTimer* timer : all)
        if (timer->isActive() && timer->interval() > 0)
            running.push_back(timer);
    // The same interval: the one due first in real time, the best guess of which started first.
    std::sort(running.begin(), running.end(), [](QTimer* a, QTimer* b) {
        if (a->interval() != b->interval())
            return a->interval() < b->interval();
        return a->remainingTime() < b->remainingTime();
    });
    return running;
}

// What the event loop does while a timer's interval passes.
void Pass()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace HeldTimersUnit

void Install()
{
    using namespace HeldTimersUnit;
    if (filter)
        return;
    filter = new THoldFilter;
    QCoreApplication::instance()->installEventFilter(filter);
}

void StopAll()
{
    using namespace HeldTimersUnit;
    if (!filter)
        return;
    for (QTimer* timer : Running())
        timer->stop();
}

bool Fire(QTimer* timer)
{
    using namespace HeldTimersUnit;
    if (!timer || !timer->isActive())
        return false;
    QTimer* const outer = filter ? filter->firing : nullptr;
    const int outerId = filter ? filter->firingId : -1;
    if (filter) {
        filter->firing = timer;
        filter->firingId = timer->timerId();
    }
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    if (filter) {
        filter->firing = outer;
        filter->firingId = outerId;
    }
    return true;
}

void RunThrough(QTimer* timer)
{
    using namespace HeldTimersUnit;
    const QPointer<QTimer> target(timer);
    if (!target || !target->isActive())
        return;
    const int due = target->interval();
    QSet<QTimer*> fired;
    for (;;) {
        Pass();
        if (!target || !target->isActive())
            return;
        QTimer* next = target;
        for (QTimer* other : Running()) {
            if (other->interval() > due)
                break;
            if (other != target && !fired.contains(other)) {
                next = other;
                break;
            }
        }
        fired.insert(next);
        Fire(next);
        if (next == target) {
            Pass();
            return;
        }
    }
}

void RunAll()
{
    using namespace HeldTimersUnit;
    QSet<QTimer*> fired;
    for (;;) {
        Pass();
        QTimer* next = nullptr;
        for (QTimer* timer : Running()) {
            if (!fired.contains(timer)) {
                next = timer;
                break;
            }
        }
        if (!next)
            return;
        fired.insert(next);
        Fire(next);
    }
}

} // namespace qarn::test::HeldTimers
