// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtProfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace {
QString Key(const std::string& strSection, const std::string& strEntry)
{
    return QString::fromStdString(strSection) + QLatin1Char('/') + QString::fromStdString(strEntry);
}

// The user's settings file as QSettings names it, found without opening it:
// the organisation's own file lies in the same folder.
QString UserSettingsFile()
{
    const QSettings organisation(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmar"));
    return QFileInfo(organisation.fileName()).absolutePath() + QStringLiteral("/Quillmar/Orvane.ini");
}

// False when something other than a plain file (or a link to one) has the
// name: opening a pipe waits for a writer, a device may never end.
bool MayHoldSettings(const QString& strFile)
{
    struct stat st {};
    if (::stat(QFile::encodeName(strFile).constData(), &st) != 0)
        return true; // nothing there (yet), or nothing that can be opened
    return S_ISREG(st.st_mode);
}
} // namespace

CQtProfile::CQtProfile() : m_strFileName(UserSettingsFile())
{
    if (MayHoldSettings(m_strFileName))
        m_pSettings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                  QStringLiteral("Quillmar"), QStringLiteral("Orvane"));
    Attach();
}

CQtProfile::CQtProfile(const QString& strFileName) : m_strFileName(strFileName)
{
    if (MayHoldSettings(m_strFileName))
        m_pSettings = std::make_unique<QSettings>(m_strFileName, QSettings::IniFormat);
    Attach();
}

CQtProfile::~CQtProfile() = default;

void CQtProfile::Attach()
{
    if (m_pSettings) {
        m_strFileName = m_pSettings->fileName();
        return;
    }
    //: Printed after "orvane: " at start; %1 is the settings file's path.
    const QString strText = QCoreApplication::translate(
        "CQtProfile", "%1 is not a plain file: the settings start from their defaults and are not saved");
    std::fprintf(stderr, "orvane: %s\n", strText.arg(m_strFileName).toLocal8Bit().constData());
}

int CQtProfile::GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault)
{
    if (!m_pSettings)
        return m_memory.GetProfileInt(strSection, strEntry, nDefault);
    const QVariant value = m_pSettings->value(Key(strSection, strEntry));
    // A hand-edited value may come back as a list or a stored variant of
    // another type; only a plain decimal number counts.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int)
        return nDefault;
    bool bOk = false;
    const int nValue = value.toString().trimmed().toInt(&bOk, 10);
    return bOk ? nValue : nDefault;
}

void CQtProfile::WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue)
{
    if (m_bRemoved)
        return;
    if (!m_pSettings)
        m_memory.WriteProfileInt(strSection, strEntry, nValue);
    else
        m_pSettings->setValue(Key(strSection, strEntry), nValue);
}

std::string CQtProfile::GetProfileString(const std::string& strSection, const std::string& strEntry,
                                         const std::string& strDefault)
{
    if (!m_pSettings)
        return m_memory.GetProfileString(strSection, strEntry, strDefault);
    const QVariant value = m_pSettings->value(Key(strSection, strEntry));
    // An unquoted text with commas, as a person writes "MMMM d, yyyy" by hand:
    // the settings file splits it and drops the blanks around each comma.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    if (value.typeId() != QMetaType::QString)
        return strDefault;
    return value.toString().toStdString();
}

void CQtProfile::WriteProfileString(const std::string& strSection, const std::string& strEntry,
                                    const std::string& strValue)
{
    if (m_bRemoved)
        return;
    if (!m_pSettings)
        m_memory.WriteProfileString(strSection, strEntry, strValue);
    else
        m_pSettings->setValue(Key(strSection, strEntry), QString::fromStdString(strValue));
}

void CQtProfile::Flush()
{
    if (m_pSettings && !m_bRemoved)
        m_pSettings->sync();
}

bool CQtProfile::RemoveStore()
{
    m_bRemoved = true;
    if (!m_pSettings) {
        m_memory.Clear();
        return false; // what has the name is not ours to delete
    }
    // Cleared and written first, so that nothing is left for the store to
    // write back when it goes away.
    m_pSettings->clear();
    m_pSettings->sync();
    return !QFile::exists(m_strFileName) || QFile::remove(m_strFileName);
}
