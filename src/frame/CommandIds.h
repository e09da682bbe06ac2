// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command numbers of the menus, the toolbar and the accelerators. A command's
// QAction carries its number as data, so handlers elsewhere find it by id.

inline constexpr int ID_ALARM_NEW = 32784;
inline constexpr int ID_COUNTDOWN_NEW = 32792;
inline constexpr int ID_TIMER_NEW = 32786;
inline constexpr int ID_TIMER_START = 32816;
inline constexpr int ID_TIMER_STOP = 32810;
inline constexpr int ID_ALARM_MODIFY = 32787;
inline constexpr int ID_ALARM_DELETE = 32788;
inline constexpr int ID_ALARM_TEST = 32789;
inline constexpr int ID_VIEW_TODAY = 32797;
inline constexpr int ID_VIEW_WEEK = 32798;
inline constexpr int ID_VIEW_MONTH = 32799;
inline constexpr int ID_VIEW_YEAR = 32800;
inline constexpr int ID_VIEW_ALL = 32801;
inline constexpr int ID_OPTIONS = 32782;
inline constexpr int ID_TRAY_OPEN = 32823;
inline constexpr int ID_FILE_IMPORT = 32840;
inline constexpr int ID_FILE_EXPORT = 32841;

inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57667;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_HELP_FINDER = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// The resources of the main frame and of the tray.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_TRAYMENU = 169;
inline constexpr int IDI_TRAY_NORMAL = 166;
inline constexpr int IDI_TRAY_ALERT1 = 131;
inline constexpr int IDI_TRAY_ALERT2 = 130;
