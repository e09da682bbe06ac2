#pragma once
// Causes of file-system failures and the texts the document framework shows.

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
// The message for a cause, naming the file.
std::string FileErrorText(FileCause cause, const std::string& strPath);

inline constexpr const char* kUnexpectedFileFormat = "Unexpected file format.";
inline constexpr const char* kFailedToOpenDocument = "Failed to open document.";
inline constexpr const char* kFailedToSaveDocument = "Failed to save document.";
