// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListMode.h"

#include "DataPaths.h"
#include "dates/IntlDateFormat.h"
#include "platform/QtProfile.h"
#include "view/ListCommand.h"

#include <QFile>

int RunListMode(const CCommandLineInfo& cmd, const std::string& strProgramDir, std::FILE* pOut)
{
    CQtProfile profile;
    SetProfile(&profile);
    g_IntlDateFormat.Load();
    const std::string strFile = cmd.m_strFileName.empty() ? FindExistingDataFile(strProgramDir) : cmd.m_strFileName;
    // No data file yet: an empty list.
    const int nStatus = strFile.empty() ? 0 : RunListCommand(QFile::decodeName(strFile.c_str()), pOut);
    SetProfile(nullptr);
    return nStatus;
}
