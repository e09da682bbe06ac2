// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListCommand.h"

#include "model/OrvaneDoc.h"
#include "platform/Translate.h"
#include "view/ListingLine.h"

#include <QFile>

int RunListCommand(const QString& strPath, std::FILE* pOut)
{
    // A document of its own: the options are read from the settings when it opens.
    COrvaneDoc doc;
    doc.SetKeepsLock(false); // only read: the list of a file a running copy works on is shown too
    if (!doc.OnOpenDocument(QFile::encodeName(strPath).toStdString()))
        return 1;
    const DisplayFormats formats = doc.GetDisplayFormats();
    for (const CAlarmInfo& alarm : doc.GetAlarmList()) {
        const CString strLine = FormatListingLine(alarm, formats) + '\n';
        std::fwrite(strLine.data(), 1, strLine.size(), pOut);
    }
    if (std::fflush(pOut) != 0 || std::ferror(pOut)) {
        std::fprintf(stderr, "Orvane: %s\n", TrText("ListCommand", "Unable to write the alarm list.").c_str());
        return 1;
    }
    return 0;
}
