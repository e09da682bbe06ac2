// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A start-up sandbox: the settings, data and runtime folders of XDG pointed
// at a temporary folder, messages recorded, and a program path inside it.

#include "app/OrvaneApp.h"
#include "platform/Clock.h"
#include "model/OrvaneDoc.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* pszName, const QString& strValue) : m_pszName(pszName), m_old(qgetenv(pszName))
    {
        m_bHadOld = qEnvironmentVariableIsSet(pszName);
        qputenv(pszName, QFile::encodeName(strValue));
    }
    ~ScopedEnv()
    {
        if (m_bHadOld)
            qputenv(m_pszName, m_old);
        else
            qunsetenv(m_pszName);
    }

private:
    const char* m_pszName;
    QByteArray m_old;
    bool m_bHadOld = false;
};

class AppSandbox : public ::testing::Test {
protected:
    AppSandbox()
    {
        for (const char* psz : {"cfg", "data", "rt", "bin", "files"})
            QDir(m_root.path()).mkpath(QString::fromLatin1(psz));
        // A runtime folder is the user's alone; the instance socket goes in no other.
        QFile::setPermissions(Dir("rt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QSettings keeps the first configuration folder it saw; tell it the new one.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir("cfg"));
    }

    QString Dir(const char* pszName) const { return m_root.filePath(QString::fromLatin1(pszName)); }
    std::string Path(const QString& strRelative) const { return m_root.filePath(strRelative).toStdString(); }
    QString IniFile() const { return Dir("cfg") + QStringLiteral("/Quillmar/Orvane.ini"); }
    std::string DefaultData() const { return Path(QStringLiteral("data/Quillmar/Orvane/Orvane.ovd")); }
    std::string BesideProgram() const { return Path(QStringLiteral("bin/Orvane.ovd")); }

    // What the program runs on here: the system clock, no wake-up, and
    // doubles that record the sound, the notifications and the clipboard.
    ViewSeams Seams() const { return {GetClock(), nullptr, m_sound, m_notifications, m_clipboard}; }

    // A program object set to live in bin/.
    std::unique_ptr<COrvaneApp> NewApp() const
    {
        auto pApp = std::make_unique<COrvaneApp>(Seams());
        pApp->SetProgramPath(Path(QStringLiteral("bin/orvane")));
        return pApp;
    }

    // Writes a data file holding one timer (which never goes off) with the given description.
    static void WriteDataFile(const std::string& strPath, const std::string& strDescription)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(strPath)).absolutePath());
        COrvaneDoc doc;
        doc.SetPathName(strPath, false);
        doc.AddAlarm(CAlarmInfo(strDescription, akTimer));
    }

    void WriteIni(const QByteArray& text) const
    {
        QDir().mkpath(Dir("cfg") + QStringLiteral("/Quillmar"));
        QFile file(IniFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_root;
    ScopedEnv m_config{"XDG_CONFIG_HOME", Dir("cfg")};
    ScopedEnv m_data{"XDG_DATA_HOME", Dir("data")};
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", Dir("rt")};
    RecordingMessageBox m_messages;
    mutable FakeSound m_sound;
    mutable FakeNotifications m_notifications;
    mutable FakeClipboard m_clipboard;
};
