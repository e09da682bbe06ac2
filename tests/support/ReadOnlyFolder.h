// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a folder refuse every change for the life of the object: for a
// user by its mode; for root, whom no mode stops, by a read-only bind
// mount of the folder over itself. Done() is false when neither worked.

#include <string>
#include <utility>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string strPath) : m_strPath(std::move(strPath))
    {
        if (::geteuid() != 0) {
            m_bDone = ::chmod(m_strPath.c_str(), 0555) == 0;
            return;
        }
        m_bMounted = ::mount(m_strPath.c_str(), m_strPath.c_str(), nullptr, MS_BIND, nullptr) == 0;
        m_bDone = m_bMounted &&
                  ::mount(nullptr, m_strPath.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_bMounted)
            ::umount2(m_strPath.c_str(), MNT_DETACH);
        else if (m_bDone)
            ::chmod(m_strPath.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool Done() const { return m_bDone; }

private:
    std::string m_strPath;
    bool m_bMounted = false;
    bool m_bDone = false;
};
