#include "view/AlarmListModel.h"

#include "view/AlarmRowText.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {
const char* const kHeaders[kListColumnCount] = {"Date", "Time", "Description"};
} // namespace

void SortAlarmRows(std::vector<CAlarmInfo*>& rows, int nColumn)
{
    if (nColumn == lcDate || nColumn == lcTime) {
        // The common case (every rebuild) compares the moments directly.
        std::sort(rows.begin(), rows.end(),
                  [](const CAlarmInfo* p1, const CAlarmInfo* p2) { return p1->m_time < p2->m_time; });
        return;
    }
    std::sort(rows.begin(), rows.end(), [nColumn](const CAlarmInfo* p1, const CAlarmInfo* p2) {
        return CompareAlarms(p1, p2, nColumn) < 0;
    });
}

CAlarmListModel::CAlarmListModel(const QList<QIcon>& imageList, FormatsSource formats, QObject* pParent)
    : QAbstractTableModel(pParent), m_imageList(imageList), m_formats(std::move(formats))
{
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
            AlarmCellText(*pAlarm, index.column(), CTime::GetCurrentTime(), m_formats()));
    case Qt::DecorationRole: {
        if (index.column() != lcDate)
            return {};
        const int nImage = AlarmImageIndex(*pAlarm);
        if (nImage < 0 || nImage >= m_imageList.size())
            return {}; // a kind this program does not know has no picture
        return m_imageList[nImage];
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
        return QString::fromLatin1(kHeaders[nSection]);
    if (nRole == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CAlarmListModel::SetRows(std::vector<CAlarmInfo*> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    RebuildRowMap();
    endResetModel();
}

void CAlarmListModel::RebuildRowMap()
{
    // Four bytes a row, where a hash map would take ten times that.
    m_rowsByRecord.resize(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowsByRecord[i] = int(i);
    std::sort(m_rowsByRecord.begin(), m_rowsByRecord.end(), [this](int n1, int n2) {
        return std::less<const CAlarmInfo*>()(m_rows[std::size_t(n1)], m_rows[std::size_t(n2)]);
    });
}

CAlarmInfo* CAlarmListModel::RecordAt(int nRow) const
{
    if (nRow < 0 || std::size_t(nRow) >= m_rows.size())
        return nullptr;
    return m_rows[std::size_t(nRow)];
}

int CAlarmListModel::RowOf(const CAlarmInfo* pAlarm) const
{
    const auto it = std::lower_bound(m_rowsByRecord.begin(), m_rowsByRecord.end(), pAlarm,
                                     [this](int nRow, const CAlarmInfo* p) {
                                         return std::less<const CAlarmInfo*>()(m_rows[std::size_t(nRow)], p);
                                     });
    if (it == m_rowsByRecord.end() || m_rows[std::size_t(*it)] != pAlarm)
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
    std::vector<const CAlarmInfo*> persistentRecords;
    persistentRecords.reserve(std::size_t(persistent.size()));
    std::unordered_map<const CAlarmInfo*, int> newRowOf;
    for (const QModelIndex& old : persistent) {
        persistentRecords.push_back(RecordAt(old.row()));
        newRowOf.emplace(persistentRecords.back(), -1);
    }

    SortAlarmRows(m_rows, nColumn);
    RebuildRowMap();

    for (std::size_t nRow = 0; nRow < m_rows.size(); ++nRow) {
        if (const auto it = newRowOf.find(m_rows[nRow]); it != newRowOf.end())
            it->second = int(nRow);
    }
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i)
        moved << index(newRowOf.at(persistentRecords[std::size_t(i)]), persistent[i].column());
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CAlarmListModel::RowChanged(int nRow, int nFirstColumn, int nLastColumn)
{
    if (RecordAt(nRow) == nullptr)
        return;
    emit dataChanged(index(nRow, nFirstColumn), index(nRow, nLastColumn), {Qt::DisplayRole, Qt::DecorationRole});
}
