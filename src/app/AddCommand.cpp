// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddCommand.h"

#include "AddArguments.h"
#include "DataPaths.h"
#include "dates/IntlDateFormat.h"
#include "model/AppSettings.h"
#include "model/Archive.h"
#include "model/OrvaneDoc.h"
#include "platform/QtProfile.h"
#include "platform/SingleInstance.h"
#include "platform/Translate.h"

#include <exception>

namespace {
// How often a start that finds no instance, and then one after all, tries again.
constexpr int kTries = 3;

void PrintError(std::FILE* pErr, const std::string& strText)
{
    std::fprintf(pErr, "orvane: %s\n", strText.c_str());
    std::fflush(pErr);
}

int Report(const AddAnswer& answer, std::FILE* pOut, std::FILE* pErr)
{
    if (answer.nStatus == kAddStatusAdded) {
        std::fprintf(pOut, "%s\n", answer.strText.c_str());
        std::fflush(pOut);
    } else if (!answer.strText.empty()) {
        PrintError(pErr, answer.strText);
    }
    return answer.nStatus;
}

// Adds to the data file start-up would open, which no running program holds.
AddAnswer AddInDataFile(const std::string& strProgramDir, const CAlarmInfo& alarm)
{
    COrvaneDoc doc;
    doc.OnNewDocument();
    // What goes wrong with the file is reported on standard error as it happens.
    const std::string strExisting = FindExistingDataFile(strProgramDir);
    if (!strExisting.empty()) {
        if (doc.OpenDocumentFile(strExisting) != CDocument::OpenResult::opened)
            return {kAddStatusFailed, {}};
    } else {
        doc.SetPathName(DefaultDataPath());
        if (doc.LockPathName() == CDataFileLock::Result::inUse)
            return {kAddStatusFailed, {}};
    }
    AddAnswer answer = AddToDocument(doc, alarm);
    if (answer.nStatus == kAddStatusFailed)
        answer.strText.clear(); // the save said why
    return answer;
}
} // namespace

std::string EncodeAddRequest(const CAlarmInfo& alarm)
{
    std::string strBytes;
    CArchive ar(strBytes);
    ar << std::int32_t(0);
    ar.WriteCount(1);
    ar.WriteObjectTag(CAlarmInfo::kClassName, CAlarmInfo::kSchema);
    CAlarmInfo copy = alarm;
    copy.Serialize(ar);
    return strBytes;
}

bool DecodeAddRequest(const std::string& strRequest, CAlarmInfo& alarm)
{
    COrvaneDoc::AlarmList list;
    try {
        CArchive ar(reinterpret_cast<const std::uint8_t*>(strRequest.data()), strRequest.size());
        COrvaneDoc::ReadRecords(ar, list);
    } catch (const std::exception&) {
        return false;
    }
    if (list.size() != 1)
        return false;
    const CAlarmInfo& read = *list.begin();
    const bool bAddable = read.m_nKind == akAlarm || read.m_nKind == akCountdown || read.m_nKind == akRecurring;
    if (!bAddable || read.m_bOccurred)
        return false;
    alarm = read;
    return true;
}

std::string EncodeAddAnswer(const AddAnswer& answer)
{
    return std::to_string(answer.nStatus) + "\n" + answer.strText;
}

AddAnswer DecodeAddAnswer(const std::string& strAnswer)
{
    if (strAnswer.size() < 2 || strAnswer[1] != '\n' || strAnswer[0] < '0' || strAnswer[0] > '2')
        return {kAddStatusFailed, TrText("AddCommand", "the running Orvane gave an answer that cannot be read")};
    return {strAnswer[0] - '0', strAnswer.substr(2)};
}

AddAnswer AddToDocument(COrvaneDoc& doc, const CAlarmInfo& alarm)
{
    if (CTime::GetCurrentTime() >= alarm.m_time)
        return {kAddStatusRefused, TimePassedText()};
    const RecordId id = doc.AddAlarm(alarm);
    if (doc.IsModified())
        return {kAddStatusFailed, TrText("COrvaneDoc", "Unable to save data!")};
    const CAlarmInfo* pStored = doc.FindAlarm(id);
    return {kAddStatusAdded, (pStored ? *pStored : alarm).GetDueText(doc.GetDisplayFormats())};
}

int RunAddCommand(const CCommandLineInfo& cmd, const std::string& strProgramDir, ISingleInstance& instance,
                  std::FILE* pOut, std::FILE* pErr)
{
    // The user's date pictures and options, as the program reads them.
    CQtProfile profile;
    SetProfile(&profile);
    struct ProfileReset {
        ~ProfileReset() { SetProfile(nullptr); }
    } profileReset;
    g_IntlDateFormat.Load();
    AppSettings settings;
    LoadSettings(settings);

    CAlarmInfo alarm;
    std::string strError;
    if (!ParseAddArguments(cmd.m_addArguments, {settings.m_nDefCountdownAmt, settings.m_nDefCountdownUnits}, alarm,
                           strError)) {
        PrintError(pErr, strError);
        return kAddStatusRefused;
    }
    const std::string strRequest = EncodeAddRequest(alarm);
    for (int nTry = 0; nTry < kTries; ++nTry) {
        std::string strAnswer;
        switch (instance.SendAddRequest(strRequest, strAnswer)) {
        case ISingleInstance::Request::answered: return Report(DecodeAddAnswer(strAnswer), pOut, pErr);
        case ISingleInstance::Request::noAnswer:
            PrintError(pErr, TrText("AddCommand", "the running Orvane took the alarm but did not answer; see in "
                                                  "its list whether it was added"));
            return kAddStatusFailed;
        case ISingleInstance::Request::noInstance: break;
        }
        // None runs: the data file is changed here, while none can start.
        AddAnswer answer;
        if (instance.RunWithoutInstance([&] { answer = AddInDataFile(strProgramDir, alarm); }))
            return Report(answer, pOut, pErr);
    }
    PrintError(pErr, TrText("AddCommand", "the running Orvane cannot be reached"));
    return kAddStatusFailed;
}

void CAddRequests::SetDocument(COrvaneDoc* pDoc)
{
    m_pDoc = pDoc;
    RunWaiting();
}

void CAddRequests::Receive(const std::string& strRequest, Answer answer)
{
    m_waiting.emplace_back(strRequest, std::move(answer));
    RunWaiting();
}

void CAddRequests::RunWaiting()
{
    // A save's message runs an event loop, in which the next request can
    // come: it waits for this one.
    if (m_bRunning)
        return;
    m_bRunning = true;
    while (m_pDoc && !m_waiting.empty()) {
        auto [strRequest, answer] = std::move(m_waiting.front());
        m_waiting.pop_front();
        CAlarmInfo alarm;
        const AddAnswer result =
            DecodeAddRequest(strRequest, alarm)
                ? AddToDocument(*m_pDoc, alarm)
                : AddAnswer{kAddStatusRefused, TrText("AddCommand", "the request names no alarm to add")};
        answer(EncodeAddAnswer(result));
    }
    m_bRunning = false;
}
