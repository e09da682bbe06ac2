#pragma once
// Little-endian archive of the data file: primitive values, counts, strings
// with their length prefixes, and the class/object tag numbering.
//
// Storing appends to a byte string; loading reads from a memory block and
// bounds every length and count by the bytes that are left.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// Thrown by a loading archive when the data does not follow the format
// (truncated, an unexpected tag, a foreign class).
class CArchiveException : public std::exception {
public:
    const char* what() const noexcept override { return "Unexpected file format."; }
};

class CArchive {
public:
    // A storing archive appending to out.
    explicit CArchive(std::string& out) : m_pOut(&out) {}
    // A loading archive over [pData, pData + nSize).
    CArchive(const std::uint8_t* pData, std::size_t nSize) : m_pIn(pData), m_nInSize(nSize) {}

    bool IsStoring() const { return m_pOut != nullptr; }
    bool IsLoading() const { return m_pOut == nullptr; }
    std::size_t BytesLeft() const { return m_nInSize - m_nPos; }
    // A hint for a storing archive of how many bytes will follow.
    void Reserve(std::size_t nBytes) { m_pOut->reserve(m_pOut->size() + nBytes); }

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
    void WriteString(const std::string& str);
    std::string ReadString();
    void ReadString(std::string& str);

    // Tag of an object of class szClass (with its schema): the full class
    // description the first time, a class reference after that.
    void WriteObjectTag(const char* pszClass, std::uint16_t wSchema);
    // Reads the tag of the next object, which must be of class pszClass;
    // returns the stored schema number. A null tag, an object reference or a
    // foreign class is a format error.
    std::uint16_t ReadObjectTag(const char* pszClass);

    // The next nBytes of a loading archive, read in one step.
    const std::uint8_t* Take(std::size_t nBytes)
    {
        Need(nBytes);
        const std::uint8_t* p = m_pIn + m_nPos;
        m_nPos += nBytes;
        return p;
    }
    // Appends raw bytes to a storing archive.
    void Append(const std::uint8_t* p, std::size_t nBytes) { m_pOut->append(reinterpret_cast<const char*>(p), nBytes); }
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
    std::uint32_t Get(int nBytes);
    void Need(std::size_t nBytes) const
    {
        if (nBytes > BytesLeft())
            ThrowFormatError();
    }
    // A length prefix; with pbWide, the wide form's mark is taken (setting
    // *pbWide) and the length after it returned.
    std::uint32_t ReadStringLength(bool* pbWide);

    std::string* m_pOut = nullptr;
    const std::uint8_t* m_pIn = nullptr;
    std::size_t m_nInSize = 0;
    std::size_t m_nPos = 0;

    // Tag numbering shared by both directions: 0 is the null object, then
    // every class description and every object takes the next number.
    std::uint32_t m_nMapCount = 1;
    struct ClassEntry {
        std::string name;
        std::uint32_t nNumber;
    };
    std::vector<ClassEntry> m_classes;
};
