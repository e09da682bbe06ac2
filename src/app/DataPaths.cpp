// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataPaths.h"

#include "RecentFileList.h"
#include "platform/Profile.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

std::string ProgramDirectoryOf(const std::string& strProgramPath)
{
    const auto nSlash = strProgramPath.rfind('/');
    return nSlash == std::string::npos ? std::string() : strProgramPath.substr(0, nSlash + 1);
}

std::string DefaultDataPath()
{
    const QString strBase = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(strBase).filePath(QStringLiteral("Quillmar/Orvane/%1").arg(QLatin1String(kDataFileName))).toStdString();
}

bool IsExistingFile(const std::string& strPath)
{
    std::error_code ec;
    return !strPath.empty() && std::filesystem::exists(strPath, ec) && !std::filesystem::is_directory(strPath, ec);
}

std::string FindExistingDataFile(const std::string& strProgramDir)
{
    const std::string strRecent = GetProfile().GetProfileString(kRecentFileSection, "File1", "");
    for (const std::string& strPath : {strRecent, strProgramDir + kDataFileName, DefaultDataPath()})
        if (IsExistingFile(strPath))
            return strPath;
    return {};
}
