// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the Qt event loop until a condition holds or two seconds pass.

#include <QCoreApplication>
#include <QElapsedTimer>

template <class Pred> bool SpinUntil(Pred pred)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}
