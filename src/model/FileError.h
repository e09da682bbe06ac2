// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Causes of file-system failures and the texts the document framework shows.

#include "platform/Translate.h"

#include <string>

enum class FileCause {
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
};

FileCause FileCauseFromErrno(int nErrno);
// The message for a cause, naming the file, in the user's language.
std::string FileErrorText(FileCause cause, const std::string& strPath);

// Shown as TrText("FileError", kX).
inline constexpr const char* kUnexpectedFileFormat = ORVANE_TR_NOOP("FileError", "Unexpected file format.");
inline constexpr const char* kFailedToOpenDocument = ORVANE_TR_NOOP("FileError", "Failed to open document.");
inline constexpr const char* kFailedToSaveDocument = ORVANE_TR_NOOP("FileError", "Failed to save document.");
