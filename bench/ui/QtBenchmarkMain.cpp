// main() of the window benchmarks.

#include "bench/QtBenchmarkRun.h"

int main(int argc, char** argv) {
    return dravontile::CQtBenchmarkRun::Run(argc, argv);
}
