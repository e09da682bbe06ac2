// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the Qt event loop until a condition holds or the time (two seconds
// unless told) passes.

#include <QCoreApplication>
#include <QElapsedTimer>

template <class Pred> bool SpinUntil(Pred pred, qint64 nMilliseconds = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < nMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}
