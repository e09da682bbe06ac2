// SPDX-License-Identifier: GPL-3.0-or-later
// The data file reader on arbitrary bytes. A file is either refused with
// "Unexpected file format." and leaves no records, or it opens; a file that
// opens is written again, and those bytes open to the same records and are
// written back byte for byte the same. Read from a file in small pieces
// through a small buffer, the bytes give the same outcome and records.

#include "FuzzSupport.h"
#include "model/OrvaneDoc.h"
#include "support/PieceSource.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
bool SameRecord(const CAlarmInfo& a, const CAlarmInfo& b)
{
    return a.m_nKind == b.m_nKind && a.m_bOccurred == b.m_bOccurred && a.m_time == b.m_time &&
           a.m_strDescription == b.m_strDescription && a.m_baseTime == b.m_baseTime &&
           a.m_strBaseDescription == b.m_strBaseDescription && a.m_nRecurType == b.m_nRecurType &&
           a.m_nInterval == b.m_nInterval && a.m_byWeekdays == b.m_byWeekdays &&
           a.m_nDayOfMonth == b.m_nDayOfMonth && a.m_nWeekOrdinal == b.m_nWeekOrdinal && a.m_endDate == b.m_endDate;
}

bool SameRecords(const COrvaneDoc::AlarmList& a, const COrvaneDoc::AlarmList& b)
{
    if (a.size() != b.size())
        return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (!SameRecord(*ia, *ib))
            return false;
    }
    return true;
}

const std::uint8_t* Bytes(const std::string& str) { return reinterpret_cast<const std::uint8_t*>(str.data()); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    RecordingMessageBox messages;
    COrvaneDoc doc;
    const bool bLoaded = doc.LoadFromBytes(pData, nSize);

    PieceSource source(std::string(reinterpret_cast<const char*>(pData), nSize), 1 + nSize % 7);
    std::vector<std::uint8_t> buffer(1 + nSize % 61);
    CArchive ar(source, nSize, buffer.data(), buffer.size());
    COrvaneDoc streamed;
    FUZZ_CHECK(streamed.LoadFromArchive(ar, "") == bLoaded);
    FUZZ_CHECK(SameRecords(doc.m_alarmList, streamed.m_alarmList));

    if (!bLoaded) {
        FUZZ_CHECK(doc.m_alarmList.empty());
        FUZZ_CHECK(messages.Texts() == std::vector<std::string>(2, "Unexpected file format."));
        return 0;
    }
    FUZZ_CHECK(messages.shown.empty());

    const std::string saved = doc.SaveToBytes();
    COrvaneDoc again;
    FUZZ_CHECK(again.LoadFromBytes(Bytes(saved), saved.size()));
    FUZZ_CHECK(messages.shown.empty());
    FUZZ_CHECK(SameRecords(doc.m_alarmList, again.m_alarmList));
    FUZZ_CHECK(again.SaveToBytes() == saved);
    return 0;
}
