// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock a running program holds on its data file: an flock on a file
// beside it, ".<name>.lock", so that two programs never work on one data
// file, also where the single-instance guard could not be had. The data file
// itself is replaced at every save, so it cannot carry the lock. The lock
// ends with its holder; the lock file stays (removing it would let two
// holders lock two different files).

#include <string>

class CDataFileLock {
public:
    enum class Result {
        taken,    // held now (or already held for this path)
        inUse,    // another process holds it
        noFolder, // the folder is not there (yet), or no lock file can be made in it
    };

    CDataFileLock() = default;
    ~CDataFileLock() { Release(); }
    CDataFileLock(const CDataFileLock&) = delete;
    CDataFileLock& operator=(const CDataFileLock&) = delete;
    CDataFileLock(CDataFileLock&& other) noexcept;
    CDataFileLock& operator=(CDataFileLock&& other) noexcept;

    // Takes the lock of the data file strPath (a full path).
    Result Take(const std::string& strPath);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    // The data file whose lock is held; empty when none is.
    const std::string& LockedPath() const { return m_strPath; }

    // The lock file of a data file.
    static std::string LockPathFor(const std::string& strPath);

private:
    int m_fd = -1;
    std::string m_strPath;
};
