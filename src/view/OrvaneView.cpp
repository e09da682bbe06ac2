#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "frame/MenuBuilder.h"
#include "frame/ResourceTables.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "platform/Profile.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"
#include "view/ListHeader.h"
#include "view/ListImages.h"
#include "view/ListingPrinter.h"
#include "view/ViewRange.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QPrintPreviewDialog>
#include <QPrinter>

COrvaneView::COrvaneView(COrvaneDoc* pDoc, QWidget* pParent) : QTreeView(pParent), m_pDocument(pDoc)
{
    setObjectName(QStringLiteral("COrvaneView"));
    OnCreate();
    AttachWakeUp();
}

COrvaneView::~COrvaneView()
{
    OnDestroy();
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
    m_pModel = new CAlarmListModel(m_imageList, [this] { return GetDisplayFormats(); }, this);
    setModel(m_pModel);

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

    m_imageList = LoadListImages();
    setIconSize(QSize(16, 16));

    if (m_pDocument)
        m_pDocument->m_pView = this;
}

void COrvaneView::OnDestroy()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    DetachWakeUp();
    int nWidths[kListColumnCount];
    for (int i = 0; i < kListColumnCount; ++i)
        nWidths[i] = header()->sectionSize(i);
    SaveColumnWidths(nWidths);
    if (m_pDocument) {
        m_pDocument->SaveNow();
        if (m_pDocument->m_pView == this)
            m_pDocument->m_pView = nullptr;
    }
}

DisplayFormats COrvaneView::GetDisplayFormats() const
{
    return m_pDocument ? m_pDocument->GetDisplayFormats() : DisplayFormats{};
}

void COrvaneView::GetViewRangeBounds(CTime& timeFrom, CTime& timeTo) const
{
    const int nRange = m_pDocument ? m_pDocument->m_nViewRange : kDefaultViewRange;
    ::GetViewRangeBounds(nRange, CTime::GetCurrentTime(), timeFrom, timeTo);
}

void COrvaneView::RefillList(CAlarmInfo* pSelect)
{
    CTime timeFrom, timeTo;
    GetViewRangeBounds(timeFrom, timeTo);
    if (pSelect == nullptr)
        pSelect = GetFocusedAlarm();

    std::vector<CAlarmInfo*> rows;
    if (m_pDocument) {
        rows.reserve(m_pDocument->GetAlarmList().size());
        for (CAlarmInfo& alarm : m_pDocument->GetAlarmList()) {
            if (alarm.m_time >= timeFrom && alarm.m_time <= timeTo)
                rows.push_back(&alarm);
        }
    }
    SortAlarmRows(rows, lcDate);
    m_pModel->SetRows(std::move(rows));

    const int nRow = pSelect ? m_pModel->RowOf(pSelect) : -1;
    if (nRow < 0)
        return;
    // Selected and focused where it is: the list keeps its scroll position.
    const bool bAutoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(m_pModel->index(nRow, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(bAutoScroll);
}

void COrvaneView::DeleteRowOf(const CAlarmInfo* pAlarm)
{
    m_pModel->RemoveRow(m_pModel->RowOf(pAlarm));
}

void COrvaneView::OnUpdate()
{
    viewport()->update();
}

void COrvaneView::SetViewRange(int nId)
{
    CheckViewRangeItem(nId);
    if (m_pDocument)
        m_pDocument->m_nViewRange = nId;
    RefillList(nullptr);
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

std::unique_ptr<QMenu> COrvaneView::CreateContextMenu()
{
    auto pMenu = std::make_unique<QMenu>(this);
    pMenu->setObjectName(QStringLiteral("menu%1").arg(IDR_LIST_CONTEXT));
    const auto entries = LoadMenuTable(IDR_LIST_CONTEXT);
    if (!entries || entries->empty())
        return pMenu;
    QMenu* pOwner = pMenu.get();
    FillMenu(pOwner, entries->front().children, [this, pOwner](const MenuEntry& item, QMenu*) {
        if (QAction* pAction = Command(item.nCommand))
            return pAction;
        QAction* pAction = NewCommandAction(item, pOwner);
        pAction->setEnabled(false); // nothing handles it without a frame
        return pAction;
    });
    return pMenu;
}

void COrvaneView::OnRClick(const QPoint& ptScreen)
{
    const std::unique_ptr<QMenu> pMenu = CreateContextMenu();
    if (!pMenu->isEmpty())
        pMenu->exec(ptScreen);
}

void COrvaneView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    OnRClick(pEvent->globalPos());
    pEvent->accept();
}

void COrvaneView::OnDblClk()
{
    OnModify();
}

void COrvaneView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QTreeView::mouseDoubleClickEvent(pEvent);
    OnDblClk();
}

void COrvaneView::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Copy)) {
        pEvent->ignore();
        return;
    }
    QTreeView::keyPressEvent(pEvent);
}

void COrvaneView::FitColumnsAtFirstShow()
{
    // Until the user sizes a column, the last one follows the window's
    // width (a compositor may size the window after it shows).
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bSizingColumns)
            m_bFillLastColumn = false;
    });
    m_bFitColumnsOnShow = true;
    if (isVisible())
        FitColumnsToContents();
}

void COrvaneView::FitColumnsToContents()
{
    m_bFitColumnsOnShow = false;
    QHeaderView* pHeader = header();
    // A cell's width for a text, as an item view lays a cell out: the text,
    // and in the Date column its picture, each with the focus frame's
    // margins on both sides.
    const int nMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics metrics(font());
    auto cellWidth = [&](int nColumn, const CString& strText) {
        int nWidth = metrics.horizontalAdvance(QString::fromStdString(strText)) + 2 * nMargin;
        if (nColumn == lcDate)
            nWidth += iconSize().width() + 2 * nMargin;
        return nWidth;
    };
    m_bSizingColumns = true;
    for (int i = 0; i < kListColumnCount; ++i) {
        // The samples stand for the rows: measuring each row would format
        // them all, which a big file makes slow to start.
        int nWidth = pHeader->sectionSizeHint(i);
        for (const CString& strText : ColumnSampleTexts(i, GetDisplayFormats()))
            nWidth = std::max(nWidth, cellWidth(i, strText));
        m_nFittedWidths[i] = nWidth;
        pHeader->resizeSection(i, nWidth);
    }
    m_bSizingColumns = false;
    m_bFillLastColumn = true;
    FillLastColumn();
}

void COrvaneView::FillLastColumn()
{
    QHeaderView* pHeader = header();
    const int nLast = pHeader->logicalIndex(kListColumnCount - 1);
    int nTaken = 0;
    for (int i = 0; i < kListColumnCount; ++i) {
        if (i != nLast)
            nTaken += pHeader->sectionSize(i);
    }
    m_bSizingColumns = true;
    pHeader->resizeSection(nLast, std::max(m_nFittedWidths[nLast], viewport()->width() - nTaken));
    m_bSizingColumns = false;
}

void COrvaneView::resizeEvent(QResizeEvent* pEvent)
{
    QTreeView::resizeEvent(pEvent);
    if (m_bFillLastColumn)
        FillLastColumn();
}

void COrvaneView::focusInEvent(QFocusEvent* pEvent)
{
    const bool bHadCurrent = currentIndex().isValid();
    QTreeView::focusInEvent(pEvent);
    if (!bHadCurrent && pEvent->reason() != Qt::MouseFocusReason)
        selectionModel()->clearCurrentIndex();
}

CAlarmInfo* COrvaneView::GetAlarmAt(int nRow) const
{
    return m_pModel->RecordAt(nRow);
}

int COrvaneView::FindRow(const CAlarmInfo* pAlarm) const
{
    return m_pModel->RowOf(pAlarm);
}

std::vector<CAlarmInfo*> COrvaneView::GetSelectedAlarms() const
{
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<CAlarmInfo*> alarms;
    alarms.reserve(std::size_t(selected.size()));
    for (const QModelIndex& index : selected)
        alarms.push_back(m_pModel->RecordAt(index.row()));
    return alarms;
}

int COrvaneView::GetSelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

CAlarmInfo* COrvaneView::GetFocusedAlarm() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? m_pModel->RecordAt(current.row()) : nullptr;
}

void COrvaneView::RedrawRow(const CAlarmInfo* pAlarm, int nColumn)
{
    const int nRow = m_pModel->RowOf(pAlarm);
    if (nColumn < 0)
        m_pModel->RowChanged(nRow, 0, kListColumnCount - 1);
    else
        m_pModel->RowChanged(nRow, nColumn, nColumn);
}

void COrvaneView::OnDraw(QPainter& dc)
{
    if (m_pDocument)
        DrawListing(dc, ListingLines(*m_pDocument));
}

bool COrvaneView::OnPreparePrinting(QPrinter& printer)
{
    const int nPages = m_pDocument ? ListingPageCount(printer, *m_pDocument) : 1;
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, nPages);
    dialog.setFromTo(1, nPages);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& COrvaneView::GetPrinter()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

void COrvaneView::OnFilePrint()
{
    QPrinter& printer = GetPrinter();
    if (m_pDocument && OnPreparePrinting(printer))
        PrintListing(printer, *m_pDocument);
}

void COrvaneView::OnFilePrintDirect()
{
    if (m_pDocument)
        PrintListingWithoutDialog(*m_pDocument, GetPrinter());
}

void COrvaneView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&GetPrinter(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) {
        if (m_pDocument)
            PrintListing(*pPrinter, *m_pDocument);
    });
    dialog.exec();
}

void COrvaneView::OnFilePrintSetup()
{
    // The printer choice with its page settings (Properties); confirming it
    // only keeps the choice for the next print.
    QPrintDialog dialog(&GetPrinter(), this);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (auto* pButtons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* pOK = pButtons->button(QDialogButtonBox::Ok))
            pOK->setText(QStringLiteral("OK"));
    }
    dialog.exec();
}

QAction* COrvaneView::Command(int nId) const
{
    return m_commands ? m_commands(nId) : nullptr;
}

void COrvaneView::AttachCommands(CommandLookup lookup)
{
    m_commands = std::move(lookup);
    auto handle = [this](int nId, auto fn) {
        if (QAction* pAction = Command(nId)) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, fn);
        }
    };
    for (int nId = ID_VIEW_TODAY; nId <= ID_VIEW_ALL; ++nId)
        handle(nId, [this, nId] { SetViewRange(nId); });
    handle(ID_FILE_PRINT, [this] { OnFilePrint(); });
    handle(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    handle(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    handle(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    AttachAlarmCommands();
    const int nRange = m_pDocument ? m_pDocument->m_nViewRange : kDefaultViewRange;
    CheckViewRangeItem(nRange >= ID_VIEW_TODAY && nRange < ID_VIEW_ALL ? nRange : ID_VIEW_ALL);
}
