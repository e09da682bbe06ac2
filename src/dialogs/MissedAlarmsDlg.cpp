// SPDX-License-Identifier: GPL-3.0-or-later
#include "MissedAlarmsDlg.h"

#include "DataExchange.h"
#include "UnitsCombo.h"
#include "controls/SpinButtonCtrl.h"
#include "platform/MessageBox.h"
#include "platform/Translate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

CString MissedTimesText(int nMissed)
{
    //: How many times a recurring alarm went off while nobody answered it (never fewer than 2).
    return nMissed > 1 ? TrText("CMissedAlarmsDlg", "missed %n times", nullptr, nMissed) : CString();
}

CMissedAlarmsDlg::CMissedAlarmsDlg(QWidget* pParent) : CDialog(IDD_MISSED_ALARMS, pParent) {}

bool CMissedAlarmsDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Control(&dx, IDC_MISSED_LIST, m_list);
    DDX_Control(&dx, IDC_MISSED_UNITS, m_unitsCombo);
    DDX_Control(&dx, IDC_MISSED_SPIN, m_amountSpin);
    DDX_Text(&dx, IDC_MISSED_AMOUNT, m_nAmount);
    DDV_MinMaxUInt(&dx, m_nAmount, 1, 99);
    DDX_CBIndex(&dx, IDC_MISSED_UNITS, m_nUnits);
    return dx.Succeeded();
}

bool CMissedAlarmsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_amountSpin)
        m_amountSpin->SetRange(1, 99);
    if (m_unitsCombo)
        FillUnitsCombo(m_unitsCombo, m_nDefRemindUnits);
    if (m_list) {
        m_list->setColumnCount(3);
        //: The column of the missed alarms' due dates and times.
        const QString strDueColumn = tr("Due");
        //: The column of the missed alarms' descriptions.
        const QString strDescriptionColumn = tr("Description");
        m_list->setHeaderLabels({strDueColumn, strDescriptionColumn, QString()});
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_list->setAllColumnsShowFocus(true);
        for (const Entry& entry : m_entries) {
            // One line of the description in the row; the whole of it in the tip.
            const QString strDescription = QString::fromStdString(entry.strDescription);
            auto* pItem = new QTreeWidgetItem(m_list, {QString::fromStdString(entry.strDue),
                                                       strDescription.simplified(),
                                                       QString::fromStdString(MissedTimesText(entry.nMissed))});
            pItem->setToolTip(1, strDescription);
        }
        m_list->selectAll(); // Remind Me Again snoozes them all unless fewer are chosen
        m_list->setCurrentItem(m_list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
        for (int i = 0; i < m_list->columnCount(); ++i)
            m_list->resizeColumnToContents(i);
        if (auto* pRemind = GetDlgItem<QPushButton>(IDC_MISSED_REMIND)) {
            connect(m_list, &QTreeWidget::itemSelectionChanged, pRemind,
                    [this, pRemind] { pRemind->setEnabled(!m_list->selectedItems().isEmpty()); });
        }
        m_list->setFocus();
        return false;
    }
    return true;
}

void CMissedAlarmsDlg::OnOK()
{
    m_nChoice = kDismissAll;
    EndDialog(IDOK);
}

void CMissedAlarmsDlg::OnCancel()
{
    m_nChoice = kShowEach;
    EndDialog(IDCANCEL);
}

void CMissedAlarmsDlg::OnCommand(int nId)
{
    if (nId == IDC_MISSED_SHOW_EACH) {
        OnCancel();
        return;
    }
    if (nId != IDC_MISSED_REMIND) {
        CDialog::OnCommand(nId);
        return;
    }
    if (m_list == nullptr || !UpdateData(true))
        return;
    m_selected.clear();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isSelected())
            m_selected.push_back(i);
    }
    if (m_selected.empty())
        return;
    m_nChoice = kRemindSelected;
    EndDialog(IDOK);
}

void CMissedAlarmsDlg::showEvent(QShowEvent* pEvent)
{
    CDialog::showEvent(pEvent);
    m_keyGuard.Start(m_nKeyGuardMs);
}

void CMissedAlarmsDlg::hideEvent(QHideEvent* pEvent)
{
    m_keyGuard.Stop();
    CDialog::hideEvent(pEvent);
}
