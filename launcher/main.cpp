#include "framework/platform/ShellLauncher.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString program = dravontile::CShellLauncher::FindExecutable(
        QCoreApplication::applicationFilePath(), QStringLiteral("dravontile"));
    return dravontile::CShellLauncher(program, QStringLiteral("dravontile"))
        .Run(QCoreApplication::arguments().mid(1));
}
