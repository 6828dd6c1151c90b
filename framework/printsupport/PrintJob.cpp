/*
 * Runs one print job either straight on the printer or through a PDF held in memory; whether
 * m_fileName is empty decides at each step. The caller paints between Begin and End, and for a
 * file End hands the finished bytes to WriteFile. Steps that go wrong return through Fail, which
 * records the message and yields false.
 */
#include "framework/printsupport/PrintJob.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace dravontile {

namespace {

// Unbuffered, so that a write error shows up in write() itself and not in some later flush.
constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Writes `bytes` to `file`, opened with kWriteMode; false, with the reason
// in `reason`, when any of it did not reach the file. A short write is
// followed by another, which fails with the reason (a full disk, a file
// size limit) that the short one does not report.
bool WriteAll(QFileDevice& file, const QByteArray& bytes, QString& reason) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as failure too, or the loop might never end. After 600 of 1000 bytes, the
        // next call asks for the remaining 400 from offset 600.
        if (now <= 0) {
            reason = file.errorString();
            return false;
        }
        written += now;
    }
    return true;
}

} // namespace

// The file name is copied now, so changing the printer's output file later does not redirect this
// job. A null printer is accepted here and reported by Begin.
CPrintJob::CPrintJob(QPrinter* printer, QString document)
    : m_printer(printer), m_document(std::move(document)),
      m_fileName(printer != nullptr ? printer->outputFileName() : QString()) {}

CPrintJob::~CPrintJob() = default;

bool CPrintJob::Fail(const QString& reason) {
    // The texts go in with one arg() call, so a title that contains "%2" is not itself replaced.
    m_error = m_fileName.isEmpty()
                  ? QStringLiteral("\"%1\" could not be printed on the printer \"%2\": %3.")
                        .arg(m_document,
                             m_printer != nullptr ? m_printer->printerName() : QString(), reason)
                  : QStringLiteral("\"%1\" could not be printed to the file \"%2\": %3.")
                        .arg(m_document, m_fileName, reason);
    return false;
}

bool CPrintJob::Begin(QPainter& painter) {
    if (m_printer == nullptr)
        return Fail(QStringLiteral("there is no printer"));
    m_printer->setDocName(m_document);
    if (m_fileName.isEmpty()) {
        if (!painter.begin(m_printer))
            return Fail(QStringLiteral("the printer refused the job"));
        return true;
    }
    m_pdf.setData(QByteArray());
    m_pdf.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_pdf);
    // The page settings precede painter.begin(), which starts the first page with the layout then
    // in force.
    m_writer->setPdfVersion(m_printer->pdfVersion());
    m_writer->setResolution(m_printer->resolution());
    m_writer->setPageLayout(m_printer->pageLayout());
    m_writer->setTitle(m_document);
    m_writer->setCreator(m_printer->creator());
    if (!painter.begin(m_writer.get()))
        return Fail(QStringLiteral("the PDF document could not be started"));
    return true;
}

bool CPrintJob::End(QPainter& painter) {
    // A job that already failed keeps its first message.
    if (!m_error.isEmpty())
        return false;
    // Ending the painter also finishes the PDF, so m_pdf is complete only after this call.
    const bool ended = painter.end();
    if (m_fileName.isEmpty()) {
        if (!ended || m_printer->printerState() == QPrinter::Error)
            return Fail(QStringLiteral("the printer did not take the job"));
        return true;
    }
    if (!ended)
        return Fail(QStringLiteral("the PDF document could not be finished"));
    return WriteFile();
}

bool CPrintJob::WriteFile() {
    const QByteArray& bytes = m_pdf.data();
    QString reason;
    const QFileInfo target(m_fileName);
    // A name that does not exist yet takes the QSaveFile route below. A directory enters this
    // branch and is turned down by open().
    if (target.exists() && !target.isFile()) {
        // A device or a pipe: nothing to put a whole file in place of.
        QFile file(m_fileName);
        if (!file.open(kWriteMode))
            return Fail(file.errorString());
        if (!WriteAll(file, bytes, reason))
            return Fail(reason);
        file.close();
        // Closing can fail as well, so the error is read after it.
        if (file.error() != QFileDevice::NoError)
            return Fail(file.errorString());
        return true;
    }
    QSaveFile file(m_fileName);
    if (!file.open(kWriteMode))
        return Fail(file.errorString());
    if (!WriteAll(file, bytes, reason)) {
        file.cancelWriting();
        return Fail(reason);
    }
    // The target is replaced only here; until then it keeps its old content.
    if (!file.commit())
        return Fail(file.errorString());
    return true;
}

} // namespace dravontile
