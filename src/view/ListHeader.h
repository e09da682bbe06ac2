// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm list's column header. Qt measures every header section in the
// bold face of the header's font, room for a section drawn highlighted; this
// list never highlights a section, so its sections are measured in the face
// they are drawn in (and the bold font file is never opened for it). It also
// tells a column the user sized (dragging or double-clicking its divider)
// from one the program sized.
#include <QHeaderView>

class CListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CListHeader(QWidget* pParent = nullptr);

signals:
    // The user changed the width of the column logicalIndex.
    void sectionSizedByUser(int logicalIndex);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    int m_nMouseEvents = 0; // depth of the user's mouse events being handled
};
