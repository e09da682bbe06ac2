// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of every units combo box; the selected index is a TimeUnit
// (0 minutes, 1 hours, 2 days). They stand after an amount the user types,
// so they name the unit for any amount.

#include "platform/Translate.h"

#include <QComboBox>
#include <QCoreApplication>

inline constexpr const char* UNIT_NAMES[] = {
    //: A unit of time after an amount from 1 to 99.
    ORVANE_TR_NOOP("UnitNames", "minute(s)"),
    //: A unit of time after an amount from 1 to 99.
    ORVANE_TR_NOOP("UnitNames", "hour(s)"),
    //: A unit of time after an amount from 1 to 99.
    ORVANE_TR_NOOP("UnitNames", "day(s)"),
};
inline constexpr int kUnitNameCount = int(sizeof(UNIT_NAMES) / sizeof(UNIT_NAMES[0]));

// Adds the unit texts in the user's language, in order, to a units combo box.
inline void AddUnitNames(QComboBox* pCombo)
{
    for (const char* pszName : UNIT_NAMES)
        pCombo->addItem(QCoreApplication::translate("UnitNames", pszName));
}
