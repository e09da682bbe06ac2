// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program and its data file live.

#include <string>

inline constexpr const char* kDataFileName = "Orvane.ovd";

// The folder part of a program path up to and including its last '/'
// ("" for a path without one).
std::string ProgramDirectoryOf(const std::string& strProgramPath);
// $XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd (~/.local/share/... when unset).
std::string DefaultDataPath();
// Whether strPath names an existing file (not a folder).
bool IsExistingFile(const std::string& strPath);
// The data file start-up opens when no file is named: the recently used
// File1, else Orvane.ovd in strProgramDir (portable use), else the one in
// the data folder - the first of them that exists; "" when none does.
std::string FindExistingDataFile(const std::string& strProgramDir);
