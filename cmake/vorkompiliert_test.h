// The precompiled headers of test programs: the library set plus the test framework.
#pragma once

#include "vorkompiliert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#if __has_include(<QTest>)
#include <QTest>
#endif
// Failed comparisons print Qt texts readably (durmex_testmain's include folder).
#include "textdruck.h"
