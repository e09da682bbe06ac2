// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets an environment variable for the life of the object; with a null
// value, a new empty folder of its own.

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

class ScopedEnv {
public:
    explicit ScopedEnv(const char* pszName, const char* pszValue = nullptr) : m_strName(pszName)
    {
        const char* pOld = std::getenv(pszName);
        m_bHadOld = pOld != nullptr;
        if (m_bHadOld)
            m_strOld = pOld;
        setenv(pszName, pszValue ? pszValue : m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~ScopedEnv()
    {
        if (m_bHadOld)
            setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // The folder made for a null value.
    QString Path() const { return m_dir.path(); }

private:
    std::string m_strName;
    QTemporaryDir m_dir;
    bool m_bHadOld = false;
    std::string m_strOld;
};
