// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

CKeyGuard::CKeyGuard(QWidget& window) : QObject(&window), m_window(window) {}

void CKeyGuard::Start(int nMs)
{
    if (nMs <= 0)
        return;
    m_nMs = nMs;
    m_started.start();
    // Keys reach the focused control through the application first.
    QCoreApplication::instance()->installEventFilter(this);
}

void CKeyGuard::Stop()
{
    m_started.invalidate();
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->removeEventFilter(this);
}

bool CKeyGuard::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (pWidget == nullptr || (pWidget != &m_window && !m_window.isAncestorOf(pWidget)))
        return false;
    if (m_started.isValid() && m_started.elapsed() < m_nMs)
        return true; // typed before the user could have seen the window
    Stop();
    return false;
}
