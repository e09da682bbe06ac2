// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every dialog template of the program, built by the class that shows it
// and open on the screen, in each state that shows other controls: the
// dialogs as they open, the Options pages each on the sheet, the alarm
// editor collapsed, expanded with each When panel, and with the two
// descriptions side by side. Built in whatever language is in force when
// the test asks for them; today is 10 June 1999.

#include "dialogs/AboutDlg.h"
#include "dialogs/AlarmAlertDlg.h"
#include "dialogs/AlarmDlg.h"
#include "dialogs/AppResources.h"
#include "dialogs/CountdownDlg.h"
#include "dialogs/CreditsDlg.h"
#include "dialogs/MissedAlarmsDlg.h"
#include "dialogs/ModifyTimerDlg.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/TimerDlg.h"
#include "support/JuneTenth.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The numbers of the program's dialog templates.
inline std::vector<int> TemplateIds()
{
    InitAppResources();
    std::vector<int> ids;
    for (const QString& strName : QDir(QStringLiteral(":/dialogs")).entryList({QStringLiteral("*.dlg")}))
        ids.push_back(strName.section(QLatin1Char('.'), 0, 0).toInt());
    return ids;
}

// One template on the screen: pForm, the dialog or the Options page built
// from it, shows in pWindow (the dialog itself, or the sheet).
struct ShownForm {
    std::string strState; // "131 weekly"
    int nTemplate = 0;
    QWidget* pWindow = nullptr;
    QWidget* pForm = nullptr;
    std::vector<QWidget*> controls; // the template's, in its order
};

class EveryDialogTest : public JuneTenth1999 {
protected:
    using Visitor = std::function<void(const ShownForm&)>;

    void SetUp() override { g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy"); }

    void ForEveryDialogState(const Visitor& visit)
    {
        const std::vector<int> ids = TemplateIds();
        ASSERT_FALSE(ids.empty());
        for (int nId : ids) {
            if (nId == IDD_ALARM)
                VisitAlarmEditor(visit);
            else if (!VisitOptionsPage(nId, visit) && !VisitDialog(nId, visit))
                ADD_FAILURE() << "no dialog of the program shows template " << nId;
        }
    }

private:
    // DoModal's result when the script left the window open.
    static constexpr int kStillOpen = 99;

    // Runs the window; script looks at it once it is open and active.
    template <class Window> static void Run(Window& window, const std::function<void()>& script)
    {
        QTimer::singleShot(0, &window, [&window, script] {
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            QApplication::processEvents();
            script();
            if (window.isVisible())
                window.done(kStillOpen);
        });
        window.DoModal();
    }

    static ShownForm Shown(const std::string& strState, CDialog& dlg)
    {
        return {strState, dlg.GetTemplateId(), &dlg, &dlg, dlg.Controls()};
    }

    void VisitAlarmEditor(const Visitor& visit)
    {
        const CTime due(1999, 6, 11, 9, 0, 0);
        {
            CAlarmDlg dlg;
            dlg.m_formats = {.nDateFormat = 5, .nTimeFormat = 2};
            FillAlarmDlg(dlg, CAlarmInfo(LocalDateOf(due), due, "Dentist", akAlarm));
            Run(dlg, [&] {
                visit(Shown("131 collapsed", dlg));
                dlg.GetDlgItem<QPushButton>(IDC_ALARM_RECURRING)->click();
                const char* const names[] = {"daily", "weekly", "monthly", "yearly"};
                for (int n = 0; n < 4; ++n) {
                    dlg.GetDlgItem<QRadioButton>(IDC_ALARM_DAILY + n)->click();
                    QApplication::processEvents();
                    visit(Shown(std::string("131 ") + names[n], dlg));
                }
            });
        }
        // A snoozed occurrence of a series whose own text differs.
        CAlarmInfo alarm(LocalDateOf(due), CTime(1999, 6, 10, 8, 30, 0), "Staff meeting", akRemindAgain);
        alarm.m_time = due;
        alarm.m_strDescription = "Staff meeting (bring the figures)";
        CAlarmDlg dlg;
        dlg.m_formats = {.nDateFormat = 5, .nTimeFormat = 2};
        FillAlarmDlg(dlg, alarm);
        EXPECT_TRUE(dlg.m_bShowRecurringDescription);
        Run(dlg, [&] { visit(Shown("131 with the series' description", dlg)); });
    }

    bool VisitOptionsPage(int nId, const Visitor& visit)
    {
        COptionsSheet sheet(m_sound);
        for (int n = 0; n < sheet.GetPageCount(); ++n) {
            CPropertyPage* pPage = sheet.GetPage(n);
            if (pPage->GetTemplateId() != nId)
                continue;
            sheet.SetActivePage(n);
            Run(sheet, [&] {
                visit({"Options page " + std::to_string(nId), nId, &sheet, pPage, pPage->Controls()});
            });
            return true;
        }
        return false;
    }

    bool VisitDialog(int nId, const Visitor& visit)
    {
        const DisplayFormats formats{.nDateFormat = 5, .nTimeFormat = 2};
        const std::map<int, std::function<std::unique_ptr<CDialog>()>> dialogs = {
            {IDD_ABOUTBOX, [] { return std::make_unique<CAboutDlg>(); }},
            {IDD_CREDITS, [] { return std::make_unique<CCreditsDlg>(); }},
            {IDD_ALARM_ALERT,
             [] {
                 auto pDlg = std::make_unique<CAlarmAlertDlg>();
                 pDlg->m_strDateTime = "12:00 Thursday, June 10, 1999";
                 pDlg->m_strDescription = "Dentist";
                 pDlg->m_nAmount = 5;
                 pDlg->m_nKeyGuardMs = 0; // the keys of a test are no stray keys
                 return pDlg;
             }},
            {IDD_COUNTDOWN, [] { return std::make_unique<CCountdownDlg>(); }},
            {IDD_TIMER, [] { return std::make_unique<CTimerDlg>(); }},
            {IDD_MODIFY_TIMER,
             [formats] {
                 auto pDlg = std::make_unique<CModifyTimerDlg>();
                 pDlg->m_formats = formats;
                 pDlg->m_strElapsed = "1:30:00";
                 return pDlg;
             }},
            {IDD_MISSED_ALARMS,
             [] {
                 auto pDlg = std::make_unique<CMissedAlarmsDlg>();
                 pDlg->m_entries = {{"9:00 6/10/99", "Dentist", 1}, {"10:00 6/10/99", "Staff meeting", 3}};
                 pDlg->m_nKeyGuardMs = 0;
                 return pDlg;
             }},
        };
        const auto it = dialogs.find(nId);
        if (it == dialogs.end())
            return false;
        const std::unique_ptr<CDialog> pDlg = it->second();
        Run(*pDlg, [&] { visit(Shown(std::to_string(nId), *pDlg)); });
        return true;
    }

    ScopedEnv m_configHome{"XDG_CONFIG_HOME"}; // where the Options sheet looks for the autostart entry
    TestProfile m_profile;
    RecordingMessageBox m_messages;
    FakeSound m_sound;
};
