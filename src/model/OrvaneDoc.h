// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one document: every alarm record, the option copies the view and the
// scheduler consult, and the data file.

#include "AlarmInfo.h"
#include "AppSettings.h"
#include "Document.h"
#include "RecordId.h"
#include "RecordList.h"
#include "dates/DisplayFormats.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class IAlarmListView;

class COrvaneDoc : public CDocument {
public:
    // Records in insertion order by due moment; element addresses are stable.
    using AlarmList = CRecordList;

    COrvaneDoc();
    ~COrvaneDoc() override;
    COrvaneDoc(const COrvaneDoc&) = delete;
    COrvaneDoc& operator=(const COrvaneDoc&) = delete;

    // Stores a copy before the first record due at or after it, saves, and
    // has the view select it. Returns the stored copy's id.
    RecordId AddAlarm(const CAlarmInfo& alarm);
    // Unlinks and deletes a record of the list, then saves; nothing for an
    // id that is no longer stored.
    void RemoveAlarm(RecordId id);
    // Changes that another copy of the records brought (the calendar sync),
    // many at a time: InsertAlarm stores a copy before the first record due
    // after it and EraseAlarm removes one, neither saving; SaveBatch then
    // saves once and shows the list again, no row selected.
    RecordId InsertAlarm(const CAlarmInfo& alarm);
    void EraseAlarm(RecordId id);
    bool SaveBatch();
    // The stored record of an id; nullptr when it is gone.
    CAlarmInfo* FindAlarm(RecordId id) const { return m_alarmList.Find(id); }
    // The id of a stored record; kNoRecord for any other.
    RecordId IdOf(const CAlarmInfo& alarm) const { return m_alarmList.IdOf(alarm); }
    // The pending record (not occurred, not a timer) due first, the first
    // in document order among equal moments; kNoRecord when none.
    RecordId GetNextDueAlarm();
    // The timers that run, in document order.
    const std::vector<CAlarmInfo*>& GetRunningTimers();
    // True while the once-a-second refresh has something to do: a timer
    // runs or a countdown is pending.
    bool HasTickingAlarms();
    // Running timers counted up to now: each one's end moment becomes now.
    void UpdateRunningTimers(const CTime& now);
    // The answers above are kept from one change of the records to the
    // next. The document's own operations note their changes; code that
    // changes a record or the list itself calls this before asking again.
    // SaveNow calls it, as every change is saved at once. Tells the view.
    void AlarmsChanged();
    // Called from AlarmsChanged, after the view is told: what else follows
    // the records (the calendar sync) listens here.
    std::function<void()> m_fnAlarmsChanged;
    // Writes the data file now (the view first brings what it keeps up to
    // date); shows "Unable to save data!" on failure. What another program
    // wrote to the file since it was last read or written joins the records
    // first (both versions of what differs are kept), and a file that can no
    // longer be read is replaced only when the user says so.
    bool SaveNow();
    // Writes the data file when something is not saved yet: a change whose
    // save failed, or a running timer's elapsed time.
    bool SaveModified();

    // What another program did to the data file since this document last
    // read or wrote it.
    enum class DiskChange {
        none,
        readAgain,  // it wrote a new version: the records are now those, and
                    // what both versions hold kept its id
        removed,    // it removed the file: the next save writes it again
        unreadable, // its version cannot be read: the records stay as they are
    };
    // Looks at the data file and reads it again when another program changed
    // it. The records become the other version's; where changes of this
    // document were not saved yet, both versions of what differs are kept.
    DiskChange ReadAgainIfChanged();
    // Before a change to a record: reads the data file again when it
    // changed, and returns the record of id (nullptr when it is gone). When
    // another program changed or removed that record since id was taken, the
    // version taken comes back as a record of its own beside the other
    // program's, id becomes its id, and the next save tells the user.
    CAlarmInfo* BeginChange(RecordId& id);

    void ApplySettings(const AppSettings& settings);
    // Loads the stored options into the option members (not the view range).
    void RefreshOptions();
    // The DateFormat and TimeFormat options as they are now.
    DisplayFormats GetDisplayFormats() const { return {m_nDateFormat, m_nTimeFormat}; }

    void DeleteContents() override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& strPath) override;
    void Serialize(CArchive& ar) override;

    const AlarmList& GetAlarmList() const { return m_alarmList; }
    AlarmList& GetAlarmList() { return m_alarmList; }
    void UpdateAllViews();

    IAlarmListView* m_pView = nullptr;
    AlarmList m_alarmList;
    bool m_bAutoDelete = false;
    bool m_bAutoMinimize = false;
    std::int32_t m_nNetAdded = 0;
    std::int32_t m_nDefRemindAmt = 5;
    std::int32_t m_nDefRemindUnits = 0;
    std::int32_t m_nDefCountdownAmt = 5;
    std::int32_t m_nDefCountdownUnits = 0;
    std::int32_t m_nDateFormat = 0;
    std::int32_t m_nTimeFormat = 0;
    std::int32_t m_nViewRange = kDefaultViewRange;
    bool m_bCycleSound = false;
    std::int32_t m_nStopSoundAfter = 5;
    bool m_bRemindUnanswered = false;
    bool m_bMissedInOneList = false;

    // Reads the records of a data file's archive into list (after those it holds).
    static void ReadRecords(CArchive& ar, AlarmList& list);

private:
    void ScanAlarms();
    // Stores a record before the first one due after it; nothing saved.
    RecordId InsertByTime(const CAlarmInfo& alarm);
    // Reads the data file again and merges it in (bKeepMine: both versions
    // of what differs stay).
    DiskChange ReadAgain(bool bKeepMine);
    // The user's answer to replacing a data file that cannot be read.
    bool MayReplaceUnreadable() const;
    // Tells the user of the records kept in two versions since the last save.
    void TellBothKept();

    // Records that another program's version replaced or removed, as they
    // were here, for a change to them that was already under way.
    std::vector<std::pair<RecordId, CAlarmInfo>> m_superseded;
    // Records kept in two versions, not yet told.
    std::vector<std::string> m_bothKept;
    // The version of the file that could not be read, and why.
    FileIdentity m_unreadable;
    std::string m_strUnreadableWhy;

    // What the three above answer, while m_bScanned.
    bool m_bScanned = false;
    RecordId m_nextDue = kNoRecord;
    std::vector<CAlarmInfo*> m_runningTimers;
    bool m_bPendingCountdowns = false;
};

