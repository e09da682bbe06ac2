// SPDX-License-Identifier: GPL-3.0-or-later
// The timerfd wake-up: it goes off once the clock reaches its moment, not
// before, and not at all once disarmed.
#include "platform/QtWakeUp.h"

#include "support/SpinUntil.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ctime>

TEST(TimerFdWakeUpTest, GoesOffAtAnAbsoluteMomentASecondAheadAndNotWhenDisarmed)
{
    CTimerFdWakeUp armed, disarmed;
    ASSERT_TRUE(armed.IsValid());
    std::time_t tWokenAt = 0;
    int nCalls = 0, nDisarmedCalls = 0;
    armed.SetHandler([&] {
        tWokenAt = std::time(nullptr);
        ++nCalls;
    });
    disarmed.SetHandler([&] { ++nDisarmedCalls; });

    const std::time_t tMoment = std::time(nullptr) + 1;
    armed.Arm(tMoment);
    disarmed.Arm(tMoment);
    disarmed.Disarm();
    ASSERT_TRUE(SpinUntil([&] { return nCalls > 0; }));
    EXPECT_GE(tWokenAt, tMoment) << "not before its second begins";
    QElapsedTimer afterwards; // a while longer: nothing else goes off
    afterwards.start();
    SpinUntil([&] { return afterwards.elapsed() > 300; });
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(nDisarmedCalls, 0);
}
