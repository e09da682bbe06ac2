// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIdentity.h"

#include <sys/stat.h>

namespace {
std::int64_t Nanoseconds(const timespec& ts) { return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec; }

FileIdentity FromStat(const struct stat& st)
{
    FileIdentity identity;
    identity.bExists = true;
    identity.nDevice = std::uint64_t(st.st_dev);
    identity.nInode = std::uint64_t(st.st_ino);
    identity.nSize = std::int64_t(st.st_size);
    identity.nModified = Nanoseconds(st.st_mtim);
    identity.nChanged = Nanoseconds(st.st_ctim);
    return identity;
}
} // namespace

FileIdentity IdentityOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? FromStat(st) : FileIdentity{};
}

FileIdentity IdentityAt(const std::string& strPath)
{
    struct stat st {};
    return ::stat(strPath.c_str(), &st) == 0 ? FromStat(st) : FileIdentity{};
}
