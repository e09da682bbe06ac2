#pragma once
// The user's answer in the alert dialog, handed to the scheduler.

#include "model/AlarmInfo.h"

struct AlertResult {
    bool bRemindAgain = false; // OK with "&Remind me again in:" selected
    int nAmount = 0;           // 1 to 99
    int nUnits = tuMinutes;    // a TimeUnit
    CString strDescription;    // as edited in the dialog
};

// The view's window timers.
inline constexpr int TIMER_ALARM_CHECK = 1025;     // due check: 1000 ms, then 60000 ms
inline constexpr int TIMER_DISPLAY_REFRESH = 1026; // running timers and countdowns: 1000 ms
inline constexpr int TIMER_ALERT_FLASH = 1027;     // tray flashing while an alert is shown: 700 ms

// The tray's tooltips; its pictures are IDI_TRAY_NORMAL and, while an alert
// flashes, IDI_TRAY_ALERT1 and IDI_TRAY_ALERT2 (frame/CommandIds.h).
inline constexpr const char* kTrayTipNormal = "Orvane";
inline constexpr const char* kTrayTipAlarm = "Alarm Going OFF!";

inline constexpr const char* kTimerFailedText = "Unable to initialize timers - no alarms will sound!";
inline constexpr const char* kTimerFailedCaption = "Fatal Error";
