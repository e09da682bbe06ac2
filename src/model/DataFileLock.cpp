// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

CDataFileLock::CDataFileLock(CDataFileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_strPath(std::move(other.m_strPath))
{
    other.m_strPath.clear();
}

CDataFileLock& CDataFileLock::operator=(CDataFileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_strPath = std::move(other.m_strPath);
        other.m_strPath.clear();
    }
    return *this;
}

std::string CDataFileLock::LockPathFor(const std::string& strPath)
{
    const std::filesystem::path path(strPath);
    return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

CDataFileLock::Result CDataFileLock::Take(const std::string& strPath)
{
    if (IsHeld() && strPath == m_strPath)
        return Result::taken;
    // Never through a link: a planted one cannot point the lock elsewhere.
    // Read-only: an flock needs no more, and the folder's file system can
    // still be made read-only under it.
    const int fd = ::open(LockPathFor(strPath).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::noFolder;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::noFolder;
    }
    int nResult;
    do
        nResult = ::flock(fd, LOCK_EX | LOCK_NB);
    while (nResult != 0 && errno == EINTR);
    if (nResult != 0) {
        const bool bInUse = errno == EWOULDBLOCK;
        ::close(fd);
        return bInUse ? Result::inUse : Result::noFolder;
    }
    Release();
    m_fd = fd;
    m_strPath = strPath;
    return Result::taken;
}

void CDataFileLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_strPath.clear();
}
