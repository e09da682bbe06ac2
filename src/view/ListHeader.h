// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm list's column header. Qt measures every header section in the
// bold face of the header's font, room for a section drawn highlighted; this
// list never highlights a section, so its sections are measured in the face
// they are drawn in (and the bold font file is never opened for it).
#include <QHeaderView>

class CListHeader : public QHeaderView {
public:
    explicit CListHeader(QWidget* pParent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
