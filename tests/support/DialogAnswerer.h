#pragma once
// DialogAnswerer: answers modal dialogs in tests as a user would, from the
// dialog's own event loop, and counts them.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dravontile::test {

// Answers every modal dialog that opens until it is destroyed, counting
// them; a dialog that comes back after being answered is counted again.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start(10);
    }
    int Count() const { return m_count; }
    QStringList Titles() const { return m_titles; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog == m_answering)
            return;
        // A dialog that keeps coming back fails the count, not the whole
        // run: past a few answers, every dialog is cancelled.
        if (m_count >= 4) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        m_answering = dialog;
        ++m_count;
        m_titles << dialog->windowTitle();
        // The next dialog may open without the event loop turning in
        // between, at the very same address.
        QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_answering = nullptr; });
        m_answer(dialog);
    }

    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
    QPointer<QDialog> m_answering;
    int m_count = 0;
    QStringList m_titles;
};

} // namespace dravontile::test
