#include "FileError.h"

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

std::string FileErrorText(FileCause cause, const std::string& strPath)
{
    const char* pszFormat = "An unknown error occurred while accessing %1.";
    switch (cause) {
    case FileCause::generic: break;
    case FileCause::fileNotFound: pszFormat = "%1 was not found."; break;
    case FileCause::badPath: pszFormat = "%1 contains an invalid path."; break;
    case FileCause::tooManyOpenFiles: pszFormat = "%1 could not be opened because there are too many open files."; break;
    case FileCause::accessDenied: pszFormat = "Access to %1 was denied."; break;
    case FileCause::invalidFile: pszFormat = "An invalid file handle was associated with %1."; break;
    case FileCause::directoryFull: pszFormat = "%1 could not be created because the directory is full."; break;
    case FileCause::badSeek: pszFormat = "Seek failed on %1"; break;
    case FileCause::hardIO: pszFormat = "A hardware I/O error was reported while accessing %1."; break;
    case FileCause::sharingViolation: pszFormat = "A sharing violation occurred while accessing %1."; break;
    case FileCause::lockViolation: pszFormat = "A locking violation occurred while accessing %1."; break;
    case FileCause::diskFull: pszFormat = "Disk full while accessing %1."; break;
    case FileCause::endOfFile: pszFormat = "An attempt was made to access %1 past its end."; break;
    }
    std::string strText = pszFormat;
    const auto nPos = strText.find("%1");
    strText.replace(nPos, 2, strPath);
    return strText;
}
