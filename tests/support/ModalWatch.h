#pragma once
// Waits for modal dialogs in tests: the dialog's own event loop runs the
// answer, as a user's keys would reach it.

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace dravontile::test {

// A wait for the next modal dialog (see WhenModal).
struct ModalWatch {
    bool came = false; // a dialog came and was answered
    QString text;      // the text of a message box that was answered
    QPointer<QTimer> timer;
    // Stops waiting (for a dialog that did not come).
    void Stop() {
        if (timer != nullptr)
            timer->deleteLater();
    }
};

// Runs `answer` on the next modal dialog other than `except` that opens
// (within 10 s), from the dialog's own event loop.
inline std::shared_ptr<ModalWatch> WhenModal(std::function<void(QWidget*)> answer,
                                             QWidget* except = nullptr) {
    auto watch = std::make_shared<ModalWatch>();
    auto* timer = new QTimer;
    watch->timer = timer;
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, watch, deadline, except] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == except) {
            if (deadline.hasExpired())
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        watch->came = true;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            watch->text = box->text();
        answer(modal);
    });
    timer->start(10);
    return watch;
}

} // namespace dravontile::test
