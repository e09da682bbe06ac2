// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWakeUp.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// How long after its second begins the moment is met: the seconds of time()
// come from a coarse clock that may lag the precise one by a tick.
constexpr long kMarginNs = 30'000'000;
} // namespace

CTimerFdWakeUp::CTimerFdWakeUp(QObject* pParent) : QObject(pParent)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_pNotifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTimerFdWakeUp::OnReadable);
}

CTimerFdWakeUp::~CTimerFdWakeUp()
{
    delete m_pNotifier; // before its descriptor goes
    if (m_fd >= 0)
        ::close(m_fd);
}

void CTimerFdWakeUp::SetTimer(std::time_t tMoment)
{
    if (m_fd < 0)
        return;
    itimerspec spec{};
    spec.it_value.tv_sec = tMoment;
    spec.it_value.tv_nsec = kMarginNs;
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

void CTimerFdWakeUp::Arm(std::time_t tMoment)
{
    m_tMoment = tMoment;
    m_bArmed = true;
    SetTimer(tMoment);
}

void CTimerFdWakeUp::Disarm()
{
    m_bArmed = false;
    if (m_fd < 0)
        return;
    const itimerspec spec{};
    ::timerfd_settime(m_fd, 0, &spec, nullptr);
}

void CTimerFdWakeUp::OnReadable()
{
    std::uint64_t nExpirations = 0;
    if (::read(m_fd, &nExpirations, sizeof nExpirations) < 0) {
        if (errno != ECANCELED || !m_bArmed)
            return; // nothing to read after all, or nothing waited for
        // The clock was set: whatever is due by the new clock is looked at
        // now, and the moment stays armed by it.
        SetTimer(m_tMoment);
    } else {
        m_bArmed = false;
    }
    // The handler may run a dialog's loop and end this object meanwhile:
    // nothing here is touched after it.
    const std::function<void()> handler = m_handler;
    if (handler)
        handler();
}
