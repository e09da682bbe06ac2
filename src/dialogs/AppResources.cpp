// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void RegisterAppQrc()
{
    Q_INIT_RESOURCE(app);
}

void InitAppResources()
{
    static const bool s_bDone = (RegisterAppQrc(), true);
    (void)s_bDone;
}
