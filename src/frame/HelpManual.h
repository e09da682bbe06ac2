#pragma once
// The user manual the help commands open: the installed HTML manual, or the
// copy compiled into the program when none is installed.

#include <QString>

// The manual's index.html on disk; empty when it cannot be found or written.
QString HelpManualPath();
// Asks the desktop to show the manual; false when that fails.
bool OpenHelpManual();
