// The Dravontile window program.

#include "app/Dravontile.h"

namespace {
dravontile::CDravontileApp theApp;
}

int main(int argc, char** argv) {
    return dravontile::AfxWinMain(argc, argv);
}
