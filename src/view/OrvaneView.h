#pragma once
// The alarm list: the one view of the document and the main window's client
// area. One row per record inside the chosen view range, with its picture
// and the columns Date, Time and Description formatted from the record
// whenever the list shows them.

#include "model/AlarmListView.h"

#include <QIcon>
#include <QList>
#include <QTreeView>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "view/AlertResult.h"

class CAlarmInfo;
class CAlarmAlertDlg;
class CAlarmListModel;
class CMainFrame;
class COrvaneDoc;
class CTime;
struct DisplayFormats;
class IWakeUp;
class QAction;
class QDialog;
class QMenu;
class QPainter;
class QPrinter;
class QTimer;

// Prints the listing without the print dialog (no menu item of its own).
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
// The list's context menu.
inline constexpr int IDR_LIST_CONTEXT = 160;

class COrvaneView : public QTreeView, public IAlarmListView {
    Q_OBJECT
public:
    // Creates the list (OnCreate) and attaches it to the document.
    explicit COrvaneView(COrvaneDoc* pDoc, QWidget* pParent = nullptr);
    // Runs OnDestroy unless it already ran.
    ~COrvaneView() override;

    COrvaneDoc* GetDocument() const { return m_pDocument; }
    // The document's display formats; the system's forms without a document.
    DisplayFormats GetDisplayFormats() const;
    CAlarmListModel* GetListModel() const { return m_pModel; }

    // The document's hooks.
    // Rebuilds every row from the document, sorted by the moment, then
    // selects and focuses pSelect (or the record of the focused row when
    // null) without scrolling to it.
    void RefillList(CAlarmInfo* pSelect) override;
    void DeleteRowOf(const CAlarmInfo* pAlarm) override;
    void OnUpdate() override;
    // The wake-up follows the next due record; the refresh runs only while
    // there is something to refresh.
    void OnAlarmsChanged() override;
    // Running timers brought up to now while their refresh is stopped.
    void OnSaving() override;

    // The View commands 32797..32801: checks the menu item, stores the range
    // in the document and the settings ("ViewRange"), rebuilds the rows.
    void SetViewRange(int nId);
    // The inclusive bounds of the document's range at the current moment.
    void GetViewRangeBounds(CTime& timeFrom, CTime& timeTo) const;

    // Header click: the rows ascending by that column until the next rebuild.
    void OnColumnClick(int nColumn);
    // Right click: context menu 160 at a screen position.
    void OnRClick(const QPoint& ptScreen);
    // Double click: the Modify command, without its enable rule.
    void OnDblClk();

    // The alarm commands (OrvaneViewCommands.cpp). The single-record ones
    // act on the record of the first selected row in list order.
    void OnNewAlarm();
    void OnNewCountdown();
    void OnNewTimer();
    // The editor of the selected record: Modify Timer for a timer, the
    // alarm editor titled "Modify" for the others.
    virtual void OnModify();
    void OnDelete();
    void OnTest();
    void OnEditCopy();
    void OnEditCut();
    void OnStopTimer();
    void OnStartTimer();
    void OnOptions();
    // Their enable rules: Delete, Copy and Cut; Modify; Test; Stop and Start Timer.
    bool OnUpdateSelection() const;
    bool OnUpdateModify() const;
    bool OnUpdateTest() const;
    bool OnUpdateStopTimer() const;
    bool OnUpdateStartTimer() const;
    // Applies the rules to the commands' actions.
    void UpdateCommandUI();
    // The record of the first selected row; nullptr when none is selected.
    CAlarmInfo* GetFirstSelectedAlarm() const;

    // The context menu's items, in order, using the frame's actions when the
    // view is attached to one (so they are enabled like the main menu's).
    std::unique_ptr<QMenu> CreateContextMenu();

    // The record of a row; nullptr outside the rows.
    CAlarmInfo* GetAlarmAt(int nRow) const;
    // The row of a record; -1 when it has none.
    int FindRow(const CAlarmInfo* pAlarm) const;
    // Records of the selected rows, in list order.
    std::vector<CAlarmInfo*> GetSelectedAlarms() const;
    int GetSelectedCount() const;
    // The record of the row with the keyboard focus; nullptr when none.
    CAlarmInfo* GetFocusedAlarm() const;
    // Repaints a record's row after the record changed (nColumn -1: every column).
    void RedrawRow(const CAlarmInfo* pAlarm, int nColumn = -1);

    // Printing. OnDraw writes the listing of every record on the painter's
    // device, page after page; OnPreparePrinting runs the print dialog with
    // the page count of the listing and is false when it is cancelled.
    void OnDraw(QPainter& dc);
    bool OnPreparePrinting(QPrinter& printer);
    void OnFilePrint();        // 57607, with the print dialog
    void OnFilePrintDirect();  // 57608, on the chosen printer, no dialog
    void OnFilePrintPreview(); // 57609
    void OnFilePrintSetup();   // 57606
    // The printer the print commands use (created on first use).
    QPrinter& GetPrinter();

    // Connects the commands the view handles (View ranges, printing, the
    // alarm commands) to the actions a lookup returns by command number,
    // and enables them, those with a rule as the rule has it.
    using CommandLookup = std::function<QAction*(int nCommandId)>;
    void AttachCommands(CommandLookup lookup);
    // AttachCommands with the frame's CommandAction.
    void AttachToFrame(CMainFrame* pFrame);

    // Window destruction: the column widths (by column index) to the
    // settings, then the document saved. Detaches from the document.
    void OnDestroy();

    // The scheduler (OrvaneViewScheduler.cpp). OnInitialUpdate runs each
    // time a document is set up in the view: the sound entry, the stored
    // view range, the rows, the timers and a first due check.
    void OnInitialUpdate() override;
    // A view timer went off: 1025 due check, 1026 refresh, 1027 flash step.
    void OnTimer(int nIDEvent);
    // Alerts the earliest pending record while it is due and the view is
    // not busy, one after another.
    void CheckDueAlarms();
    // Running timers to now; the Time column of the countdowns and timers
    // on screen. Its timer runs only while the list is shown and a timer
    // runs or a countdown is pending; the list brings them up to date when
    // it is shown again, the document before it saves.
    void RefreshRunningTimes();
    // The answer of an alert applied to its record, then AutoDelete, the
    // save, the rows and AutoMinimize. pAlarm may be deleted by it.
    void ApplyAlertOutcome(CAlarmInfo* pAlarm, const AlertResult& result);

    // The alert (OrvaneViewAlert.cpp): the window brought up, sound and
    // flashing, the dialog, then (bApply) the outcome and a due check.
    void ShowAlert(CAlarmInfo* pAlarm, bool bApply, const CString& strCaption);
    void StartAlertEffects();
    void StopAlertEffects();
    // Starts (true) or stops (false) the alarm sound.
    void PlayAlarmSound(bool bStart);
    // The alarm sound's file; empty for silence. Creates the entry first.
    CString GetAlarmSoundPath();

    // Window timers by id, each a QTimer on the GUI thread; setting an id
    // again replaces its period. False when the timer cannot run.
    virtual bool SetTimer(int nIDEvent, int nElapse);
    void KillTimer(int nIDEvent);
    // The period of a running timer, -1 when it is not running.
    int GetTimerInterval(int nIDEvent) const;
    // The moment the wake-up waits for: the next due record's, while the
    // view is not busy; nothing when there is none.
    std::optional<std::time_t> GetWakeUpMoment() const { return m_wakeUpMoment; }

    bool m_bBusy = false;          // one of the view's own modal dialogs is open
    bool m_bMinuteAligned = false; // the due check runs once a minute
    CTime m_timeLastCheck = CTime::GetCurrentTime();
    bool m_bFlashPhase = false;    // the next flash shows icon 131 when false

    // The row pictures, by image index.
    QList<QIcon> m_imageList;

protected:
    // Runs the alert dialog modally; a test answers it here instead. The
    // result is the dialog's (IDOK, IDCANCEL), or kAlertInterrupted when its
    // loop ended without an answer.
    virtual int RunAlertDialog(CAlarmAlertDlg& dlg);
    static constexpr int kAlertInterrupted = 0;
    // Runs a command's dialog or the Options sheet modally and returns how
    // it closed (IDOK, IDCANCEL); a test answers it here instead.
    virtual int RunCommandDialog(QDialog& dlg);
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    // Taking the focus does not make a row the focused one by itself, so a
    // rebuild never selects a row the user did not choose.
    void focusInEvent(QFocusEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // Ctrl+C is the Copy command only: the item view's own copy of a cell
    // is turned off.
    void keyPressEvent(QKeyEvent* pEvent) override;

public:
    // No widths stored yet (a first start): the next show sizes each column
    // to its header and the widest text the current formats give it, and the
    // last one takes the rest of the width. At once if the list is showing.
    void FitColumnsAtFirstShow();

private:
    void OnCreate();
    void FitColumnsToContents();
    void FillLastColumn();
    bool m_bFitColumnsOnShow = false;
    bool m_bFillLastColumn = false; // the last column takes the rest of the width
    bool m_bSizingColumns = false;  // the view itself is resizing the columns
    int m_nFittedWidths[3] = {};      // by column: what fitting gave
    void CheckViewRangeItem(int nId);
    QAction* Command(int nId) const;
    void AttachAlarmCommands();
    void DeselectRow(const CAlarmInfo* pAlarm);

    COrvaneDoc* m_pDocument;
    CAlarmListModel* m_pModel = nullptr;
    CommandLookup m_commands;
    std::unique_ptr<QPrinter> m_pPrinter;
    bool m_bDestroyed = false;

    // Scheduler and alert helpers.
    // Steps 1 to 8 of an alert; false when the dialog went unanswered.
    bool PresentAlert(CAlarmInfo& alarm, bool bApply, const CString& strCaption);
    void AttachWakeUp();
    void DetachWakeUp();
    void ArmDueTimer();
    void OnWakeUp();
    // Starts or stops the refresh timer as the list is shown (bShown) and
    // something ticks.
    void UpdateRefreshTimer(bool bShown);
    void OnAlertFlash();
    void SetTray(int nIconResource, const char* pszTip);
    void BringUpMainWindow();
    void MinimizeMainWindow();
    CMainFrame* GetMainFrame() const;
    std::map<int, QTimer*> m_timers;
    std::map<int, QIcon> m_trayIcons; // the tray pictures of an alert, by resource
    bool m_bRefreshCreated = false; // start-up created the refresh timer
    IWakeUp* m_pWakeUp = nullptr;
    std::optional<std::time_t> m_wakeUpMoment;
};
