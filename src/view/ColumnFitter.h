// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Column widths at a first start (no widths stored yet): at the list's next
// show each column is sized to its header and the widest text the current
// formats give it, and the last one takes the rest of the width, following
// the window's width until the user sizes a column.

#include <QObject>

class COrvaneDoc;
class QTreeView;

class CColumnFitter : public QObject {
    Q_OBJECT
public:
    // Watches the list's show and resize; at once if the list is showing.
    // The widest texts are those of the document's display formats. A child
    // of the list, to be deleted before the list's widget goes.
    CColumnFitter(QTreeView& list, const COrvaneDoc& doc);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void FitColumnsToContents();
    void FillLastColumn();

    QTreeView& m_list;
    const COrvaneDoc& m_doc;
    bool m_bFitOnShow = true;
    bool m_bFillLastColumn = false; // the last column takes the rest of the width
    bool m_bSizing = false;         // the fitter itself is resizing the columns
    int m_nFittedWidths[3] = {};    // by column: what fitting gave
};
