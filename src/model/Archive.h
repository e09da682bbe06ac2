// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian archive of the data file: primitive values, counts, strings
// with their length prefixes, and the class/object tag numbering.
//
// Storing appends to a byte string; loading reads from a memory block, or
// from a source through a small buffer, and bounds every length and count by
// the bytes that are left.

#include "RecordText.h"
#include "dates/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDate;

// Thrown by a loading archive when the data does not follow the format
// (truncated, an unexpected tag, a foreign class).
class CArchiveException : public std::exception {
public:
    const char* what() const noexcept override { return "Unexpected file format."; }
};

// Where a loading archive reads from as it goes (an open file).
class IArchiveSource {
public:
    virtual ~IArchiveSource() = default;
    // Reads up to nMax bytes into p; returns 0 at the end. Failures throw.
    virtual std::size_t Read(std::uint8_t* p, std::size_t nMax) = 0;
};

// Where a storing archive writes to as it goes (a file being saved).
class IArchiveSink {
public:
    virtual ~IArchiveSink() = default;
    // Writes all nSize bytes at p. Failures throw.
    virtual void Write(const std::uint8_t* p, std::size_t nSize) = 0;
};

class CArchive {
public:
    // A storing archive appending to out.
    explicit CArchive(std::string& out) : m_pOut(&out) {}
    // A storing archive writing to sink through the buffer out, which is
    // passed on whenever it holds kSinkChunk bytes, and by Flush: saving a
    // large document holds no copy of all of the file.
    CArchive(IArchiveSink& sink, std::string& out);
    static constexpr std::size_t kSinkChunk = 64 * 1024;
    // A loading archive over [pData, pData + nSize).
    CArchive(const std::uint8_t* pData, std::size_t nSize) : m_pIn(pData), m_nInSize(nSize) {}
    // A loading archive over the nSize bytes of source, read through the
    // caller's buffer of nBufferSize bytes (a larger one is taken only while
    // one value needs more). A buffer that stays in the cache makes reading
    // a large file faster than holding all of it.
    CArchive(IArchiveSource& source, std::size_t nSize, std::uint8_t* pBuffer, std::size_t nBufferSize);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_pOut != nullptr; }
    bool IsLoading() const { return m_pOut == nullptr; }
    // Bytes of a loading archive not read yet, including those still in the source.
    std::size_t BytesLeft() const { return m_nInSize - m_nPos + m_nSourceLeft; }
    // A hint for a storing archive of how many bytes will follow.
    void Reserve(std::size_t nBytes)
    {
        if (!m_pSink)
            m_pOut->reserve(m_pOut->size() + nBytes);
    }
    // Passes what a storing archive over a sink holds on to the sink.
    void Flush();

    CArchive& operator<<(std::int32_t n) { return Put(std::uint32_t(n), 4); }
    CArchive& operator<<(std::uint32_t n) { return Put(n, 4); }
    CArchive& operator<<(std::uint16_t n) { return Put(n, 2); }
    CArchive& operator<<(std::uint8_t n) { return Put(n, 1); }
    CArchive& operator>>(std::int32_t& n);
    CArchive& operator>>(std::uint32_t& n);
    CArchive& operator>>(std::uint16_t& n);
    CArchive& operator>>(std::uint8_t& n);

    // Element counts: 2 bytes below 0xFFFF, else FF FF and 4 bytes.
    void WriteCount(std::uint32_t nCount);
    std::uint32_t ReadCount();

    // Strings: UTF-8 bytes with a 1-, 3- or 7-byte length prefix. Reading
    // also takes the UTF-16LE form (FF FE FF prefix) and converts a string
    // that is not valid UTF-8 from Windows-1252.
    void WriteString(std::string_view str);
    std::string ReadString();
    void ReadString(std::string& str)
    {
        std::size_t nLen = 0;
        if (const char* p = TakeShortAscii(nLen))
            AssignText(str, p, nLen);
        else
            ReadAnyString(str);
    }
    // With pSame, a text equal to *pSame shares its storage.
    void ReadString(CRecordText& text, const CRecordText* pSame = nullptr)
    {
        std::size_t nLen = 0;
        if (const char* p = TakeShortAscii(nLen)) {
            AssignText(text, std::string_view(p, nLen), pSame);
            return;
        }
        std::string str;
        ReadAnyString(str);
        AssignText(text, str, pSame);
    }

    // Tag of an object of class szClass (with its schema): the full class
    // description the first time, a class reference after that.
    void WriteObjectTag(const char* pszClass, std::uint16_t wSchema);
    // Reads the tag of the next object, which must be of class pszClass;
    // returns the stored schema number. A null tag, an object reference or a
    // foreign class is a format error.
    std::uint16_t ReadObjectTag(const char* pszClass)
    {
        // A file of one record type refers to the same class throughout.
        if (pszClass == m_pszLastClass && m_nInSize - m_nPos >= 2 &&
            (m_pIn[m_nPos] | m_pIn[m_nPos + 1] << 8) == m_nLastClassTag) {
            m_nPos += 2;
            ++m_nMapCount;
            return 0;
        }
        return ReadAnyObjectTag(pszClass);
    }

    // The next nBytes of a loading archive, read in one step.
    const std::uint8_t* Take(std::size_t nBytes)
    {
        Need(nBytes);
        const std::uint8_t* p = m_pIn + m_nPos;
        m_nPos += nBytes;
        return p;
    }
    // Appends raw bytes to a storing archive.
    void Append(const std::uint8_t* p, std::size_t nBytes)
    {
        m_pOut->append(reinterpret_cast<const char*>(p), nBytes);
        Appended();
    }
    static void StoreU32(std::uint8_t* p, std::uint32_t n)
    {
        p[0] = std::uint8_t(n), p[1] = std::uint8_t(n >> 8), p[2] = std::uint8_t(n >> 16), p[3] = std::uint8_t(n >> 24);
    }
    static std::uint32_t LoadU32(const std::uint8_t* p)
    {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }

    [[noreturn]] static void ThrowFormatError() { throw CArchiveException(); }

private:
    CArchive& Put(std::uint32_t n, int nBytes);
    void Appended()
    {
        if (m_pSink && m_pOut->size() >= kSinkChunk)
            Flush();
    }
    std::uint32_t Get(int nBytes);
    // Makes the next nBytes readable at m_pIn + m_nPos.
    void Need(std::size_t nBytes)
    {
        if (nBytes > m_nInSize - m_nPos)
            Refill(nBytes);
    }
    void Refill(std::size_t nBytes);
    // A length prefix; with pbWide, the wide form's mark is taken (setting
    // *pbWide) and the length after it returned.
    std::uint32_t ReadStringLength(bool* pbWide);
    // Most stored strings are short ASCII with a 1-byte prefix: such a one
    // at the read position is taken, its bytes returned and its length set.
    // nullptr, with nothing taken, for any other form.
    const char* TakeShortAscii(std::size_t& nLen)
    {
        if (m_nPos >= m_nInSize)
            return nullptr;
        nLen = m_pIn[m_nPos];
        const char* p = reinterpret_cast<const char*>(m_pIn + m_nPos + 1);
        if (nLen == 0xFF || nLen + 8 >= m_nInSize - m_nPos || !IsAsciiPadded(p, nLen))
            return nullptr;
        m_nPos += 1 + nLen;
        return p;
    }
    void ReadAnyString(std::string& str);
    // Out of line on purpose: inline, a copy whose length the compiler knows
    // to be below 256 is expanded as 'rep movs', slow for a few dozen bytes.
    [[gnu::noinline]] static void AssignText(std::string& str, const char* p, std::size_t nLen);
    static void AssignText(CRecordText& text, std::string_view str, const CRecordText* pSame)
    {
        if (pSame && *pSame == str)
            text = *pSame;
        else
            text = str;
    }
    std::uint16_t ReadAnyObjectTag(const char* pszClass);

    std::string* m_pOut = nullptr;
    IArchiveSink* m_pSink = nullptr;
    const std::uint8_t* m_pIn = nullptr;
    std::size_t m_nInSize = 0;
    std::size_t m_nPos = 0;
    // The streaming form: its source, the bytes the source still holds, and the buffer.
    IArchiveSource* m_pSource = nullptr;
    std::size_t m_nSourceLeft = 0;
    std::uint8_t* m_pBuffer = nullptr;
    std::size_t m_nBufferSize = 0;
    std::unique_ptr<std::uint8_t[]> m_pLargeBuffer;

    // Tag numbering shared by both directions: 0 is the null object, then
    // every class description and every object takes the next number.
    std::uint32_t m_nMapCount = 1;
    struct ClassEntry {
        std::string name;
        std::uint32_t nNumber;
    };
    std::vector<ClassEntry> m_classes;
    // The 2-byte class reference last resolved, and the name it was checked against.
    int m_nLastClassTag = -1;
    const char* m_pszLastClass = nullptr;
};

// The stored form of a date: its day number as 4 bytes, little-endian.
CArchive& operator<<(CArchive& ar, const CDate& date);
CArchive& operator>>(CArchive& ar, CDate& date);
