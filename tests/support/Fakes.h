// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles of the seams: a fixed clock, a recording message box, a
// scripted document host and a wake-up the test fires, plus a helper that
// sets the time zone.

#include "dates/Time.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DocumentHost.h"
#include "platform/MemoryProfile.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/RegionalSettings.h"
#include "platform/Sound.h"
#include "platform/WakeUp.h"

#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class FixedClock : public IClock {
public:
    explicit FixedClock(std::time_t t = 0) : m_now(t) { SetClock(this); }
    ~FixedClock() override { SetClock(nullptr); }
    std::time_t Now() const override { return m_now; }
    void Set(std::time_t t) { m_now = t; }
    void Set(const CTime& t) { m_now = t.GetTime(); }
    void Advance(std::time_t nSecs) { m_now += nSecs; }

private:
    std::time_t m_now;
};

struct ShownMessage {
    std::string text, caption;
    MbIcon icon;
    MbButtons buttons;
};

class RecordingMessageBox : public IMessageBox {
public:
    RecordingMessageBox() { SetMessageBox(this); }
    ~RecordingMessageBox() override { SetMessageBox(nullptr); }
    int Show(const std::string& strText, const std::string& strCaption, MbIcon icon, MbButtons buttons) override
    {
        shown.push_back({strText, strCaption, icon, buttons});
        if (!answers.empty()) {
            const int n = answers.front();
            answers.pop_front();
            return n;
        }
        return buttons == MbButtons::YesNo || buttons == MbButtons::YesNoDefaultNo ? IDYES : IDOK;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> v;
        for (const auto& m : shown)
            v.push_back(m.text);
        return v;
    }
    std::vector<ShownMessage> shown;
    std::deque<int> answers;
};

class TestProfile : public MemoryProfile {
public:
    TestProfile() { SetProfile(this); }
    ~TestProfile() override { SetProfile(nullptr); }
    std::string FileName() const override { return strFileName; }
    std::string strFileName; // the settings file the store stands for
};

class ScriptedDocumentHost : public IDocumentHost {
public:
    ScriptedDocumentHost() { SetDocumentHost(this); }
    ~ScriptedDocumentHost() override { SetDocumentHost(nullptr); }
    void AddToRecentFileList(const std::string& strPath) override { recent.push_back(strPath); }
    bool PromptSaveAs(const std::string& strProposed, std::string& strPath) override
    {
        proposed.push_back(strProposed);
        if (saveAsAnswer.empty())
            return false;
        strPath = saveAsAnswer;
        return true;
    }
    std::vector<std::string> recent, proposed;
    std::string saveAsAnswer;
};

// Sets TZ for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* pszZone)
    {
        const char* pOld = std::getenv("TZ");
        m_bHadOld = pOld != nullptr;
        if (m_bHadOld)
            m_strOld = pOld;
        setenv("TZ", pszZone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_bHadOld)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_bHadOld = false;
    std::string m_strOld;
};

// Regional settings with texts the test chooses; records the local fields
// it was asked to format. Month and weekday names are the built-in English
// ones unless the test gives its own.
class FakeRegionalSettings : public IRegionalSettings {
public:
    FakeRegionalSettings() { SetRegionalSettings(this); }
    ~FakeRegionalSettings() override { SetRegionalSettings(nullptr); }
    std::string FormatDate(const std::tm& tm, bool bLong) override
    {
        lastTm = tm;
        return bLong ? longDateText : shortDateText;
    }
    std::string FormatTime(const std::tm& tm, bool bWithSeconds) override
    {
        lastTm = tm;
        return bWithSeconds ? timeWithSecondsText : timeText;
    }
    std::string TimeSeparator() override { return timeSeparator; }
    std::string DateSeparator() override { return dateSeparator; }
    std::string ShortDatePicture() override { return shortPicture; }
    std::string LongDatePicture() override { return longPicture; }
    std::string MonthName(int nMonth, NameLength length) override
    {
        const std::vector<std::string>& names = monthNames[int(length)];
        return names.empty() ? GetBuiltInRegionalSettings().MonthName(nMonth, length) : Named(names, nMonth - 1);
    }
    std::string DayName(int nDay, NameLength length) override
    {
        const std::vector<std::string>& names = dayNames[int(length)];
        return names.empty() ? GetBuiltInRegionalSettings().DayName(nDay, length) : Named(names, nDay);
    }

    std::string longDateText, shortDateText, timeText, timeWithSecondsText;
    std::string timeSeparator = ":";
    std::string dateSeparator, shortPicture, longPicture;
    // By NameLength: January first, and Sunday first.
    std::vector<std::string> monthNames[3], dayNames[3];
    std::tm lastTm{};

private:
    static std::string Named(const std::vector<std::string>& names, int nIndex)
    {
        return nIndex >= 0 && std::size_t(nIndex) < names.size() ? names[std::size_t(nIndex)] : std::string();
    }
};

// A sound player that plays nothing: records every play, stop and check,
// refuses to play the paths in refused and answers a check of a path in
// undecodable with its reason.
class FakeSound : public ISound {
public:
    bool Play(const std::string& strPath, bool bLoop) override
    {
        plays.push_back({strPath, bLoop});
        for (const auto& str : refused) {
            if (str == strPath)
                return false;
        }
        bPlaying = true;
        return true;
    }
    void Stop() override
    {
        ++nStops;
        bPlaying = false;
    }
    bool CanPlay(const std::string& strPath, std::string& strWhy) override
    {
        checks.push_back(strPath);
        const auto it = undecodable.find(strPath);
        if (it == undecodable.end())
            return true;
        strWhy = it->second;
        return false;
    }
    struct PlayCall {
        std::string strPath;
        bool bLoop;
    };
    std::vector<PlayCall> plays;
    std::vector<std::string> refused;
    std::vector<std::string> checks;
    std::map<std::string, std::string> undecodable;
    int nStops = 0;
    bool bPlaying = false;
};

// A wake-up that keeps the moment it was armed at; the test makes it go off.
class FakeWakeUp : public IWakeUp {
public:
    void SetHandler(std::function<void()> h) override { handler = std::move(h); }
    void Arm(std::time_t tMoment) override
    {
        armed = tMoment;
        ++nArms;
    }
    void Disarm() override { armed.reset(); }
    // Goes off as at its moment; false when it is not armed.
    bool Fire()
    {
        if (!armed || !handler)
            return false;
        armed.reset();
        handler();
        return true;
    }
    // The clock was set while it waits: it calls and stays armed.
    void ClockSet()
    {
        if (armed && handler)
            handler();
    }

    std::optional<std::time_t> armed;
    int nArms = 0;
    std::function<void()> handler;
};

// Desktop notifications recorded; the test plays the user's click and Dismiss.
class FakeNotifications : public INotifications {
public:
    void ShowAlert(const std::string& strSummary, const std::string& strBody, ActivateHandler onActivate,
                   std::function<void()> onDismiss) override
    {
        shown.push_back({strSummary, strBody});
        activate = std::move(onActivate);
        dismiss = std::move(onDismiss);
        bOpen = true;
    }
    void CloseAlert() override
    {
        ++nCloses;
        bOpen = false;
        activate = nullptr;
        dismiss = nullptr;
    }
    struct Shown {
        std::string strSummary, strBody;
    };
    std::vector<Shown> shown;
    ActivateHandler activate;
    std::function<void()> dismiss;
    bool bOpen = false;
    int nCloses = 0;
};

// A clipboard that keeps what it is given; result is what it answers.
class FakeClipboard : public IClipboard {
public:
    ClipboardResult SetText(const std::string& strText) override
    {
        if (result == ClipboardResult::Placed)
            text = strText;
        ++nCalls;
        return result;
    }
    std::optional<std::string> text;
    ClipboardResult result = ClipboardResult::Placed;
    int nCalls = 0;
};
