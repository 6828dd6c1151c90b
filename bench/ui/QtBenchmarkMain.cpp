// main() of the window benchmarks: a QApplication (offscreen unless another
// platform is set) around Google Benchmark's runner.
//
// Before anything reads them, HOME and the XDG folders point into a fresh
// temporary folder, removed again at the end: the program under measurement
// registers itself with the desktop and keeps settings and a recent-file
// list, none of which may reach the user's real folders.

#include "TemporaryHome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Outlives the application object, so that nothing is written into the
    // folder after it has been removed.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !dravontile::test::PointHomeAt(scratch.path().toStdString())) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
