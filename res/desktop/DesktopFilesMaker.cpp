// Build-time tool: writes the desktop entry and the shared-mime-info package
// that the installation puts into share/applications and share/mime/packages.
// They come from the same code and the same identity and strings as the
// per-user registration at start, so the two never disagree; the installed
// entry names the programs by their bare names, to be found on PATH wherever
// the package puts them.
//
//   dravontile_desktop_files_maker OUTPUT_FOLDER
// writes OUTPUT_FOLDER/<program>.desktop and OUTPUT_FOLDER/<program>.xml.

#include "framework/core/StandardResourceIds.h"
#include "framework/docview/DocTemplate.h"
#include "framework/platform/DesktopRegistration.h"
#include "framework/platform/DocumentFile.h"
#include "framework/platform/ShellLauncher.h"
#include "res/ProgramIdentity.h"
#include "res/Resources.h"

#include <QDir>
#include <QString>

#include <cstdio>

namespace {

using namespace dravontile;

bool WriteFile(const QString& path, const QByteArray& content) {
    if (!CDocumentFile::WriteWholeInNewFolders(path, content)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString DocumentTypeField(CDocTemplate::DocStringIndex field) {
    return QString::fromUtf8(StringResourceField(res::LoadString(res::IDR_DRAVONTYPE), field));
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
    const QString program = QString::fromUtf8(res::kProgramIdentity.programName);
    const CDesktopRegistration registration(
        res::kProgramIdentity,
        {QString::fromUtf8(res::LoadString(StandardIds::AFX_IDS_APP_TITLE)),
         DocumentTypeField(CDocTemplate::regFileTypeName),
         DocumentTypeField(CDocTemplate::filterExt)},
        program, CShellLauncher::LauncherName(program), {});
    const bool written = WriteFile(folder + QLatin1Char('/') + program + QLatin1String(".desktop"),
                                   registration.DesktopEntry().toUtf8()) &&
                         WriteFile(folder + QLatin1Char('/') + program + QLatin1String(".xml"),
                                   registration.MimePackage());
    return written ? 0 : 1;
}
