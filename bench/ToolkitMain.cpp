#include "support/qt/Toolkit.h"

#include <benchmark/benchmark.h>

/// For the benchmarks that need a stage.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto toolkit = rummy::test::startToolkit();
    benchmark::RunSpecifiedBenchmarks();
}
