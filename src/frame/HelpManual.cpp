#include "frame/HelpManual.h"

#include "frame/ResourceTables.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kManualFile = QStringLiteral("doc/orvane/manual/index.html");

QString InstalledManual()
{
    const QString strNextToProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + kManualFile);
    if (QFileInfo::exists(strNextToProgram))
        return QFileInfo(strNextToProgram).canonicalFilePath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, kManualFile);
}

// Writes the compiled-in copy to the cache folder, refreshing it every time
// so that it matches this program.
QString CachedManual()
{
    const QString strDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (strDir.isEmpty() || !QDir().mkpath(strDir + QStringLiteral("/manual")))
        return {};
    const QString strPath = strDir + QStringLiteral("/manual/index.html");
    QFile::remove(strPath);
    InitFrameResources();
    if (!QFile::copy(QStringLiteral(":/manual/index.html"), strPath))
        return {};
    QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return strPath;
}

} // namespace

QString HelpManualPath()
{
    const QString strInstalled = InstalledManual();
    return strInstalled.isEmpty() ? CachedManual() : strInstalled;
}

bool OpenHelpManual()
{
    const QString strPath = HelpManualPath();
    return !strPath.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(strPath));
}
