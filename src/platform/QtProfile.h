#pragma once
// The settings store on disk: the INI file $XDG_CONFIG_HOME/Quillmar/Orvane.ini,
// one section per store section, numbers written as decimal integers.

#include "Profile.h"

#include <QSettings>
#include <QString>

class CQtProfile : public IProfile {
public:
    // The user's settings file for the program.
    CQtProfile();
    // A settings file at an explicit path.
    explicit CQtProfile(const QString& strFileName);

    int GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault) override;
    void WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue) override;
    std::string GetProfileString(const std::string& strSection, const std::string& strEntry,
                                 const std::string& strDefault) override;
    void WriteProfileString(const std::string& strSection, const std::string& strEntry,
                            const std::string& strValue) override;

    QString FileName() const { return m_settings.fileName(); }
    // Deletes the settings file; later writes are dropped. True when no file is left.
    bool RemoveStore();

private:
    QSettings m_settings;
    bool m_bRemoved = false;
};
