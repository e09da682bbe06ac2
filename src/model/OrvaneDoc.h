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
    // Writes the data file now (the view first brings what it keeps up to
    // date); shows "Unable to save data!" on failure.
    bool SaveNow();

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

private:
    void ScanAlarms();

    // What the three above answer, while m_bScanned.
    bool m_bScanned = false;
    RecordId m_nextDue = kNoRecord;
    std::vector<CAlarmInfo*> m_runningTimers;
    bool m_bPendingCountdowns = false;
};

