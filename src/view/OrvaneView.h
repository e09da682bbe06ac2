// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm list: the one view of the document and the main window's client
// area. One row per record inside the chosen view range, with its picture
// and the columns Date, Time and Description formatted from the record
// whenever the list shows them. The alarm engine decides when alarms fire
// and what answers and commands do to records; the view shows the list,
// provides the window timers and hands the commands and alerts to the
// classes that present them.

#include "model/AlarmListView.h"

#include <QTreeView>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CAlarmAlertDlg;
class CAlarmCommands;
class CAlarmEngine;
class CAlarmListModel;
class CCalendarCommands;
class CAlertPresenter;
class ICalendarSync;
class CListPrinting;
class CMainFrame;
class CRefreshTicker;
class COrvaneDoc;
class CTime;
class IClipboard;
class IClock;
class INotifications;
class ISound;
class IWakeUp;
class QAction;
class QDialog;
class QTimer;

// The list's context menu.
inline constexpr int IDR_LIST_CONTEXT = 160;

// What the list and its alerts and commands run on, handed in by whoever
// assembles the program: the current moment and the wake-up (may be null)
// for the engine, the alarm sound and the desktop notifications for the
// alert, the clipboard for Copy and Cut.
struct ViewSeams {
    IClock& clock;
    IWakeUp* pWakeUp;
    ISound& sound;
    INotifications& notifications;
    IClipboard& clipboard;
    // The calendar sync, loaded when first asked for (nullptr: not to be had);
    // none when the program only prints.
    std::function<ICalendarSync*()> calendarSync = nullptr;
};

class COrvaneView : public QTreeView, public IAlarmListView {
    Q_OBJECT
public:
    // Creates the list (OnCreate), its engine, and attaches it to the document.
    COrvaneView(COrvaneDoc* pDoc, ViewSeams seams, QWidget* pParent = nullptr);
    // Runs OnDestroy unless it already ran.
    ~COrvaneView() override;

    COrvaneDoc* GetDocument() const { return m_pDocument; }
    const ViewSeams& Seams() const { return m_seams; }
    CAlarmListModel* GetListModel() const { return m_pModel; }
    CAlarmEngine& Engine() const { return *m_pEngine; }
    CAlarmCommands& Commands() const { return *m_pCommands; }
    CListPrinting& Printing() const { return *m_pPrinting; }
    CCalendarCommands& Calendar() const { return *m_pCalendar; }
    CAlertPresenter& Alerts() const { return *m_pAlerts; }
    CRefreshTicker& Refresh() const { return *m_pRefresh; }

    // The document's hooks.
    // Rebuilds every row from the document, sorted by the moment, then
    // selects and focuses a record (or the record of the focused row when
    // none) without scrolling to it.
    void RefillList(RecordId select) override;
    void DeleteRowOf(RecordId id) override;
    void OnUpdate() override;
    // The engine's wake-up follows the next due record; the refresh runs
    // only while there is something to refresh.
    void OnAlarmsChanged() override;
    // Running timers brought up to now while their refresh is stopped.
    void OnSaving() override;
    // Each time a document is set up in the view: the sound entry, the
    // stored view range, the rows, the refresh timer and the engine's start
    // (the missed-alarm pass).
    void OnInitialUpdate() override;

    // The View commands 32797..32801: checks the menu item, stores the range
    // in the document and the settings ("ViewRange"), rebuilds the rows.
    void SetViewRange(int nId);
    // The inclusive bounds of the document's range at the current moment.
    void GetViewRangeBounds(CTime& timeFrom, CTime& timeTo) const;
    // Header click: the rows ascending by that column until the next rebuild.
    void OnColumnClick(int nColumn);

    // The records of the selected rows in list order; the record of the row
    // with the keyboard focus.
    std::vector<RecordId> GetSelectedIds() const;
    RecordId GetFocusedId() const;

    // Connects the commands the view handles (View ranges, printing, the
    // alarm commands) to the actions a lookup returns by command number,
    // and enables them, those with a rule as the rule has it.
    using CommandLookup = std::function<QAction*(int nCommandId)>;
    void AttachCommands(CommandLookup lookup);
    // AttachCommands with the frame's CommandAction.
    void AttachToFrame(CMainFrame* pFrame);
    // The action of a command number; nullptr without one.
    QAction* Command(int nId) const;

    // Window destruction: the column widths (by column index) to the
    // settings, then the document saved. Detaches from the document.
    void OnDestroy();

    // A view timer went off: 1025 the engine's due check, 1026 the refresh,
    // 1027 the alert's flash step.
    void OnTimer(int nIDEvent);
    // Window timers by id, each a QTimer on the GUI thread; setting an id
    // again replaces its period. False when the timer cannot run.
    virtual bool SetTimer(int nIDEvent, int nElapse);
    void KillTimer(int nIDEvent);
    // The period of a running timer, -1 when it is not running.
    int GetTimerInterval(int nIDEvent) const;

    // Runs the alert dialog modally; a test answers it here instead. The
    // result is the dialog's (IDOK, IDCANCEL), or kAlertInterrupted when its
    // loop ended without an answer.
    virtual int RunAlertDialog(CAlarmAlertDlg& dlg);
    static constexpr int kAlertInterrupted = 0;
    // Runs a command's dialog, the Options sheet or the missed alarms'
    // list modally and returns how it closed (IDOK, IDCANCEL; another value
    // when its loop ended without an answer); a test answers it here instead.
    virtual int RunCommandDialog(QDialog& dlg);


protected:
    // Right click: the context menu; double click: the Modify command,
    // without its enable rule.
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    // Taking the focus does not make a row the focused one by itself, so a
    // rebuild never selects a row the user did not choose.
    void focusInEvent(QFocusEvent* pEvent) override;
    // Ctrl+C is the Copy command only: the item view's own copy of a cell
    // is turned off.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnCreate();
    void CheckViewRangeItem(int nId);

    COrvaneDoc* m_pDocument;
    ViewSeams m_seams;
    CAlarmListModel* m_pModel = nullptr;
    CommandLookup m_commands;
    std::unique_ptr<CAlarmEngine> m_pEngine;
    std::unique_ptr<CAlertPresenter> m_pAlerts;
    std::unique_ptr<CAlarmCommands> m_pCommands;
    std::unique_ptr<CListPrinting> m_pPrinting;
    CCalendarCommands* m_pCalendar = nullptr; // a child of the view
    std::unique_ptr<CRefreshTicker> m_pRefresh;
    std::map<int, QTimer*> m_timers;
    bool m_bDestroyed = false;
};
