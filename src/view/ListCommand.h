// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "orvane --list [FILE]": the printed listing's lines on standard output,
// without a window.

#include <QString>

#include <cstdio>

// Reads the data file at strPath and writes one listing line per record, in
// document order, in the stored date and time formats (the settings store
// must be installed first). Returns the exit status: 0, or 1 when the file
// cannot be read (the document framework has reported why) or the lines
// cannot be written.
int RunListCommand(const QString& strPath, std::FILE* pOut = stdout);
