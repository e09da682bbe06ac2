// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/MainFrame.h"

#include "controls/SvgIcon.h"
#include "frame/CommandIds.h"
#include "frame/HelpManual.h"
#include "frame/KeyStatePanes.h"
#include "frame/MenuAccessible.h"
#include "frame/MenuBuilder.h"
#include "frame/ResourceTables.h"
#include "frame/ScreenPixels.h"
#include "frame/TrayHost.h"
#include "frame/WindowPlacement.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "platform/AppId.h"
#include "platform/MessageBox.h"
#include "platform/QtWaylandActivation.h"
#include "platform/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

namespace {

// Room the status bar keeps on each side of its text.
constexpr int kStatusTextMargin = 8;

QStringList LocalFilesOf(const QMimeData* pData)
{
    QStringList paths;
    if (pData == nullptr)
        return paths;
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

CMainFrame::CMainFrame(COrvaneDoc* pDoc, QWidget* pParent)
    : QMainWindow(pParent), m_pDoc(pDoc), m_wndTray(this)
{
    setObjectName(QStringLiteral("CMainFrame"));
    m_bActivateByToken = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    m_activationWait.setSingleShot(true);
    m_activationWait.setInterval(kActivationWaitMs);
    connect(&m_activationWait, &QTimer::timeout, this, &CMainFrame::OnActivationRefused);
    // The wait ends as soon as the window that asked has the focus.
    connect(qApp, &QApplication::focusWindowChanged, this, [this] {
        if (m_pActivationTarget && m_pActivationTarget->isActiveWindow())
            m_activationWait.stop();
    });
    if (QApplication::windowIcon().isNull())
        setWindowIcon(CSystemTray::LoadTrayIcon(IDI_TRAY_NORMAL));
    PreCreateWindow();
    InstallMenuAccessibility();
    CreateCommands();
    CreateMenuBar();
    CreateToolBar();
    CreateStatusBar();
    ConnectFrameCommands();
    CreateTray();
    setAcceptDrops(true);
    UpdateTitle();
    // The hidden activations belong to start-up, which ends when the event loop runs.
    QTimer::singleShot(0, this, [this] { m_nHiddenActivations = 0; });
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::PreCreateWindow()
{
    CRect rect;
    LoadWindowRect(rect);
    const QRect outer = FittedFromScreenPixels(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
    // Where the compositor places windows, only the size is ours to restore.
    if (ProgramPlacesWindows())
        move(outer.topLeft()); // the outer top-left corner
    resize(outer.size());
}

void CMainFrame::SizeForFirstStart()
{
    CRect rect;
    LoadWindowRect(rect);
    resize(rect.right - rect.left, rect.bottom - rect.top);
}

void CMainFrame::CreateCommands()
{
    const QMap<int, CommandPrompt> prompts = LoadPromptTable();
    auto ensure = [this, &prompts](int nId) {
        if (m_actions.contains(nId))
            return;
        auto* pAction = new QAction(this);
        pAction->setObjectName(QStringLiteral("command%1").arg(nId));
        pAction->setData(nId);
        pAction->setEnabled(false);
        pAction->setIconVisibleInMenu(false);
        if (const auto it = prompts.constFind(nId); it != prompts.constEnd()) {
            pAction->setStatusTip(it->strStatus);
            pAction->setToolTip(it->strToolTip);
        } else {
            pAction->setStatusTip(QStringLiteral(" ")); // an item without a prompt clears the pane
        }
        m_actions.insert(nId, pAction);
        addAction(pAction); // accelerators work while menus and toolbar are hidden
    };
    for (int nMenu : {IDR_MAINFRAME, IDR_TRAYMENU}) {
        const auto entries = LoadMenuTable(nMenu);
        std::function<void(const std::vector<MenuEntry>&)> walk = [&](const std::vector<MenuEntry>& list) {
            for (const MenuEntry& entry : list) {
                if (entry.kind == MenuEntry::Kind::item)
                    ensure(entry.nCommand);
                walk(entry.children);
            }
        };
        if (entries)
            walk(*entries);
    }
    for (const ToolbarButton& button : LoadToolbarTable(IDR_MAINFRAME)) {
        if (button.nCommand != 0) {
            ensure(button.nCommand);
            m_actions[button.nCommand]->setIcon(LoadSvgIcon(ToolbarPicturePath(button.strPicture)));
        }
    }
    for (const Accelerator& accel : LoadAcceleratorTable(IDR_MAINFRAME)) {
        ensure(accel.nCommand);
        QAction* pAction = m_actions[accel.nCommand];
        pAction->setShortcuts(pAction->shortcuts() << accel.key);
    }
    for (int nId : {ID_HELP_FINDER, ID_DEFAULT_HELP})
        ensure(nId);
}

void CMainFrame::CreateMenuBar()
{
    if (const auto entries = LoadMenuTable(IDR_MAINFRAME)) {
        FillMenuBar(menuBar(), *entries, [this](const MenuEntry& item, QMenu*) {
            QAction* pAction = m_actions.value(item.nCommand);
            pAction->setText(item.strText);
            return pAction;
        });
    }
    // Commands only the tray menu names take their text from there.
    if (const auto entries = LoadMenuTable(IDR_TRAYMENU); entries && !entries->empty()) {
        for (const MenuEntry& item : entries->front().children) {
            QAction* pAction = m_actions.value(item.nCommand);
            if (pAction && pAction->text().isEmpty())
                pAction->setText(item.strText);
        }
    }
}

void CMainFrame::CreateToolBar()
{
    //: The toolbar's name, in the menu of the toolbar area
    m_pToolBar = new QToolBar(tr("Toolbar"), this);
    m_pToolBar->setObjectName(QStringLiteral("toolbar%1").arg(IDR_MAINFRAME));
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->setIconSize(QSize(16, 16));
    for (const ToolbarButton& button : LoadToolbarTable(IDR_MAINFRAME)) {
        if (button.nCommand == 0)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(m_actions.value(button.nCommand));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    NameToolBarButtons(m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
    //: The status bar while nothing is pointed at
    m_pMessagePane = new QLabel(tr("Ready"), this);
    m_pMessagePane->setObjectName(QStringLiteral("messagePane"));
    statusBar()->addWidget(m_pMessagePane, 1);
    m_pNoTrayPane = new QLabel(this);
    m_pNoTrayPane->setObjectName(QStringLiteral("noTrayPane"));
    m_pNoTrayPane->setVisible(false);
    UpdateNoTrayPane();
    statusBar()->addWidget(m_pNoTrayPane);
    m_pKeyPanes = new CKeyStatePanes(this);
    statusBar()->addPermanentWidget(m_pKeyPanes);
}

void CMainFrame::ConnectFrameCommands()
{
    auto handle = [this](int nId, auto fn) {
        QAction* pAction = m_actions.value(nId);
        pAction->setEnabled(true);
        connect(pAction, &QAction::triggered, this, fn);
    };
    handle(ID_APP_EXIT, [this] { OnClose(); });
    handle(ID_APP_ABOUT, [this] { emit aboutRequested(); });
    handle(ID_TRAY_OPEN, [this] { OnOpen(); });
    for (int nId : {ID_HELP_INDEX, ID_HELP, ID_HELP_FINDER, ID_DEFAULT_HELP})
        handle(nId, [this] { OnHelp(); });

    auto bar = [this](int nId, QWidget* pBar) {
        QAction* pAction = m_actions.value(nId);
        pAction->setCheckable(true);
        pAction->setChecked(true);
        pAction->setEnabled(true);
        connect(pAction, &QAction::toggled, pBar, &QWidget::setVisible);
    };
    bar(ID_VIEW_TOOLBAR, m_pToolBar);
    bar(ID_VIEW_STATUS_BAR, statusBar());
    // The view ranges are one choice, shown as radio items.
    auto* pRanges = new QActionGroup(this);
    pRanges->setExclusive(true);
    for (int nId = ID_VIEW_TODAY; nId <= ID_VIEW_ALL; ++nId) {
        if (QAction* pAction = m_actions.value(nId)) {
            pAction->setCheckable(true);
            pRanges->addAction(pAction);
        }
    }
    // The toolbar can also be closed from its own context menu.
    connect(m_pToolBar, &QToolBar::visibilityChanged, this, [this](bool bVisible) {
        if (!isHidden() && !isMinimized())
            m_actions.value(ID_VIEW_TOOLBAR)->setChecked(bVisible);
    });
}

void CMainFrame::CreateTray()
{
    connect(&m_wndTray, &CSystemTray::trayNotify, this, &CMainFrame::OnTrayNotification);
    connect(&m_wndTray, &CSystemTray::command, this, &CMainFrame::OnCommand);
    connect(&m_wndTray, &CSystemTray::menuAboutToShow, this, [this](QMenu* pMenu) {
        ForEachCommandAction(pMenu, [this](QAction* pItem) {
            const QAction* pCommand = CommandAction(CommandOf(pItem));
            pItem->setEnabled(pCommand && pCommand->isEnabled());
        });
    });
    // The icon comes once the event loop runs, right after the window has
    // been asked to show: the window comes first. Starting minimized asks
    // for it at once.
    QTimer::singleShot(0, this, [this] { ShowTrayIcon(); });
}

void CMainFrame::ShowTrayIcon()
{
    if (m_bTrayStarted)
        return;
    m_bTrayStarted = true;
    // Without a notification area the program still runs; the window then
    // stays reachable in the taskbar instead of hiding, until one starts.
    AddTrayIcon();
    if (!m_bTrayAvailable)
        GetTrayHost().WatchForHost([this] { AddTrayIcon(); });
    m_wndTray.SetDefaultMenuItem(ID_TRAY_OPEN, false);
}

void CMainFrame::AddTrayIcon()
{
    if (m_bTrayAvailable)
        return;
    m_bTrayAvailable = m_wndTray.CreateTrayIcon(this, WM_TRAY_NOTIFY, m_strNormalTrayTip,
                                                CSystemTray::LoadTrayIcon(IDI_TRAY_NORMAL), IDR_TRAYMENU);
    m_pNoTrayPane->setVisible(!m_bTrayAvailable);
}

void CMainFrame::SetActivatesByToken(bool bByToken)
{
    m_bActivateByToken = bByToken;
    UpdateNoTrayPane();
}

void CMainFrame::UpdateNoTrayPane()
{
    if (m_bActivateByToken)
        //: The status bar without a notification area where no window can be minimized (Wayland)
        m_pNoTrayPane->setText(tr("No notification area: alarms need this window, so closing it asks whether to exit."));
    else
        m_pNoTrayPane->setText(tr("No notification area: alarms need this window, so closing it minimizes it."));
}

void CMainFrame::SetNormalTrayTip(const QString& strTip, bool bShowNow)
{
    m_strNormalTrayTip = strTip;
    if (bShowNow)
        m_wndTray.SetTrayTip(strTip);
}

void CMainFrame::SetClientView(QWidget* pView)
{
    setCentralWidget(pView);
}

QAction* CMainFrame::CommandAction(int nCommandId) const
{
    return m_actions.value(nCommandId, nullptr);
}

bool CMainFrame::OnCommand(int nCommandId)
{
    QAction* pAction = CommandAction(nCommandId);
    if (pAction == nullptr || !pAction->isEnabled())
        return false;
    pAction->trigger();
    return true;
}

void CMainFrame::ActivateFrame(int nCmdShow, const QString& strActivationToken)
{
    m_strActivationToken = strActivationToken;
    const int n = m_nHiddenActivations--;
    if (m_nHiddenActivations < 0)
        m_nHiddenActivations = 0;
    if (n > 0)
        nCmdShow = kSwHide;
    switch (nCmdShow) {
    case kSwHide:
        m_strActivationToken.clear();
        hide();
        return;
    case kSwShowMinimized:
        m_strActivationToken.clear();
        showMinimized();
        return;
    case kSwShowNormal:
        BringUp(true);
        return;
    default:
        BringUp(false);
        return;
    }
}

void CMainFrame::BringUp(bool bNormal)
{
    // A window on the screen stays the one it is, in its place: only a
    // hidden one is mapped. Where the window system lets no program
    // un-minimize its window, the activation request is what brings it back.
    const bool bMapping = isHidden();
    if (bNormal)
        showNormal();
    else {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    raise();
    if (m_bActivateByToken && bMapping && windowHandle() && !windowHandle()->isExposed()) {
        // An activation request for a surface not yet on the screen is
        // dropped by the compositor: it is made once the window is exposed.
        if (!m_bActivateOnExpose)
            windowHandle()->installEventFilter(this);
        m_bActivateOnExpose = true;
        return;
    }
    RequestActivation(KeyboardTarget());
}

QWidget* CMainFrame::KeyboardTarget()
{
    // A modal dialog blocks the window under it: the keys go to the dialog.
    QWidget* pModal = QApplication::activeModalWidget();
    return pModal && pModal->isVisible() ? pModal->window() : this;
}

void CMainFrame::RequestActivation(QWidget* pTarget)
{
    // Qt's Wayland plugin sends the token in XDG_ACTIVATION_TOKEN with the
    // next activation request (and then clears it): Qt 6.4 has no other way
    // to hand it one. Without one it asks for a token of its own only while
    // the program has the focus; otherwise the program asks the compositor
    // for one. Elsewhere the variable is not read, so it is not set.
    if (m_bActivateByToken && m_strActivationToken.isEmpty() && QGuiApplication::focusWindow() == nullptr)
        m_strActivationToken = QString::fromStdString(RequestWaylandActivationToken(kAppId));
    if (m_bActivateByToken && !m_strActivationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", m_strActivationToken.toUtf8());
    m_strActivationToken.clear();
    if (pTarget != this)
        pTarget->raise();
    pTarget->activateWindow();
    if (pTarget->isActiveWindow()) {
        m_activationWait.stop();
        return;
    }
    // The compositor or window manager may refuse (the window is on a
    // workspace not shown, or focus stealing is prevented).
    m_pActivationTarget = pTarget;
    m_activationWait.start();
}

void CMainFrame::OnActivationRefused()
{
    if (m_pActivationTarget && !m_pActivationTarget->isActiveWindow())
        QApplication::alert(m_pActivationTarget);
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bActivateOnExpose && pWatched == windowHandle() && pEvent->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        m_bActivateOnExpose = false;
        windowHandle()->removeEventFilter(this);
        RequestActivation(KeyboardTarget());
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CMainFrame::ShowAtStartup()
{
    m_nHiddenActivations = 0;
    show();
}

void CMainFrame::StartMinimized()
{
    m_nHiddenActivations = 0;
    ShowTrayIcon();
    if (!m_bTrayAvailable)
        showMinimized();
}

void CMainFrame::OnActivateInstance(const QString& strActivationToken)
{
    ActivateFrame(-1, strActivationToken);
}

void CMainFrame::OnOpen()
{
    ActivateFrame(kSwShowNormal);
}

void CMainFrame::UpdateTitle()
{
    if (m_pDoc == nullptr || m_pDoc->GetTitle().empty()) {
        setWindowTitle(QStringLiteral("Orvane"));
        return;
    }
    // A document without a file has no name of its own yet.
    QString strTitle = QString::fromStdString(m_pDoc->GetTitle());
    if (m_pDoc->GetPathName().empty())
        //: The name of a document that has no file yet
        strTitle = tr("Untitled");
    //: The window title: %1 is the name of the data file
    setWindowTitle(tr("%1 - Orvane").arg(strTitle));
}

bool CMainFrame::OnClose()
{
    const std::string strQuestion =
        tr("Alarms will NOT be displayed if you exit. Are you sure you want to exit?").toStdString();
    //: The caption of the exit question
    const std::string strCaption = tr("Exit").toStdString();
    if (AfxMessageBox(strQuestion, MbButtons::YesNoDefaultNo, MbIcon::Stop, strCaption) != IDYES)
        return false;
    OnDestroy();
    m_wndTray.RemoveTrayIcon();
    m_bExitConfirmed = true;
    emit exitConfirmed();
    return true;
}

void CMainFrame::OnDestroy()
{
    const QRect outer = ToScreenPixels(frameGeometry());
    QPoint topLeft = outer.topLeft();
    if (!ProgramPlacesWindows()) {
        // Nothing tells where the compositor put the window: the stored
        // position stays as it was, for a session where it counts.
        CRect stored;
        LoadWindowRect(stored);
        topLeft = QPoint(stored.left, stored.top);
    }
    SaveWindowRect({topLeft.x(), topLeft.y(), topLeft.x() + outer.width(), topLeft.y() + outer.height()});
}

void CMainFrame::OnHelp()
{
    ShowHelpManual();
}

int CMainFrame::OnTrayNotification(int nIconId, int nMouseMsg)
{
    return m_wndTray.HandleTrayNotification(nIconId, nMouseMsg);
}

void CMainFrame::HideToTray()
{
    if (m_bTrayAvailable)
        hide();
    else if (!isMinimized())
        showMinimized();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // The close box, the window menu's Close and Alt+F4 only hide the window:
    // only a confirmed exit closes it. Where there is neither a notification
    // area to hide to nor a minimizing the program can undo, closing is
    // exiting, asked first as File > Exit asks.
    if (m_bExitConfirmed || (!m_bTrayAvailable && m_bActivateByToken && OnClose())) {
        pEvent->accept();
        return;
    }
    if (m_bTrayAvailable || !m_bActivateByToken)
        HideToTray();
    pEvent->ignore();
}

bool CMainFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip) {
        // A prompt too long for the status bar ends in an ellipsis.
        const QString strTip = static_cast<QStatusTipEvent*>(pEvent)->tip();
        const int nWidth = statusBar()->width() - (m_pKeyPanes ? m_pKeyPanes->width() : 0) - 2 * kStatusTextMargin;
        statusBar()->showMessage(statusBar()->fontMetrics().elidedText(strTip, Qt::ElideRight, std::max(nWidth, 0)));
        return true;
    }
    const bool bResult = QMainWindow::event(pEvent);
    // The stored rectangle is the outer one: once the window system reports
    // the frame around the window, the client area gives up that much.
    const QEvent::Type type = pEvent->type();
    if (!m_bOuterSizeApplied && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && isVisible()) {
        const QSize frameExtra = frameGeometry().size() - size();
        if (frameExtra.width() > 0 || frameExtra.height() > 0) {
            m_bOuterSizeApplied = true;
            resize(size() - frameExtra);
        }
    }
    return bResult;
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::WindowStateChange && isMinimized() && m_bTrayAvailable)
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!LocalFilesOf(pEvent->mimeData()).isEmpty())
        pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QStringList paths = LocalFilesOf(pEvent->mimeData());
    if (paths.isEmpty())
        return;
    pEvent->acceptProposedAction();
    activateWindow();
    emit filesDropped(paths);
}
