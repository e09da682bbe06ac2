// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the alarm list. A row holds only the id of its record in the
// document; every cell is formatted from the record when it is shown, and a
// row whose record is gone shows nothing.

#include "model/RecordId.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

#include <vector>

class CAlarmInfo;
class COrvaneDoc;

class CAlarmListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // doc: where the rows' ids are looked up, and whose display formats the
    // cells are shown in; kept by reference.
    explicit CAlarmListModel(const COrvaneDoc& doc, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;

    // Replaces every row by the records given, ascending by a column.
    void SetRows(std::vector<RecordId> rows, int nSortColumn);
    RecordId IdAt(int nRow) const;
    // The record of a row; nullptr outside the rows or when it is gone.
    const CAlarmInfo* RecordAt(int nRow) const;
    // The row of a record; -1 when it has none. Looked up in the row map,
    // not searched along the rows.
    int RowOf(RecordId id) const;
    void RemoveRow(int nRow);
    // Re-sorts the rows ascending by a column; selection and focus stay with their records.
    void SortByColumn(int nColumn);
    // The record's cells changed: repaint them.
    void RowChanged(int nRow, int nFirstColumn, int nLastColumn);
    // A record changed: its row, if it has one, is repainted.
    void RecordChanged(RecordId id);
    // The row pictures, by image index.
    const QList<QIcon>& Images() const { return m_imageList; }

    const std::vector<RecordId>& Rows() const { return m_rows; }

private:
    // The row map: the row numbers ordered by the id of their record.
    void RebuildRowMap();
    void SortRows(int nColumn);

    const COrvaneDoc& m_doc;
    QList<QIcon> m_imageList;
    std::vector<RecordId> m_rows;
    std::vector<int> m_rowsByRecord;
};
