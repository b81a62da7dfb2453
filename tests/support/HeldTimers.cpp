#include "HeldTimers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Qt's object hooks, the ones debugging tools use, tell of every object made and freed: a
// timer held as a member of another object, with no parent, is found so too.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace qarn::test::HeldTimers {

namespace HeldTimersUnit {

// The slots of qtHookData: its size, and the callbacks on making and freeing an object.
constexpr int HookDataSize = 1;
constexpr int AddObjectHook = 3;
constexpr int RemoveObjectHook = 4;

class THoldFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        auto* timer = qobject_cast<QTimer*>(watched);
        if (!timer || timer->interval() <= 0)
            return false;
        return !(timer == firing && static_cast<QTimerEvent*>(event)->timerId() == firingId);
    }

    QTimer* firing = nullptr;
    int firingId = -1;
};

THoldFilter* filter = nullptr;
QThread* mainThread = nullptr;
// Never freed: objects are still freed after the statics are gone.
QMutex& objectsLock = *new QMutex;
// The objects of the main thread that are alive.
QSet<QObject*>& objects = *new QSet<QObject*>;

void ObjectAdded(QObject* object)
{
    if (QThread::currentThread() != mainThread)
        return;
    const QMutexLocker lock(&objectsLock);
    objects.insert(object);
}

void ObjectRemoved(QObject* object)
{
    const QMutexLocker lock(&objectsLock);
    objects.remove(object);
}

// The running held timers, the shortest interval first.
std::vector<QTimer*> Running()
{
    std::vector<QTimer*> running;
    {
        const QMutexLocker lock(&objectsLock);
        for (QObject* object : std::as_const(objects)) {
            auto* timer = qobject_cast<QTimer*>(object);
            if (timer && timer->thread() == mainThread && timer->isActive() && timer->interval() > 0)
                running.push_back(timer);
        }
    }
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
    if (qtHookData[HookDataSize] <= RemoveObjectHook || qtHookData[AddObjectHook] || qtHookData[RemoveObjectHook]) {
        ADD_FAILURE() << "Qt's object hooks are not free for the held timers";
        return;
    }
    mainThread = QThread::currentThread();
    qtHookData[AddObjectHook] = reinterpret_cast<quintptr>(&ObjectAdded);
    qtHookData[RemoveObjectHook] = reinterpret_cast<quintptr>(&ObjectRemoved);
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
