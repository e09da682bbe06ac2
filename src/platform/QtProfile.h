// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store on disk: the INI file $XDG_CONFIG_HOME/Quillmar/Orvane.ini,
// one section per store section, numbers written as decimal integers.
// Changes are written out together: when the event loop next runs, at Flush
// and when the store goes away, not once per value.

#include "MemoryProfile.h"
#include "Profile.h"

#include <QSettings>
#include <QString>

#include <memory>

class CQtProfile : public IProfile {
public:
    // The user's settings file for the program.
    CQtProfile();
    // A settings file at an explicit path.
    explicit CQtProfile(const QString& strFileName);
    ~CQtProfile() override;

    int GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault) override;
    void WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue) override;
    std::string GetProfileString(const std::string& strSection, const std::string& strEntry,
                                 const std::string& strDefault) override;
    void WriteProfileString(const std::string& strSection, const std::string& strEntry,
                            const std::string& strValue) override;

    std::string FileName() const override { return m_strFileName.toStdString(); }
    // Writes the changes made so far to the file now.
    void Flush();
    // Deletes the settings file; later writes are dropped. True when no file is left.
    bool RemoveStore();

private:
    void Attach();

    QString m_strFileName;
    // Null when something other than a plain file (a folder, a pipe, a
    // device) has the settings file's name: it is then neither read nor
    // written, and the values live in m_memory for the run.
    std::unique_ptr<QSettings> m_pSettings;
    MemoryProfile m_memory;
    bool m_bRemoved = false;
};
