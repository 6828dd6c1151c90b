#pragma once
// Reading the PDF files that Qt's PDF printer writes, for the printing tests.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QString>

// Counts the pages of a PDF file: the page objects ("/Type /Page", not the
// "/Type /Pages" tree). -1 when the file is missing or is no PDF.
inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    if (!text.startsWith(QStringLiteral("%PDF")))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(text.count(page));
}

// The size in points of the first page of a PDF file written by Qt's PDF
// printer (its "/MediaBox"), rounded to whole points; empty when there is none.
inline QSize PdfFirstPageSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(file.readAll()));
    if (!match.hasMatch())
        return {};
    return QSize(qRound(match.captured(3).toDouble() - match.captured(1).toDouble()),
                 qRound(match.captured(4).toDouble() - match.captured(2).toDouble()));
}

// The text of a PDF file as `pdftotext -layout` (poppler-utils) lays it
// out, each page ended by a form feed; empty when it cannot be read.
inline QString PdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
