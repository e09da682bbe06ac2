// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/OrvaneView.h"

#include "dialogs/AlarmAlertDlg.h"
#include "dialogs/PropertySheet.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/AlarmEngine.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "view/AlarmCommands.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"
#include "view/AlertPresenter.h"
#include "view/ColumnFitter.h"
#include "view/ListHeader.h"
#include "view/ListPrinting.h"
#include "view/RefreshTicker.h"
#include "view/ViewRange.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>

COrvaneView::COrvaneView(COrvaneDoc* pDoc, ViewSeams seams, QWidget* pParent)
    : QTreeView(pParent), m_pDocument(pDoc), m_seams(seams)
{
    setObjectName(QStringLiteral("COrvaneView"));
    m_pEngine = std::make_unique<CAlarmEngine>(*pDoc, seams.clock, seams.pWakeUp);
    m_pAlerts = std::make_unique<CAlertPresenter>(*this);
    m_pEngine->SetScreen(m_pAlerts.get());
    OnCreate();
    m_pCommands = std::make_unique<CAlarmCommands>(*this);
    m_pPrinting = std::make_unique<CListPrinting>(*pDoc, this);
    m_pRefresh = std::make_unique<CRefreshTicker>(*this);
}

COrvaneView::~COrvaneView()
{
    OnDestroy();
    // What watches the list's events goes while the list is still whole:
    // the widget's own destruction sends events of its own.
    qDeleteAll(findChildren<CColumnFitter*>(Qt::FindDirectChildrenOnly));
}

void COrvaneView::OnCreate()
{
    // A report list: flat rows, whole rows selected, several at once.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::StyledPanel);

    setHeader(new CListHeader(this));
    m_pModel = new CAlarmListModel(*m_pDocument, this);
    setModel(m_pModel);
    //: The name a screen reader gives the main window's list
    setAccessibleName(tr("Alarms"));

    // Columns: headers clickable for sorting, movable by dragging (display
    // order only), widths from the settings.
    QHeaderView* pHeader = header();
    pHeader->setSectionsMovable(true);
    pHeader->setSectionsClickable(true);
    pHeader->setSortIndicatorShown(false);
    pHeader->setStretchLastSection(false);
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int nWidths[kListColumnCount];
    LoadColumnWidths(nWidths);
    for (int i = 0; i < kListColumnCount; ++i)
        pHeader->resizeSection(i, nWidths[i]);
    connect(pHeader, &QHeaderView::sectionClicked, this, &COrvaneView::OnColumnClick);

    setIconSize(QSize(16, 16));

    m_pDocument->m_pView = this;
}

void COrvaneView::OnDestroy()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    m_pEngine->Stop();
    int nWidths[kListColumnCount];
    for (int i = 0; i < kListColumnCount; ++i)
        nWidths[i] = header()->sectionSize(i);
    SaveColumnWidths(nWidths);
    m_pDocument->SaveModified();
    if (m_pDocument->m_pView == this)
        m_pDocument->m_pView = nullptr;
}

void COrvaneView::GetViewRangeBounds(CTime& timeFrom, CTime& timeTo) const
{
    ::GetViewRangeBounds(m_pDocument->m_nViewRange, CTime::GetCurrentTime(), timeFrom, timeTo);
}

void COrvaneView::RefillList(RecordId select)
{
    CTime timeFrom, timeTo;
    GetViewRangeBounds(timeFrom, timeTo);
    if (select == kNoRecord)
        select = GetFocusedId();

    const COrvaneDoc::AlarmList& list = m_pDocument->GetAlarmList();
    std::vector<RecordId> rows;
    rows.reserve(list.size());
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->m_time >= timeFrom && it->m_time <= timeTo)
            rows.push_back(list.IdAt(it));
    }
    m_pModel->SetRows(std::move(rows), lcDate);

    const int nRow = select != kNoRecord ? m_pModel->RowOf(select) : -1;
    if (nRow < 0)
        return;
    // Selected and focused where it is: the list keeps its scroll position.
    const bool bAutoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(m_pModel->index(nRow, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(bAutoScroll);
}

void COrvaneView::DeleteRowOf(RecordId id)
{
    m_pModel->RemoveRow(m_pModel->RowOf(id));
}

void COrvaneView::OnUpdate()
{
    viewport()->update();
}

void COrvaneView::SetViewRange(int nId)
{
    CheckViewRangeItem(nId);
    m_pDocument->m_nViewRange = nId;
    RefillList(kNoRecord);
    GetProfile().WriteProfileInt(kSectionSettings, "ViewRange", nId);
}

void COrvaneView::CheckViewRangeItem(int nId)
{
    for (int nItem = ID_VIEW_TODAY; nItem <= ID_VIEW_ALL; ++nItem) {
        if (QAction* pAction = Command(nItem)) {
            pAction->setCheckable(true);
            pAction->setChecked(nItem == nId);
        }
    }
}

void COrvaneView::OnColumnClick(int nColumn)
{
    m_pModel->SortByColumn(nColumn);
}

void COrvaneView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    m_pCommands->OnRClick(pEvent->globalPos());
    pEvent->accept();
}

void COrvaneView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QTreeView::mouseDoubleClickEvent(pEvent);
    m_pCommands->OnModify();
}

void COrvaneView::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Copy)) {
        pEvent->ignore();
        return;
    }
    QTreeView::keyPressEvent(pEvent);
}

void COrvaneView::focusInEvent(QFocusEvent* pEvent)
{
    const bool bHadCurrent = currentIndex().isValid();
    QTreeView::focusInEvent(pEvent);
    if (!bHadCurrent && pEvent->reason() != Qt::MouseFocusReason)
        selectionModel()->clearCurrentIndex();
}

std::vector<RecordId> COrvaneView::GetSelectedIds() const
{
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<RecordId> ids;
    ids.reserve(std::size_t(selected.size()));
    for (const QModelIndex& index : selected)
        ids.push_back(m_pModel->IdAt(index.row()));
    return ids;
}

RecordId COrvaneView::GetFocusedId() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? m_pModel->IdAt(current.row()) : kNoRecord;
}

QAction* COrvaneView::Command(int nId) const
{
    return m_commands ? m_commands(nId) : nullptr;
}

void COrvaneView::AttachCommands(CommandLookup lookup)
{
    m_commands = std::move(lookup);
    for (int nId = ID_VIEW_TODAY; nId <= ID_VIEW_ALL; ++nId) {
        if (QAction* pAction = Command(nId)) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, [this, nId] { SetViewRange(nId); });
        }
    }
    m_pPrinting->AttachCommands(m_commands);
    m_pCommands->AttachCommands();
    const int nRange = m_pDocument->m_nViewRange;
    CheckViewRangeItem(nRange >= ID_VIEW_TODAY && nRange < ID_VIEW_ALL ? nRange : ID_VIEW_ALL);
}

void COrvaneView::AttachToFrame(CMainFrame* pFrame)
{
    AttachCommands([pFrame](int nId) { return pFrame->CommandAction(nId); });
}

int COrvaneView::RunAlertDialog(CAlarmAlertDlg& dlg)
{
    return dlg.DoModal();
}

int COrvaneView::RunCommandDialog(QDialog& dlg)
{
    if (auto* pDialog = qobject_cast<CDialog*>(&dlg))
        return pDialog->DoModal();
    if (auto* pSheet = qobject_cast<CPropertySheet*>(&dlg))
        return pSheet->DoModal();
    return IDCANCEL;
}
