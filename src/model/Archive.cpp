// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archive.h"

#include "dates/Date.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::size_t kMaxClassName = 64;
} // namespace

CArchive::CArchive(IArchiveSource& source, std::size_t nSize, std::uint8_t* pBuffer, std::size_t nBufferSize)
    : m_pIn(pBuffer), m_pSource(&source), m_nSourceLeft(nSize), m_pBuffer(pBuffer), m_nBufferSize(nBufferSize)
{
}

CArchive::CArchive(IArchiveSink& sink, std::string& out) : m_pOut(&out), m_pSink(&sink)
{
    m_pOut->reserve(m_pOut->size() + kSinkChunk + 1024);
}

void CArchive::Flush()
{
    if (!m_pSink || m_pOut->empty())
        return;
    m_pSink->Write(reinterpret_cast<const std::uint8_t*>(m_pOut->data()), m_pOut->size());
    m_pOut->clear();
}

void CArchive::Refill(std::size_t nBytes)
{
    if (!m_pSource || nBytes > BytesLeft())
        ThrowFormatError();
    const std::size_t nKept = m_nInSize - m_nPos;
    if (nBytes > m_nBufferSize) {
        // One value (a long string) larger than the buffer; bounded by the file.
        std::unique_ptr<std::uint8_t[]> pLarger(new std::uint8_t[nBytes]);
        if (nKept > 0)
            std::memcpy(pLarger.get(), m_pIn + m_nPos, nKept);
        m_pLargeBuffer = std::move(pLarger);
        m_pBuffer = m_pLargeBuffer.get();
        m_nBufferSize = nBytes;
    } else if (nKept > 0) {
        std::memmove(m_pBuffer, m_pIn + m_nPos, nKept);
    }
    m_pIn = m_pBuffer;
    m_nPos = 0;
    m_nInSize = nKept;
    while (m_nInSize < nBytes) {
        const std::size_t nWant = std::min(m_nBufferSize - m_nInSize, m_nSourceLeft);
        const std::size_t nGot = m_pSource->Read(m_pBuffer + m_nInSize, nWant);
        if (nGot == 0 || nGot > nWant)
            ThrowFormatError(); // the file ended before its size
        m_nInSize += nGot;
        m_nSourceLeft -= nGot;
    }
}

CArchive& CArchive::Put(std::uint32_t n, int nBytes)
{
    std::uint8_t bytes[4];
    StoreU32(bytes, n);
    Append(bytes, std::size_t(nBytes));
    return *this;
}

std::uint32_t CArchive::Get(int nBytes)
{
    Need(std::size_t(nBytes));
    const std::uint8_t* p = m_pIn + m_nPos;
    m_nPos += std::size_t(nBytes);
    switch (nBytes) {
    case 1: return p[0];
    case 2: return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
    default: return LoadU32(p);
    }
}

CArchive& CArchive::operator>>(std::int32_t& n)
{
    n = std::int32_t(Get(4));
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& n)
{
    n = Get(4);
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& n)
{
    n = std::uint16_t(Get(2));
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& n)
{
    n = std::uint8_t(Get(1));
    return *this;
}

void CArchive::WriteCount(std::uint32_t nCount)
{
    if (nCount < 0xFFFF) {
        *this << std::uint16_t(nCount);
    } else {
        *this << std::uint16_t(0xFFFF);
        *this << nCount;
    }
}

std::uint32_t CArchive::ReadCount()
{
    const std::uint16_t wCount = std::uint16_t(Get(2));
    return wCount != 0xFFFF ? wCount : Get(4);
}

void CArchive::WriteString(std::string_view str)
{
    const std::size_t nLen = str.size();
    if (nLen < 0xFF) {
        *this << std::uint8_t(nLen);
    } else if (nLen < 0xFFFE) {
        *this << std::uint8_t(0xFF) << std::uint16_t(nLen);
    } else {
        *this << std::uint8_t(0xFF) << std::uint16_t(0xFFFF) << std::uint32_t(nLen);
    }
    m_pOut->append(str);
    Appended();
}

std::uint32_t CArchive::ReadStringLength(bool* pbWide)
{
    const std::uint8_t byLen = std::uint8_t(Get(1));
    if (byLen < 0xFF)
        return byLen;
    const std::uint16_t wLen = std::uint16_t(Get(2));
    if (wLen == 0xFFFE) {
        // The wide form: its own length prefix follows, counting 16-bit units.
        if (!pbWide)
            ThrowFormatError();
        *pbWide = true;
        return ReadStringLength(nullptr);
    }
    if (wLen < 0xFFFF)
        return wLen;
    return Get(4);
}

void CArchive::AssignText(std::string& str, const char* p, std::size_t nLen) { str.assign(p, nLen); }

std::string CArchive::ReadString()
{
    std::string str;
    ReadString(str);
    return str;
}

void CArchive::ReadAnyString(std::string& str)
{
    bool bWide = false;
    const std::uint32_t nLen = ReadStringLength(&bWide);
    if (bWide) {
        if (std::uint64_t(nLen) * 2 > BytesLeft())
            ThrowFormatError();
        Need(std::size_t(nLen) * 2);
        str = Utf16LeToUtf8(m_pIn + m_nPos, nLen);
        m_nPos += std::size_t(nLen) * 2;
        return;
    }
    Need(nLen);
    const char* p = reinterpret_cast<const char*>(m_pIn + m_nPos);
    m_nPos += nLen;
    if (IsValidUtf8(p, nLen))
        str.assign(p, nLen);
    else
        str = Windows1252ToUtf8(p, nLen);
}

void CArchive::WriteObjectTag(const char* pszClass, std::uint16_t wSchema)
{
    for (const ClassEntry& entry : m_classes) {
        if (entry.name == pszClass) {
            if (entry.nNumber < kBigObjectTag) {
                *this << std::uint16_t(kClassTag | entry.nNumber);
            } else {
                *this << kBigObjectTag << std::uint32_t(kBigClassTag | entry.nNumber);
            }
            ++m_nMapCount;
            return;
        }
    }
    const std::size_t nNameLen = std::strlen(pszClass);
    *this << kNewClassTag << wSchema << std::uint16_t(nNameLen);
    m_pOut->append(pszClass, nNameLen);
    Appended();
    m_classes.push_back({pszClass, m_nMapCount++});
    ++m_nMapCount;
}

std::uint16_t CArchive::ReadAnyObjectTag(const char* pszClass)
{
    const std::uint16_t nTag16 = std::uint16_t(Get(2));
    std::uint32_t nTag = nTag16;
    std::uint16_t wSchema = 0;
    if (nTag == kNewClassTag) {
        wSchema = std::uint16_t(Get(2));
        const std::uint16_t wNameLen = std::uint16_t(Get(2));
        if (wNameLen >= kMaxClassName)
            ThrowFormatError();
        Need(wNameLen);
        const std::string name(reinterpret_cast<const char*>(m_pIn + m_nPos), wNameLen);
        m_nPos += wNameLen;
        if (name != pszClass)
            ThrowFormatError();
        m_classes.push_back({name, m_nMapCount++});
    } else {
        if (nTag == kBigObjectTag)
            nTag = Get(4);
        else if (nTag & kClassTag)
            nTag = (nTag & ~std::uint32_t(kClassTag)) | kBigClassTag;
        if (!(nTag & kBigClassTag))
            ThrowFormatError(); // null object or a reference to an object already read
        // Classes are numbered in the order they were read, so a reference
        // is found by halving, however many descriptions a file holds.
        const std::uint32_t nClass = nTag & ~kBigClassTag;
        const auto it = std::lower_bound(m_classes.begin(), m_classes.end(), nClass,
                                         [](const ClassEntry& entry, std::uint32_t n) { return entry.nNumber < n; });
        if (it == m_classes.end() || it->nNumber != nClass || it->name != pszClass)
            ThrowFormatError();
        if (nTag16 != kBigObjectTag) {
            m_nLastClassTag = nTag16;
            m_pszLastClass = pszClass;
        }
    }
    ++m_nMapCount;
    return wSchema;
}

CArchive& operator<<(CArchive& ar, const CDate& date) { return ar << date.m_lJulianDay; }

CArchive& operator>>(CArchive& ar, CDate& date) { return ar >> date.m_lJulianDay; }
