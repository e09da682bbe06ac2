// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ColumnFitter.h"

#include "model/OrvaneDoc.h"
#include "view/AlarmRowText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

CColumnFitter::CColumnFitter(QTreeView& list, const COrvaneDoc& doc) : QObject(&list), m_list(list), m_doc(doc)
{
    connect(m_list.header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bSizing)
            m_bFillLastColumn = false;
    });
    m_list.installEventFilter(this);
    m_list.viewport()->installEventFilter(this);
    if (m_list.isVisible())
        FitColumnsToContents();
}

bool CColumnFitter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == &m_list && pEvent->type() == QEvent::Show && m_bFitOnShow)
        FitColumnsToContents();
    else if (pWatched == m_list.viewport() && pEvent->type() == QEvent::Resize && m_bFillLastColumn)
        FillLastColumn(); // the width the rows have now
    return QObject::eventFilter(pWatched, pEvent);
}

void CColumnFitter::FitColumnsToContents()
{
    m_bFitOnShow = false;
    QHeaderView* pHeader = m_list.header();
    // A cell's width for a text, as an item view lays a cell out: the text,
    // and in the Date column its picture, each with the focus frame's
    // margins on both sides.
    const int nMargin = m_list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_list) + 1;
    const QFontMetrics metrics(m_list.font());
    auto cellWidth = [&](int nColumn, const CString& strText) {
        int nWidth = metrics.horizontalAdvance(QString::fromStdString(strText)) + 2 * nMargin;
        if (nColumn == lcDate)
            nWidth += m_list.iconSize().width() + 2 * nMargin;
        return nWidth;
    };
    m_bSizing = true;
    for (int i = 0; i < kListColumnCount; ++i) {
        // The samples stand for the rows: measuring each row would format
        // them all, which a big file makes slow to start.
        int nWidth = pHeader->sectionSizeHint(i);
        for (const CString& strText : ColumnSampleTexts(i, m_doc.GetDisplayFormats()))
            nWidth = std::max(nWidth, cellWidth(i, strText));
        m_nFittedWidths[i] = nWidth;
        pHeader->resizeSection(i, nWidth);
    }
    m_bSizing = false;
    m_bFillLastColumn = true;
    FillLastColumn();
}

void CColumnFitter::FillLastColumn()
{
    QHeaderView* pHeader = m_list.header();
    const int nLast = pHeader->logicalIndex(kListColumnCount - 1);
    int nTaken = 0;
    for (int i = 0; i < kListColumnCount; ++i) {
        if (i != nLast)
            nTaken += pHeader->sectionSize(i);
    }
    m_bSizing = true;
    pHeader->resizeSection(nLast, std::max(m_nFittedWidths[nLast], m_list.viewport()->width() - nTaken));
    m_bSizing = false;
}
