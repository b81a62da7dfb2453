#pragma once
#ifdef __cplusplus
#include "../../src/pch_gui.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QtTest/QTest>
#endif
