// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the event loop in order when the process is asked to stop (SIGTERM,
// SIGINT, SIGHUP), so that the usual shutdown runs.

#include <QObject>

class QSocketNotifier;

class CSignalQuit : public QObject {
    Q_OBJECT
public:
    CSignalQuit();
    ~CSignalQuit() override;

signals:
    void quitRequested();

private:
    void OnSignal();

    QSocketNotifier* m_pNotifier = nullptr;
};
