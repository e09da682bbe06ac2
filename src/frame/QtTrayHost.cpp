// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/QtTrayHost.h"

#include "frame/SystemTray.h"
#include "frame/XTrayWatcher.h"
#include "frame/XWindowPixels.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

int MouseMessageOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return kWmRButtonUp;
    case QSystemTrayIcon::Trigger:
        return kWmLButtonDown;
    case QSystemTrayIcon::DoubleClick:
        return kWmLButtonDblClk;
    case QSystemTrayIcon::MiddleClick:
        return kWmMButtonDown;
    default:
        return 0;
    }
}

ITrayHost* g_pTrayHost = nullptr;

// The size of an icon in an XEmbed tray, in screen pixels.
constexpr int kXEmbedIconSize = 22;

// Qt's window for an icon in an XEmbed tray asks for at least 22 x 22 of its
// own pixels, which at a scale of 2 is twice what a tray of 22 screen pixels
// gives: the tray cuts it. It is made to ask for the tray's standard size in
// screen pixels instead and then for a square as large as the tray's side
// (a tray fixes one side, the height of a panel along the top, and takes the
// other from what the icon asks for). The window has the size the tray
// gives, and the icon is drawn whole to it at the screen's pixel ratio.
class CXEmbedIconSizer : public QObject {
public:
    explicit CXEmbedIconSizer(QWidget& window) : QObject(&window), m_window(window)
    {
        const int nSize = std::max(1, int(kXEmbedIconSize / window.devicePixelRatioF()));
        window.setMinimumSize(nSize, nSize);
        if (window.width() > nSize || window.height() > nSize)
            window.resize(std::min(window.width(), nSize), std::min(window.height(), nSize));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == &m_window && pEvent->type() == QEvent::Resize) {
            // In screen pixels, so that a fractional scale never asks for
            // part of a pixel more than the tray gives.
            const qreal dpr = m_window.devicePixelRatioF();
            const QSize pixels = XWindowPixelSize(m_window.winId());
            if (!pixels.isValid())
                return QObject::eventFilter(pWatched, pEvent);
            const int nSide = std::max(pixels.width(), pixels.height());
            const int nMinimum = std::max(1, int(nSide / dpr + 1e-6));
            if (nMinimum > m_window.minimumWidth() || nMinimum > m_window.minimumHeight())
                m_window.setMinimumSize(nMinimum, nMinimum);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget& m_window;
};

// Sizes the XEmbed windows that showing an icon created (those not in before).
void FitXEmbedWindows(const QWidgetList& before)
{
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->objectName() == QLatin1String("QSystemTrayIconSys") && !before.contains(pWindow) &&
            pWindow->findChild<CXEmbedIconSizer*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
            new CXEmbedIconSizer(*pWindow);
    }
}

} // namespace

bool CQtTrayHost::AddIcon(const TrayIconData& nid, std::function<void(int nMouse)> onMouse)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || m_icons.count(nid.uID) != 0)
        return false;
    auto pIcon = std::make_unique<QSystemTrayIcon>(nid.hIcon);
    pIcon->setToolTip(nid.szTip);
    QObject::connect(pIcon.get(), &QSystemTrayIcon::activated, pIcon.get(),
                     [onMouse](QSystemTrayIcon::ActivationReason reason) { onMouse(MouseMessageOf(reason)); });
    const QWidgetList before = QApplication::topLevelWidgets();
    pIcon->show();
    FitXEmbedWindows(before);
    if (!pIcon->isVisible())
        return false;
    m_icons[nid.uID] = std::move(pIcon);
    return true;
}

bool CQtTrayHost::ModifyIcon(const TrayIconData& nid)
{
    const auto it = m_icons.find(nid.uID);
    if (it == m_icons.end())
        return false;
    if (nid.uFlags & NIF_ICON)
        it->second->setIcon(nid.hIcon);
    if (nid.uFlags & NIF_TIP)
        it->second->setToolTip(nid.szTip);
    return true;
}

bool CQtTrayHost::DeleteIcon(const TrayIconData& nid)
{
    return m_icons.erase(nid.uID) != 0;
}

bool CQtTrayHost::SetMenu(const TrayIconData& nid, QMenu* pMenu)
{
    const auto it = m_icons.find(nid.uID);
    if (it == m_icons.end())
        return false;
    it->second->setContextMenu(pMenu);
    return true;
}

bool CQtTrayHost::WatchForHost(std::function<void()> onAppear)
{
    return WatchForXTrayManager(std::move(onAppear));
}

ITrayHost& GetTrayHost()
{
    static CQtTrayHost s_desktopHost;
    return g_pTrayHost ? *g_pTrayHost : s_desktopHost;
}

void SetTrayHost(ITrayHost* pHost)
{
    g_pTrayHost = pHost;
}
