#pragma once

#include <benchmark/benchmark.h>

namespace dravontile {

// The set-up the window and printing benchmarks share around Google
// Benchmark's runner: HOME and the XDG folders point into a fresh temporary
// folder before anything reads them (the program under measurement
// registers itself with the desktop and keeps settings and a recent-file
// list, none of which may reach the user's real folders), and a
// QApplication runs on Qt's offscreen platform unless another is set.
class CQtBenchmarkRun {
public:
    // Runs the benchmarks linked in, reporting to `reporter` (the console
    // when null), and returns main()'s exit status: 1 when the temporary home
    // cannot be made or an argument is not understood. The folder is removed
    // again before this returns.
    static int Run(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);
};

} // namespace dravontile
