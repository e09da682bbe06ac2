// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordText.h"

#include <atomic>
#include <cstring>
#include <new>
#include <ostream>

// A text on the heap: how many texts share it, its length, then its bytes
// and a NUL.
struct CRecordText::HeapBlock {
    std::atomic<std::size_t> nRefs;
    std::size_t nSize;
    char* Chars() { return reinterpret_cast<char*>(this + 1); }
};

static_assert(sizeof(CRecordText) == 13 && alignof(CRecordText) == 1);

CRecordText::CRecordText(const CRecordText& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    if (!IsInline())
        Block()->nRefs.fetch_add(1, std::memory_order_relaxed);
}

CRecordText::CRecordText(CRecordText&& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.Clear();
}

CRecordText& CRecordText::operator=(const CRecordText& other)
{
    if (this != &other) {
        CRecordText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CRecordText& CRecordText::operator=(CRecordText&& other) noexcept
{
    if (this != &other) {
        Release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.Clear();
    }
    return *this;
}

CRecordText& CRecordText::operator=(std::string_view str)
{
    if (str.size() <= kInlineCapacity && IsInline()) {
        // memmove: str may be this text itself.
        std::memmove(m_bytes, str.data(), str.size());
        std::memset(m_bytes + str.size(), 0, kTag - str.size());
        m_bytes[kTag] = char(kInlineCapacity - str.size());
        return *this;
    }
    CRecordText copy(str); // str may lie in the block released here
    *this = std::move(copy);
    return *this;
}

void CRecordText::Clear() noexcept
{
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[kTag] = char(kInlineCapacity);
}

void CRecordText::Assign(std::string_view str)
{
    if (str.size() <= kInlineCapacity) {
        Clear();
        std::memcpy(m_bytes, str.data(), str.size());
        m_bytes[kTag] = char(kInlineCapacity - str.size());
        return;
    }
    auto* pBlock = static_cast<HeapBlock*>(::operator new(sizeof(HeapBlock) + str.size() + 1));
    new (pBlock) HeapBlock{{1}, str.size()};
    std::memcpy(pBlock->Chars(), str.data(), str.size());
    pBlock->Chars()[str.size()] = '\0';
    std::memcpy(m_bytes, &pBlock, sizeof pBlock);
    m_bytes[kTag] = kHeapTag;
}

void CRecordText::Release() noexcept
{
    if (IsInline())
        return;
    HeapBlock* pBlock = Block();
    if (pBlock->nRefs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        pBlock->~HeapBlock();
        ::operator delete(pBlock);
    }
}

CRecordText::HeapBlock* CRecordText::Block() const
{
    HeapBlock* pBlock = nullptr;
    std::memcpy(&pBlock, m_bytes, sizeof pBlock);
    return pBlock;
}

std::size_t CRecordText::HeapSize() const { return Block()->nSize; }

const char* CRecordText::HeapChars() const { return Block()->Chars(); }

std::ostream& operator<<(std::ostream& os, const CRecordText& text) { return os << text.view(); }
