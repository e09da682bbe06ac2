// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing an .ics file whole, with the document framework's
// texts for a failure.

#include <string>

// The file's bytes; false with the message in strError when it cannot be read.
bool ReadWholeFile(const std::string& strPath, std::string& strText, std::string& strError);
// Writes a new file beside strPath and renames it over strPath, so that a
// failure leaves what was there; false with the message in strError.
bool WriteWholeFile(const std::string& strPath, const std::string& strText, std::string& strError);
