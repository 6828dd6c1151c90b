#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace dravontile {

// A scratch folder for files whose names are bytes that are not UTF-8, which
// QTemporaryDir and QDir can neither list nor remove. Made in the temporary
// folder; removed with everything in it, whatever the names, when destroyed.
class CNativeFolder {
public:
    CNativeFolder() {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/native-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            m_native = pattern;
    }
    ~CNativeFolder() {
        if (!m_native.isEmpty())
            ::nftw(
                m_native.constData(),
                [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
                FTW_DEPTH | FTW_PHYS);
    }
    CNativeFolder(const CNativeFolder&) = delete;
    CNativeFolder& operator=(const CNativeFolder&) = delete;

    bool IsValid() const { return !m_native.isEmpty(); }
    // The folder itself (its own name is plain text).
    QString Path() const { return QFile::decodeName(m_native); }
    QByteArray Native() const { return m_native; }

    // Makes an empty file, or a folder, of exactly the bytes `name` inside.
    void Make(const QByteArray& name, bool folder = false) const {
        const QByteArray path = m_native + '/' + name;
        if (folder) {
            ASSERT_EQ(::mkdir(path.constData(), 0700), 0) << name.toStdString();
        } else {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0) << name.toStdString();
            ::close(fd);
        }
    }

    // The names of the entries of `sub` ("" for the folder itself) as bytes, sorted.
    QByteArrayList Names(const QByteArray& sub = QByteArray()) const {
        QByteArrayList names;
        const QByteArray path = sub.isEmpty() ? m_native : m_native + '/' + sub;
        const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(path.constData()),
                                                            &::closedir);
        if (directory == nullptr)
            return names;
        while (const dirent* entry = ::readdir(directory.get())) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QByteArray m_native;
};

} // namespace dravontile
