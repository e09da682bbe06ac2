// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A units combo box filled with the unit texts and set to a TimeUnit; a
// value outside the list leaves it without a selection.

#include "UnitNames.h"

inline void FillUnitsCombo(QComboBox* pCombo, int nUnits)
{
    pCombo->clear();
    AddUnitNames(pCombo);
    pCombo->setCurrentIndex(nUnits >= 0 && nUnits < pCombo->count() ? nUnits : -1);
}
