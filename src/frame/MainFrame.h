// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one top-level window: menu bar, toolbar, status bar and the
// notification-area icon around the alarm list. Minimizing or closing it only
// hides it; a real exit asks first.

#include "frame/SystemTray.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class COrvaneDoc;
class CKeyStatePanes;
class QAction;
class QLabel;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // PreCreateWindow: geometry from LoadWindowRect; builds menu 128, accelerators 128,
    // toolbar 128, the status bar and the tray icon. Does not show itself.
    explicit CMainFrame(COrvaneDoc* pDoc, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    void SetClientView(QWidget* pView);      // the list view fills the client area
    // A second start woke us: restore, show, raise, activate. strActivationToken:
    // the Wayland activation token the second start was launched with, if any.
    void OnActivateInstance(const QString& strActivationToken = QString());
    // A first start: the default size in the screen's own units, so that a
    // scaled screen does not shrink it (stored rectangles are in pixels).
    void SizeForFirstStart();
    void ShowAtStartup();                    // start-up step "show the main window"
    // Start-up with StartMinimized: hidden with only the tray icon, or, without
    // a notification area, shown minimized (shown where the platform does not
    // minimize), so that there is always something to click.
    void StartMinimized();
    void UpdateTitle();                      // window title from the document's title
    // The action of a menu/toolbar/accelerator command, or nullptr. Commands
    // whose handler lives elsewhere start disabled: connect triggered() and
    // enable the action.
    QAction* CommandAction(int nCommandId) const;

    // nCmdShow: -1 restores and raises; kSwHide hides; kSwShowNormal shows
    // restored; kSwShowMinimized minimizes. The first two requests made
    // during start-up are carried out as hide requests. Bringing the window
    // up activates the modal dialog open over it, when there is one (the
    // keys go there); strActivationToken is the Wayland activation token to
    // ask for the focus with (a second start's, a notification's), if any.
    void ActivateFrame(int nCmdShow = -1, const QString& strActivationToken = QString());
    // Runs a command as if chosen from the menu; false when it is unknown or disabled.
    bool OnCommand(int nCommandId);
    // The exit confirmation; true when the user answered Yes (rect stored, exitConfirmed sent).
    bool OnClose();
    // Hands the current outer rectangle to the settings store (only its size
    // where the compositor places windows).
    void OnDestroy();
    void OnOpen();
    void OnHelp();
    // A mouse event on the tray icon (icon id, kWm* mouse message).
    int OnTrayNotification(int nIconId, int nMouseMsg);

    CSystemTray& Tray() { return m_wndTray; }
    // The tray's tooltip between alerts, also for an icon added later; shown
    // at once when bShowNow.
    void SetNormalTrayTip(const QString& strTip, bool bShowNow);
    QToolBar* ToolBar() const { return m_pToolBar; }
    QLabel* MessagePane() const { return m_pMessagePane; }
    CKeyStatePanes* KeyStatePanes() const { return m_pKeyPanes; }
    // True when a notification area hosts our icon, so the window may hide.
    bool CanHide() const { return m_bTrayAvailable; }
    int HiddenActivations() const { return m_nHiddenActivations; }
    // Whether the window system is one where the focus is asked for with an
    // activation token and where a minimized window is nothing the program
    // can see or undo (Wayland): the window is then never unmapped to bring
    // it back, and without a notification area the close box asks to exit
    // (there is nothing to minimize to). Taken from the platform, tests set it.
    bool ActivatesByToken() const { return m_bActivateByToken; }
    void SetActivatesByToken(bool bByToken);
    // Where the keys go when the window is brought up: the modal dialog open
    // over the program, else the window itself.
    QWidget* KeyboardTarget();

    static constexpr int kSwHide = 0;
    static constexpr int kSwShowNormal = 1;
    static constexpr int kSwShowMinimized = 2;
    // How long an activation request may take before the window asks for
    // attention instead.
    static constexpr int kActivationWaitMs = 1000;

signals:
    void aboutRequested();                   // command 57664 (menu and tray "&About...")
    void filesDropped(const QStringList& paths); // files dropped on the window, in order
    void exitConfirmed();                    // File > Exit / tray Exit answered Yes, rect saved

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void PreCreateWindow();
    void CreateCommands();
    void CreateMenuBar();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateTray();
    // Shows the tray icon once a notification area takes it.
    void AddTrayIcon();
    // The tray icon added, or watched for where no notification area runs; once.
    void ShowTrayIcon();
    void ConnectFrameCommands();
    // Hides the window, or minimizes it when there is no tray to come back from.
    void HideToTray();
    // Shows the window restored, in front and active, even from minimized.
    void BringUp(bool bNormal);
    // Asks for the focus for the window (with the pending activation token);
    // where it does not come, the window asks for the user's attention.
    void RequestActivation(QWidget* pTarget);
    void OnActivationRefused();
    // The no-tray note of the status bar, for what the close box does here.
    void UpdateNoTrayPane();

    COrvaneDoc* m_pDoc;
    // Before m_wndTray: constructing it already sends the frame events.
    bool m_bOuterSizeApplied = false;
    CSystemTray m_wndTray;
    QString m_strNormalTrayTip = QStringLiteral("Orvane");
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pMessagePane = nullptr;
    QLabel* m_pNoTrayPane = nullptr;
    CKeyStatePanes* m_pKeyPanes = nullptr;
    QMap<int, QAction*> m_actions;
    int m_nHiddenActivations = 2;
    bool m_bTrayAvailable = false;
    bool m_bTrayStarted = false;
    bool m_bExitConfirmed = false;
    bool m_bActivateByToken = false;
    // A window mapped again asks for the focus once it is on the screen.
    bool m_bActivateOnExpose = false;
    // The token the next activation request hands on (Wayland).
    QString m_strActivationToken;
    // Runs from an activation request until the focus comes; at its end the
    // window that asked demands attention instead.
    QTimer m_activationWait;
    QPointer<QWidget> m_pActivationTarget;
};
