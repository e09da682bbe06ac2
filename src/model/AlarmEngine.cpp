// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmEngine.h"

#include "AlarmScreen.h"
#include "OrvaneDoc.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/WakeUp.h"

#include <algorithm>

namespace {
// A little past the minute's start, so that a timer a shade early still
// lands in the new minute.
constexpr int kPastMinuteStartMs = 100;
} // namespace

CAlarmEngine::CAlarmEngine(COrvaneDoc& doc, IClock& clock, IWakeUp* pWakeUp)
    : m_doc(doc), m_clock(clock), m_pWakeUp(pWakeUp), m_timeLastCheck(Now())
{
    if (m_pWakeUp)
        m_pWakeUp->SetHandler([this] { OnWakeUp(); });
}

CAlarmEngine::~CAlarmEngine() { Stop(); }

CTime CAlarmEngine::Now() const { return CTime(std::int32_t(m_clock.Now())); }

void CAlarmEngine::Start()
{
    // One check at the next minute's start, then once a minute: the wake-up
    // meets every due moment in between.
    m_bMinuteAligned = false;
    const int nMsToMinute = (60 - Now().GetSecond()) * 1000 + kPastMinuteStartMs;
    if (m_pScreen && !m_pScreen->SetTimer(TIMER_ALARM_CHECK, nMsToMinute))
        AfxMessageBox(TrText("CAlarmEngine", kTimerFailedText), MbButtons::Ok, MbIcon::Stop,
                      TrText("CAlarmEngine", kTimerFailedCaption));
    m_wakeUpMoment.reset(); // armed afresh for this document
    CheckDueAlarms();
    if (m_pScreen)
        m_pScreen->NextAlarmChanged(m_doc.FindAlarm(m_doc.GetNextDueAlarm()));
}

void CAlarmEngine::Stop()
{
    if (m_pWakeUp) {
        m_pWakeUp->Disarm();
        m_pWakeUp->SetHandler({});
        m_pWakeUp = nullptr;
    }
    m_wakeUpMoment.reset();
    m_pScreen = nullptr;
}

void CAlarmEngine::OnTimer(int nIDEvent)
{
    if (nIDEvent != TIMER_ALARM_CHECK)
        return;
    if (!m_bMinuteAligned && m_pScreen) {
        m_pScreen->SetTimer(TIMER_ALARM_CHECK, 60000);
        m_bMinuteAligned = true;
    }
    CheckDueAlarms();
}

void CAlarmEngine::CheckDueAlarms()
{
    // What another program wrote since is what comes due.
    m_doc.ReadAgainIfChanged();
    for (;;) {
        m_timeLastCheck = Now();
        const RecordId id = m_doc.GetNextDueAlarm();
        const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
        if (pAlarm == nullptr || m_pScreen == nullptr || m_timeLastCheck < pAlarm->m_time)
            break;
        if (m_bBusy) {
            RingWhileBusy(id, *pAlarm);
            ArmWakeUp();
            return;
        }
        bool bAnswered = true;
        if (const std::vector<RecordId> missed = m_doc.m_bMissedInOneList && !m_bShowingEach
                                                     ? MissedRecords()
                                                     : std::vector<RecordId>();
            missed.size() > 1)
            bAnswered = PresentMissed(missed);
        else
            bAnswered = Present(id, CString(), true);
        if (!bAnswered) {
            // Unanswered: the program is on its way out. No wake-up at once;
            // the timers look again if it is not.
            m_wakeUpMoment.reset();
            if (m_pWakeUp)
                m_pWakeUp->Disarm();
            return;
        }
    }
    if (!m_bBusy)
        m_bShowingEach = false; // nothing is due any more
    if (m_ringing != kNoRecord && !m_bBusy) {
        // What rang was changed or removed while the dialog was open.
        m_ringing = kNoRecord;
        if (m_pScreen)
            m_pScreen->StopRinging();
    }
    ArmWakeUp();
}

void CAlarmEngine::RingWhileBusy(RecordId id, const CAlarmInfo& alarm)
{
    if (m_bAlertOpen || m_ringing != kNoRecord)
        return;
    m_ringing = id;
    m_pScreen->StartRinging(alarm);
}

void CAlarmEngine::AlarmsChanged()
{
    ArmWakeUp();
    if (m_pScreen) {
        m_pScreen->RefreshNeeded(m_doc.HasTickingAlarms());
        m_pScreen->NextAlarmChanged(m_doc.FindAlarm(m_doc.GetNextDueAlarm()));
    }
}

void CAlarmEngine::EndDialog(bool bCheck)
{
    m_bBusy = false;
    if (bCheck || m_ringing != kNoRecord)
        CheckDueAlarms();
    else
        ArmWakeUp();
}

bool CAlarmEngine::Present(RecordId id, const CString& strCaption, bool bApply)
{
    const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
    if (pAlarm == nullptr || m_pScreen == nullptr)
        return true;
    m_bBusy = true;
    m_bAlertOpen = true;
    // A record that rang while a dialog was open goes on ringing into its
    // alert; any other that rang is quiet once this alert closes.
    m_ringing = kNoRecord;
    const auto snoozes = m_unattendedSnoozes.find(id);
    const bool bMaySnooze = bApply && m_doc.m_bRemindUnanswered &&
                            (snoozes == m_unattendedSnoozes.end() || snoozes->second < kMaxUnattendedSnoozes);
    const std::optional<AlertResult> result = m_pScreen->PresentAlert(*pAlarm, strCaption, bMaySnooze);
    m_bAlertOpen = false;
    m_bBusy = false;
    if (!result)
        return false;
    // The alert's loop ran the program's other work meanwhile: the answer
    // goes only to a record the document still holds.
    if (!bApply)
        return true;
    if (result->bUnattended)
        ++m_unattendedSnoozes[id];
    else
        m_unattendedSnoozes.erase(id);
    ApplyAlertOutcome(id, *result);
    return true;
}

void CAlarmEngine::ApplyAlertOutcome(RecordId id, const AlertResult& result)
{
    if (result.bRemindAgain)
        RemindAgain(id, result.nAmount, result.nUnits, result.strDescription);
    else
        DismissWith(id, result.bDescriptionEdited ? &result.strDescription : nullptr);
}

void CAlarmEngine::Dismiss(RecordId id) { DismissWith(id, nullptr); }

void CAlarmEngine::DismissWith(RecordId id, const CString* pEdited)
{
    CAlarmInfo* pAlarm = m_doc.BeginChange(id);
    if (pAlarm == nullptr)
        return;
    if (pEdited)
        pAlarm->KeepEditedDescription(*pEdited);
    pAlarm->Dismiss(m_timeLastCheck);
    FinishAnswer(id);
}

void CAlarmEngine::RemindAgain(RecordId id, int nAmount, int nUnits, const CString& strDescription)
{
    CAlarmInfo* pAlarm = m_doc.BeginChange(id);
    if (pAlarm == nullptr)
        return;
    pAlarm->RemindAgain(Now(), nAmount, nUnits, strDescription);
    FinishAnswer(id);
}

std::vector<RecordId> CAlarmEngine::MissedRecords() const
{
    const CTime before = m_timeLastCheck - kMissedAfterSeconds;
    std::vector<std::pair<CTime, RecordId>> missed;
    const COrvaneDoc::AlarmList& list = m_doc.GetAlarmList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!it->m_bOccurred && it->m_nKind != akTimer && it->m_time < before)
            missed.emplace_back(it->m_time, list.IdAt(it));
    }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RecordId> ids;
    ids.reserve(missed.size());
    for (const auto& entry : missed)
        ids.push_back(entry.second);
    return ids;
}

bool CAlarmEngine::PresentMissed(const std::vector<RecordId>& ids)
{
    std::vector<const CAlarmInfo*> alarms;
    for (const RecordId id : ids)
        alarms.push_back(m_doc.FindAlarm(id));
    m_bBusy = true;
    m_bAlertOpen = true;
    m_ringing = kNoRecord;
    const std::optional<MissedAnswer> answer = m_pScreen->PresentMissed(alarms);
    m_bAlertOpen = false;
    m_bBusy = false;
    if (!answer)
        return false;
    std::vector<RecordId> answered;
    switch (answer->kind) {
    case MissedAnswer::Kind::DismissAll:
        for (RecordId id : ids) {
            if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
                pAlarm->Dismiss(m_timeLastCheck);
                answered.push_back(id);
            }
        }
        break;
    case MissedAnswer::Kind::RemindSelected:
        for (const std::size_t n : answer->selected) {
            RecordId id = n < ids.size() ? ids[n] : kNoRecord;
            if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
                pAlarm->RemindAgain(Now(), answer->nAmount, answer->nUnits, pAlarm->m_strDescription);
                answered.push_back(id);
            }
        }
        break;
    case MissedAnswer::Kind::ShowEach:
        m_bShowingEach = true;
        return true;
    }
    FinishAnswers(answered);
    return true;
}

void CAlarmEngine::FinishAnswer(RecordId id) { FinishAnswers({id}); }

void CAlarmEngine::FinishAnswers(const std::vector<RecordId>& ids)
{
    for (const RecordId id : ids) {
        const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
        if (pAlarm && m_doc.m_bAutoDelete && pAlarm->IsOccurred())
            m_doc.RemoveAlarm(id);
    }
    m_doc.SaveNow();
    if (m_pScreen) {
        m_pScreen->RowsChanged();
        if (m_doc.m_bAutoMinimize)
            m_pScreen->MinimizeWindow();
    }
}

void CAlarmEngine::StopTimer(RecordId id)
{
    if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
        pAlarm->StopTimer(Now());
        m_doc.SaveNow();
    }
}

void CAlarmEngine::StartTimer(RecordId id)
{
    if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
        pAlarm->RestartTimer(Now());
        m_doc.SaveNow();
    }
}

bool CAlarmEngine::DeleteReminder(RecordId id)
{
    CAlarmInfo* pAlarm = m_doc.BeginChange(id);
    if (pAlarm == nullptr)
        return false;
    pAlarm->CompleteOccurrence(m_timeLastCheck);
    if (m_doc.m_bAutoDelete && pAlarm->IsOccurred()) {
        m_doc.RemoveAlarm(id);
        return false;
    }
    m_doc.SaveNow();
    return true;
}

void CAlarmEngine::Delete(RecordId id) { m_doc.RemoveAlarm(id); }

void CAlarmEngine::Modify(RecordId id, const CAlarmInfo& edited)
{
    if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
        *pAlarm = edited;
        m_doc.SaveNow(); // the next due record may be another now
    }
}

void CAlarmEngine::Test(RecordId id)
{
    Present(id, TrText("CAlarmEngine", kTestCaption), false);
    CheckDueAlarms();
}

void CAlarmEngine::ArmWakeUp()
{
    // Also while a dialog holds alerts back: what comes due then rings on
    // time. What rings already is not waited for again.
    const RecordId next = m_doc.GetNextDueAlarm();
    const CAlarmInfo* pAlarm = next == m_ringing || m_bAlertOpen ? nullptr : m_doc.FindAlarm(next);
    std::optional<std::time_t> moment;
    if (pAlarm)
        moment = pAlarm->m_time.GetTime();
    if (moment == m_wakeUpMoment)
        return;
    m_wakeUpMoment = moment;
    if (m_pWakeUp == nullptr)
        return;
    if (moment)
        m_pWakeUp->Arm(*moment);
    else
        m_pWakeUp->Disarm();
}

void CAlarmEngine::OnWakeUp()
{
    // It went off (or the clock was set): whatever it waits for is armed afresh.
    m_wakeUpMoment.reset();
    CheckDueAlarms();
}
