#pragma once
// CPrintSetupDialog: the printer set-up dialog behind Print Setup, titled
// "Print Setup". The user picks
//   - the printer ("printerName"): each printer of
//     CPrinterDefaults::ListPrinters(), then "Print to File (PDF)" with the
//     file to write ("outputFile"; a relative name is taken below the home
//     folder);
//   - the paper size ("paperSize"), among those the chosen printer supports,
//     or common sizes for a file or a printer that names none;
//   - the orientation ("portrait", "landscape").
// OK sets the printer up accordingly and closes the dialog; a printer that
// can no longer be used, or an empty file name, is told to the user (`tell`)
// and the dialog stays open. Cancel leaves the printer as it was.
//
// Ownership: the printer is the caller's and must outlive the dialog.

#include <QDialog>
#include <QPageSize>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace dravontile {

class CPrintSetupDialog : public QDialog {
public:
    // `printer`: the printer to set up; the dialog starts from its paper size
    // and orientation. `printerName`: the printer to start on; empty, or a
    // name not in the list, starts on "Print to File (PDF)".
    // `tell`: shows a failure to the user (a message box).
    CPrintSetupDialog(QPrinter* printer, const QString& printerName,
                      std::function<void(const QString&)> tell, QWidget* parent = nullptr);

    // The printer chosen when the dialog was accepted; empty for a file.
    QString GetPrinterName() const { return m_chosenName; }

    void accept() override;

private:
    bool FileChosen() const;
    void OnPrinterChanged();
    void FillPaperSizes(const QPageSize& keep);
    void ChooseFile();

    QPrinter* m_printer;
    std::function<void(const QString&)> m_tell;
    QComboBox* m_printers = nullptr;
    QLabel* m_type = nullptr;
    QLabel* m_where = nullptr;
    QLabel* m_comment = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_browse = nullptr;
    QComboBox* m_paper = nullptr;
    std::vector<QPageSize> m_paperSizes; // one for each item of m_paper
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QString m_chosenName;
};

} // namespace dravontile
