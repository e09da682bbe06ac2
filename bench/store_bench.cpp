// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: opening and saving a 100,000-record file against reading the
// same bytes with one read() and writing them with write + fsync + rename,
// AddAlarm into a 10,000-record list, reading the file again after another
// program replaced it, and the heap the same 100,000 records
// take in the document's list and in plain containers keyed by an id.

#include "model/OrvaneDoc.h"
#include "platform/DocumentHost.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const kDescriptions[] = {"Dentist", "Staff meeting", "Call the plumber about the kitchen tap",
                                     "Pay rent", "Take the cake out of the oven"};

fs::path BenchDir()
{
    static const fs::path dir = [] {
        fs::path p = fs::temp_directory_path() / ("orvane-bench-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return dir;
}

// Record i of the benchmarks' files, in a CAlarmInfo or in a record of the
// same fields; its base description is a copy of its description.
template <class Record>
void FillRecord(Record& alarm, int i)
{
    alarm.m_nKind = AlarmKind(i % 5);
    alarm.m_time = CTime(915438600 + i * 600);
    alarm.m_baseTime = alarm.m_time;
    alarm.m_strDescription = kDescriptions[i % 5];
    alarm.m_strBaseDescription = alarm.m_strDescription;
    alarm.m_nRecurType = RecurType(i % 4);
    alarm.m_byWeekdays = 0x2A;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
}

void FillDocument(COrvaneDoc& doc, int nRecords)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    for (int i = 0; i < nRecords; ++i) {
        FillRecord(alarm, i);
        doc.m_alarmList.push_back(alarm);
    }
}

const fs::path& LargeFile()
{
    static const fs::path path = [] {
        fs::path p = BenchDir() / "large.ovd";
        COrvaneDoc doc;
        FillDocument(doc, 100000);
        doc.SetPathName(p.string(), false);
        doc.SaveNow();
        return p;
    }();
    return path;
}

void BM_PlainRead(benchmark::State& state)
{
    const std::string path = LargeFile().string();
    const auto nSize = fs::file_size(path);
    std::vector<char> buffer(nSize);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * nSize));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    const std::string path = LargeFile().string();
    COrvaneDoc doc;
    std::size_t nRecords = 0;
    for (auto _ : state) {
        if (!doc.OnOpenDocument(path))
            state.SkipWithError("open failed");
        nRecords = doc.m_alarmList.size();
        state.PauseTiming(); // opening at start-up finds an empty document
        doc.DeleteContents();
        state.ResumeTiming();
    }
    state.counters["records"] = double(nRecords);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

// Another program's version of the open 100,000-record file renamed over it:
// reading it again and matching its records to those held (so that those
// kept keep their ids), against opening the file (BM_OpenDocument). The
// versions alternate between one record more and one fewer.
void BM_ReadAgain(benchmark::State& state)
{
    const fs::path path = BenchDir() / "again.ovd";
    std::string versions[2];
    {
        COrvaneDoc other;
        other.SetKeepsLock(false);
        FillDocument(other, 100000);
        versions[0] = other.SaveToBytes();
        CAlarmInfo added(CAlarmInfo::ForLoading{});
        FillRecord(added, 100000);
        other.m_alarmList.push_back(added);
        versions[1] = other.SaveToBytes();
    }
    const auto writeOver = [&path](const std::string& bytes) {
        const std::string temp = path.string() + ".other";
        std::FILE* pFile = std::fopen(temp.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), pFile);
        std::fclose(pFile);
        std::rename(temp.c_str(), path.c_str());
    };
    writeOver(versions[0]);
    COrvaneDoc doc;
    if (!doc.OnOpenDocument(path.string()))
        state.SkipWithError("open failed");
    doc.SetPathName(path.string(), false);
    std::size_t nVersion = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nVersion = 1 - nVersion;
        writeOver(versions[nVersion]);
        state.ResumeTiming();
        if (doc.ReadAgainIfChanged() != COrvaneDoc::DiskChange::readAgain)
            state.SkipWithError("not read again");
    }
    state.counters["records"] = double(doc.m_alarmList.size());
}
BENCHMARK(BM_ReadAgain)->Unit(benchmark::kMillisecond);

// Bytes the allocator has handed out, from its arena and mapped on their own.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What the records of an open document hold on the heap, by record and next
// to the file's own bytes by record: the list's nodes and the texts that do
// not fit in place. Not a timing.
void BM_HeapPerRecord(benchmark::State& state)
{
    const std::string path = LargeFile().string();
    double dHeapPerRecord = 0, dFilePerRecord = 0;
    for (auto _ : state) {
        const std::size_t nBefore = HeapInUse();
        auto pDoc = std::make_unique<COrvaneDoc>();
        if (!pDoc->OnOpenDocument(path))
            state.SkipWithError("open failed");
        const std::size_t nAfter = HeapInUse();
        const double dRecords = double(std::max<std::size_t>(pDoc->m_alarmList.size(), 1));
        dHeapPerRecord = double(nAfter - nBefore) / dRecords;
        dFilePerRecord = double(fs::file_size(path)) / dRecords;
        state.PauseTiming();
        pDoc.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_record"] = dHeapPerRecord;
    state.counters["file_bytes_per_record"] = dFilePerRecord;
    state.counters["record_size"] = double(sizeof(CAlarmInfo));
}
BENCHMARK(BM_HeapPerRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

// The in-memory form alone: the same records built straight into the list,
// with no file and no decoding. What opening cannot go below.
void BM_BuildRecords(benchmark::State& state)
{
    COrvaneDoc doc;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            CAlarmInfo& alarm = doc.m_alarmList.emplace_back(CAlarmInfo::ForLoading{});
            alarm.m_nKind = AlarmKind(i % 5);
            alarm.m_time = CTime(915438600 + i * 600);
            alarm.m_baseTime = alarm.m_time;
            alarm.m_strDescription = kDescriptions[i % 5];
            alarm.m_strBaseDescription = kDescriptions[i % 5];
        }
        benchmark::ClobberMemory();
        state.PauseTiming();
        doc.DeleteContents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond);

// CAlarmInfo's fields with std::string texts, in their order.
struct PlainRecord {
    explicit PlainRecord(CAlarmInfo::ForLoading) {}

    AlarmKind m_nKind = akAlarm;
    bool m_bOccurred = false;
    std::uint8_t m_byWeekdays = 0;
    std::string m_strDescription;
    std::string m_strBaseDescription;
    CTime m_time;
    CTime m_baseTime;
    RecurType m_nRecurType = rtDaily;
    std::int32_t m_nInterval = 1;
    std::int32_t m_nDayOfMonth = 0;
    std::int32_t m_nWeekOrdinal = woFirst;
    CDate m_endDate = CDate::FromJulianDay(0);
};

// Ways to hold the records in their order. Each makes room for all of them
// first, as opening a file does, and takes a record with its id.

// The document's list as it is: slabs of records, the order, and a
// generation for each place, which with the place makes a record's id.
struct DocumentList {
    using Record = CAlarmInfo;
    CRecordList records;
    void Reserve(std::size_t n) { records.reserve(n); }
    void Add(std::uint64_t, int i) { FillRecord(records.emplace_back(CAlarmInfo::ForLoading{}), i); }
};

// The records by id in a hash map, the order as ids.
template <class RecordType>
struct MapById {
    using Record = RecordType;
    std::unordered_map<std::uint64_t, Record> records;
    std::vector<std::uint64_t> order;
    void Reserve(std::size_t n)
    {
        records.reserve(n);
        order.reserve(n);
    }
    void Add(std::uint64_t nId, int i)
    {
        FillRecord(records.try_emplace(nId, CAlarmInfo::ForLoading{}).first->second, i);
        order.push_back(nId);
    }
};

// The records each in a block of its own, owned by the order, with a hash
// map from id to record.
struct OwnedWithIndex {
    using Record = PlainRecord;
    std::vector<std::unique_ptr<Record>> order;
    std::unordered_map<std::uint64_t, Record*> byId;
    void Reserve(std::size_t n)
    {
        order.reserve(n);
        byId.reserve(n);
    }
    void Add(std::uint64_t nId, int i)
    {
        Record& record = *order.emplace_back(std::make_unique<Record>(CAlarmInfo::ForLoading{}));
        FillRecord(record, i);
        byId.emplace(nId, &record);
    }
};

// What 100,000 records (those of the large file) hold on the heap, by record,
// in each way of holding them: the records, the order, the index and the
// texts that do not fit in place. Not a timing.
template <class Layout>
void BM_RecordMemory(benchmark::State& state)
{
    constexpr int kRecords = 100000;
    double dHeapPerRecord = 0;
    for (auto _ : state) {
        const std::size_t nBefore = HeapInUse();
        auto pLayout = std::make_unique<Layout>();
        pLayout->Reserve(kRecords);
        for (int i = 0; i < kRecords; ++i)
            pLayout->Add(std::uint64_t(i) + 1, i);
        dHeapPerRecord = double(HeapInUse() - nBefore) / kRecords;
        state.PauseTiming();
        pLayout.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_record"] = dHeapPerRecord;
    state.counters["record_size"] = double(sizeof(typename Layout::Record));
}
BENCHMARK_TEMPLATE(BM_RecordMemory, DocumentList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_RecordMemory, MapById<PlainRecord>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_RecordMemory, OwnedWithIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_RecordMemory, MapById<CAlarmInfo>)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWrite(benchmark::State& state)
{
    std::string data;
    {
        COrvaneDoc doc;
        FillDocument(doc, 100000);
        data = doc.SaveToBytes();
    }
    const std::string path = (BenchDir() / "plain.ovd").string();
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, data.data(), data.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * data.size()));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state)
{
    COrvaneDoc doc;
    FillDocument(doc, 100000);
    doc.SetPathName((BenchDir() / "saved.ovd").string(), false);
    for (auto _ : state) {
        if (!doc.SaveNow())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// AddAlarm into a list of 10,000 records, each addition landing in the
// middle of the list; the file is written to memory-backed temp space.
void BM_AddAlarm(benchmark::State& state)
{
    COrvaneDoc doc;
    FillDocument(doc, 10000);
    doc.SetPathName((BenchDir() / "add.ovd").string(), false);
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_time = CTime(915438600 + 5000 * 600);
    alarm.m_strDescription = "Inserted";
    for (auto _ : state) {
        CAlarmInfo* pAdded = doc.FindAlarm(doc.AddAlarm(alarm));
        state.PauseTiming();
        doc.m_alarmList.remove_if([pAdded](const CAlarmInfo& a) { return &a == pAdded; });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddAlarm)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(BenchDir(), ec);
    return 0;
}
