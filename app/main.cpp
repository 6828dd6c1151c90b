// The Dravontile window program.

#include "app/Dravontile.h"

#include <QApplication>

namespace {
dravontile::CDravontileApp theApp;
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return dravontile::AfxWinMain();
}
