// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordList.h"

#include <cstring>
#include <functional>
#include <stdexcept>

void CRecordList::clear()
{
    for (const std::uint32_t nPlace : m_order) {
        At(nPlace)->~CAlarmInfo();
        ++m_generations[nPlace];
    }
    m_order.clear();
    m_order.shrink_to_fit();
    m_slabs.clear();
    m_slabs.shrink_to_fit();
    m_nHanded = 0;
    m_nFree = kNoPlace;
}

void CRecordList::SetOrder(const std::vector<RecordId>& ids)
{
    std::vector<bool> kept(m_nHanded, false);
    std::vector<std::uint32_t> order;
    order.reserve(ids.size());
    for (const RecordId id : ids) {
        const auto nPlace = std::uint32_t(static_cast<std::uint64_t>(id));
        if (Find(id) == nullptr || kept[nPlace])
            throw std::invalid_argument("not a stored record");
        kept[nPlace] = true;
        order.push_back(nPlace);
    }
    for (const std::uint32_t nPlace : m_order) {
        if (!kept[nPlace]) {
            At(nPlace)->~CAlarmInfo();
            GiveBack(nPlace);
        }
    }
    m_order = std::move(order);
}

std::uint32_t CRecordList::TakePlace()
{
    if (m_nFree != kNoPlace) {
        const std::uint32_t nPlace = m_nFree;
        std::memcpy(&m_nFree, Cell(nPlace), sizeof m_nFree);
        ++m_generations[nPlace];
        return nPlace;
    }
    if (m_nHanded == kNoPlace)
        throw std::length_error("too many records");
    if ((m_nHanded & (kSlabPlaces - 1)) == 0) {
        m_slabs.push_back(std::make_unique_for_overwrite<Place[]>(kSlabPlaces));
        if (m_generations.size() < m_nHanded + std::size_t(kSlabPlaces))
            m_generations.resize(m_nHanded + std::size_t(kSlabPlaces), 0);
    }
    ++m_generations[m_nHanded];
    return m_nHanded++;
}

void CRecordList::GiveBack(std::uint32_t nPlace)
{
    std::memcpy(Cell(nPlace), &m_nFree, sizeof m_nFree);
    m_nFree = nPlace;
    ++m_generations[nPlace];
}

RecordId CRecordList::IdOf(const CAlarmInfo& alarm) const
{
    const auto* pByte = reinterpret_cast<const std::byte*>(&alarm);
    for (std::size_t nSlab = 0; nSlab < m_slabs.size(); ++nSlab) {
        const std::byte* pBegin = m_slabs[nSlab][0].bytes;
        if (std::less<const std::byte*>()(pByte, pBegin) ||
            !std::less<const std::byte*>()(pByte, pBegin + sizeof(Place) * kSlabPlaces))
            continue;
        const std::size_t nOffset = std::size_t(pByte - pBegin);
        if (nOffset % sizeof(Place) != 0)
            return kNoRecord;
        const auto nPlace = std::uint32_t((nSlab << kSlabShift) + nOffset / sizeof(Place));
        if (nPlace >= m_nHanded || (m_generations[nPlace] & 1u) == 0)
            return kNoRecord;
        return MakeId(nPlace);
    }
    return kNoRecord;
}

CRecordList::iterator CRecordList::FindPosition(RecordId id)
{
    const CAlarmInfo* pAlarm = Find(id);
    if (pAlarm == nullptr)
        return end();
    const auto nPlace = std::uint32_t(static_cast<std::uint64_t>(id));
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        if (m_order[i] == nPlace)
            return {this, i};
    }
    return end();
}
