#pragma once
// What an alert shows besides its dialog: the tray's tooltips and the texts
// of the window timers' failure.

// The tray's tooltips; its pictures are IDI_TRAY_NORMAL and, while an alert
// flashes, IDI_TRAY_ALERT1 and IDI_TRAY_ALERT2 (frame/CommandIds.h).
inline constexpr const char* kTrayTipNormal = "Orvane";
inline constexpr const char* kTrayTipAlarm = "Alarm Going OFF!";
