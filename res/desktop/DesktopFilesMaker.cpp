// Build-time tool: writes the desktop entry and the shared-mime-info package
// that the installation puts into share/applications and share/mime/packages.
// They come from the same code as the per-user registration at start, so the
// two never disagree; the installed entry names the programs by their bare
// names, to be found on PATH wherever the package puts them.
//
//   dravontile_desktop_files_maker OUTPUT_FOLDER
// writes OUTPUT_FOLDER/dravontile.desktop and OUTPUT_FOLDER/dravontile.xml.

#include "framework/platform/AtomicFile.h"
#include "framework/platform/DesktopRegistration.h"

#include <QDir>
#include <QString>

#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& content) {
    if (!dravontile::CAtomicFile::Write(path, content)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const dravontile::CDesktopRegistration registration(QStringLiteral("dravontile"),
                                                        QStringLiteral("dravontile-open"), {});
    const QString id = QLatin1String(dravontile::CDesktopRegistration::kDesktopId);
    const bool written = WriteFile(folder + QLatin1Char('/') + id + QLatin1String(".desktop"),
                                   registration.DesktopEntry().toUtf8()) &&
                         WriteFile(folder + QLatin1Char('/') + id + QLatin1String(".xml"),
                                   dravontile::CDesktopRegistration::MimePackage());
    return written ? 0 : 1;
}
