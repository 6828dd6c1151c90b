// main() of the window benchmarks.

#include "bench/QtBenchmarkRun.h"

int main(int argc, char** argv) {
    const dravontile::CQtBenchmarkRun run;
    return run.Run(argc, argv);
}
