// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AlarmListModel.h"

#include "model/OrvaneDoc.h"
#include "view/AlarmRowText.h"
#include "view/ListImages.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {
// The column headers, shown in the user's language (context CAlarmListModel).
const char* const kHeaders[kListColumnCount] = {
    //: Column header of the alarm list: the day an alarm is due
    QT_TRANSLATE_NOOP("CAlarmListModel", "Date"),
    //: Column header of the alarm list: the time of day an alarm is due, or a timer's running time
    QT_TRANSLATE_NOOP("CAlarmListModel", "Time"),
    //: Column header of the alarm list
    QT_TRANSLATE_NOOP("CAlarmListModel", "Description"),
};
} // namespace

CAlarmListModel::CAlarmListModel(const COrvaneDoc& doc, QObject* pParent)
    : QAbstractTableModel(pParent), m_doc(doc), m_imageList(LoadListImages())
{
}

void CAlarmListModel::SortRows(int nColumn)
{
    // Each row's record looked up once, not at every comparison. A row whose
    // record is gone goes last; equal ones keep an order of their own (by id).
    std::vector<std::pair<const CAlarmInfo*, RecordId>> keyed;
    keyed.reserve(m_rows.size());
    for (const RecordId id : m_rows)
        keyed.emplace_back(m_doc.FindAlarm(id), id);
    std::sort(keyed.begin(), keyed.end(), [nColumn](const auto& a, const auto& b) {
        if (a.first == nullptr || b.first == nullptr)
            return a.first != nullptr && b.first == nullptr;
        const int nOrder = CompareAlarms(a.first, b.first, nColumn);
        return nOrder != 0 ? nOrder < 0 : a.second < b.second;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_rows[i] = keyed[i].second;
}

int CAlarmListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CAlarmListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kListColumnCount;
}

QVariant CAlarmListModel::data(const QModelIndex& index, int nRole) const
{
    const CAlarmInfo* pAlarm = RecordAt(index.row());
    if (pAlarm == nullptr || index.column() < 0 || index.column() >= kListColumnCount)
        return {};
    switch (nRole) {
    case Qt::DisplayRole:
        return QString::fromStdString(
            AlarmCellText(*pAlarm, index.column(), CTime::GetCurrentTime(), m_doc.GetDisplayFormats()));
    case Qt::DecorationRole: {
        if (index.column() != lcDate)
            return {};
        const int nImage = AlarmImageIndex(*pAlarm);
        if (nImage < 0 || nImage >= m_imageList.size())
            return {}; // a kind this program does not know has no picture
        return m_imageList[nImage];
    }
    case Qt::AccessibleDescriptionRole:
        // A screen reader cannot see the row's picture: it hears the kind.
        switch (pAlarm->m_nKind) {
        //: A row of the list, as a screen reader describes it
        case akRecurring: return tr("Recurring alarm");
        //: A row of the list, as a screen reader describes it
        case akCountdown: return tr("Countdown");
        //: A row of the list, as a screen reader describes it
        case akTimer: return tr("Timer");
        //: A row of the list, as a screen reader describes it
        default: return tr("Alarm");
        }
    default:
        return {};
    }
}

QVariant CAlarmListModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal || nSection < 0 || nSection >= kListColumnCount)
        return {};
    if (nRole == Qt::DisplayRole)
        return tr(kHeaders[nSection]);
    if (nRole == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CAlarmListModel::SetRows(std::vector<RecordId> rows, int nSortColumn)
{
    beginResetModel();
    m_rows = std::move(rows);
    SortRows(nSortColumn);
    RebuildRowMap();
    endResetModel();
}

void CAlarmListModel::RebuildRowMap()
{
    // Four bytes a row, where a hash map would take ten times that.
    m_rowsByRecord.resize(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowsByRecord[i] = int(i);
    std::sort(m_rowsByRecord.begin(), m_rowsByRecord.end(),
              [this](int n1, int n2) { return m_rows[std::size_t(n1)] < m_rows[std::size_t(n2)]; });
}

RecordId CAlarmListModel::IdAt(int nRow) const
{
    if (nRow < 0 || std::size_t(nRow) >= m_rows.size())
        return kNoRecord;
    return m_rows[std::size_t(nRow)];
}

const CAlarmInfo* CAlarmListModel::RecordAt(int nRow) const
{
    return m_doc.FindAlarm(IdAt(nRow));
}

int CAlarmListModel::RowOf(RecordId id) const
{
    const auto it = std::lower_bound(m_rowsByRecord.begin(), m_rowsByRecord.end(), id,
                                     [this](int nRow, RecordId other) { return m_rows[std::size_t(nRow)] < other; });
    if (it == m_rowsByRecord.end() || m_rows[std::size_t(*it)] != id)
        return -1;
    return *it;
}

void CAlarmListModel::RemoveRow(int nRow)
{
    if (nRow < 0 || std::size_t(nRow) >= m_rows.size())
        return;
    beginRemoveRows({}, nRow, nRow);
    m_rows.erase(m_rows.begin() + nRow);
    // The map keeps its order: the row leaves it, the rows below move up.
    std::erase(m_rowsByRecord, nRow);
    for (int& n : m_rowsByRecord) {
        if (n > nRow)
            --n;
    }
    endRemoveRows();
}

void CAlarmListModel::SortByColumn(int nColumn)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The records that selection and focus point at, and where they end up.
    const QModelIndexList persistent = persistentIndexList();
    std::vector<RecordId> persistentRecords;
    persistentRecords.reserve(std::size_t(persistent.size()));
    std::unordered_map<std::uint64_t, int> newRowOf;
    for (const QModelIndex& old : persistent) {
        persistentRecords.push_back(IdAt(old.row()));
        newRowOf.emplace(std::uint64_t(persistentRecords.back()), -1);
    }

    SortRows(nColumn);
    RebuildRowMap();

    for (std::size_t nRow = 0; nRow < m_rows.size(); ++nRow) {
        if (const auto it = newRowOf.find(std::uint64_t(m_rows[nRow])); it != newRowOf.end())
            it->second = int(nRow);
    }
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i)
        moved << index(newRowOf.at(std::uint64_t(persistentRecords[std::size_t(i)])), persistent[i].column());
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CAlarmListModel::RowChanged(int nRow, int nFirstColumn, int nLastColumn)
{
    if (RecordAt(nRow) == nullptr)
        return;
    emit dataChanged(index(nRow, nFirstColumn), index(nRow, nLastColumn), {Qt::DisplayRole, Qt::DecorationRole});
}

void CAlarmListModel::RecordChanged(RecordId id)
{
    RowChanged(RowOf(id), 0, kListColumnCount - 1);
}
