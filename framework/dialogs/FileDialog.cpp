#include "framework/dialogs/FileDialog.h"

#include "framework/platform/FileName.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace dravontile {

CFileDialog::CFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {
    setOption(QFileDialog::DontUseNativeDialog);
}

void CFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    // The dialog shows a name that is not text with U+FFFD and would call the
    // file it lists missing; the file the name stands for is taken instead.
    if (acceptMode() == QFileDialog::AcceptOpen && chosen.size() == 1 &&
        !QFileInfo::exists(chosen.front()) &&
        CFileName::FromDialog(chosen.front()) != chosen.front()) {
        QDialog::accept();
        return;
    }
    if (acceptMode() == QFileDialog::AcceptSave) {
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
