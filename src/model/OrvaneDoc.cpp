#include "OrvaneDoc.h"

#include "AlarmListView.h"
#include "Archive.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {
// The smallest record entry: a class reference and a body with empty strings.
constexpr std::size_t kMinRecordBytes = 2 + 39;
} // namespace

COrvaneDoc::COrvaneDoc()
    : m_nViewRange(GetProfile().GetProfileInt(kSectionSettings, "ViewRange", kDefaultViewRange))
{
}

COrvaneDoc::~COrvaneDoc() = default;

RecordId COrvaneDoc::AddAlarm(const CAlarmInfo& alarm)
{
    auto it = m_alarmList.begin();
    while (it != m_alarmList.end() && it->m_time < alarm.m_time)
        ++it;
    const RecordId id = m_alarmList.IdAt(m_alarmList.insert(it, alarm));
    m_bScanned = false; // SaveNow tells the view
    ++m_nNetAdded;
    UpdateAllViews();
    SaveNow();
    if (m_pView)
        m_pView->RefillList(id);
    return id;
}

void COrvaneDoc::RemoveAlarm(RecordId id)
{
    const auto it = m_alarmList.FindPosition(id);
    if (it == m_alarmList.end())
        return;
    if (m_pView)
        m_pView->DeleteRowOf(id);
    m_alarmList.erase(it);
    m_bScanned = false; // SaveNow tells the view
    --m_nNetAdded;
    UpdateAllViews();
    SaveNow();
}

void COrvaneDoc::ScanAlarms()
{
    const CAlarmInfo* pNextDue = nullptr;
    m_nextDue = kNoRecord;
    m_runningTimers.clear();
    m_bPendingCountdowns = false;
    for (auto it = m_alarmList.begin(); it != m_alarmList.end(); ++it) {
        CAlarmInfo& alarm = *it;
        if (alarm.m_bOccurred)
            continue;
        if (alarm.m_nKind == akTimer) {
            m_runningTimers.push_back(&alarm);
            continue;
        }
        m_bPendingCountdowns = m_bPendingCountdowns || alarm.m_nKind == akCountdown;
        if (!pNextDue || alarm.m_time < pNextDue->m_time) {
            pNextDue = &alarm;
            m_nextDue = m_alarmList.IdAt(it);
        }
    }
    m_bScanned = true;
}

RecordId COrvaneDoc::GetNextDueAlarm()
{
    if (!m_bScanned)
        ScanAlarms();
    return m_nextDue;
}

const std::vector<CAlarmInfo*>& COrvaneDoc::GetRunningTimers()
{
    if (!m_bScanned)
        ScanAlarms();
    return m_runningTimers;
}

bool COrvaneDoc::HasTickingAlarms()
{
    return !GetRunningTimers().empty() || m_bPendingCountdowns;
}

void COrvaneDoc::UpdateRunningTimers(const CTime& now)
{
    for (CAlarmInfo* pTimer : GetRunningTimers())
        pTimer->m_baseTime = now;
}

void COrvaneDoc::AlarmsChanged()
{
    m_bScanned = false;
    if (m_pView)
        m_pView->OnAlarmsChanged();
}

bool COrvaneDoc::SaveNow()
{
    AlarmsChanged();
    if (m_pView)
        m_pView->OnSaving();
    if (DoSave(GetPathName()))
        return true;
    AfxMessageBox("Unable to save data!", MbButtons::Ok, MbIcon::Exclamation);
    return false;
}

void COrvaneDoc::ApplySettings(const AppSettings& s)
{
    m_bAutoDelete = s.m_bAutoDelete;
    m_bAutoMinimize = s.m_bAutoMinimize;
    m_bCycleSound = s.m_bCycleSound;
    m_nStopSoundAfter = s.m_nStopSoundAfter;
    m_bRemindUnanswered = s.m_bRemindUnanswered;
    m_bMissedInOneList = s.m_bMissedInOneList;
    m_nDefRemindAmt = s.m_nDefRemindAmt;
    m_nDefRemindUnits = s.m_nDefRemindUnits;
    m_nDefCountdownAmt = s.m_nDefCountdownAmt;
    m_nDefCountdownUnits = s.m_nDefCountdownUnits;
    m_nDateFormat = s.m_nDateFormat;
    m_nTimeFormat = s.m_nTimeFormat;
}

void COrvaneDoc::RefreshOptions()
{
    AppSettings settings;
    LoadSettings(settings);
    ApplySettings(settings);
}

void COrvaneDoc::DeleteContents()
{
    m_alarmList.clear();
    AlarmsChanged();
    // The rows must not outlive their records: a message shown while a file
    // is being replaced lets the list repaint.
    if (m_pView)
        m_pView->RefillList(kNoRecord);
    CDocument::DeleteContents();
}

bool COrvaneDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_nNetAdded = 0;
    RefreshOptions();
    return true;
}

bool COrvaneDoc::OnOpenDocument(const std::string& strPath)
{
    if (!CDocument::OnOpenDocument(strPath))
        return false;
    m_nNetAdded = 0;
    RefreshOptions();
    return true;
}

void COrvaneDoc::UpdateAllViews()
{
    if (m_pView)
        m_pView->OnUpdate();
}

void COrvaneDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.Reserve(m_alarmList.size() * 64);
        ar << m_nNetAdded;
        ar.WriteCount(std::uint32_t(m_alarmList.size()));
        for (CAlarmInfo& alarm : m_alarmList) {
            ar.WriteObjectTag(CAlarmInfo::kClassName, CAlarmInfo::kSchema);
            alarm.Serialize(ar);
        }
        return;
    }
    std::int32_t nStoredNetAdded = 0; // the count restarts at every opening
    ar >> nStoredNetAdded;
    const std::uint32_t nCount = ar.ReadCount();
    if (std::uint64_t(nCount) * kMinRecordBytes > ar.BytesLeft())
        CArchive::ThrowFormatError();
    m_alarmList.reserve(m_alarmList.size() + nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        ar.ReadObjectTag(CAlarmInfo::kClassName);
        m_alarmList.emplace_back(CAlarmInfo::ForLoading{});
        m_alarmList.back().Serialize(ar);
    }
    AlarmsChanged();
}
