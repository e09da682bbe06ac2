// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFormats.h"

#include "TextEncoding.h"
#include "TimePattern.h"
#include "platform/RegionalSettings.h"
#include "platform/Translate.h"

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

// The size of a count, for TrText: it takes no negative one.
int Magnitude(long nCount) { return int(nCount < 0 ? -nCount : nCount); }

// A count and its unit from TrText's text for Magnitude(nCount): a negative
// count gets its sign back, and a "(s)" that no translation replaced takes
// English's singular for 1 and plural for any other count ("-1 days").
CString CountText(CString strText, long nCount)
{
    if (nCount < 0) {
        const std::string strSize = std::to_string(Magnitude(nCount));
        const std::size_t nPos = strText.find(strSize);
        if (nPos != CString::npos)
            strText.replace(nPos, strSize.size(), std::to_string(nCount));
    }
    const std::size_t nMark = strText.find("(s)");
    if (nMark != CString::npos)
        strText.replace(nMark, 3, nCount == 1 ? "" : "s");
    return strText;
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
    //: A length of time: %1 the days, %2 the hours, %3 the minutes, %4 the seconds, each a count and its unit.
    return FormatText(TrText("FormatDuration", "%1, %2, %3, %4"),
                      {CountText(TrText("FormatDuration", "%n day(s)", nullptr, Magnitude(nDays)), nDays),
                       CountText(TrText("FormatDuration", "%n hour(s)", nullptr, Magnitude(nHours)), nHours),
                       CountText(TrText("FormatDuration", "%n minute(s)", nullptr, Magnitude(nMinutes)), nMinutes),
                       CountText(TrText("FormatDuration", "%n second(s)", nullptr, Magnitude(nSecs)), nSecs)});
}
