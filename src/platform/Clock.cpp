// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

namespace {
class SystemClock final : public IClock {
public:
    std::time_t Now() const override { return std::time(nullptr); }
};

SystemClock g_systemClock;
IClock* g_pClock = &g_systemClock;
} // namespace

IClock& GetClock() { return *g_pClock; }

void SetClock(IClock* pClock) { g_pClock = pClock ? pClock : &g_systemClock; }
