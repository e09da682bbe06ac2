// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a notification area starts on the X display after the program:
// the tray manager announces itself with a MANAGER message on the root
// window (the system tray protocol), which arrives as an event, no polling.

#include <functional>

// Calls onAppear (on the GUI thread, after Qt has seen the event too) each
// time a tray manager takes the screen's tray selection. False when the
// program does not run on X11, so nothing will ever be reported.
bool WatchForXTrayManager(std::function<void()> onAppear);
