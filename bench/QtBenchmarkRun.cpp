#include "bench/QtBenchmarkRun.h"

#include "TemporaryHome.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace dravontile {

int CQtBenchmarkRun::Run(int argc, char** argv, benchmark::BenchmarkReporter* reporter) {
    // Outlives the application object, so that nothing is written into the
    // folder after it has been removed.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !test::PointHomeAt(scratch.path().toStdString())) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace dravontile
