#pragma once
// A memory resource for the nodes of one list: blocks of the size first
// asked for come from slabs and go back to a free list, so adding, removing
// and reading many records costs no trip to the general allocator. Any other
// size is passed on. Slabs are released with the pool.

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

class CBlockPool : public std::pmr::memory_resource {
public:
    CBlockPool() = default;
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

private:
    struct FreeBlock {
        FreeBlock* pNext;
    };
    static constexpr std::size_t kAlign = alignof(std::max_align_t);

    // A block is the first size asked for, rounded up to its own alignment
    // only: no padding beyond what the node itself needs.
    bool Serves(std::size_t nBytes, std::size_t nAlign) const
    {
        return nBytes <= m_nBlock && nBytes + m_nAlign > m_nBlock && nAlign <= m_nAlign;
    }

    void* do_allocate(std::size_t nBytes, std::size_t nAlign) override
    {
        if (m_nBlock == 0 && nAlign <= kAlign) {
            m_nAlign = std::max(nAlign, alignof(FreeBlock));
            m_nBlock = (std::max(nBytes, sizeof(FreeBlock)) + m_nAlign - 1) / m_nAlign * m_nAlign;
        }
        if (!Serves(nBytes, nAlign))
            return std::pmr::new_delete_resource()->allocate(nBytes, nAlign);
        if (FreeBlock* pBlock = m_pFree) {
            m_pFree = pBlock->pNext;
            return pBlock;
        }
        if (m_pNext == m_pEnd)
            AddSlab();
        void* p = m_pNext;
        m_pNext += m_nBlock;
        return p;
    }

    void do_deallocate(void* p, std::size_t nBytes, std::size_t nAlign) override
    {
        if (!Serves(nBytes, nAlign)) {
            std::pmr::new_delete_resource()->deallocate(p, nBytes, nAlign);
            return;
        }
        auto* pBlock = static_cast<FreeBlock*>(p);
        pBlock->pNext = m_pFree;
        m_pFree = pBlock;
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    // Slabs grow from 64 blocks to 4096, so small documents stay small. A
    // slab is handed out front to back as asked for and never written
    // ahead: the pages of its unused end are not made resident.
    void AddSlab()
    {
        const std::size_t nBlocks = std::min<std::size_t>(std::size_t(64) << m_slabs.size(), 4096);
        const std::size_t nSlabUnits = (nBlocks * m_nBlock + sizeof(Slab) - 1) / sizeof(Slab);
        m_slabs.push_back(std::make_unique_for_overwrite<Slab[]>(nSlabUnits));
        m_pNext = reinterpret_cast<std::byte*>(m_slabs.back().get());
        m_pEnd = m_pNext + nBlocks * m_nBlock;
    }

    struct alignas(kAlign) Slab {
        std::byte bytes[kAlign];
    };
    std::size_t m_nBlock = 0;
    std::size_t m_nAlign = kAlign;
    FreeBlock* m_pFree = nullptr;
    // The part of the newest slab not handed out yet.
    std::byte* m_pNext = nullptr;
    std::byte* m_pEnd = nullptr;
    std::vector<std::unique_ptr<Slab[]>> m_slabs;
};
