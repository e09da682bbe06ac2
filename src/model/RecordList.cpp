#include "RecordList.h"

#include <cstring>
#include <stdexcept>

void CRecordList::clear()
{
    for (const std::uint32_t nPlace : m_order)
        At(nPlace)->~CAlarmInfo();
    m_order.clear();
    m_order.shrink_to_fit();
    m_slabs.clear();
    m_slabs.shrink_to_fit();
    m_nHanded = 0;
    m_nFree = kNoPlace;
}

std::uint32_t CRecordList::TakePlace()
{
    if (m_nFree != kNoPlace) {
        const std::uint32_t nPlace = m_nFree;
        std::memcpy(&m_nFree, Cell(nPlace), sizeof m_nFree);
        return nPlace;
    }
    if (m_nHanded == kNoPlace)
        throw std::length_error("too many records");
    if ((m_nHanded & (kSlabPlaces - 1)) == 0)
        m_slabs.push_back(std::make_unique_for_overwrite<Place[]>(kSlabPlaces));
    return m_nHanded++;
}

void CRecordList::GiveBack(std::uint32_t nPlace)
{
    std::memcpy(Cell(nPlace), &m_nFree, sizeof m_nFree);
    m_nFree = nPlace;
}
