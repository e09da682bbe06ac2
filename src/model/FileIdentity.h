// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells one version of a file from another without reading it: its
// device, inode, size and modification and change times. A program that
// renames a new version over the file gives it another inode; one that
// rewrites it in place moves its times on (the change time even when it
// puts the modification time back).

#include <cstdint>
#include <string>

struct FileIdentity {
    bool bExists = false;
    std::uint64_t nDevice = 0;
    std::uint64_t nInode = 0;
    std::int64_t nSize = 0;
    std::int64_t nModified = 0; // nanoseconds since the epoch
    std::int64_t nChanged = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of an open file; one that does not exist when fstat fails.
FileIdentity IdentityOf(int fd);
// The identity of the file a path names now (links followed); one that does
// not exist when there is none or it cannot be looked at.
FileIdentity IdentityAt(const std::string& strPath);
