// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document asks of its one view, the alarm list. The view attaches
// itself as the document's m_pView when its window exists.

#include "RecordId.h"

class IAlarmListView {
public:
    virtual ~IAlarmListView() = default;
    // Rebuilds the rows from the document, selecting a record when given.
    virtual void RefillList(RecordId select) = 0;
    // Deletes the row of a record, if it has one.
    virtual void DeleteRowOf(RecordId id) = 0;
    // The document changed: repaint.
    virtual void OnUpdate() = 0;
    // A record or the list changed: the next due record and the running
    // records may be others now.
    virtual void OnAlarmsChanged() {}
    // The document is about to be written.
    virtual void OnSaving() {}
    // Another data file replaced the document's records: start over with
    // them (rows, timers, due check). Rebuilding the rows is the least.
    virtual void OnInitialUpdate() { RefillList(kNoRecord); }
};
