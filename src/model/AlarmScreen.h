// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the alarm engine asks of the screen: the one narrow way from the
// engine to the window. The list view implements it.

#include "AlertResult.h"

#include <optional>

class IAlarmScreen {
public:
    virtual ~IAlarmScreen() = default;
    // Shows the alert of a record (an empty caption keeps the dialog's own
    // title) with its sound and flashing, and returns the user's answer;
    // none when the alert ended without one (the program is on its way out).
    // The record may be gone when it returns. When the record rang already
    // (StartRinging), its sound and flashing go on into the alert. After the
    // ringing time of the options the sound stops; bMaySnooze lets an alert
    // that nobody answered by then snooze itself by the amount it shows.
    virtual std::optional<AlertResult> PresentAlert(const CAlarmInfo& alarm, const CString& strCaption,
                                                    bool bMaySnooze) = 0;
    // Several alarms that went off while nobody could answer them, in one
    // list with one sound and one notification; none when it ended without
    // an answer. The records may be gone when it returns.
    virtual std::optional<MissedAnswer> PresentMissed(const std::vector<const CAlarmInfo*>& alarms) = 0;
    // A record came due while a dialog holds its alert back: its sound,
    // flashing and desktop notification start now; the alert follows when
    // the dialog closes.
    virtual void StartRinging(const CAlarmInfo& alarm) = 0;
    // What rang is no longer due (changed or removed meanwhile): quiet again.
    virtual void StopRinging() = 0;
    // The record due next changed (nullptr: none is pending): the tray names it.
    virtual void NextAlarmChanged(const CAlarmInfo* pNext) = 0;
    // An alert's answer changed the records: the rows are rebuilt.
    virtual void RowsChanged() = 0;
    // An alert's answer was applied with AutoMinimize on.
    virtual void MinimizeWindow() = 0;
    // Whether the once-a-second refresh has something to show: a timer runs
    // or a countdown is pending.
    virtual void RefreshNeeded(bool bNeeded) = 0;
    // Window timers by id, delivered to the engine's OnTimer; setting an id
    // again replaces its period. False when the timer cannot run.
    virtual bool SetTimer(int nIDEvent, int nElapse) = 0;
    virtual void KillTimer(int nIDEvent) = 0;
};
