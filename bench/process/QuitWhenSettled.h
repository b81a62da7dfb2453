// Ends the application once the window named frmMain has painted and the event loop,
// with nothing left to do, is about to wait while settled(window) holds. Benchmark
// programs only.
#pragma once

#include <functional>

class QWidget;

void InstallQuitWhenSettled(std::function<bool(QWidget* window)> settled);
