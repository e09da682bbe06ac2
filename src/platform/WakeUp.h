// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wake-up seam: one call at a moment of the system clock. Unlike the
// program's timers it counts the time the machine spends suspended, so a
// moment that passed during a suspend is met right after the resume, and it
// calls at once when the clock is set. The program hands the timerfd
// implementation to the alarm engine; tests hand it one they fire themselves.

#include <ctime>
#include <functional>

class IWakeUp {
public:
    virtual ~IWakeUp() = default;
    // What the wake-up calls, on the GUI thread; an empty function detaches.
    virtual void SetHandler(std::function<void()> handler) = 0;
    // Calls the handler once, as soon as the seconds of the system clock
    // reach tMoment (at once for a moment that has passed), and again each
    // time the clock is set while it waits. Replaces the moment armed before.
    virtual void Arm(std::time_t tMoment) = 0;
    // Nothing is called until the next Arm.
    virtual void Disarm() = 0;
};
