/*
 * Lets the user pick a printer or a PDF file, the paper and the orientation. The controls hold the
 * choices, and the QPrinter is changed only in accept(), so cancelling leaves it alone. Picking
 * another printer runs OnPrinterChanged, which refreshes the details shown. FillPaperSizes builds
 * m_paperSizes and the paper box in the same order, and the other methods rely on an index in one
 * being valid in the other. FileChosen tells both of them, and accept(), which kind of target is
 * selected.
 */
#include "framework/printsupport/PrintSetupDialog.h"

#include "framework/printsupport/PrinterDefaults.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravontile {

namespace {

// Offered for a file, and for a printer that names no sizes of its own.
constexpr QPageSize::PageSizeId kCommonSizes[] = {
    QPageSize::A4,     QPageSize::A3,    QPageSize::A5,        QPageSize::B5,
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid,
};

} // namespace

// Widgets made here without a parent get one when their layouts are put together, and are then
// deleted with the dialog. The tell callback carries the messages for input that accept() turns
// down.
CPrintSetupDialog::CPrintSetupDialog(QPrinter* printer, const QString& printerName,
                                     std::function<void(const QString&)> tell, QWidget* parent)
    : QDialog(parent), m_printer(printer), m_tell(std::move(tell)) {
    setWindowTitle(QStringLiteral("Print Setup"));

    auto* printerBox = new QGroupBox(QStringLiteral("Printer"));
    auto* printerForm = new QFormLayout(printerBox);
    m_printers = new QComboBox;
    m_printers->setObjectName(QStringLiteral("printerName"));
    // Each name is stored twice, as the label and as the item's data; lookups go by the data.
    const CPrinterDefaults::PrinterList list = CPrinterDefaults::ListPrinters();
    for (const QString& name : list.names)
        m_printers->addItem(name, name);
    m_printers->addItem(QStringLiteral("Print to File (PDF)")); // no data: the file
    // With "Office" and "Lab" listed, "Lab" gives index 1. An empty name, or a printer that is no
    // longer listed, gives -1 and so selects the last entry, index 2, which is the file. That
    // entry is always added, so the index is valid even with no printers.
    const int start = printerName.isEmpty() ? -1 : m_printers->findData(printerName);
    m_printers->setCurrentIndex(start >= 0 ? start : m_printers->count() - 1);
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"));
    nameLabel->setBuddy(m_printers);
    printerForm->addRow(nameLabel, m_printers);
    m_type = new QLabel;
    m_where = new QLabel;
    m_comment = new QLabel;
    printerForm->addRow(QStringLiteral("Type:"), m_type);
    printerForm->addRow(QStringLiteral("Where:"), m_where);
    printerForm->addRow(QStringLiteral("Comment:"), m_comment);
    // Offers the file the printer is set to already, else print.pdf in the home folder.
    m_file = new QLineEdit(printer->outputFileName().isEmpty()
                               ? QDir::home().filePath(QStringLiteral("print.pdf"))
                               : printer->outputFileName());
    m_file->setObjectName(QStringLiteral("outputFile"));
    // Room for about 40 characters: at an average width of 8 pixels, 320 pixels.
    m_file->setMinimumWidth(m_file->fontMetrics().averageCharWidth() * 40);
    m_browse = new QPushButton(QStringLiteral("&Browse..."));
    m_browse->setObjectName(QStringLiteral("browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"));
    fileLabel->setBuddy(m_file);
    printerForm->addRow(fileLabel, fileRow);

    auto* paperBox = new QGroupBox(QStringLiteral("Paper"));
    auto* paperForm = new QFormLayout(paperBox);
    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("paperSize"));
    auto* sizeLabel = new QLabel(QStringLiteral("Si&ze:"));
    sizeLabel->setBuddy(m_paper);
    paperForm->addRow(sizeLabel, m_paper);

    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"));
    auto* orientationColumn = new QVBoxLayout(orientationBox);
    m_portrait = new QRadioButton(QStringLiteral("P&ortrait"));
    m_portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(QStringLiteral("L&andscape"));
    m_landscape->setObjectName(QStringLiteral("landscape"));
    orientationColumn->addWidget(m_portrait);
    orientationColumn->addWidget(m_landscape);
    // Read once, before anything is changed: it supplies the orientation here and the starting
    // paper size at the end.
    const QPageLayout layout = printer->pageLayout();
    (layout.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperBox, 1);
    paperRow->addWidget(orientationBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(printerBox);
    column->addLayout(paperRow);
    column->addWidget(buttons);

    // Connected only after the list is filled and its entry selected, so those steps do not call
    // OnPrinterChanged before the controls it uses exist.
    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] { OnPrinterChanged(); });
    connect(m_browse, &QPushButton::clicked, this, [this] { ChooseFile(); });
    // The paper box is still empty, so its index is -1 and this call sets only the details and the
    // file fields. The next line then fills the sizes, starting from the printer's present one.
    OnPrinterChanged();
    FillPaperSizes(layout.pageSize());
}

bool CPrintSetupDialog::FileChosen() const {
    // An entry added without data yields an invalid QVariant. Adding another entry without data
    // would make it count as the file too.
    return !m_printers->currentData().isValid();
}

void CPrintSetupDialog::OnPrinterChanged() {
    const bool toFile = FileChosen();
    const QPrinterInfo info =
        toFile ? QPrinterInfo() : QPrinterInfo::printerInfo(m_printers->currentData().toString());
    m_type->setText(toFile ? QStringLiteral("PDF file") : info.makeAndModel());
    m_where->setText(toFile ? QString() : info.location());
    m_comment->setText(toFile ? QString() : info.description());
    // The file name can be edited only while the file is the target; its text stays in place when
    // a printer is picked.
    m_file->setEnabled(toFile);
    m_browse->setEnabled(toFile);
    const int current = m_paper->currentIndex();
    if (current >= 0 && static_cast<std::size_t>(current) < m_paperSizes.size())
        FillPaperSizes(m_paperSizes[static_cast<std::size_t>(current)]);
}

void CPrintSetupDialog::FillPaperSizes(const QPageSize& keep) {
    const QPrinterInfo info = FileChosen()
                                  ? QPrinterInfo()
                                  : QPrinterInfo::printerInfo(m_printers->currentData().toString());
    m_paperSizes.clear();
    if (!info.isNull())
        for (const QPageSize& size : info.supportedPageSizes())
            m_paperSizes.push_back(size);
    // Also keeps the list from ever being empty, so index 0 below is valid.
    if (m_paperSizes.empty())
        for (const QPageSize::PageSizeId id : kCommonSizes)
            m_paperSizes.emplace_back(id);

    // The size kept if this printer has it, else the printer's own default,
    // else the first.
    auto find = [this](const QPageSize& wanted) {
        // Equivalence goes by the dimensions and not by the name, so a size that a printer calls
        // something else still matches. An invalid size matches nothing and gives -1.
        for (std::size_t i = 0; i < m_paperSizes.size(); ++i)
            if (wanted.isValid() && m_paperSizes[i].isEquivalentTo(wanted))
                return static_cast<int>(i);
        return -1;
    };
    int chosen = find(keep);
    if (chosen < 0 && !info.isNull())
        chosen = find(info.defaultPageSize());
    if (chosen < 0)
        chosen = 0;

    // Clearing and refilling would otherwise signal index changes for a half-built list. The
    // blocker lasts until the function returns.
    const QSignalBlocker quiet(m_paper);
    m_paper->clear();
    for (const QPageSize& size : m_paperSizes)
        m_paper->addItem(size.name());
    m_paper->setCurrentIndex(chosen);
}

void CPrintSetupDialog::ChooseFile() {
    QFileDialog dialog(this, QStringLiteral("Print to File"), m_file->text(),
                       QStringLiteral("PDF Files (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Only the text field changes; the printer gets the file in accept(). The default suffix turns
    // "report" into "report.pdf", whereas a name typed straight into the field is taken as it is.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_file->setText(dialog.selectedFiles().front());
}

// Checks the target before it closes anything: an unusable file name or printer is reported and
// the dialog stays open for another try. QDialog::accept() comes last, once the printer is set up.
void CPrintSetupDialog::accept() {
    const bool toFile = FileChosen();
    const QString name = toFile ? QString() : m_printers->currentData().toString();
    if (toFile) {
        // A name of blanks only is trimmed to nothing and refused like an empty one.
        const QString file = m_file->text().trimmed();
        if (file.isEmpty()) {
            m_tell(QStringLiteral("Invalid filename."));
            m_file->setFocus();
            return;
        }
        // Set explicitly, so that a file name without the .pdf ending still produces a PDF.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        // "out.pdf" goes to the home folder, as the suggested print.pdf does, and not to whatever
        // folder the program was started in.
        m_printer->setOutputFileName(QDir::isRelativePath(file) ? QDir::home().filePath(file)
                                                                : file);
    } else if (!CPrinterDefaults::FindPrinter(*m_printer, name)) {
        m_tell(CPrinterDefaults::UnusablePrinterMessage(name));
        return;
    }
    // Paper and orientation follow the choice of printer, so they have the last word on the page
    // layout whatever selecting the printer did to it.
    const int paper = m_paper->currentIndex();
    if (paper >= 0 && static_cast<std::size_t>(paper) < m_paperSizes.size())
        m_printer->setPageSize(m_paperSizes[static_cast<std::size_t>(paper)]);
    m_printer->setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    // Empty for a file, which matches the constructor: given an empty name, it starts on the file
    // entry.
    m_chosenName = name;
    QDialog::accept();
}

} // namespace dravontile
