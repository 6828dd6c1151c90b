/*
 * Prepares the process environment in the constructor, then has Run build the QApplication, which
 * reads that environment, and hand over to Google Benchmark.
 */
#include "bench/QtBenchmarkRun.h"

#include "TemporaryHome.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace dravontile {

CQtBenchmarkRun::CQtBenchmarkRun() {
    m_ready = m_scratch.isValid() && test::PointHomeAt(m_scratch.path().toStdString());
    if (!m_ready)
        std::fprintf(stderr, "cannot make a temporary home folder\n");
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int CQtBenchmarkRun::Run(int argc, char** argv, benchmark::BenchmarkReporter* reporter) const {
    if (!m_ready)
        return 1;
    // QApplication goes first because it takes Qt's own options out of argv; left in, they would
    // be rejected below as unrecognised.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace dravontile
