#pragma once
// CFileDialog: Qt's own (non-native) file dialog with the checks the
// program's Save As needs beyond Qt's: a name typed into a folder that does
// not exist is refused inside the dialog, with a message, and the dialog
// stays open, instead of being accepted and failing later.

#include <QFileDialog>

namespace dravontile {

class CFileDialog : public QFileDialog {
public:
    CFileDialog(QWidget* parent, const QString& caption);

    void accept() override;
};

} // namespace dravontile
