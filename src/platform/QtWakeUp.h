// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wake-up on a timerfd of the real-time clock, armed at an absolute
// moment and cancelled when the clock is set, watched by the GUI thread's
// event loop.

#include "WakeUp.h"

#include <QObject>

class QSocketNotifier;

class CTimerFdWakeUp final : public QObject, public IWakeUp {
    Q_OBJECT
public:
    explicit CTimerFdWakeUp(QObject* pParent = nullptr);
    ~CTimerFdWakeUp() override;
    CTimerFdWakeUp(const CTimerFdWakeUp&) = delete;
    CTimerFdWakeUp& operator=(const CTimerFdWakeUp&) = delete;

    // False when the system gave no timerfd: then nothing is ever called.
    bool IsValid() const { return m_fd >= 0; }

    void SetHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
    void Arm(std::time_t tMoment) override;
    void Disarm() override;

private:
    void SetTimer(std::time_t tMoment);
    void OnReadable();

    int m_fd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    std::function<void()> m_handler;
    std::time_t m_tMoment = 0;
    bool m_bArmed = false;
};
