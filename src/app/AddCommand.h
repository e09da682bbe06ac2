// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "orvane --add": an alarm from a terminal, a script or a launcher.
//
// The words after --add make a record (AddArguments.h). When Orvane runs,
// the record goes to it over the single-instance socket as an add-alarm
// request, and the running program adds it to its document (saved, shown
// in its list) and answers; otherwise the data file start-up would open is
// changed here, while no instance can start, under the data file's lock.
// Nothing else starts: no window, no tray icon. The new alarm's due text
// goes to standard output; what is wrong goes to standard error.
//
// Request: the record as the data file stores it (a data file body of one
// record). Answer: the status as a digit, a line end, then the due text or
// what went wrong.

#include "CommandLine.h"
#include "model/AlarmInfo.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>

class COrvaneDoc;
class ISingleInstance;

// Exit statuses: added; it could not be added (the data file, the running
// program); the command line was wrong or the moment has passed (nothing changed).
inline constexpr int kAddStatusAdded = 0;
inline constexpr int kAddStatusFailed = 1;
inline constexpr int kAddStatusRefused = 2;

struct AddAnswer {
    int nStatus = kAddStatusFailed;
    std::string strText; // the due text, or what went wrong (empty: reported already)
};

std::string EncodeAddRequest(const CAlarmInfo& alarm);
// False for bytes that are no record of an alarm, countdown or recurring alarm to add.
bool DecodeAddRequest(const std::string& strRequest, CAlarmInfo& alarm);
std::string EncodeAddAnswer(const AddAnswer& answer);
AddAnswer DecodeAddAnswer(const std::string& strAnswer);

// Adds alarm to doc through AddAlarm (saved, shown in the list when there is
// one), unless its moment has passed; the answer holds the stored record's
// due text in the document's formats.
AddAnswer AddToDocument(COrvaneDoc& doc, const CAlarmInfo& alarm);

// Runs the command with the settings file attached: returns the exit status.
int RunAddCommand(const CCommandLineInfo& cmd, const std::string& strProgramDir, ISingleInstance& instance,
                  std::FILE* pOut = stdout, std::FILE* pErr = stderr);

// The running program's side: requests are carried out one at a time, in
// the order they came, once the document is there (start-up may still be
// under way when one arrives).
class CAddRequests {
public:
    using Answer = std::function<void(const std::string&)>;

    // nullptr: requests wait (and those waiting when the program ends go unanswered).
    void SetDocument(COrvaneDoc* pDoc);
    void Receive(const std::string& strRequest, Answer answer);

private:
    void RunWaiting();

    COrvaneDoc* m_pDoc = nullptr;
    std::deque<std::pair<std::string, Answer>> m_waiting;
    bool m_bRunning = false; // a request is carried out (its save may show a message)
};
