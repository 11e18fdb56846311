/*
 * Runs the registered benchmarks with only the errors of the log printed, and fails the process if
 * an error was logged, even when every benchmark finished.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    using coil::Log;
    const Log::Redirect errorsOnly([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) Log::Print(level, line);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
