// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An archive source over bytes in memory that hands them out at most nPiece
// at a time, as a slow disk or a network file system may.

#include "model/Archive.h"

#include <algorithm>
#include <cstring>
#include <string>

class PieceSource : public IArchiveSource {
public:
    PieceSource(const std::string& bytes, std::size_t nPiece) : m_bytes(bytes), m_nPiece(nPiece) {}

    std::size_t Read(std::uint8_t* p, std::size_t nMax) override
    {
        const std::size_t n = std::min({nMax, m_nPiece, m_bytes.size() - m_nPos});
        std::memcpy(p, m_bytes.data() + m_nPos, n);
        m_nPos += n;
        return n;
    }

private:
    std::string m_bytes;
    std::size_t m_nPiece;
    std::size_t m_nPos = 0;
};
