// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListHeader.h"

#include <QIcon>
#include <QStyleOptionHeader>

CListHeader::CListHeader(QWidget* pParent)
    : QHeaderView(Qt::Horizontal, pParent)
{
    setHighlightSections(false);
    // Whatever resizes a section while the user's mouse event is handled
    // (the drag itself, or the fit to the contents that a double click on
    // the divider asks for) is the user's doing.
    connect(this, &QHeaderView::sectionResized, this, [this](int logicalIndex) {
        if (m_nMouseEvents > 0)
            emit sectionSizedByUser(logicalIndex);
    });
}

namespace {

// Counts a mouse event as being handled while the base class handles it.
class MouseEventScope {
public:
    explicit MouseEventScope(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~MouseEventScope() { --m_nDepth; }
    MouseEventScope(const MouseEventScope&) = delete;
    MouseEventScope& operator=(const MouseEventScope&) = delete;

private:
    int& m_nDepth;
};

} // namespace

void CListHeader::mousePressEvent(QMouseEvent* pEvent)
{
    const MouseEventScope scope(m_nMouseEvents);
    QHeaderView::mousePressEvent(pEvent);
}

void CListHeader::mouseMoveEvent(QMouseEvent* pEvent)
{
    const MouseEventScope scope(m_nMouseEvents);
    QHeaderView::mouseMoveEvent(pEvent);
}

void CListHeader::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const MouseEventScope scope(m_nMouseEvents);
    QHeaderView::mouseReleaseEvent(pEvent);
}

void CListHeader::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const MouseEventScope scope(m_nMouseEvents);
    QHeaderView::mouseDoubleClickEvent(pEvent);
}

QSize CListHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel* pModel = model();
    if (pModel == nullptr)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();
    const QVariant sizeHint = pModel->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (sizeHint.isValid())
        return sizeHint.toSize();

    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    const QVariant font = pModel->headerData(logicalIndex, orientation(), Qt::FontRole);
    opt.fontMetrics = QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : this->font());
    opt.text = pModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant decoration = pModel->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    opt.icon = decoration.value<QIcon>();
    if (opt.icon.isNull())
        opt.icon = decoration.value<QPixmap>();
    if (isSortIndicatorShown())
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
}
