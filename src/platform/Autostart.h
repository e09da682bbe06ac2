// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start at login: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/com.quillmar.orvane.desktop
// (~/.config/autostart when unset), that starts the program by its full path.
// An entry under the name of earlier versions, orvane.desktop, counts as on,
// and goes away when the entry is written or removed.

#include <string>

// The entry's path.
std::string AutostartEntryPath();
// True when the entry exists.
bool IsAutostartEnabled();
// Writes the entry for strProgramPath (bOn) or removes it; false when that
// fails. A new entry replaces the old one whole and is never written
// through a link.
bool SetAutostart(bool bOn, const std::string& strProgramPath);
// The entry's text for a program path.
std::string AutostartEntryText(const std::string& strProgramPath);
