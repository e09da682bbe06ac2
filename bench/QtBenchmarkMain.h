// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark that needs widgets: the registered benchmarks run
// inside an offscreen QApplication, and cleanUp releases what they built
// while that application still exists.

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "view/OrvaneView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

// What a list runs on in a benchmark: the system clock, no wake-up, and a
// sound, notifications and clipboard that do nothing.
inline ViewSeams BenchSeams()
{
    struct Quiet : ISound, INotifications, IClipboard {
        bool Play(const std::string&, bool) override { return true; }
        void Stop() override {}
        bool CanPlay(const std::string&, std::string&) override { return true; }
        void ShowAlert(const std::string&, const std::string&, ActivateHandler, std::function<void()>) override {}
        void CloseAlert() override {}
        ClipboardResult SetText(const std::string&) override { return ClipboardResult::Placed; }
    };
    static Quiet quiet;
    return {GetClock(), nullptr, quiet, quiet, quiet};
}

inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cleanUp();
    return 0;
}
