// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record type: one-time alarm, countdown, timer, recurring alarm or
// a snoozed occurrence of a recurring alarm (a reminder). The kinds share one
// layout and the kind says what each field means:
//
// field                 alarm / countdown        timer                      recurring                 reminder
// --------------------  -----------------------  -------------------------  ------------------------  --------------------------
// m_time                when it goes off (a      the start: elapsed time    the next occurrence       the "Remind me again"
//                       snooze moves it)         counts from it; moved on                             moment
//                                                by a restart
// m_bOccurred           dismissed: done          stopped                    no occurrence left        as recurring
// m_strDescription      the text shown           the text shown             the text shown            the text given at the
//                                                                                                     snooze
// m_baseTime            a copy of m_time made    the end of the elapsed     equal to m_time           the occurrence that was
//                       when created or edited;  span: now, once a second                             snoozed
//                       not used                 while it runs
// m_strBaseDescription  a copy; not used         a copy; not used           equal to the text shown   the series' own text
// m_nRecurType          not used                 not used                   daily, weekly, monthly,   the series' rule
//                                                                           yearly (RecurType)
// m_nInterval           not used                 not used                   every N days, weeks or    the series' rule
//                                                                           months; yearly: THE MONTH
//                                                                           1 = January .. 12
// m_byWeekdays          not used                 not used                   weekly: the days (bit     the series' rule
//                                                                           1 << n, 0 Sunday); Nth
//                                                                           weekday form: its one day
// m_nDayOfMonth         not used                 not used                   monthly, yearly: the day  the series' rule
//                                                                           1..31; 0: the Nth weekday
// m_nWeekOrdinal        not used                 not used                   the N of the Nth weekday  the series' rule
//                                                                           (WeekOrdinal)
// m_endDate             "never"; not used        THE DATE OF ITS LAST STOP  the last date an          the series' end
//                                                                           occurrence may fall on
//                                                                           (GetNeverDate: never)
//
// Elapsed time of a timer: m_baseTime - m_time. Time left of a pending
// countdown: m_time - now. The data file keeps the stored numbers of kinds
// and rules; a kind this program does not know is kept as it was read.

#include "dates/Date.h"
#include "dates/Time.h"
#include "RecordText.h"

#include <cstdint>
#include <string>

class CArchive;
struct DisplayFormats;

using CString = std::string;

// The kinds and the rule types, with the numbers the data file stores.
enum class AlarmKind : std::int32_t { Alarm = 0, Countdown = 1, Timer = 2, Recurring = 3, RemindAgain = 4 };
inline constexpr AlarmKind akAlarm = AlarmKind::Alarm;
inline constexpr AlarmKind akCountdown = AlarmKind::Countdown;
inline constexpr AlarmKind akTimer = AlarmKind::Timer;
inline constexpr AlarmKind akRecurring = AlarmKind::Recurring;
inline constexpr AlarmKind akRemindAgain = AlarmKind::RemindAgain;
enum class RecurType : std::int32_t { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3 };
inline constexpr RecurType rtDaily = RecurType::Daily;
inline constexpr RecurType rtWeekly = RecurType::Weekly;
inline constexpr RecurType rtMonthly = RecurType::Monthly;
inline constexpr RecurType rtYearly = RecurType::Yearly;
enum WeekOrdinal { woFirst = 0, woSecond = 1, woThird = 2, woFourth = 3, woLast = 4 };
enum TimeUnit { tuMinutes = 0, tuHours = 1, tuDays = 2 };

// Seconds of a TimeUnit; 0 for any other value.
int TimeUnitSeconds(int nUnit);

class CAlarmInfo {
public:
    static constexpr const char* kClassName = "CAlarmInfo";
    static constexpr std::uint16_t kSchema = 1;

    CAlarmInfo();
    CAlarmInfo(const CDate& date, const CTime& timeOfDay, const CString& strDescription, AlarmKind nKind);
    CAlarmInfo(const CString& strDescription, AlarmKind nKind);
    CAlarmInfo(const CAlarmInfo& other) = default;
    CAlarmInfo& operator=(const CAlarmInfo& other) = default;
    // Not virtual: no record type derives from it, and a large file holds
    // many records.
    ~CAlarmInfo() = default;

    // A countdown from now (seconds kept) by an amount of units.
    static CAlarmInfo Countdown(const CString& strDescription, int nAmount, int nUnit);
    // What the editor proposes for a new alarm: this minute plus an amount of units.
    static CAlarmInfo Proposal(int nAmount, int nUnit);

    // An empty record for the reader to fill; takes no clock or calendar work.
    struct ForLoading {};
    explicit CAlarmInfo(ForLoading) {}

    void ResetRecurrence();
    static CDate GetNeverDate();
    void CopyEditableFrom(const CAlarmInfo& src);
    void SetToNow(bool bKeepSeconds);
    void AddAmount(int nAmount, int nUnit);
    void SetTimeFromDate(const CDate& date, const CTime& timeOfDay);
    void SetBaseTimeFromDate(const CDate& date, const CTime& timeOfDay);
    void MarkStoppedOn(const CTime& when);
    // A timer stopped at now: its elapsed time freezes at the last refresh.
    void StopTimer(const CTime& now);
    // A stopped timer running again from now with the time it had: the
    // start moves on by the time it stood.
    void RestartTimer(const CTime& now);
    // A snooze: due nAmount units after the minute of now, with the text the
    // alert had; an occurrence of a series becomes its reminder.
    void RemindAgain(const CTime& now, int nAmount, int nUnit, const CString& strDescription);
    // Done with: a recurring series or its reminder completes its occurrence
    // against the reference moment, any other record is marked occurred.
    void Dismiss(const CTime& reference);
    // A description edited in the alert and kept by the record: for a series
    // or its reminder as the series' own text (its next occurrences show
    // it), for any other kind as the text shown.
    void KeepEditedDescription(const CString& strDescription);
    CDate GetDueDate() const;
    CDate GetBaseDate() const;

    void Serialize(CArchive& ar);

    // Recurrence (Recurrence.cpp): steps a recurring record to its next
    // occurrence; completes an occurrence against a reference moment.
    void AdvanceToNextOccurrence();
    void CompleteOccurrence(const CTime& reference);

    // The due moment as text in the display formats given (AlarmDueText.cpp).
    CString GetDueDateText(const DisplayFormats& formats) const;
    CString GetDueTimeText(const DisplayFormats& formats) const;
    // The time, a blank, the date (in the order the user's language puts them).
    CString GetDueText(const DisplayFormats& formats) const;

    AlarmKind GetKind() const { return m_nKind; }
    void SetKind(AlarmKind nKind) { m_nKind = nKind; }
    bool IsOccurred() const { return m_bOccurred; }
    void SetOccurred(bool bOccurred) { m_bOccurred = bOccurred; }
    CTime GetTime() const { return m_time; }
    void SetTime(const CTime& time) { m_time = time; }
    CTime GetBaseTime() const { return m_baseTime; }
    void SetBaseTime(const CTime& time) { m_baseTime = time; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& str) { m_strDescription = str; }
    CString GetBaseDescription() const { return m_strBaseDescription; }
    CDate GetEndDate() const { return m_endDate; }
    void SetEndDate(const CDate& date) { m_endDate = date; }

    // The fields of the data file (Serialize gives their order there),
    // ordered here so that they lie without padding, the texts in 13 bytes
    // each: a large file holds many records.
    AlarmKind m_nKind = akAlarm;
    bool m_bOccurred = false;
    std::uint8_t m_byWeekdays = 0;
    CRecordText m_strDescription;
    CRecordText m_strBaseDescription;
    CTime m_time;
    CTime m_baseTime;
    RecurType m_nRecurType = rtDaily;
    std::int32_t m_nInterval = 1;
    std::int32_t m_nDayOfMonth = 0;
    std::int32_t m_nWeekOrdinal = woFirst;
    CDate m_endDate = CDate::FromJulianDay(0);
};

// A moment from the local date of date and the local time of day of timeOfDay.
CTime CombineDateAndTime(const CDate& date, const CTime& timeOfDay);
// The local date of a moment.
CDate LocalDateOf(const CTime& time);
