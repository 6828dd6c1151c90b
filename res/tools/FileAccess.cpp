/*
 * Reads and writes whole files for the picture tool, sending every detected failure through Fail,
 * so callers need no error checks.
 */
#include "FileAccess.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace dravontile::pictures {

void Fail(const QString& message) {
    std::fprintf(stderr, "PictureMaker: %s\n", qPrintable(message));
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run.
    std::exit(1);
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
    }
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        lines << stream.readLine();
    }
    return lines;
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        Fail(QStringLiteral("cannot write %1").arg(path));
    }
}

} // namespace dravontile::pictures
