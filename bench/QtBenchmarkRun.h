#pragma once

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace dravontile {

// The set-up the window and printing benchmarks share: HOME and the XDG
// folders point into a fresh temporary folder before anything reads them
// (the program under measurement registers itself with the desktop and
// keeps settings and a recent-file list, none of which may reach the user's
// real folders), and Qt runs on its offscreen platform unless another is
// set. Create it first thing in main(), before any QApplication; the folder
// is removed when it is destroyed, so it must outlive the application.
class CQtBenchmarkRun {
public:
    CQtBenchmarkRun();
    CQtBenchmarkRun(const CQtBenchmarkRun&) = delete;
    CQtBenchmarkRun& operator=(const CQtBenchmarkRun&) = delete;

    // False, with a message on standard error, when the temporary home
    // could not be made: the benchmark must not run.
    bool IsReady() const { return m_ready; }

    // Runs the Google benchmarks linked in within a QApplication, reporting
    // to `reporter` (the console when null), and returns main()'s exit
    // status: 1 when not ready or when an argument is not understood.
    int Run(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) const;

private:
    QTemporaryDir m_scratch;
    bool m_ready = false;
};

} // namespace dravontile
