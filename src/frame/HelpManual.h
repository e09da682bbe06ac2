// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user manual the help commands open: the installed HTML manual, or the
// copy compiled into the program when none is installed.

#include "platform/Translate.h"

#include <QString>

// The messages of a manual that cannot be shown, in context kHelpManualContext;
// the first one is followed by the manual's path on a line of its own.
inline constexpr const char* kHelpManualContext = "HelpManual";
inline constexpr const char* kManualElsewhereMessage = ORVANE_TR_NOOP(
    "HelpManual", "No web browser could be started to show the manual. You can open it yourself:");
inline constexpr const char* kNoManualMessage = ORVANE_TR_NOOP("HelpManual", "The manual could not be found.");

// The manual's index.html on disk; empty when it cannot be found or written.
QString HelpManualPath();
// Asks the desktop to show the manual. The desktop's opener (xdg-open) runs
// without the program waiting for it; when no browser shows the manual (no
// opener, or one that cannot start or ends with an error) a message says
// where the manual is, at once or when the opener has ended.
void ShowHelpManual();
