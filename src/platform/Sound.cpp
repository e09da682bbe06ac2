// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"

#include "Profile.h"
#include "Translate.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {
// A value the store never holds, to tell a missing entry from an empty one.
constexpr const char* kMissing = "\x01<missing>";
} // namespace

std::string FindThemeAlarmSound()
{
    const char* pszDirs = std::getenv("XDG_DATA_DIRS");
    const std::string_view dirs = (pszDirs && *pszDirs) ? pszDirs : "/usr/local/share:/usr/share";
    std::size_t nStart = 0;
    while (nStart <= dirs.size()) {
        std::size_t nEnd = dirs.find(':', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = dirs.size();
        const std::string_view dir = dirs.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (dir.empty() || dir.front() != '/')
            continue; // relative entries are not valid in the list
        for (const char* pszExt : {".oga", ".ogg", ".wav"}) {
            std::filesystem::path path(dir);
            path /= "sounds/freedesktop/stereo";
            path /= std::string("alarm-clock-elapsed") + pszExt;
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec))
                return path.string();
        }
    }
    return {};
}

std::string SoundFailedText()
{
    const std::string strFile = GetProfile().FileName();
    if (strFile.empty())
        return TrText("Sound", "Unable to play sound specified for Alarm. Check to insure the sound chosen for your "
                               "alarms is valid: the Alarm entry of the [Sounds] section in Orvane's settings file.");
    //: %1 is the settings file's path. "Alarm" and "[Sounds]" are the names in that file.
    return FormatText(TrText("Sound", "Unable to play sound specified for Alarm. Check to insure the sound chosen for "
                                      "your alarms is valid: the Alarm entry of the [Sounds] section in Orvane's "
                                      "settings file, %1."),
                      {strFile});
}

std::string LoadAlarmSoundPath()
{
    IProfile& profile = GetProfile();
    const std::string strPath = profile.GetProfileString(kSectionSounds, kEntryAlarmSound, kMissing);
    if (strPath != kMissing)
        return strPath;
    const std::string strSeed = FindThemeAlarmSound();
    profile.WriteProfileString(kSectionSounds, kEntryAlarmSound, strSeed);
    return strSeed;
}
