// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm engine: when alarms fire and what each answer does to a record.
//
// It runs the due check (a window timer at each minute's start, and a
// wake-up at the moment the next record comes due, which also meets moments
// passed in a suspend and clock changes), presents the due records one at a
// time through the screen, earliest first, and applies each answer. Records
// that came due while the program was not running fire one after another at
// start-up, a recurring alarm once for each missed occurrence. Every change
// a command or an answer makes to a record is one of its operations.

#include "AlertResult.h"
#include "RecordId.h"
#include "dates/Time.h"
#include "platform/Translate.h"

#include <ctime>
#include <map>
#include <vector>
#include <optional>

class COrvaneDoc;
class IAlarmScreen;
class IClock;
class IWakeUp;

// The window timers.
inline constexpr int TIMER_ALARM_CHECK = 1025;     // due check: at the next minute's start, then 60000 ms
inline constexpr int TIMER_DISPLAY_REFRESH = 1026; // running timers and countdowns: 1000 ms
inline constexpr int TIMER_ALERT_FLASH = 1027;     // tray flashing while an alert is shown: 700 ms

// Shown as TrText("CAlarmEngine", kX).
inline constexpr const char* kTimerFailedText =
    ORVANE_TR_NOOP("CAlarmEngine", "Unable to initialize timers - no alarms will sound!");
inline constexpr const char* kTimerFailedCaption = ORVANE_TR_NOOP("CAlarmEngine", "Fatal Error");
//: The caption of the alert that Test shows.
inline constexpr const char* kTestCaption = ORVANE_TR_NOOP("CAlarmEngine", "TEST - Changes have no effect");
// How many times in a row an alarm that nobody answers snoozes itself.
inline constexpr int kMaxUnattendedSnoozes = 3;
// A record due longer ago than this when a check finds it went off while
// nobody could answer it (the program did not run, the machine slept, the
// clock was set): with the option, several such come in one list.
inline constexpr int kMissedAfterSeconds = 60;

class CAlarmEngine {
public:
    // pWakeUp may be null (no wake-up: the minute check alone).
    CAlarmEngine(COrvaneDoc& doc, IClock& clock, IWakeUp* pWakeUp);
    ~CAlarmEngine();
    CAlarmEngine(const CAlarmEngine&) = delete;
    CAlarmEngine& operator=(const CAlarmEngine&) = delete;

    // Where alerts are shown; nullptr detaches (no alert is started then).
    void SetScreen(IAlarmScreen* pScreen) { m_pScreen = pScreen; }

    // A document was set up: the check timer waits for the next minute's
    // start, then the missed-alarm pass (a first due check) runs.
    void Start();
    // No wake-up and no alert from here on (the window goes).
    void Stop();
    // The check timer went off; other ids are not the engine's.
    void OnTimer(int nIDEvent);
    // Presents the earliest pending record while it is due and nothing
    // holds alerts back, one after another: alert, answer, check again.
    void CheckDueAlarms();
    // A record or the list changed: the wake-up follows the next due record.
    void AlarmsChanged();

    // One of the view's own modal dialogs is open: no alert opens meanwhile,
    // but what comes due rings on time (sound, flashing, notification).
    void BeginDialog() { m_bBusy = true; }
    // It closed: what came due meanwhile fires now (bCheck, and always when
    // something rang meanwhile), or the wake-up waits for it again.
    void EndDialog(bool bCheck);
    bool IsBusy() const { return m_bBusy; }

    // The record transitions. Each first reads what another program wrote
    // to the data file since, and does nothing for an id no longer stored;
    // a record that the other program changed meanwhile is kept in both
    // versions (COrvaneDoc::BeginChange).
    // The answer of an alert: remind again or dismiss.
    void ApplyAlertOutcome(RecordId id, const AlertResult& result);
    // Dismissed: the occurrence completes or the record is done; then
    // AutoDelete, the save, the rows, AutoMinimize.
    void Dismiss(RecordId id);
    // Snoozed by an amount of units from this minute, with its text; then as
    // Dismiss.
    void RemindAgain(RecordId id, int nAmount, int nUnits, const CString& strDescription);
    // A timer stops (its elapsed time freezes) or runs on; saved.
    void StopTimer(RecordId id);
    void StartTimer(RecordId id);
    // Deleting a reminder ends only the snooze: its series goes on to its
    // next occurrence (or ends). Saved; false when AutoDelete removed it.
    bool DeleteReminder(RecordId id);
    // Removes the record (a whole series for a recurring one); saved.
    void Delete(RecordId id);
    // Replaces a record by its edited form; saved.
    void Modify(RecordId id, const CAlarmInfo& edited);
    // Shows a record's alert titled as a test; nothing of it changes.
    void Test(RecordId id);

    // The moment of the latest due check: the reference for a series' end.
    CTime GetLastCheck() const { return m_timeLastCheck; }
    // True once the check timer runs once a minute.
    bool IsMinuteAligned() const { return m_bMinuteAligned; }
    // The record ringing while a dialog holds its alert back; kNoRecord when none.
    RecordId GetRinging() const { return m_ringing; }
    // The moment the wake-up waits for: the next due record's; none when
    // there is none.
    std::optional<std::time_t> GetWakeUpMoment() const { return m_wakeUpMoment; }

private:
    CTime Now() const;
    // Shows a record's alert; bApply applies the answer. False when it went
    // unanswered.
    bool Present(RecordId id, const CString& strCaption, bool bApply);
    // After an answer: AutoDelete, the save, the rows, AutoMinimize.
    void FinishAnswer(RecordId id);
    // Dismiss, the record first keeping *pEdited, a description edited in
    // the alert, when one is given (KeepEditedDescription).
    void DismissWith(RecordId id, const CString* pEdited);
    void FinishAnswers(const std::vector<RecordId>& ids);
    // The pending records (timers aside) that went off over a minute ago,
    // earliest first.
    std::vector<RecordId> MissedRecords() const;
    // Shows them in one list and applies the answer; false when it went
    // unanswered.
    bool PresentMissed(const std::vector<RecordId>& ids);
    // A due record while a dialog is open: it rings unless it (or an open
    // alert) rings already.
    void RingWhileBusy(RecordId id, const CAlarmInfo& alarm);
    void ArmWakeUp();
    void OnWakeUp();

    COrvaneDoc& m_doc;
    IClock& m_clock;
    IWakeUp* m_pWakeUp;
    IAlarmScreen* m_pScreen = nullptr;
    bool m_bBusy = false;
    bool m_bAlertOpen = false;
    bool m_bShowingEach = false; // the missed ones of this pass go one by one
    RecordId m_ringing = kNoRecord;
    bool m_bMinuteAligned = false;
    CTime m_timeLastCheck;
    std::optional<std::time_t> m_wakeUpMoment;
    // By record: how many times in a row it snoozed itself unanswered.
    std::map<RecordId, int> m_unattendedSnoozes;
};
