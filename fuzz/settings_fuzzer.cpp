// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store reading a damaged INI file. Every option reads as a
// number or its default (the same way each time), the window rectangle
// comes out validated, the date pictures of the "Intl" section parse, and
// options written into the damaged file read back as written, also through
// a store opened on the file afterwards.

#include "FuzzSupport.h"
#include "dates/IntlDateFormat.h"
#include "model/AppSettings.h"
#include "platform/QtProfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {
bool SameSettings(const AppSettings& a, const AppSettings& b)
{
    return a.m_nNumAlarms == b.m_nNumAlarms && a.m_bStartMinimized == b.m_bStartMinimized &&
           a.m_bAutoDelete == b.m_bAutoDelete && a.m_bAutoMinimize == b.m_bAutoMinimize &&
           a.m_nDefRemindAmt == b.m_nDefRemindAmt && a.m_nDefRemindUnits == b.m_nDefRemindUnits &&
           a.m_nDefCountdownAmt == b.m_nDefCountdownAmt && a.m_nDefCountdownUnits == b.m_nDefCountdownUnits &&
           a.m_bCycleSound == b.m_bCycleSound && a.m_nDateFormat == b.m_nDateFormat &&
           a.m_nTimeFormat == b.m_nTimeFormat && a.m_nColWidth[0] == b.m_nColWidth[0] &&
           a.m_nColWidth[1] == b.m_nColWidth[1] && a.m_nColWidth[2] == b.m_nColWidth[2] &&
           a.m_rectWindow == b.m_rectWindow;
}

void CheckRect(const CRect& r)
{
    FUZZ_CHECK(r.left >= 0 && r.left <= 3000 && r.top >= 0 && r.top <= 3000);
    FUZZ_CHECK(r.right >= r.left && r.right <= 3000 && r.bottom >= r.top && r.bottom <= 3000);
}

// A value reads as the same number whatever the default, or as the default.
void CheckNumbers(IProfile& profile)
{
    static const char* const kEntries[][2] = {
        {"Settings", "StartMinimized"}, {"Settings", "NumAlarms"},       {"Settings", "AutoDelete"},
        {"Settings", "AutoMinimize"},   {"Settings", "CycleSound"},      {"Settings", "DefRemindAmt"},
        {"Settings", "DefRemindUnits"}, {"Settings", "DefCountdownAmt"}, {"Settings", "DefCountdownUnits"},
        {"Settings", "DateFormat"},     {"Settings", "TimeFormat"},      {"Settings", "ViewRange"},
        {"WindowPos", "Col1Width"},     {"WindowPos", "Left"},           {"WindowPos", "Bottom"}};
    for (const auto& entry : kEntries) {
        const int nLow = profile.GetProfileInt(entry[0], entry[1], INT_MIN);
        const int nHigh = profile.GetProfileInt(entry[0], entry[1], INT_MAX);
        FUZZ_CHECK(nLow == nHigh || (nLow == INT_MIN && nHigh == INT_MAX));
    }
}

AppSettings Load()
{
    AppSettings settings;
    LoadSettings(settings);
    CheckRect(settings.m_rectWindow);
    return settings;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    // In memory when possible: the store writes its file when it goes away.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/orvane-settings-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/orvane-settings-fuzz-XXXXXX"));
    static const QString strFile = dir.filePath(QStringLiteral("Orvane.ini"));
    static qint64 nRun = 0;
    {
        QFile file(strFile);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(pData), qint64(nSize)) == qint64(nSize));
        // QSettings reads a file again only when its size or time changed:
        // every run's file gets a time of its own.
        FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + nRun++), QFileDevice::FileModificationTime));
    }

    AppSettings written;
    {
        CQtProfile profile(strFile);
        SetProfile(&profile);
        CheckNumbers(profile);
        written = Load();
        CIntlDateFormat format;
        format.Load();
        FUZZ_CHECK(format.m_nShortOrder >= 0 && format.m_nShortOrder <= 2);
        FUZZ_CHECK(format.m_nLongOrder >= 0 && format.m_nLongOrder <= 2);
        FUZZ_CHECK(!format.m_szSeparator.empty());

        written.m_nNumAlarms ^= 0x5A5A;
        written.m_bAutoDelete = !written.m_bAutoDelete;
        written.m_nColWidth[1] += 7;
        SaveSettings(written);
        FUZZ_CHECK(SameSettings(Load(), written));
        SetProfile(nullptr);
    }
    {
        CQtProfile again(strFile);
        SetProfile(&again);
        FUZZ_CHECK(SameSettings(Load(), written));
        SetProfile(nullptr);
    }
    return 0;
}
