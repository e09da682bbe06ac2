// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's answer to an alert, as the alarm engine applies it.

#include "AlarmInfo.h"

#include <cstddef>
#include <vector>

struct AlertResult {
    bool bRemindAgain = false; // OK with "&Remind me again in:" selected
    int nAmount = 0;           // 1 to 99
    int nUnits = tuMinutes;    // a TimeUnit
    CString strDescription;    // as edited in the dialog
    bool bDescriptionEdited = false; // strDescription differs from the text the alert showed
    bool bUnattended = false;  // nobody answered: it snoozed itself after ringing its time
};

// The answer to the missed alarms shown in one list.
struct MissedAnswer {
    enum class Kind { DismissAll, RemindSelected, ShowEach };
    Kind kind = Kind::ShowEach;
    std::vector<std::size_t> selected; // RemindSelected: positions in the list shown
    int nAmount = 0;                   // 1 to 99
    int nUnits = tuMinutes;            // a TimeUnit
};
