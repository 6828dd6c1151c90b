#include "framework/CShellLauncher.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString program = CShellLauncher::FindProgram(QCoreApplication::applicationFilePath(),
                                                        QStringLiteral("dravontile"));
    return CShellLauncher(program, QStringLiteral("dravontile"))
        .Run(QCoreApplication::arguments().mid(1));
}
