// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm editor on 10 June 1999 (a Thursday), 12:00 UTC, with short
// dates 'M/d/yy' in its date fields and 24-hour times: records to fill it
// from, and the dialog run modally with a script that acts on it once it is
// open, with real key and mouse events.

#include "dialogs/AlarmDlg.h"
#include "model/OrvaneDoc.h"
#include "support/JuneTenth.h"
#include "support/KindPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class AlarmDlgTest : public JuneTenth1999 {
protected:
    // DoModal's result when the script left the dialog open.
    static constexpr int kStillOpen = 99;

    void SetUp() override
    {
        g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy");
        m_doc.OnNewDocument();
    }

    // A record as the editor or a new alarm makes it: the recurrence reset
    // to every day, the weekday of its due moment, never ending.
    static CAlarmInfo Record(AlarmKind nKind, const CTime& due, const char* pszDescription = "Dentist")
    {
        return CAlarmInfo(LocalDateOf(due), due, pszDescription, nKind);
    }

    // A new dialog filled from alarm.
    CAlarmDlg& Open(const CAlarmInfo& alarm, const char* pszCaption = "")
    {
        m_pDlg = std::make_unique<CAlarmDlg>();
        m_pDlg->m_strCaption = pszCaption;
        m_pDlg->m_formats = {.nDateFormat = 5, .nTimeFormat = 2}; // date fields of kind dtkShortYY, 24-hour
        FillAlarmDlg(*m_pDlg, alarm);
        return *m_pDlg;
    }

    // Runs the dialog; script acts on it once it is open and active. A
    // dialog the script did not close is closed with kStillOpen.
    int Run(const std::function<void()>& script)
    {
        CAlarmDlg* pDlg = m_pDlg.get();
        QTimer::singleShot(0, pDlg, [pDlg, script] {
            pDlg->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(pDlg));
            script();
            if (pDlg->isVisible())
                pDlg->done(kStillOpen);
        });
        return pDlg->DoModal();
    }

    template <class T = QWidget> T* Item(int nId) const { return m_pDlg->GetDlgItem<T>(nId); }
    QString Text(int nId) const { return Item<QLineEdit>(nId)->text(); }
    bool Checked(int nId) const { return Item<QAbstractButton>(nId)->isChecked(); }
    bool Shown(int nId) const { return Item(nId)->isVisible(); }
    bool Expanded() const { return Shown(IDC_ALARM_WHEN_GROUP); }
    int FocusId() const
    {
        const QWidget* pFocus = QApplication::focusWidget();
        return pFocus ? pFocus->objectName().toInt() : 0;
    }

    // A click where the button's box or text is, as a user aims.
    void Click(int nId)
    {
        QWidget* pControl = Item(nId);
        const bool bBox = qobject_cast<QCheckBox*>(pControl) || qobject_cast<QRadioButton*>(pControl);
        const QPoint pt = bBox ? QPoint(6, pControl->height() / 2) : pControl->rect().center();
        QTest::mouseClick(pControl, Qt::LeftButton, {}, pt);
    }
    // Types text over the whole text of a line edit.
    void Type(int nId, const QString& strText)
    {
        auto* pEdit = Item<QLineEdit>(nId);
        pEdit->setFocus(Qt::MouseFocusReason);
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClicks(pEdit, strText);
    }
    void PressOK() { Click(IDOK); }

    TestProfile m_profile;
    RecordingMessageBox m_messages;
    COrvaneDoc m_doc;
    std::unique_ptr<CAlarmDlg> m_pDlg;
};
