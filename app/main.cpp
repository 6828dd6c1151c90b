// The Dravontile window program.

#include "app/DravontileApp.h"

namespace {
dravontile::CDravontileApp theApp;
}

int main(int argc, char** argv) {
    return dravontile::AfxWinMain(argc, argv);
}
