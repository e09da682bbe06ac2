#pragma once
// The user manual the help commands open: the installed HTML manual, or the
// copy compiled into the program when none is installed.

#include <QString>

inline constexpr const char* kManualElsewhereMessage =
    "No web browser could be started to show the manual. You can open it yourself:";
inline constexpr const char* kNoManualMessage = "The manual could not be found.";

// The manual's index.html on disk; empty when it cannot be found or written.
QString HelpManualPath();
// Asks the desktop to show the manual; false when that fails.
bool OpenHelpManual();
