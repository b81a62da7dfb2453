// Precompiled header of the widget libraries and the program.
#pragma once
#ifdef __cplusplus
#include "pch_core.h"
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#endif
