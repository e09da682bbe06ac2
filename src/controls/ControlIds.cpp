// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlIds.h"

int FreeControlId(const QWidget* pDialog)
{
    for (int nId = kFirstAddedControlId; nId >= kLastAddedControlId; --nId) {
        if (FindControl<QObject>(pDialog, nId) == nullptr)
            return nId;
    }
    return 0;
}
