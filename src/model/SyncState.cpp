// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncState.h"

#include "ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* kMagic = "OrvaneSync 1";

// Fields are separated by tabs and records by line ends; a field's own
// '%', tab, CR and LF are written as %25, %09, %0D, %0A.
std::string Escape(const std::string& str)
{
    std::string out;
    out.reserve(str.size());
    for (const char c : str) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\t': out += "%09"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& str, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (str[i] != '%') {
            out += str[i];
            continue;
        }
        if (i + 2 >= str.size())
            return false;
        unsigned v = 0;
        const auto res = std::from_chars(str.data() + i + 1, str.data() + i + 3, v, 16);
        if (res.ec != std::errc() || res.ptr != str.data() + i + 3)
            return false;
        out += char(v);
        i += 2;
    }
    return true;
}

std::string Hex(std::uint64_t n)
{
    char buf[17];
    const auto res = std::to_chars(buf, buf + sizeof buf, n, 16);
    return std::string(buf, res.ptr);
}

bool ParseHex(const std::string& str, std::uint64_t& n)
{
    const auto res = std::from_chars(str.data(), str.data() + str.size(), n, 16);
    return !str.empty() && res.ec == std::errc() && res.ptr == str.data() + str.size();
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}
} // namespace

SyncEntry* SyncState::FindUid(const std::string& strUid)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const SyncEntry& e) { return e.strUid == strUid; });
    return it == entries.end() ? nullptr : &*it;
}

SyncEntry* SyncState::FindHref(const std::string& strHref)
{
    if (strHref.empty())
        return nullptr;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const SyncEntry& e) { return e.strHref == strHref; });
    return it == entries.end() ? nullptr : &*it;
}

bool SyncState::HasLocalChanges() const
{
    return std::any_of(entries.begin(), entries.end(), [](const SyncEntry& e) { return e.HasLocalChange(); });
}

std::string SyncStatePath(const std::string& strDataPath)
{
    const std::filesystem::path path(strDataPath);
    return (path.parent_path() / ("." + path.filename().string() + ".sync")).string();
}

std::string SerializeSyncState(const SyncState& state)
{
    std::string out = std::string(kMagic) + "\n";
    out += "url\t" + Escape(state.strCalendarUrl) + "\n";
    out += "token\t" + Escape(state.strSyncToken) + "\n";
    for (const SyncEntry& e : state.entries) {
        out += "entry\t" + Escape(e.strUid) + "\t" + Escape(e.strHref) + "\t" + Escape(e.strEtag) + "\t" +
               Hex(e.nSyncedHash) + "\t" + Hex(e.nLocalHash) + "\t" + (e.bDeletedHere ? "deleted" : "kept") + "\t" +
               Escape(e.strResource) + "\n";
    }
    for (const ForeignResource& f : state.foreign)
        out += "foreign\t" + Escape(f.strHref) + "\t" + Escape(f.strEtag) + "\n";
    return out;
}

bool ParseSyncState(const std::string& strText, SyncState& state)
{
    state = SyncState{};
    std::istringstream in(strText);
    std::string line;
    if (!std::getline(in, line) || line != kMagic)
        return false;
    SyncState read;
    bool bUrl = false;
    bool bToken = false;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f[0] == "url" && f.size() == 2 && !bUrl) {
            bUrl = Unescape(f[1], read.strCalendarUrl);
            if (!bUrl)
                return false;
        } else if (f[0] == "token" && f.size() == 2 && !bToken) {
            bToken = Unescape(f[1], read.strSyncToken);
            if (!bToken)
                return false;
        } else if (f[0] == "entry" && (f.size() == 7 || f.size() == 8)) { // older files keep no resource
            SyncEntry e;
            if (!Unescape(f[1], e.strUid) || e.strUid.empty() || !Unescape(f[2], e.strHref) ||
                !Unescape(f[3], e.strEtag) || !ParseHex(f[4], e.nSyncedHash) || !ParseHex(f[5], e.nLocalHash) ||
                (f[6] != "deleted" && f[6] != "kept") || (f.size() == 8 && !Unescape(f[7], e.strResource)) ||
                read.FindUid(e.strUid) || read.FindHref(e.strHref))
                return false;
            e.bDeletedHere = f[6] == "deleted";
            read.entries.push_back(std::move(e));
        } else if (f[0] == "foreign" && f.size() == 3) {
            ForeignResource r;
            if (!Unescape(f[1], r.strHref) || r.strHref.empty() || !Unescape(f[2], r.strEtag))
                return false;
            read.foreign.push_back(std::move(r));
        } else {
            return false;
        }
    }
    if (!bUrl || !bToken)
        return false;
    state = std::move(read);
    return true;
}

bool LoadSyncState(const std::string& strPath, SyncState& state)
{
    state = SyncState{};
    std::ifstream in(strPath, std::ios::binary);
    if (!in)
        return errno == ENOENT;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSyncState(text.str(), state);
}

bool SaveSyncState(const std::string& strPath, const SyncState& state)
{
    return ReplaceFileWith(strPath, SerializeSyncState(state));
}
