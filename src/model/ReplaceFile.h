// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a small file the way the data file is saved: a new file beside it,
// flushed to disk and renamed over the old one.

#include <string>

// False when it could not be written; the old file is then as it was.
bool ReplaceFileWith(const std::string& strPath, const std::string& strBytes);
