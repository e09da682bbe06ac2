#include "DisplayFormats.h"

#include "TextEncoding.h"
#include "TimePattern.h"
#include "platform/RegionalSettings.h"

#include <cstdio>

namespace {
const char* DatePattern(int nDateFormat)
{
    switch (nDateFormat) {
    case 2: return "%A, %B %d, %Y";
    case 3: return "%b. %d, %Y";
    case 4: return "%m/%d/%Y";
    case 5: return "%m/%d/%y";
    default: return "%x";
    }
}

const char* TimePattern(int nTimeFormat, bool bWithSeconds)
{
    switch (nTimeFormat) {
    case 1: return bWithSeconds ? "%I:%M.%S %p" : "%I:%M %p";
    case 2: return bWithSeconds ? "%H:%M.%S" : "%H:%M";
    case 3: return bWithSeconds ? "%H%M.%S" : "%H%M";
    default: return "%X";
    }
}

// The system time with seconds, its last time separator turned into a period.
CString SystemTimeWithSeconds(const std::tm& tm)
{
    IRegionalSettings& regional = GetRegionalSettings();
    const std::string strSep = Utf8Left(regional.TimeSeparator(), 1);
    CString strText = regional.FormatTime(tm, true);
    if (!strSep.empty()) {
        const std::size_t nPos = strText.rfind(strSep);
        if (nPos != CString::npos)
            strText = strText.substr(0, nPos) + "." + strText.substr(nPos + strSep.size());
    }
    return strText;
}

const char* DurationWord(long nValue, const char* pszSingular, const char* pszPlural)
{
    return nValue == 1 ? pszSingular : pszPlural;
}
} // namespace

CString FormatDateForDisplay(const CTime& time, const DisplayFormats& formats)
{
    const int nFormat = formats.nDateFormat;
    if (nFormat == 0 || nFormat == 1) {
        std::tm tm{};
        time.GetLocalTm(tm);
        return GetRegionalSettings().FormatDate(tm, nFormat == 0);
    }
    return FormatTimePattern(time, DatePattern(nFormat));
}

CString FormatTimeForDisplay(const CTime& time, const DisplayFormats& formats, bool bForEdit, bool bWithSeconds)
{
    int nFormat = formats.nTimeFormat;
    if (nFormat == 0) {
        std::tm tm{};
        time.GetLocalTm(tm);
        return bWithSeconds ? SystemTimeWithSeconds(tm) : GetRegionalSettings().FormatTime(tm, false);
    }
    // An edited time always carries a colon.
    if (nFormat == 3 && bForEdit)
        nFormat = 2;
    return FormatTimePattern(time, TimePattern(nFormat, bWithSeconds));
}

CString FormatDuration(const long& lSeconds)
{
    const long s = lSeconds;
    const long nDays = s / 86400;
    const long nHours = s / 3600 - nDays * 24;
    const long nMinutes = s / 60 - (s / 3600) * 60;
    const long nSecs = s % 60;
    char szBuf[128];
    std::snprintf(szBuf, sizeof szBuf, "%ld %s, %ld %s, %ld %s, %ld %s", nDays, DurationWord(nDays, "day", "days"),
                  nHours, DurationWord(nHours, "hour", "hours"), nMinutes, DurationWord(nMinutes, "minute", "minutes"),
                  nSecs, DurationWord(nSecs, "second", "seconds"));
    return szBuf;
}
