#pragma once
// Counts the pages of a PDF file written by Qt's PDF printer: the page
// objects ("/Type /Page", not the "/Type /Pages" tree). -1 when the file is
// missing or is no PDF.

#include <QFile>
#include <QRegularExpression>
#include <QString>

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
