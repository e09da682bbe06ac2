#pragma once
// The main of a benchmark that needs widgets: the registered benchmarks run
// inside an offscreen QApplication, and cleanUp releases what they built
// while that application still exists.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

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
