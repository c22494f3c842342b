#pragma once
// The main() of the benchmark programs: the Qt application the measured
// code needs (QCoreApplication, QGuiApplication or QApplication; the GUI
// ones on the offscreen platform unless another is set), then the
// benchmarks. `vorher` runs first (pictures for a look), `nachher` before
// the application ends (objects that must not outlive it).

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <type_traits>

template <class Anwendung>
int BenchmarksAusfuehren(int argc, char** argv, const std::function<void()>& vorher = {},
                         const std::function<void()>& nachher = {})
{
    if constexpr (!std::is_same_v<Anwendung, QCoreApplication>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Anwendung app(argc, argv);
    if (vorher)
        vorher();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (nachher)
        nachher();
    return 0;
}
