#include "frame/HelpManual.h"

#include "frame/ResourceTables.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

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
    // Written beside it and renamed over it: a reader never finds it missing or half written.
    const QString strTemp = strPath + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile::remove(strTemp);
    InitFrameResources();
    if (!QFile::copy(QStringLiteral(":/manual/index.html"), strTemp))
        return {};
    QFile::setPermissions(strTemp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(strPath).constData()) != 0) {
        QFile::remove(strTemp);
        return {};
    }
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
