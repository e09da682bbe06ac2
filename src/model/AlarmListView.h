#pragma once
// What the document asks of its one view, the alarm list. The view attaches
// itself as the document's m_pView when its window exists.

class CAlarmInfo;

class IAlarmListView {
public:
    virtual ~IAlarmListView() = default;
    // Rebuilds the rows from the document, selecting pSelect when given.
    virtual void RefillList(CAlarmInfo* pSelect) = 0;
    // Deletes the row whose item data is pAlarm, if there is one.
    virtual void DeleteRowOf(const CAlarmInfo* pAlarm) = 0;
    // The document changed: repaint.
    virtual void OnUpdate() = 0;
    // A record or the list changed: the next due record and the running
    // records may be others now.
    virtual void OnAlarmsChanged() {}
    // The document is about to be written.
    virtual void OnSaving() {}
    // Another data file replaced the document's records: start over with
    // them (rows, timers, due check). Rebuilding the rows is the least.
    virtual void OnInitialUpdate() { RefillList(nullptr); }
};
