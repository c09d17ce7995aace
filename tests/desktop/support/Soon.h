#pragma once

// Waiting for the event loop in a GoogleTest test. QTest's QTRY_ macros only
// report to a QTest run and pass silently here; these wait the same way and
// then check with GoogleTest, which says what the values were.

#include <gtest/gtest.h>

#include <QTest>

// Processes events until a == b, for up to ms milliseconds, then expects it.
#define EXPECT_EQ_SOON(a, b, ms)                               \
    do {                                                       \
        (void)QTest::qWaitFor([&] { return (a) == (b); }, ms); \
        EXPECT_EQ(a, b);                                       \
    } while (0)

// Processes events until the condition holds, for up to ms milliseconds, then expects it.
#define EXPECT_TRUE_SOON(condition, ms)                             \
    do {                                                            \
        (void)QTest::qWaitFor([&] { return bool(condition); }, ms); \
        EXPECT_TRUE(condition);                                     \
    } while (0)

// Processes events until the condition fails, for up to ms milliseconds, then expects that.
#define EXPECT_FALSE_SOON(condition, ms) EXPECT_TRUE_SOON(!(condition), ms)
