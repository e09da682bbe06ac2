#pragma once
// Conversions for stored text: the program's strings are UTF-8; files
// written on Windows hold Windows-1252 or UTF-16LE.

#include <cstddef>
#include <cstdint>
#include <string>

bool IsValidUtf8(const char* p, std::size_t nLen);
std::string Windows1252ToUtf8(const char* p, std::size_t nLen);
// nUnits 16-bit little-endian units; unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(const std::uint8_t* p, std::size_t nUnits);
// The longest prefix of str of at most nChars code points (never splits a sequence).
std::string Utf8Left(const std::string& str, std::size_t nChars);
void AppendUtf8(std::string& out, std::uint32_t cp);
