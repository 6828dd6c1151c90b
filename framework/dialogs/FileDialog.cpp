#include "framework/dialogs/FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace dravontile {

CFileDialog::CFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
    setOption(QFileDialog::DontUseNativeDialog);
}

void CFileDialog::accept() {
    if (acceptMode() == QFileDialog::AcceptSave) {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QFileInfo info(chosen.front());
            if (!info.isDir() && !QFileInfo(info.absolutePath()).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe folder does not exist.\n"
                                                    "Check the folder name and try again.")
                                         .arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
    }
    QFileDialog::accept();
}

} // namespace dravontile
