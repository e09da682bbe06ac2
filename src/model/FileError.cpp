// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileError.h"

#include "platform/Translate.h"

#include <cerrno>

FileCause FileCauseFromErrno(int nErrno)
{
    switch (nErrno) {
    case ENOENT: return FileCause::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP: return FileCause::badPath;
    case EMFILE:
    case ENFILE: return FileCause::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return FileCause::accessDenied;
    case EBADF: return FileCause::invalidFile;
    case ENOSPC:
    case EDQUOT: return FileCause::diskFull;
    case EIO: return FileCause::hardIO;
    default: return FileCause::generic;
    }
}

namespace {
// %1 is the file's path in each.
const char* FileErrorPattern(FileCause cause)
{
    switch (cause) {
    case FileCause::generic: break;
    case FileCause::fileNotFound: return ORVANE_TR_NOOP("FileError", "%1 was not found.");
    case FileCause::badPath: return ORVANE_TR_NOOP("FileError", "%1 contains an invalid path.");
    case FileCause::tooManyOpenFiles:
        return ORVANE_TR_NOOP("FileError", "%1 could not be opened because there are too many open files.");
    case FileCause::accessDenied: return ORVANE_TR_NOOP("FileError", "Access to %1 was denied.");
    case FileCause::invalidFile: return ORVANE_TR_NOOP("FileError", "An invalid file handle was associated with %1.");
    case FileCause::directoryFull:
        return ORVANE_TR_NOOP("FileError", "%1 could not be created because the directory is full.");
    case FileCause::badSeek: return ORVANE_TR_NOOP("FileError", "Seek failed on %1");
    case FileCause::hardIO: return ORVANE_TR_NOOP("FileError", "A hardware I/O error was reported while accessing %1.");
    case FileCause::sharingViolation:
        return ORVANE_TR_NOOP("FileError", "A sharing violation occurred while accessing %1.");
    case FileCause::lockViolation:
        return ORVANE_TR_NOOP("FileError", "A locking violation occurred while accessing %1.");
    case FileCause::diskFull: return ORVANE_TR_NOOP("FileError", "Disk full while accessing %1.");
    case FileCause::endOfFile: return ORVANE_TR_NOOP("FileError", "An attempt was made to access %1 past its end.");
    }
    return ORVANE_TR_NOOP("FileError", "An unknown error occurred while accessing %1.");
}
} // namespace

std::string FileErrorText(FileCause cause, const std::string& strPath)
{
    return FormatText(TrText("FileError", FileErrorPattern(cause)), {strPath});
}
