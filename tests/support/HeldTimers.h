// The program's timers in tests: a QTimer with an interval never fires by itself, however
// long a test takes on a busy machine; the test runs it when it means to wait for it. A
// slow machine then sees the same order of events as a quick one. Timers of no interval
// (the next pass of the event loop), timers of other threads and those Qt keeps without a
// QTimer object run as usual.
#pragma once

class QTimer;

namespace qarn::test::HeldTimers {

// Holds the timers from now on; every test binary's main calls it.
void Install();

// Stops the timers an earlier test left running, which would otherwise fire in this one.
void StopAll();

// Fires the timer once when it is running; answers whether it was.
bool Fire(QTimer* timer);

// Waits for the timer as a quick machine would: runs the posted events (and deferred
// deletions), fires the running timers due no later than it (a shorter interval, or the
// same), then the timer itself. Each timer fires at most once.
void RunThrough(QTimer* timer);

// Fires every running timer, the shortest interval first, and those they start, each at
// most once: what a wait longer than any timer shows.
void RunAll();

} // namespace qarn::test::HeldTimers
