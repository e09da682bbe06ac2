#include "DataPaths.h"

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
