// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document's records in their order. A record keeps its place from the
// moment it is stored until it is erased, whatever is inserted or erased
// around it, and has an id for that time (RecordId.h): the place's number and
// the place's generation, which each store and each erase move on.
//
// Records live in slabs of 4096, handed out front to back and never written
// ahead (a slab's unused end costs no memory), with erased places reused
// first; the order is a vector of 4-byte place numbers, and each place has a
// 4-byte generation. A record thus costs its own size and 8 bytes, where a
// linked list's node adds 16 bytes of links and a hash map keyed by id more.
// Iterators are random-access; like a vector's, they are invalidated by an
// insert or an erase, the records themselves are not.

#include "AlarmInfo.h"
#include "RecordId.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class CRecordList {
    template <bool bConst>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = CAlarmInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<bConst, const CAlarmInfo*, CAlarmInfo*>;
        using reference = std::conditional_t<bConst, const CAlarmInfo&, CAlarmInfo&>;

        Iterator() = default;
        // An iterator converts to a const_iterator.
        template <bool bFrom, std::enable_if_t<bConst && !bFrom, int> = 0>
        Iterator(const Iterator<bFrom>& other)
            : m_pList(other.m_pList), m_nIndex(other.m_nIndex)
        {
        }

        reference operator*() const { return *m_pList->At(m_pList->m_order[m_nIndex]); }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }

        Iterator& operator++()
        {
            ++m_nIndex;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++m_nIndex;
            return old;
        }
        Iterator& operator--()
        {
            --m_nIndex;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator old = *this;
            --m_nIndex;
            return old;
        }
        Iterator& operator+=(difference_type n)
        {
            m_nIndex = std::size_t(difference_type(m_nIndex) + n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b)
        {
            return difference_type(a.m_nIndex) - difference_type(b.m_nIndex);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_nIndex == b.m_nIndex; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.m_nIndex <=> b.m_nIndex; }

    private:
        friend class CRecordList;
        friend class Iterator<!bConst>;
        Iterator(const CRecordList* pList, std::size_t nIndex)
            : m_pList(pList), m_nIndex(nIndex)
        {
        }

        const CRecordList* m_pList = nullptr;
        std::size_t m_nIndex = 0;
    };

public:
    using value_type = CAlarmInfo;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = CAlarmInfo&;
    using const_reference = const CAlarmInfo&;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    CRecordList() = default;
    ~CRecordList() { clear(); }
    CRecordList(const CRecordList&) = delete;
    CRecordList& operator=(const CRecordList&) = delete;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_order.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_order.size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    CAlarmInfo& front() { return *At(m_order.front()); }
    CAlarmInfo& back() { return *At(m_order.back()); }
    const CAlarmInfo& front() const { return *At(m_order.front()); }
    const CAlarmInfo& back() const { return *At(m_order.back()); }

    // Room in the order and the generations for n records (the records'
    // places come as needed).
    void reserve(size_type n)
    {
        m_order.reserve(n);
        m_generations.reserve(std::max<size_type>(m_generations.size(), n + kSlabPlaces));
    }

    // The id of the record at a position.
    RecordId IdAt(const_iterator pos) const { return MakeId(m_order[pos.m_nIndex]); }
    // The stored record of an id; nullptr when it is no longer stored.
    CAlarmInfo* Find(RecordId id) const
    {
        const auto nId = static_cast<std::uint64_t>(id);
        const auto nPlace = std::uint32_t(nId);
        const auto nGeneration = std::uint32_t(nId >> 32);
        if (nPlace >= m_nHanded || (nGeneration & 1u) == 0 || m_generations[nPlace] != nGeneration)
            return nullptr;
        return At(nPlace);
    }
    // The id of a stored record, found by its address; kNoRecord for any
    // other object.
    RecordId IdOf(const CAlarmInfo& alarm) const;
    // The position of a stored record's id; end() when it is not stored.
    iterator FindPosition(RecordId id);

    template <class... Args>
    CAlarmInfo& emplace_back(Args&&... args)
    {
        return *emplace(end(), std::forward<Args>(args)...);
    }
    void push_back(const CAlarmInfo& alarm) { emplace_back(alarm); }
    void push_back(CAlarmInfo&& alarm) { emplace_back(std::move(alarm)); }
    iterator insert(const_iterator pos, const CAlarmInfo& alarm) { return emplace(pos, alarm); }

    template <class... Args>
    iterator emplace(const_iterator pos, Args&&... args)
    {
        const std::uint32_t nPlace = TakePlace();
        const auto orderPos = m_order.begin() + difference_type(pos.m_nIndex);
        try {
            m_order.insert(orderPos, nPlace);
        } catch (...) {
            GiveBack(nPlace);
            throw;
        }
        try {
            ::new (static_cast<void*>(Cell(nPlace))) CAlarmInfo(std::forward<Args>(args)...);
        } catch (...) {
            m_order.erase(m_order.begin() + difference_type(pos.m_nIndex));
            GiveBack(nPlace);
            throw;
        }
        return {this, pos.m_nIndex};
    }

    iterator erase(const_iterator pos)
    {
        const std::uint32_t nPlace = m_order[pos.m_nIndex];
        m_order.erase(m_order.begin() + difference_type(pos.m_nIndex));
        At(nPlace)->~CAlarmInfo();
        GiveBack(nPlace);
        return {this, pos.m_nIndex};
    }
    void pop_front() { erase(begin()); }

    template <class Pred>
    size_type remove_if(Pred pred)
    {
        size_type nKept = 0;
        for (const std::uint32_t nPlace : m_order) {
            if (pred(std::as_const(*At(nPlace)))) {
                At(nPlace)->~CAlarmInfo();
                GiveBack(nPlace);
            } else {
                m_order[nKept++] = nPlace;
            }
        }
        const size_type nRemoved = m_order.size() - nKept;
        m_order.resize(nKept);
        return nRemoved;
    }

    // Every record gone and the slabs released.
    void clear();
    // The list becomes the stored records of ids, in that order, each id
    // once; every record not named is erased.
    void SetOrder(const std::vector<RecordId>& ids);

private:
    static constexpr unsigned kSlabShift = 12;
    static constexpr std::uint32_t kSlabPlaces = std::uint32_t(1) << kSlabShift;
    static constexpr std::uint32_t kNoPlace = ~std::uint32_t(0);

    struct alignas(CAlarmInfo) Place {
        std::byte bytes[sizeof(CAlarmInfo)];
    };
    static_assert(sizeof(Place) >= sizeof(std::uint32_t));

    void* Cell(std::uint32_t nPlace) const
    {
        return m_slabs[nPlace >> kSlabShift][nPlace & (kSlabPlaces - 1)].bytes;
    }
    CAlarmInfo* At(std::uint32_t nPlace) const { return std::launder(static_cast<CAlarmInfo*>(Cell(nPlace))); }

    // A stored place's generation is odd, a free one's even.
    RecordId MakeId(std::uint32_t nPlace) const
    {
        return RecordId((std::uint64_t(m_generations[nPlace]) << 32) | nPlace);
    }

    // A place for one record: the most recently given back, or the next one
    // of the newest slab. Its generation moves on to a stored one.
    std::uint32_t TakePlace();
    // An erased record's place; it holds the next free place's number.
    void GiveBack(std::uint32_t nPlace);

    std::vector<std::unique_ptr<Place[]>> m_slabs;
    std::vector<std::uint32_t> m_order;
    // By place: kept when the slabs go, so that no id comes back.
    std::vector<std::uint32_t> m_generations;
    std::uint32_t m_nHanded = 0; // places handed out of the slabs so far
    std::uint32_t m_nFree = kNoPlace;
};
