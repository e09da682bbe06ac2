#include "QtProfile.h"

#include <QFile>
#include <QStringList>

namespace {
QString Key(const std::string& strSection, const std::string& strEntry)
{
    return QString::fromStdString(strSection) + QLatin1Char('/') + QString::fromStdString(strEntry);
}
} // namespace

CQtProfile::CQtProfile()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmar"), QStringLiteral("Orvane"))
{
}

CQtProfile::CQtProfile(const QString& strFileName) : m_settings(strFileName, QSettings::IniFormat) {}

int CQtProfile::GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault)
{
    const QVariant value = m_settings.value(Key(strSection, strEntry));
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
    m_settings.setValue(Key(strSection, strEntry), nValue);
    m_settings.sync();
}

std::string CQtProfile::GetProfileString(const std::string& strSection, const std::string& strEntry,
                                         const std::string& strDefault)
{
    const QVariant value = m_settings.value(Key(strSection, strEntry));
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
    m_settings.setValue(Key(strSection, strEntry), QString::fromStdString(strValue));
    m_settings.sync();
}

bool CQtProfile::RemoveStore()
{
    // Cleared and written first, so that nothing is left for the store to
    // write back when it goes away.
    m_settings.clear();
    m_settings.sync();
    m_bRemoved = true;
    const QString strFile = m_settings.fileName();
    return !QFile::exists(strFile) || QFile::remove(strFile);
}
