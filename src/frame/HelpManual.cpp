// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/HelpManual.h"

#include "frame/ResourceTables.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

// Copies a file of the program's resources over strPath: written beside it
// and renamed over it, so that a reader never finds it missing or half written.
bool ReplaceFromResource(const QString& strResource, const QString& strPath)
{
    const QString strTemp = strPath + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile::remove(strTemp);
    if (!QFile::copy(strResource, strTemp))
        return false;
    QFile::setPermissions(strTemp, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(strPath).constData()) != 0) {
        QFile::remove(strTemp);
        return false;
    }
    return true;
}

// Writes the compiled-in copy to the cache folder, refreshing it every time
// so that it matches this program: its pictures first, then the page.
QString CachedManual()
{
    const QString strDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (strDir.isEmpty() || !QDir().mkpath(strDir + QStringLiteral("/manual/images")))
        return {};
    InitFrameResources();
    const QDir images(QStringLiteral(":/manual/images"));
    for (const QString& strName : images.entryList(QDir::Files))
        ReplaceFromResource(images.filePath(strName), strDir + QStringLiteral("/manual/images/") + strName);
    const QString strPath = strDir + QStringLiteral("/manual/index.html");
    if (!ReplaceFromResource(QStringLiteral(":/manual/index.html"), strPath))
        return {};
    return strPath;
}

} // namespace

QString HelpManualPath()
{
    const QString strInstalled = InstalledManual();
    return strInstalled.isEmpty() ? CachedManual() : strInstalled;
}

namespace {

void ReportManualNotShown(const QString& strPath)
{
    if (strPath.isEmpty())
        AfxMessageBox(TrText(kHelpManualContext, kNoManualMessage), MbButtons::Ok, MbIcon::Information);
    else
        AfxMessageBox(TrText(kHelpManualContext, kManualElsewhereMessage) + "\n" + strPath.toStdString(),
                      MbButtons::Ok, MbIcon::Information);
}

} // namespace

void ShowHelpManual()
{
    const QString strPath = HelpManualPath();
    if (strPath.isEmpty()) {
        ReportManualNotShown(strPath);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(strPath);
    const QString strOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (strOpener.isEmpty()) {
        // The desktop's own ways, if it has any.
        if (!QDesktopServices::openUrl(url))
            ReportManualNotShown(strPath);
        return;
    }
    // The opener may stay until the browser it started closes; it belongs to
    // no window, so that the program's end leaves it (and the browser)
    // running instead of killing it.
    auto* pOpener = new QProcess;
    pOpener->setProgram(strOpener);
    pOpener->setArguments({QString::fromUtf8(url.toEncoded())});
    pOpener->setProcessChannelMode(QProcess::ForwardedChannels);
    pOpener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(pOpener, &QProcess::finished, pOpener,
                     [pOpener, strPath](int nExitCode, QProcess::ExitStatus status) {
                         pOpener->deleteLater();
                         if (status != QProcess::NormalExit || nExitCode != 0)
                             ReportManualNotShown(strPath);
                     });
    QObject::connect(pOpener, &QProcess::errorOccurred, pOpener, [pOpener, strPath](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the end of a started opener comes as finished
        pOpener->deleteLater();
        ReportManualNotShown(strPath);
    });
    pOpener->start();
}
