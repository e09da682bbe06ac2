#include "Autostart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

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
} // namespace

std::string AutostartEntryPath()
{
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    fs::path dir;
    if (pszConfig && *pszConfig == '/')
        dir = pszConfig;
    else if (const char* pszHome = std::getenv("HOME"))
        dir = fs::path(pszHome) / ".config";
    return (dir / "autostart" / "orvane.desktop").string();
}

bool IsAutostartEnabled()
{
    std::error_code ec;
    return fs::is_regular_file(AutostartEntryPath(), ec);
}

std::string AutostartEntryText(const std::string& strProgramPath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvane\n"
           "Comment=Keep a list of alarms and reminders and be alerted when one comes due\n"
           "Exec=" + QuotedForExec(strProgramPath) + "\n"
           "Icon=orvane\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool SetAutostart(bool bOn, const std::string& strProgramPath)
{
    const fs::path path = AutostartEntryPath();
    std::error_code ec;
    if (!bOn) {
        fs::remove(path, ec);
        return !ec;
    }
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return false;
    // Written beside it and renamed over it, so that a half-written entry never starts anything.
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << AutostartEntryText(strProgramPath);
        if (!out.flush())
            return false;
    }
    fs::rename(tmp, path, ec);
    if (!ec)
        return true;
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return false;
}
