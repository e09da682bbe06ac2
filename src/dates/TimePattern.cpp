#include "TimePattern.h"

std::string FormatTimePattern(const CTime& time, const char* pszPattern)
{
    std::tm tm{};
    time.GetLocalTm(tm);
    return FormatTmPattern(tm, pszPattern);
}
