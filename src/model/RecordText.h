// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a record (its description) in 13 bytes, where a std::string
// takes 32: up to 12 bytes are kept in place, a longer text in one block on
// the heap, which copies share (it is never changed in place). Its alignment
// is a byte's, so that two of them pack tightly between a record's other
// fields. It reads as a std::string_view or a std::string wherever one is
// asked for, and takes either on assignment.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class CRecordText {
public:
    static constexpr std::size_t kInlineCapacity = 12;

    CRecordText() noexcept { Clear(); }
    CRecordText(std::string_view str) { Assign(str); }
    CRecordText(const std::string& str) { Assign(str); }
    CRecordText(const char* psz) { Assign(psz); }
    CRecordText(const CRecordText& other) noexcept;
    CRecordText(CRecordText&& other) noexcept;
    ~CRecordText() { Release(); }

    CRecordText& operator=(const CRecordText& other);
    CRecordText& operator=(CRecordText&& other) noexcept;
    CRecordText& operator=(std::string_view str);
    CRecordText& operator=(const std::string& str) { return *this = std::string_view(str); }
    CRecordText& operator=(const char* psz) { return *this = std::string_view(psz); }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return IsInline() ? kInlineCapacity - std::size_t(m_bytes[kTag]) : HeapSize(); }
    const char* data() const { return IsInline() ? m_bytes : HeapChars(); }
    // Always followed by a terminating NUL.
    const char* c_str() const { return data(); }
    std::string_view view() const { return {data(), size()}; }

    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const CRecordText& a, const CRecordText& b) { return a.view() == b.view(); }
    friend bool operator==(const CRecordText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CRecordText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CRecordText& a, const char* b) { return a.view() == b; }

private:
    // In place: the bytes, NULs up to the tag byte, which holds 12 minus the
    // length (so that a text of 12 bytes ends on the NUL of its tag). On the
    // heap: the block's address in the first bytes and kHeapTag in the tag.
    static constexpr std::size_t kTag = kInlineCapacity;
    static constexpr char kHeapTag = char(0x7F);

    bool IsInline() const { return m_bytes[kTag] != kHeapTag; }
    void Clear() noexcept;
    void Assign(std::string_view str);
    void Release() noexcept;
    struct HeapBlock;
    HeapBlock* Block() const;
    std::size_t HeapSize() const;
    const char* HeapChars() const;

    char m_bytes[kInlineCapacity + 1];
};

// Joined with other text as a std::string would be.
inline std::string operator+(std::string a, const CRecordText& b) { return a.append(b.view()); }
inline std::string operator+(const char* a, const CRecordText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(const CRecordText& a, std::string_view b) { return std::string(a).append(b); }
inline std::string operator+(const CRecordText& a, const std::string& b) { return std::string(a).append(b); }
inline std::string operator+(const CRecordText& a, const char* b) { return std::string(a).append(b); }

std::ostream& operator<<(std::ostream& os, const CRecordText& text);
