#pragma once
// The rows of the alarm list. A row holds only the address of its record in
// the document; every cell is formatted from the record when it is shown.

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

#include <functional>
#include <vector>

// After the Qt headers: moc cannot read the <compare> that dates/Time.h
// includes unless Qt's headers came first.
#include "dates/DisplayFormats.h"

class CAlarmInfo;

class CAlarmListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The display formats in force, asked for whenever a cell is shown.
    using FormatsSource = std::function<DisplayFormats()>;

    // imageList: the row pictures by image index; kept by reference.
    CAlarmListModel(const QList<QIcon>& imageList, FormatsSource formats, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;

    // Replaces every row, in the order given.
    void SetRows(std::vector<CAlarmInfo*> rows);
    CAlarmInfo* RecordAt(int nRow) const;
    // The row of a record; -1 when it has none. Looked up in the row map,
    // not searched along the rows.
    int RowOf(const CAlarmInfo* pAlarm) const;
    void RemoveRow(int nRow);
    // Re-sorts the rows ascending by a column; selection and focus stay with their records.
    void SortByColumn(int nColumn);
    // The record's cells changed: repaint them.
    void RowChanged(int nRow, int nFirstColumn, int nLastColumn);

    const std::vector<CAlarmInfo*>& Rows() const { return m_rows; }

private:
    // The row map: the row numbers ordered by the address of their record.
    void RebuildRowMap();

    const QList<QIcon>& m_imageList;
    FormatsSource m_formats;
    std::vector<CAlarmInfo*> m_rows;
    std::vector<int> m_rowsByRecord;
};

// Sorts record pointers ascending by a column of the list.
void SortAlarmRows(std::vector<CAlarmInfo*>& rows, int nColumn);
