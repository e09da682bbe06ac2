// SPDX-License-Identifier: GPL-3.0-or-later
// The libcanberra player's check of a sound file, on files written here:
// what its reader decodes (8- and 16-bit PCM WAV, Ogg Vorbis) passes; other
// WAV sample formats, files that are no sound, and what is no plain file
// are refused with the reason, without waiting on a pipe or keeping the
// refused files open.
#include "platform/CanberraSound.h"
#include "platform/Sound.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

namespace {
void PutLE(std::string& str, std::uint32_t nValue, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        str += char((nValue >> (8 * i)) & 0xFF);
}

// A RIFF WAVE file of a tenth of a second of silence.
std::string Wav(int nFormatTag, int nChannels, int nBits)
{
    const std::uint32_t nRate = 8000;
    const std::uint32_t nBlock = std::uint32_t(nChannels * nBits / 8);
    std::string fmt;
    PutLE(fmt, std::uint32_t(nFormatTag), 2);
    PutLE(fmt, std::uint32_t(nChannels), 2);
    PutLE(fmt, nRate, 4);
    PutLE(fmt, nRate * nBlock, 4);
    PutLE(fmt, nBlock, 2);
    PutLE(fmt, std::uint32_t(nBits), 2);
    const std::string data(nRate / 10 * nBlock, nBits == 8 ? '\x80' : '\0');
    std::string body = "WAVEfmt ";
    PutLE(body, std::uint32_t(fmt.size()), 4);
    body += fmt + "data";
    PutLE(body, std::uint32_t(data.size()), 4);
    body += data;
    std::string file = "RIFF";
    PutLE(file, std::uint32_t(body.size()), 4);
    return file + body;
}

constexpr int kPcm = 1, kFloat = 3, kALaw = 6;
constexpr const char* kFormat = "its sample format is not supported";
constexpr const char* kNoSound = "it is not a WAV or Ogg Vorbis sound, or it is damaged";

int OpenDescriptors()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}
} // namespace

TEST(CanberraSound, PlaysWhatItsReaderDecodesAndSaysWhyNotForTheRest)
{
    QTemporaryDir dir;
    const std::string strDir = dir.path().toStdString();
    const std::string strTheme = FindThemeAlarmSound();
    ASSERT_FALSE(strTheme.empty()) << "no freedesktop alarm sound (package sound-theme-freedesktop)";
    const struct {
        const char* pszName;
        std::string content;
        const char* pszWhy; // nullptr: it can be played
    } cases[] = {
        {"u8 mono.wav", Wav(kPcm, 1, 8), nullptr},
        {"s16 stereo.wav", Wav(kPcm, 2, 16), nullptr},
        {"s24.wav", Wav(kPcm, 2, 24), kFormat},
        {"s32.wav", Wav(kPcm, 2, 32), kFormat},
        {"float.wav", Wav(kFloat, 2, 32), kFormat},
        {"a-law.wav", Wav(kALaw, 1, 8), kFormat},
        {"notes.wav", "These are no sounds at all.\n", kNoSound},
        {"empty.oga", "", kNoSound},
        {"cut short.wav", Wav(kPcm, 1, 16).substr(0, 30), kNoSound},
    };
    CCanberraSound sound;
    for (const auto& c : cases) {
        const std::string strPath = strDir + "/" + c.pszName;
        std::ofstream(strPath, std::ios::binary) << c.content;
        std::string strWhy;
        EXPECT_EQ(sound.CanPlay(strPath, strWhy), c.pszWhy == nullptr) << c.pszName;
        EXPECT_EQ(strWhy, c.pszWhy ? c.pszWhy : "") << c.pszName;
    }
    std::string strWhy;
    EXPECT_TRUE(sound.CanPlay(strTheme, strWhy)) << strTheme << ": " << strWhy;

    // What is no plain file; a pipe without a writer is not waited for.
    const std::string strPipe = strDir + "/pipe.wav";
    ASSERT_EQ(::mkfifo(strPipe.c_str(), 0600), 0);
    for (const std::string& strPath : {strPipe, strDir}) {
        EXPECT_FALSE(sound.CanPlay(strPath, strWhy)) << strPath;
        EXPECT_EQ(strWhy, "it is not a plain file");
    }
    EXPECT_FALSE(sound.CanPlay(strDir + "/gone.wav", strWhy));
    EXPECT_EQ(strWhy, "there is no such file");

    // Refused files are not left open.
    const int nBefore = OpenDescriptors();
    for (int i = 0; i < 20; ++i)
        sound.CanPlay(strDir + "/s32.wav", strWhy);
    EXPECT_EQ(OpenDescriptors(), nBefore);
}
