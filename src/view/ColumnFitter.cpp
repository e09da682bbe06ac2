// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ColumnFitter.h"

#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "view/AlarmRowText.h"
#include "view/ListHeader.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

CColumnFitter::CColumnFitter(QTreeView& list, const COrvaneDoc& doc, bool bFirstStart)
    : QObject(&list), m_list(list), m_doc(doc), m_nFittedDateFormat(doc.m_nDateFormat),
      m_nFittedTimeFormat(doc.m_nTimeFormat), m_bFitOnShow(bFirstStart), m_nUserSized(LoadSizedColumns())
{
    if (auto* pHeader = qobject_cast<CListHeader*>(m_list.header()))
        connect(pHeader, &CListHeader::sectionSizedByUser, this, &CColumnFitter::OnSizedByUser);
    if (m_list.model())
        connect(m_list.model(), &QAbstractItemModel::modelReset, this, &CColumnFitter::FitColumnsToFormats);
    m_list.installEventFilter(this);
    m_list.viewport()->installEventFilter(this);
    if (m_bFitOnShow && m_list.isVisible())
        FitColumnsToContents();
}

bool CColumnFitter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == &m_list && pEvent->type() == QEvent::Show && m_bFitOnShow)
        FitColumnsToContents();
    else if (pWatched == m_list.viewport() && pEvent->type() == QEvent::Resize && m_bFillLastColumn)
        FillLastColumn(m_nFittedWidths[m_list.header()->logicalIndex(kListColumnCount - 1)]); // the width the rows have now
    return QObject::eventFilter(pWatched, pEvent);
}

int CColumnFitter::FittedWidth(int nColumn) const
{
    // A cell as the list's items lay it out: the text, and in the Date
    // column its picture, with the style's margins.
    QStyleOptionViewItem option;
    option.initFrom(&m_list);
    option.widget = &m_list;
    option.font = m_list.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationSize = m_list.iconSize();
    option.features = QStyleOptionViewItem::HasDisplay;
    if (nColumn == lcDate)
        option.features |= QStyleOptionViewItem::HasDecoration;
    int nWidth = m_list.header()->sectionSizeHint(nColumn);
    // The samples stand for the rows: measuring each row would format them
    // all, which a big file makes slow.
    for (const CString& strText : ColumnSampleTexts(nColumn, m_doc.GetDisplayFormats())) {
        option.text = QString::fromStdString(strText);
        nWidth = std::max(nWidth, m_list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &m_list).width());
    }
    return nWidth;
}

void CColumnFitter::FitColumnsToContents()
{
    m_bFitOnShow = false;
    TakeFormats();
    for (int i = 0; i < kListColumnCount; ++i) {
        m_nFittedWidths[i] = FittedWidth(i);
        m_list.header()->resizeSection(i, m_nFittedWidths[i]);
    }
    m_bFillLastColumn = true;
    FillLastColumn(m_nFittedWidths[m_list.header()->logicalIndex(kListColumnCount - 1)]);
}

void CColumnFitter::FitColumnsToFormats()
{
    // A fit still to come at the show measures the formats of then.
    if (m_bFitOnShow || !TakeFormats())
        return;
    QHeaderView* pHeader = m_list.header();
    for (int i : {lcDate, lcTime}) {
        if (!IsUserSized(i)) {
            m_nFittedWidths[i] = FittedWidth(i);
            pHeader->resizeSection(i, m_nFittedWidths[i]);
        }
    }
    const int nLast = pHeader->logicalIndex(kListColumnCount - 1);
    if (m_bFillLastColumn)
        FillLastColumn(m_nFittedWidths[nLast]);
    else if (!IsUserSized(nLast))
        FillLastColumn(pHeader->sectionSize(nLast)); // only ever wider: nothing it shows is cut
}

void CColumnFitter::FillLastColumn(int nMinimum)
{
    QHeaderView* pHeader = m_list.header();
    const int nLast = pHeader->logicalIndex(kListColumnCount - 1);
    int nTaken = 0;
    for (int i = 0; i < kListColumnCount; ++i) {
        if (i != nLast)
            nTaken += pHeader->sectionSize(i);
    }
    pHeader->resizeSection(nLast, std::max(nMinimum, m_list.viewport()->width() - nTaken));
}

void CColumnFitter::OnSizedByUser(int nColumn)
{
    m_bFillLastColumn = false;
    if (IsUserSized(nColumn))
        return;
    m_nUserSized |= 1 << nColumn;
    SaveSizedColumns(m_nUserSized);
}

bool CColumnFitter::TakeFormats()
{
    if (m_doc.m_nDateFormat == m_nFittedDateFormat && m_doc.m_nTimeFormat == m_nFittedTimeFormat)
        return false;
    m_nFittedDateFormat = m_doc.m_nDateFormat;
    m_nFittedTimeFormat = m_doc.m_nTimeFormat;
    return true;
}
