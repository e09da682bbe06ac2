// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound seam: plays the alarm's sound file, once or over and over, and stops
// it, and tells whether a file can be played at all. The program hands the
// libcanberra player to what plays. Tests record what was asked for.

#include <string>

class ISound {
public:
    virtual ~ISound() = default;
    // Starts strPath playing and returns at once; bLoop plays it again each
    // time it ends until Stop. False when the file cannot be played.
    virtual bool Play(const std::string& strPath, bool bLoop) = 0;
    // Stops whatever this player is playing.
    virtual void Stop() = 0;
    // True when strPath is a sound file this player can decode, without
    // playing it. Otherwise false, with strWhy saying why in words that
    // follow "cannot be played: " ("its sample format is not supported").
    virtual bool CanPlay(const std::string& strPath, std::string& strWhy) = 0;
};

// What a sound that cannot be played gives: names the setting that holds
// the sound here, in the settings file of the store in use (the Windows
// text named its Control Panel).
std::string SoundFailedText();

// Where the alarm sound is kept in the settings file.
inline constexpr const char* kSectionSounds = "Sounds";
inline constexpr const char* kEntryAlarmSound = "Alarm";

// The freedesktop sound theme's alarm-clock-elapsed file found first under
// the folders of $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset),
// trying .oga, .ogg and .wav in each; empty when there is none.
std::string FindThemeAlarmSound();

// The alarm sound's path from the settings store. When the entry is missing
// it is created, seeded with FindThemeAlarmSound (empty when the theme has
// no such sound). An empty result means silence.
std::string LoadAlarmSoundPath();
