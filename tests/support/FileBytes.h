#pragma once
// A file's bytes written and read back whole, for tests of what lands on disk.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace dravontile::test {

// Creates or truncates `path` and writes `bytes`; a failure fails the test.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file's bytes, or "<unreadable>" when it cannot be opened.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace dravontile::test
