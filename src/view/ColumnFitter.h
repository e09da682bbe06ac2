// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Column widths that follow what the columns show. At a first start (no
// widths stored yet) each column is sized, at the list's next show, to its
// header and the widest text the current formats give it, and the last one
// takes the rest of the width, following the window's width until the user
// sizes a column. Whenever the rows are rebuilt in other date or time
// formats (the Options sheet), the Date and Time columns are sized again to
// the widest text of the new formats, and the last column takes up the room
// that frees. A column the user has sized keeps its width from then on, also
// after later starts.

#include <QObject>

class COrvaneDoc;
class QTreeView;

class CColumnFitter : public QObject {
    Q_OBJECT
public:
    // Watches the list's show, resize and rebuilds, and its header (a
    // CListHeader) for the user's sizing. bFirstStart: fit every column at
    // the list's next show (at once if it is showing). The widest texts are
    // those of the document's display formats. A child of the list, to be
    // deleted before the list's widget goes.
    CColumnFitter(QTreeView& list, const COrvaneDoc& doc, bool bFirstStart);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The width that shows the column's header and every text the formats
    // can give it.
    int FittedWidth(int nColumn) const;
    void FitColumnsToContents();
    void FitColumnsToFormats();
    // The last column shown takes the rest of the list's width, never less
    // than nMinimum.
    void FillLastColumn(int nMinimum);
    void OnSizedByUser(int nColumn);
    // Notes the document's formats as those fitted; false when they were already.
    bool TakeFormats();
    bool IsUserSized(int nColumn) const { return (m_nUserSized & (1 << nColumn)) != 0; }

    QTreeView& m_list;
    const COrvaneDoc& m_doc;
    // The formats the widths were made for (DateFormat, TimeFormat).
    int m_nFittedDateFormat;
    int m_nFittedTimeFormat;
    bool m_bFitOnShow;
    bool m_bFillLastColumn = false; // the last column takes the rest of the width
    int m_nUserSized = 0;           // bit i: the user sized column i
    int m_nFittedWidths[3] = {};    // by column: what fitting gave
};
