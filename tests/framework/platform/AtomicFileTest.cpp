/*
 * Checks that writing a file through CAtomicFile creates missing folders, replaces old content
 * whole and reports failure without touching what is there. Each test works in its own temporary
 * folder.
 */
#include "framework/platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dravontile {

namespace {

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AtomicFile, WritesWholeIntoNewFoldersAndReplaces) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString path = root.filePath(QStringLiteral("a/b/file.txt"));
    ASSERT_TRUE(CAtomicFile::Write(path, "first"));
    EXPECT_EQ(ReadAll(path), QByteArray("first"));
    ASSERT_TRUE(CAtomicFile::Write(path, "second, longer"));
    EXPECT_EQ(ReadAll(path), QByteArray("second, longer"));
    // The Hidden filter matters: a leftover temporary file with a leading dot would otherwise go
    // unseen.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("file.txt")})
        << "no temporary file left behind";
}

TEST(AtomicFile, AFolderThatCannotBeMadeWritesNothing) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A plain file stands where the path below needs a folder, so creating that folder must fail.
    const QString plain = root.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(CAtomicFile::Write(plain, "kept"));
    EXPECT_FALSE(CAtomicFile::Write(plain + QStringLiteral("/inside/file.txt"), "lost"));
    EXPECT_EQ(ReadAll(plain), QByteArray("kept"));
}

} // namespace

} // namespace dravontile
