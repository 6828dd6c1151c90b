#include "framework/platform/ShellLauncher.h"
#include "res/ProgramIdentity.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString name = QString::fromUtf8(dravontile::res::kProgramIdentity.programName);
    const QString program =
        dravontile::CShellLauncher::FindExecutable(QCoreApplication::applicationFilePath(), name);
    return dravontile::CShellLauncher(program, name).Run(QCoreApplication::arguments().mid(1));
}
