// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a data file for bench/desktop-costs.
//   make_ovd PATH future N   N one-time alarms over the coming year
//   make_ovd PATH due N      N alarms that came due in the past days, one
//                            in ten of them a countdown
//   make_ovd PATH timer      one timer, running for an hour

#include "model/OrvaneDoc.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH future|due N | PATH timer\n", argv[0]);
        return 2;
    }
    const std::string strMode = argv[2];
    const long nCount = argc > 3 ? std::atol(argv[3]) : 1;
    const std::time_t now = std::time(nullptr);
    COrvaneDoc doc;
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    if (strMode == "timer") {
        alarm.m_nKind = akTimer;
        alarm.m_time = CTime(std::int32_t(now - 3600));
        alarm.m_baseTime = CTime(std::int32_t(now));
        alarm.m_strDescription = alarm.m_strBaseDescription = "Timer";
        doc.GetAlarmList().push_back(alarm);
    } else if (strMode == "future" || strMode == "due") {
        const bool bFuture = strMode == "future";
        const long nSpan = bFuture ? 365L * 86400 : 7L * 86400;
        for (long i = 0; i < nCount; ++i) {
            alarm.m_nKind = !bFuture && i % 10 == 0 ? akCountdown : akAlarm;
            const long nOffset = 3600 + i * nSpan / nCount;
            alarm.m_time = CTime(std::int32_t(bFuture ? now + nOffset : now - nOffset));
            alarm.m_baseTime = alarm.m_time;
            alarm.m_strDescription = alarm.m_strBaseDescription = "Alarm " + std::to_string(10000 + i % 90000);
            doc.GetAlarmList().push_back(alarm);
        }
    } else {
        std::fprintf(stderr, "%s: unknown kind %s\n", argv[0], strMode.c_str());
        return 2;
    }
    const std::string data = doc.SaveToBytes();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    return out ? 0 : 1;
}
