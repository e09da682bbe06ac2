// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what a desktop program costs: starts it, times exec to its first
// viewable window (at least 100 x 100 pixels, _NET_WM_PID of the program),
// then counts the context switches of all its threads and the CPU they used
// over idle seconds, optionally once more after iconifying the window, and
// reports its peak resident memory. One line of "name=value" pairs on
// standard output.
//
//   desktop_probe [--settle S] [--minute] [--idle S] [--hide] [--timeout S] -- PROGRAM ARGS...
//
// Counting starts S seconds (default 3) after the window shows, or with
// --minute at least that long and two seconds past a minute of the clock:
// until then Orvane's due check runs every second, by design.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Counters {
    long long nSwitches = 0; // voluntary + involuntary
    long long nCpuNs = 0;    // time on a CPU
};
// By thread id. A thread that ends between two readings takes its counts
// with it; one that starts counts from zero.
using ThreadCounters = std::map<std::string, Counters>;

long long StatusField(const std::string& strPath, const char* pszName)
{
    std::ifstream in(strPath);
    std::string line;
    const std::size_t nLen = std::strlen(pszName);
    while (std::getline(in, line)) {
        if (line.compare(0, nLen, pszName) == 0 && line.size() > nLen && line[nLen] == ':')
            return std::atoll(line.c_str() + nLen + 1);
    }
    return 0;
}

ThreadCounters ReadCounters(pid_t pid)
{
    ThreadCounters threads;
    const std::string strTasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* pDir = opendir(strTasks.c_str());
    if (pDir == nullptr)
        return threads;
    while (dirent* pEntry = readdir(pDir)) {
        if (pEntry->d_name[0] == '.')
            continue;
        const std::string strTask = strTasks + "/" + pEntry->d_name;
        Counters& c = threads[pEntry->d_name];
        c.nSwitches += StatusField(strTask + "/status", "voluntary_ctxt_switches");
        c.nSwitches += StatusField(strTask + "/status", "nonvoluntary_ctxt_switches");
        std::ifstream sched(strTask + "/schedstat");
        long long nNs = 0;
        if (sched >> nNs)
            c.nCpuNs += nNs;
    }
    closedir(pDir);
    return threads;
}

// What the threads of the second reading did since the first.
Counters Difference(const ThreadCounters& before, const ThreadCounters& after)
{
    Counters d;
    for (const auto& [strTid, c] : after) {
        const auto it = before.find(strTid);
        d.nSwitches += c.nSwitches - (it == before.end() ? 0 : it->second.nSwitches);
        d.nCpuNs += c.nCpuNs - (it == before.end() ? 0 : it->second.nCpuNs);
    }
    return d;
}

long WindowPid(Display* pDisplay, Window w)
{
    static const Atom atomPid = XInternAtom(pDisplay, "_NET_WM_PID", False);
    Atom type = None;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    long nPid = -1;
    if (XGetWindowProperty(pDisplay, w, atomPid, 0, 1, False, XA_CARDINAL, &type, &nFormat, &nItems, &nAfter,
                           &pData) == Success
        && pData != nullptr) {
        if (type == XA_CARDINAL && nFormat == 32 && nItems == 1)
            nPid = long(*reinterpret_cast<unsigned long*>(pData));
        XFree(pData);
    }
    return nPid;
}

// A viewable window of the process among the children of parent, two levels
// down (a window manager puts a frame around each top-level window).
Window FindShownWindow(Display* pDisplay, Window parent, pid_t pid, int nDepth)
{
    Window root = 0, up = 0, *pChildren = nullptr;
    unsigned int nChildren = 0;
    if (!XQueryTree(pDisplay, parent, &root, &up, &pChildren, &nChildren))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < nChildren && found == 0; ++i) {
        XWindowAttributes attrs;
        if (!XGetWindowAttributes(pDisplay, pChildren[i], &attrs) || attrs.map_state != IsViewable)
            continue;
        if (attrs.width >= 100 && attrs.height >= 100 && WindowPid(pDisplay, pChildren[i]) == pid)
            found = pChildren[i];
        else if (nDepth > 1)
            found = FindShownWindow(pDisplay, pChildren[i], pid, nDepth - 1);
    }
    if (pChildren)
        XFree(pChildren);
    return found;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; } // windows come and go while we look

void SleepSeconds(double dSecs) { std::this_thread::sleep_for(std::chrono::duration<double>(dSecs)); }

} // namespace

int main(int argc, char** argv)
{
    double dSettle = 3, dIdle = 60, dTimeout = 30;
    bool bHide = false, bMinute = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--hide")
            bHide = true;
        else if (arg == "--minute")
            bMinute = true;
        else if (arg == "--settle" && i + 1 < argc)
            dSettle = std::atof(argv[++i]);
        else if (arg == "--idle" && i + 1 < argc)
            dIdle = std::atof(argv[++i]);
        else if (arg == "--timeout" && i + 1 < argc)
            dTimeout = std::atof(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--settle S] [--minute] [--idle S] [--hide] [--timeout S] -- PROGRAM ARGS...\n",
                         argv[0]);
            return 2;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr, "%s: no program given\n", argv[0]);
        return 2;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);

    const Clock::time_point start = Clock::now();
    const std::time_t tStartWall = std::time(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    // Told by the X server when a top-level window (or a window manager's
    // frame) is mapped, so that looking costs the server nothing meanwhile.
    XSelectInput(pDisplay, DefaultRootWindow(pDisplay), SubstructureNotifyMask);
    XFlush(pDisplay);
    Window window = 0;
    bool bLook = true;
    while (window == 0) {
        if (bLook)
            window = FindShownWindow(pDisplay, DefaultRootWindow(pDisplay), pid, 2);
        if (window != 0)
            break;
        pollfd fd{ConnectionNumber(pDisplay), POLLIN, 0};
        poll(&fd, 1, 50);
        bLook = false;
        while (XPending(pDisplay) > 0) {
            XEvent event;
            XNextEvent(pDisplay, &event);
            bLook = bLook || event.type == MapNotify;
        }
        int nStatus = 0;
        if (waitpid(pid, &nStatus, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: the program ended before it showed a window\n", argv[0]);
            return 1;
        }
        if (Clock::now() - start > std::chrono::duration<double>(dTimeout)) {
            std::fprintf(stderr, "%s: no window after %g s\n", argv[0], dTimeout);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
    }
    const double dStartMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    std::ostringstream out;
    out << "start_ms=" << int(dStartMs + 0.5);
    auto measure = [&](const char* pszPrefix) {
        SleepSeconds(dSettle);
        // Two seconds past the first minute of the clock that began after the start.
        const std::time_t tAligned = (tStartWall / 60 + 1) * 60 + 2;
        while (bMinute && std::time(nullptr) < tAligned)
            SleepSeconds(0.1);
        const ThreadCounters before = ReadCounters(pid);
        SleepSeconds(dIdle);
        const Counters d = Difference(before, ReadCounters(pid));
        out << ' ' << pszPrefix << "switches=" << d.nSwitches;
        out << ' ' << pszPrefix << "cpu_ms=" << double(d.nCpuNs) / 1e6;
    };
    measure("");
    if (bHide) {
        // The window manager iconifies it, as the minimize box does.
        XIconifyWindow(pDisplay, window, DefaultScreen(pDisplay));
        XFlush(pDisplay);
        measure("hidden_");
    }
    out << " peak_rss_kib=" << StatusField("/proc/" + std::to_string(pid) + "/status", "VmHWM");
    XCloseDisplay(pDisplay);

    kill(pid, SIGTERM);
    for (int nTries = 0; nTries < 50; ++nTries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::printf("%s\n", out.str().c_str());
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%s\n", out.str().c_str());
    return 0;
}
