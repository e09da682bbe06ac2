// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clock seam: the current moment. Tests install a fixed clock.

#include <ctime>

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::time_t Now() const = 0;
};

// The installed clock; the system clock unless a test set another.
IClock& GetClock();
// nullptr restores the system clock.
void SetClock(IClock* pClock);
