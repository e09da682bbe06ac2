// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalQuit.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignalWrite(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_fds[0], &c, 1);
}
} // namespace

CSignalQuit::CSignalQuit()
{
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_fds[1], F_SETFL, O_NONBLOCK);
    m_pNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CSignalQuit::OnSignal);
    struct sigaction action {};
    action.sa_handler = OnSignalWrite;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
}

CSignalQuit::~CSignalQuit()
{
    if (!m_pNotifier)
        return;
    for (int nSignal : kSignals)
        ::signal(nSignal, SIG_DFL);
    delete m_pNotifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void CSignalQuit::OnSignal()
{
    char buf[16];
    while (::read(g_fds[1], buf, sizeof buf) > 0) {
    }
    emit quitRequested();
}
