// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListHeader.h"

#include <QIcon>
#include <QStyleOptionHeader>

CListHeader::CListHeader(QWidget* pParent)
    : QHeaderView(Qt::Horizontal, pParent)
{
    setHighlightSections(false);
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
