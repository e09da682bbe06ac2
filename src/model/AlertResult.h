#pragma once
// The user's answer to an alert, as the alarm engine applies it.

#include "AlarmInfo.h"

struct AlertResult {
    bool bRemindAgain = false; // OK with "&Remind me again in:" selected
    int nAmount = 0;           // 1 to 99
    int nUnits = tuMinutes;    // a TimeUnit
    CString strDescription;    // as edited in the dialog
    bool bUnattended = false;  // nobody answered: it snoozed itself after ringing its time
};
