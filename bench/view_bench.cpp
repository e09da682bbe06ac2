// SPDX-License-Identifier: GPL-3.0-or-later
// Rebuilding the alarm list over 100,000 records in range, against the least
// any rebuild must do: copying the same record pointers and sorting them by
// m_time alone. Target: the rebuild within 10 times that baseline.

#include "model/OrvaneDoc.h"
#include "platform/Clock.h"
#include "view/OrvaneView.h"

#include "QtBenchmarkMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 100000;

// A document of records spread over ten years in shuffled order, saved in a
// temporary file when the view closes.
COrvaneDoc& Document()
{
    static COrvaneDoc* const pDoc = [] {
        auto* p = new COrvaneDoc;
        p->m_nViewRange = 32801;
        std::mt19937 random(42);
        std::uniform_int_distribution<std::int32_t> moment(CTime(2020, 1, 1, 0, 0, 0).GetTime(),
                                                           CTime(2030, 1, 1, 0, 0, 0).GetTime());
        CAlarmInfo alarm(CAlarmInfo::ForLoading{});
        for (int i = 0; i < kRecords; ++i) {
            alarm.m_nKind = AlarmKind(i % 5);
            alarm.m_time = CTime(moment(random));
            alarm.m_baseTime = alarm.m_time;
            alarm.m_strDescription = "Alarm " + std::to_string(i);
            p->GetAlarmList().push_back(alarm);
        }
        p->SetPathName((std::filesystem::temp_directory_path() / ("orvane-view-bench-" + std::to_string(::getpid()) + ".ovd")).string(), false);
        return p;
    }();
    return *pDoc;
}

COrvaneView& View()
{
    static COrvaneView* const pView = [] {
        auto* p = new COrvaneView(&Document(), BenchSeams());
        p->resize(600, 400);
        p->show();
        return p;
    }();
    return *pView;
}

void BM_CopyAndSortPointersByTime(benchmark::State& state)
{
    const COrvaneDoc::AlarmList& list = Document().GetAlarmList();
    for (auto _ : state) {
        std::vector<const CAlarmInfo*> rows;
        rows.reserve(list.size());
        for (const CAlarmInfo& alarm : list)
            rows.push_back(&alarm);
        std::sort(rows.begin(), rows.end(),
                  [](const CAlarmInfo* a, const CAlarmInfo* b) { return a->m_time < b->m_time; });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CopyAndSortPointersByTime)->Unit(benchmark::kMillisecond);

void BM_RefillList(benchmark::State& state)
{
    COrvaneView& view = View();
    const COrvaneDoc::AlarmList& list = Document().GetAlarmList();
    const RecordId select = list.IdAt(std::next(list.begin(), kRecords / 2));
    for (auto _ : state)
        view.RefillList(select);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_RefillList)->Unit(benchmark::kMillisecond);

// The rebuild followed by the list's own relayout and repaint of the rows in sight.
void BM_RefillListAndShow(benchmark::State& state)
{
    COrvaneView& view = View();
    for (auto _ : state) {
        view.RefillList(kNoRecord);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_RefillListAndShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv, [] {
        delete &View();
        std::remove(Document().GetPathName().c_str());
    });
}
