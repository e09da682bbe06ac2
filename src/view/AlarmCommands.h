// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm commands of the list: new alarms, countdowns and timers;
// modify, delete, test, copy and cut the selection; stop and restart a
// timer; the Options sheet; and the list's context menu. With the enable
// rules that keep menus and toolbar in step with the selection. What a
// command does to a record is the engine's; the commands run the dialogs
// and questions and keep the rows in step.

#include "model/RecordId.h"

#include <QObject>

#include <memory>

class CAlarmEngine;
class CAlarmInfo;
class COrvaneDoc;
class COrvaneView;
class QMenu;

class CAlarmCommands : public QObject {
    Q_OBJECT
public:
    explicit CAlarmCommands(COrvaneView& view);

    // The single-record commands act on the record of the first selected
    // row in list order.
    void OnNewAlarm();
    void OnNewCountdown();
    void OnNewTimer();
    // The editor of the selected record: Modify Timer for a timer, the
    // alarm editor titled "Modify" for the others.
    void OnModify();
    void OnDelete();
    void OnTest();
    void OnEditCopy();
    void OnEditCut();
    void OnStopTimer();
    void OnStartTimer();
    void OnOptions();
    // Their enable rules: Delete, Copy and Cut; Modify (one row, of any
    // kind); Test; Stop and Start Timer.
    bool OnUpdateSelection() const;
    bool OnUpdateModify() const;
    bool OnUpdateTest() const;
    bool OnUpdateStopTimer() const;
    bool OnUpdateStartTimer() const;
    // Applies the rules to the commands' actions.
    void UpdateCommandUI();
    // Connects the commands to the view's actions and follows the selection.
    void AttachCommands();

    // The context menu's items, in order, using the view's actions when it
    // is attached to a frame (so they are enabled like the main menu's).
    std::unique_ptr<QMenu> CreateContextMenu();
    // Right click: the context menu at a screen position.
    void OnRClick(const QPoint& ptScreen);

private:
    RecordId GetFirstSelected() const;
    // The record of the one selected row; nullptr unless exactly one is selected.
    const CAlarmInfo* GetOnlySelected() const;
    void DeselectRow(RecordId id);
    // After a delete that removed rows: the row now at nRow, or the last row,
    // selected and focused, so that the commands on a selection stay at hand.
    void SelectRowAfterDelete(int nRow);

    COrvaneView& m_view;
    COrvaneDoc& m_doc;
    CAlarmEngine& m_engine;
};
