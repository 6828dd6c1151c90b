#include "framework/platform/FileName.h"
#include "framework/platform/ShellLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

// The launcher serves the program whose name its own file name carries
// ("dravontile-open" serves "dravontile"), found beside it or on PATH.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString name = dravontile::CShellLauncher::ProgramNameOf(QFileInfo(self).fileName());
    if (name.isEmpty()) {
        std::fprintf(stderr, "%s: the launcher's file name must be <program>-open\n",
                     QFileInfo(self).fileName().toLocal8Bit().constData());
        return 2;
    }
    const QString program = dravontile::CShellLauncher::FindExecutable(self, name);
    return dravontile::CShellLauncher(program, name)
        .Run(dravontile::CFileName::FromArguments(argc, argv));
}
