// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppDocumentHost.h"

#include "DataPaths.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool CAppDocumentHost::PromptSaveAs(const std::string& strProposed, std::string& strPath)
{
    if (!m_bAsk)
        return false;
    const QString strFolder = QFileInfo(QString::fromStdString(DefaultDataPath())).absolutePath();
    QDir().mkpath(strFolder);
    QFileDialog dialog(QApplication::activeWindow(), QCoreApplication::translate("CAppDocumentHost", "Save As"),
                       strFolder,
                       //: The file type of the Save As dialog; the pattern in parentheses stays as it is
                       QCoreApplication::translate("CAppDocumentHost", "Orvane Files (*.ovd)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ovd"));
    dialog.selectFile(QString::fromStdString(strProposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    strPath = dialog.selectedFiles().constFirst().toStdString();
    return !strPath.empty();
}
