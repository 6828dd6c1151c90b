#pragma once
// CPrintJob: the device one print job draws on, and how the job ended.
//
// A job for a file (the printer has an output file name: "Print to File")
// is drawn into memory as PDF and written only when it is whole: beside the
// file under a temporary name, then renamed over it, so a failed job (the
// disk full, a short write) leaves the file as it was and nothing else
// behind. A target that is no regular file (a device such as /dev/lp0) is
// written in place. A job for a printer is drawn on the printer itself.
//
// Every job has a device of its own: a failure leaves nothing behind that
// a later job on the same printer would inherit. (A QPrinter whose PDF
// output once failed to write writes nothing at all from then on.)

#include <QBuffer>
#include <QString>

#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace dravontile {

class CPrintJob {
public:
    // `printer`: the job's printer, set up (not owned; it outlives the job).
    // `document`: the document's title, which the job carries and the
    // failure message names.
    CPrintJob(QPrinter* printer, QString document);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // Makes `painter` active on the job's device. False when the device
    // refuses the job (ErrorMessage says why).
    bool Begin(QPainter& painter);
    // Ends the painting begun by Begin and delivers the job: the file
    // written whole, or the printer's job closed. False when it failed.
    bool End(QPainter& painter);
    // What went wrong, naming the file or the printer and the reason, for
    // the user; empty while nothing failed.
    QString ErrorMessage() const { return m_error; }

private:
    bool Fail(const QString& reason);
    bool WriteFile();

    QPrinter* m_printer;
    QString m_document;
    QString m_fileName; // the file to write; empty for a printer
    QBuffer m_pdf;      // the file's bytes while the job is drawn
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_error;
};

} // namespace dravontile
