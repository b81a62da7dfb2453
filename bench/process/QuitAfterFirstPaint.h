// Ends the application once a widget of the window named frmMain has painted for the
// first time (after that paint is done). Benchmark programs only.
#pragma once

void InstallQuitAfterFirstPaint();
