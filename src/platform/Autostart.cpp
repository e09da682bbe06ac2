// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autostart.h"

#include "AppId.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A path as a desktop entry's Exec line quotes it: in double quotes, with
// backslash, quote, dollar sign and backtick escaped, and a backslash doubled
// again for the key file's own escapes.
std::string QuotedForExec(const std::string& str)
{
    std::string strQuoted = "\"";
    for (const char c : str) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            strQuoted += c == '\\' ? "\\\\\\\\" : std::string("\\\\") + c;
        else if (c == '%')
            strQuoted += "%%"; // not a field code
        else
            strQuoted += c;
    }
    return strQuoted + "\"";
}

bool WriteAll(int fd, const std::string& strText)
{
    const char* p = strText.data();
    std::size_t nLeft = strText.size();
    while (nLeft > 0) {
        const ssize_t nWritten = ::write(fd, p, nLeft);
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return false;
        p += nWritten;
        nLeft -= std::size_t(nWritten);
    }
    return true;
}

// Writes strText to a new file beside path, flushes it to disk and renames
// it over path, so that a half-written entry never starts anything. The
// temporary, ".<name>.<process id>.<try>.tmp", is always created new and
// never through a link: a name someone else holds is passed over. On any
// failure it is removed again and path is left as it was.
bool ReplaceEntry(const fs::path& path, const std::string& strText)
{
    const fs::path dir = path.parent_path();
    std::string strTemp;
    int fd = -1;
    for (unsigned nTry = 0; fd < 0; ++nTry) {
        strTemp = (dir / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(nTry) + ".tmp"))
                      .string();
        fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || nTry >= 100))
            return false;
    }
    const bool bWritten = WriteAll(fd, strText) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !bWritten || ::rename(strTemp.c_str(), path.c_str()) != 0) {
        ::unlink(strTemp.c_str());
        return false;
    }
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
} // namespace

namespace {
// The autostart folder: $XDG_CONFIG_HOME/autostart, ~/.config/autostart when unset.
fs::path AutostartFolder()
{
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    fs::path dir;
    if (pszConfig && *pszConfig == '/')
        dir = pszConfig;
    else if (const char* pszHome = std::getenv("HOME"))
        dir = fs::path(pszHome) / ".config";
    return dir / "autostart";
}

// The name earlier versions gave the entry, before the application id.
fs::path OldEntryPath() { return AutostartFolder() / "orvane.desktop"; }
} // namespace

std::string AutostartEntryPath() { return (AutostartFolder() / (std::string(kAppId) + ".desktop")).string(); }

bool IsAutostartEnabled()
{
    std::error_code ec;
    return fs::is_regular_file(AutostartEntryPath(), ec) || fs::is_regular_file(OldEntryPath(), ec);
}

std::string AutostartEntryText(const std::string& strProgramPath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvane\n"
           "Comment=Keep a list of alarms and reminders and be alerted when one comes due\n"
           "Exec=" + QuotedForExec(strProgramPath) + "\n"
           "Icon=" + kAppId + "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool SetAutostart(bool bOn, const std::string& strProgramPath)
{
    const fs::path path = AutostartEntryPath();
    std::error_code ec;
    if (bOn) {
        fs::create_directories(path.parent_path(), ec);
        if (ec || !ReplaceEntry(path, AutostartEntryText(strProgramPath)))
            return false;
    } else {
        fs::remove(path, ec);
        if (ec)
            return false;
    }
    // An entry under the old name would start a second program, or go on
    // starting one that was turned off.
    fs::remove(OldEntryPath(), ec);
    return !ec;
}
