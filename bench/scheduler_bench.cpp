// SPDX-License-Identifier: GPL-3.0-or-later
// What the scheduler does every second and every minute, with 700 and with
// 70,000 records: one tick of the refresh (a running timer and pending
// countdowns among future alarms, the list shown) and one due check with
// nothing due. Target: the same cost at both sizes, since neither looks at
// more than the next due record and the rows on screen.

#include "frame/CommandIds.h"
#include "model/OrvaneDoc.h"
#include "model/AlarmEngine.h"
#include "platform/Clock.h"
#include "view/OrvaneView.h"

#include "QtBenchmarkMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Setting {
    std::unique_ptr<COrvaneDoc> pDoc;
    std::unique_ptr<COrvaneView> pView;
};

// A document of future one-time alarms, one in ten of them a countdown, and
// a running timer, in a shown list of all of them.
Setting& SettingOf(int nRecords)
{
    static std::map<int, Setting> settings;
    Setting& s = settings[nRecords];
    if (s.pDoc)
        return s;
    s.pDoc = std::make_unique<COrvaneDoc>();
    s.pDoc->m_nViewRange = ID_VIEW_ALL;
    const std::int32_t now = std::int32_t(std::time(nullptr));
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    for (int i = 0; i < nRecords; ++i) {
        alarm.m_nKind = i % 10 == 0 ? akCountdown : akAlarm;
        alarm.m_time = CTime(now + 3600 + i * 300);
        alarm.m_baseTime = alarm.m_time;
        alarm.m_strDescription = alarm.m_strBaseDescription = "Alarm " + std::to_string(i);
        s.pDoc->GetAlarmList().push_back(alarm);
    }
    alarm.m_nKind = akTimer;
    alarm.m_time = CTime(now - 600);
    alarm.m_strDescription = "Timer";
    s.pDoc->GetAlarmList().push_back(alarm);
    s.pDoc->AlarmsChanged();
    const std::string strName =
        "orvane-scheduler-bench-" + std::to_string(::getpid()) + "-" + std::to_string(nRecords) + ".ovd";
    const auto path = std::filesystem::temp_directory_path() / strName;
    s.pDoc->SetPathName(path.string(), false);
    s.pView = std::make_unique<COrvaneView>(s.pDoc.get(), BenchSeams());
    s.pView->resize(600, 400);
    s.pView->show();
    s.pView->OnInitialUpdate();
    QApplication::processEvents();
    return s;
}

void BM_RefreshTick(benchmark::State& state)
{
    COrvaneView& view = *SettingOf(int(state.range(0))).pView;
    for (auto _ : state)
        view.OnTimer(TIMER_DISPLAY_REFRESH);
}
BENCHMARK(BM_RefreshTick)->Arg(700)->Arg(70000)->Unit(benchmark::kMicrosecond);

void BM_DueCheck(benchmark::State& state)
{
    COrvaneView& view = *SettingOf(int(state.range(0))).pView;
    for (auto _ : state)
        view.OnTimer(TIMER_ALARM_CHECK);
}
BENCHMARK(BM_DueCheck)->Arg(700)->Arg(70000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv, [] {
        for (int n : {700, 70000}) {
            Setting& s = SettingOf(n);
            const std::string strPath = s.pDoc->GetPathName();
            s.pView.reset();
            std::remove(strPath.c_str());
        }
    });
}
