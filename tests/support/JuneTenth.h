// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test whose today is 10 June 1999, 12:00 UTC; the regional date pictures
// it changes are put back after it.

#include "dates/IntlDateFormat.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

class JuneTenth1999 : public ::testing::Test {
protected:
    void TearDown() override { g_IntlDateFormat = saved; }

    ScopedTimeZone zone{"UTC"};
    FixedClock clock{CTime(1999, 6, 10, 12, 0, 0).GetTime()};
    CIntlDateFormat saved = g_IntlDateFormat;
};
