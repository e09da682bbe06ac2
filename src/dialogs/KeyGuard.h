// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the keys away from a window for its first moments on screen: a
// window that comes up on its own (an alert) takes the focus from whatever
// the user is typing into, and a Space or Return meant for another program
// must not answer it unseen. The mouse works at once.

#include <QElapsedTimer>
#include <QObject>

class QWidget;

class CKeyGuard : public QObject {
    Q_OBJECT
public:
    explicit CKeyGuard(QWidget& window);

    // From now on, keys for the window and its controls are dropped for nMs.
    void Start(int nMs);
    void Stop();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget& m_window;
    QElapsedTimer m_started;
    int m_nMs = 0;
};
