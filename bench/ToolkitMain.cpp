#include "support/qt/Toolkit.h"

#include <benchmark/benchmark.h>

/// For the benchmarks that need a stage, which draws as the app would on this device.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto toolkit = rummy::test::startToolkit(rummy::test::Renderer::AppsChoice);
    benchmark::RunSpecifiedBenchmarks();
}
