// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "orvane --list [FILE]": the listing's lines on standard output, without a
// window and without the single-instance marker. Without FILE, the data file
// start-up would open.

#include "CommandLine.h"

#include <cstdio>
#include <string>

// Attaches the settings file for the stored formats, lists, and returns the
// exit status (0, or 1 when the file cannot be read).
int RunListMode(const CCommandLineInfo& cmd, const std::string& strProgramDir, std::FILE* pOut = stdout);
