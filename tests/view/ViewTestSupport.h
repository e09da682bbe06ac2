// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list view's test setting: fixed clock and time zone, settings in
// memory, recorded message boxes, a wake-up the test fires, and a document
// saved in a temporary folder with the 24-hour time and mm/dd/yyyy date forms.

#include "model/OrvaneDoc.h"
#include "view/OrvaneView.h"
#include "support/Fakes.h"
#include "support/KindPrinting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline CAlarmInfo MakeRecord(AlarmKind nKind, const CTime& time, const std::string& strDescription, bool bOccurred = false)
{
    CAlarmInfo alarm{CAlarmInfo::ForLoading{}};
    alarm.m_nKind = nKind;
    alarm.m_bOccurred = bOccurred;
    alarm.m_time = time;
    alarm.m_baseTime = time;
    alarm.m_strDescription = strDescription;
    alarm.m_strBaseDescription = strDescription;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    return alarm;
}

class ViewTestBase : public ::testing::Test {
protected:
    ViewTestBase() : m_zone("America/New_York"), m_clock(CTime(2026, 3, 11, 10, 0, 0).GetTime())
    {
        m_profile.WriteProfileInt("Settings", "DateFormat", 4);
        m_profile.WriteProfileInt("Settings", "TimeFormat", 2);
        m_pDoc = std::make_unique<COrvaneDoc>();
        m_pDoc->OnNewDocument();
        m_pDoc->SetPathName(m_dir.filePath(QStringLiteral("alarms.ovd")).toStdString(), false);
    }

    // Stores a record as the document does, without a view attached.
    CAlarmInfo* Add(const CAlarmInfo& alarm) { return m_pDoc->FindAlarm(m_pDoc->AddAlarm(alarm)); }
    // The id of a stored record; kNoRecord for none.
    RecordId Id(const CAlarmInfo* pAlarm) const { return pAlarm ? m_pDoc->IdOf(*pAlarm) : kNoRecord; }
    // The records of ids, in their order.
    std::vector<const CAlarmInfo*> Records(const std::vector<RecordId>& ids) const
    {
        std::vector<const CAlarmInfo*> records;
        for (const RecordId id : ids)
            records.push_back(m_pDoc->FindAlarm(id));
        return records;
    }
    // What a view runs on here.
    ViewSeams Seams() { return {m_clock, &m_wakeUp, m_sound, m_notifications, m_clipboard}; }
    void SetNow(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec = 0)
    {
        m_clock.Set(CTime(nYear, nMonth, nDay, nHour, nMin, nSec));
    }

    ScopedTimeZone m_zone;
    FixedClock m_clock;
    TestProfile m_profile;
    RecordingMessageBox m_messages;
    ScriptedDocumentHost m_host;
    FakeWakeUp m_wakeUp;
    FakeSound m_sound;
    FakeNotifications m_notifications;
    FakeClipboard m_clipboard;
    QTemporaryDir m_dir;
    std::unique_ptr<COrvaneDoc> m_pDoc;
};
