// Test tool: prints the MIME type that Qt's QMimeDatabase gives each file
// named on the command line, one line each, as a program built on Qt sees
// it (file dialogs, file managers on Qt).
//
//   dravontile_mime_type_of FILE...

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: dravontile_mime_type_of FILE...\n");
        return 2;
    }
    const QMimeDatabase database;
    for (const QString& file : files)
        std::printf("%s\n", qPrintable(database.mimeTypeForFile(file).name()));
    return 0;
}
