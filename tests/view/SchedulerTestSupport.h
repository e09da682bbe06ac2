// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list view whose alert dialog is answered by the test, and a fixture with
// the clock, the settings, the message boxes and the sound player in memory.

#include "dialogs/AlarmAlertDlg.h"
#include "model/AlarmEngine.h"
#include "view/AlertPresenter.h"
#include "view/OrvaneView.h"

#include "ViewTestSupport.h"

#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the alert dialog was opened with.
struct SeenAlert {
    std::string strDateTime, strDescription, strCaption;
    unsigned int nAmount = 0;
    int nDefRemindUnits = -1;
    bool bBusy = false;
    std::size_t nMessagesBefore = 0;
};

// How the test answers an alert. nChoice: 0 remind again, 1 do not remind,
// -1 closed without OK, -2 the dialog's loop ended without an answer.
struct AlertAnswer {
    int nChoice = 1;
    unsigned int nAmount = 5;
    int nUnits = tuMinutes;
    std::optional<std::string> strDescription;
};

inline AlertAnswer Dismiss() { return AlertAnswer{1, 5, tuMinutes, std::nullopt}; }
inline AlertAnswer CloseWithoutOk() { return AlertAnswer{-1, 5, tuMinutes, std::nullopt}; }
inline AlertAnswer Interrupted() { return AlertAnswer{-2, 5, tuMinutes, std::nullopt}; }
inline AlertAnswer Snooze(unsigned int nAmount, int nUnits, const std::string& strDescription)
{
    return AlertAnswer{0, nAmount, nUnits, strDescription};
}

class ScriptedView : public COrvaneView {
public:
    ScriptedView(COrvaneDoc* pDoc, ViewSeams seams, RecordingMessageBox& messages, QWidget* pParent = nullptr)
        : COrvaneView(pDoc, seams, pParent), m_messages(messages)
    {
    }

    bool SetTimer(int nIDEvent, int nElapse) override
    {
        return refusedTimers.count(nIDEvent) ? false : COrvaneView::SetTimer(nIDEvent, nElapse);
    }

    std::vector<SeenAlert> seen;
    std::deque<AlertAnswer> answers; // the default answer is "do not remind"
    std::function<void()> duringDialog;
    std::function<void(CAlarmAlertDlg&)> withRealDialog;
    std::set<int> refusedTimers;

    int RunAlertDialog(CAlarmAlertDlg& dlg) override
    {
        seen.push_back({dlg.m_strDateTime, dlg.m_strDescription, dlg.m_strCaption, dlg.m_nAmount,
                        dlg.m_nDefRemindUnits, Engine().IsBusy(), m_messages.shown.size()});
        if (duringDialog)
            duringDialog();
        if (withRealDialog) { // the real dialog, acted on once it is open
            QTimer::singleShot(0, &dlg, [this, &dlg] { withRealDialog(dlg); });
            return COrvaneView::RunAlertDialog(dlg);
        }
        AlertAnswer answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answer.nChoice == -2)
            return kAlertInterrupted;
        if (answer.nChoice < 0)
            return IDCANCEL; // the members stay as they were set
        dlg.m_nChoice = answer.nChoice;
        dlg.m_nAmount = answer.nAmount;
        dlg.m_nUnits = answer.nUnits;
        if (answer.strDescription)
            dlg.m_strDescription = *answer.strDescription;
        return IDOK;
    }

private:
    RecordingMessageBox& m_messages;
};

class SchedulerTestBase : public ViewTestBase {
protected:
    ScriptedView& View()
    {
        if (!m_pView)
            m_pView = std::make_unique<ScriptedView>(m_pDoc.get(), Seams(), m_messages);
        return *m_pView;
    }
    std::vector<std::string> SeenDescriptions() const
    {
        std::vector<std::string> v;
        if (m_pView)
            for (const SeenAlert& a : m_pView->seen)
                v.push_back(a.strDescription);
        return v;
    }
    CAlarmInfo* Find(const std::string& strDescription)
    {
        for (CAlarmInfo& a : m_pDoc->GetAlarmList())
            if (a.m_strDescription == strDescription || a.m_strBaseDescription == strDescription)
                return &a;
        return nullptr;
    }
    void TearDown() override { m_pView.reset(); }

    std::unique_ptr<ScriptedView> m_pView;
};
