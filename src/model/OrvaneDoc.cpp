// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrvaneDoc.h"

#include "AlarmListView.h"
#include "Archive.h"
#include "RecordMerge.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Translate.h"

#include <algorithm>

namespace {
// The smallest record entry: a class reference and a body with empty strings.
constexpr std::size_t kMinRecordBytes = 2 + 39;
// How many replaced records are remembered for changes under way: those
// are a few at a time (an alert, a list of missed alarms, an editor).
constexpr std::size_t kMaxSuperseded = 256;

std::string UnreadableQuestion(const std::string& strPath, const std::string& strWhy)
{
    //: %1 is the data file's path, %2 why it cannot be read (a file error message).
    return FormatText(TrText("COrvaneDoc", "Another program changed the data file %1, and Orvane cannot read it now:\n"
                                           "%2\n\nReplace it with the alarms Orvane shows? (No keeps the file as it "
                                           "is and leaves Orvane's changes unsaved.)"),
                      {strPath, strWhy});
}

// A line of the list of alarms kept in both versions.
std::string BothKeptLine(const CAlarmInfo& alarm, const DisplayFormats& formats)
{
    //: An alarm kept in both versions: %1 its due time and date, %2 its description.
    return FormatText(TrText("COrvaneDoc", "%1 %2", "an alarm kept in both versions"),
                      {alarm.GetDueText(formats), alarm.m_strDescription});
}
} // namespace

COrvaneDoc::COrvaneDoc()
    : m_nViewRange(GetProfile().GetProfileInt(kSectionSettings, "ViewRange", kDefaultViewRange))
{
}

COrvaneDoc::~COrvaneDoc() = default;

RecordId COrvaneDoc::InsertByTime(const CAlarmInfo& alarm)
{
    auto it = m_alarmList.begin();
    while (it != m_alarmList.end() && it->m_time < alarm.m_time)
        ++it;
    const RecordId id = m_alarmList.IdAt(m_alarmList.insert(it, alarm));
    m_bScanned = false;
    ++m_nNetAdded;
    return id;
}

RecordId COrvaneDoc::AddAlarm(const CAlarmInfo& alarm)
{
    ReadAgainIfChanged();
    const RecordId id = InsertByTime(alarm); // SaveNow tells the view
    UpdateAllViews();
    SaveNow();
    if (m_pView)
        m_pView->RefillList(id);
    return id;
}

void COrvaneDoc::RemoveAlarm(RecordId id)
{
    ReadAgainIfChanged();
    if (m_alarmList.FindPosition(id) == m_alarmList.end())
        return;
    EraseAlarm(id); // SaveNow tells the view
    UpdateAllViews();
    SaveNow();
}

RecordId COrvaneDoc::InsertAlarm(const CAlarmInfo& alarm)
{
    return InsertByTime(alarm);
}

void COrvaneDoc::EraseAlarm(RecordId id)
{
    const auto it = m_alarmList.FindPosition(id);
    if (it == m_alarmList.end())
        return;
    if (m_pView)
        m_pView->DeleteRowOf(id);
    m_alarmList.erase(it);
    m_bScanned = false;
    --m_nNetAdded;
}

bool COrvaneDoc::SaveBatch()
{
    const bool bSaved = SaveNow();
    if (m_pView)
        m_pView->RefillList(kNoRecord);
    UpdateAllViews();
    return bSaved;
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
    if (m_fnAlarmsChanged)
        m_fnAlarmsChanged();
}

bool COrvaneDoc::SaveNow()
{
    AlarmsChanged();
    if (m_pView)
        m_pView->OnSaving();
    const FileIdentity onDisk = GetPathName().empty() ? FileIdentity{} : IdentityAt(GetPathName());
    if (onDisk.bExists && onDisk != GetDiskIdentity()) {
        // The changes to save are in the records already: the other
        // version's records join them.
        const bool bUnreadable = onDisk == m_unreadable || ReadAgain(true) == DiskChange::unreadable;
        if (bUnreadable && !MayReplaceUnreadable()) {
            SetModifiedFlag(true);
            return false;
        }
    }
    if (DoSave(GetPathName())) {
        m_unreadable = {};
        TellBothKept();
        return true;
    }
    SetModifiedFlag(true); // still to be written: the next save tries again
    AfxMessageBox(TrText("COrvaneDoc", "Unable to save data!"), MbButtons::Ok, MbIcon::Exclamation);
    return false;
}

bool COrvaneDoc::SaveModified()
{
    ReadAgainIfChanged(); // a removed file is written again
    if (!IsModified() && GetRunningTimers().empty())
        return true;
    return SaveNow();
}

bool COrvaneDoc::MayReplaceUnreadable() const
{
    return AfxMessageBox(UnreadableQuestion(GetPathName(), m_strUnreadableWhy), MbButtons::YesNoDefaultNo,
                         MbIcon::Exclamation) == IDYES;
}

void COrvaneDoc::TellBothKept()
{
    if (m_bothKept.empty())
        return;
    std::string strText = TrText("COrvaneDoc", "Another program changed the data file while Orvane was changing the "
                                               "same alarms. Both versions of these alarms are kept:");
    for (const std::string& strLine : m_bothKept)
        strText += "\n" + strLine;
    m_bothKept.clear();
    AfxMessageBox(strText, MbButtons::Ok, MbIcon::Information);
}

COrvaneDoc::DiskChange COrvaneDoc::ReadAgainIfChanged()
{
    // A file never read nor written is first looked at by the first save.
    if (!KnowsDiskFile())
        return DiskChange::none;
    const FileIdentity onDisk = IdentityAt(GetPathName());
    if (onDisk == GetDiskIdentity())
        return DiskChange::none;
    if (!onDisk.bExists) {
        // Gone: the records are all there is now, for the next save to write.
        SetDiskIdentity({});
        SetModifiedFlag(true);
        return DiskChange::removed;
    }
    if (onDisk == m_unreadable)
        return DiskChange::none; // known, and asked about at the next save
    return ReadAgain(IsModified());
}

COrvaneDoc::DiskChange COrvaneDoc::ReadAgain(bool bKeepMine)
{
    AlarmList theirs;
    FileIdentity identity;
    std::string strError;
    const ReadResult result = ReadFileThrough(
        GetPathName(),
        [&theirs](CArchive& ar) {
            if (ar.BytesLeft() > 0)
                ReadRecords(ar, theirs);
        },
        identity, strError);
    if (result != ReadResult::read) {
        m_unreadable = identity.bExists ? identity : IdentityAt(GetPathName());
        m_strUnreadableWhy = strError;
        if (!m_unreadable.bExists)
            return DiskChange::none; // gone meanwhile: the next look finds it so
        return DiskChange::unreadable;
    }
    m_unreadable = {};
    RecordMerge merge = MergeRecords(m_alarmList, theirs, bKeepMine);
    SetDiskIdentity(identity);
    if (bKeepMine) {
        for (const auto& [id, alarm] : merge.onlyHere)
            m_bothKept.push_back(BothKeptLine(alarm, GetDisplayFormats()));
        if (!merge.onlyHere.empty())
            SetModifiedFlag(true); // what the other version lacks is written with it
    } else {
        for (auto& entry : merge.onlyHere)
            m_superseded.push_back(std::move(entry));
        if (m_superseded.size() > kMaxSuperseded)
            m_superseded.erase(m_superseded.begin(),
                               m_superseded.begin() + std::ptrdiff_t(m_superseded.size() - kMaxSuperseded));
    }
    if (merge.Changed()) {
        AlarmsChanged();
        if (m_pView)
            m_pView->RefillList(kNoRecord);
        UpdateAllViews();
    }
    return DiskChange::readAgain;
}

CAlarmInfo* COrvaneDoc::BeginChange(RecordId& id)
{
    ReadAgainIfChanged();
    if (CAlarmInfo* pAlarm = FindAlarm(id))
        return pAlarm;
    const auto it = std::find_if(m_superseded.begin(), m_superseded.end(),
                                 [id](const auto& entry) { return entry.first == id; });
    if (it == m_superseded.end())
        return nullptr;
    const CAlarmInfo alarm = std::move(it->second);
    m_superseded.erase(it);
    m_bothKept.push_back(BothKeptLine(alarm, GetDisplayFormats()));
    id = InsertByTime(alarm);
    if (m_pView)
        m_pView->RefillList(kNoRecord);
    return FindAlarm(id);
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
    ReadRecords(ar, m_alarmList);
    AlarmsChanged();
}

void COrvaneDoc::ReadRecords(CArchive& ar, AlarmList& list)
{
    std::int32_t nStoredNetAdded = 0; // the count restarts at every opening
    ar >> nStoredNetAdded;
    const std::uint32_t nCount = ar.ReadCount();
    if (std::uint64_t(nCount) * kMinRecordBytes > ar.BytesLeft())
        CArchive::ThrowFormatError();
    list.reserve(list.size() + nCount);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        ar.ReadObjectTag(CAlarmInfo::kClassName);
        list.emplace_back(CAlarmInfo::ForLoading{});
        list.back().Serialize(ar);
    }
}
