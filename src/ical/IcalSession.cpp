// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalSession.h"

#include "IcalFile.h"

#include "platform/MessageBox.h"

std::string FileNameOf(const std::string& strPath)
{
    const std::size_t n = strPath.find_last_of('/');
    return n == std::string::npos ? strPath : strPath.substr(n + 1);
}

std::optional<CalendarChoice> ReadCalendarFile(const std::string& strPath, WithoutReminders without)
{
    std::string text, strError;
    if (!ReadWholeFile(strPath, text, strError)) {
        AfxMessageBox(strError);
        return std::nullopt;
    }
    const CalendarRead read = ReadCalendar(text, CTime::GetCurrentTime());
    if (!read.bCalendar) {
        AfxMessageBox(NotACalendarText(FileNameOf(strPath)));
        return std::nullopt;
    }
    bool bTake = without == WithoutReminders::take;
    if (without == WithoutReminders::ask) {
        if (const int n = CountWithoutReminder(read); n > 0)
            bTake = AfxMessageBox(WithoutReminderQuestion(n, FileNameOf(strPath)), MbButtons::YesNo,
                                  MbIcon::Question) == IDYES;
    }
    return CalendarChoice{read, bTake};
}

std::optional<ImportCounts> ImportCalendarFile(COrvaneDoc& doc, const std::string& strPath, WithoutReminders without)
{
    const std::optional<CalendarChoice> choice = ReadCalendarFile(strPath, without);
    if (!choice)
        return std::nullopt;
    return ImportIntoDocument(doc, choice->read, choice->bWithoutReminders);
}

std::optional<CalendarExport> ExportCalendarFile(const std::vector<const CAlarmInfo*>& alarms,
                                                 const std::string& strPath)
{
    CalendarExport result = ExportCalendar(alarms, CTime::GetCurrentTime());
    std::string strError;
    if (!WriteWholeFile(strPath, result.strText, strError)) {
        AfxMessageBox(strError);
        return std::nullopt;
    }
    return result;
}
