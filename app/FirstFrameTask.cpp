#include "app/FirstFrameTask.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace dravontile {

CFirstFrameTask* CFirstFrameTask::s_pending = nullptr;

CFirstFrameTask::CFirstFrameTask(std::function<void()> work) : m_work(std::move(work)) {}

void CFirstFrameTask::Schedule(QWidget* window, std::function<void()> work) {
    RunPending();
    s_pending = new CFirstFrameTask(std::move(work));
    if (window == nullptr || !window->isVisible()) {
        s_pending->RunLater();
        return;
    }
    window->installEventFilter(s_pending);
    QTimer::singleShot(kLatestMs, s_pending, [] { RunPending(); });
}

void CFirstFrameTask::RunPending() {
    CFirstFrameTask* task = std::exchange(s_pending, nullptr);
    if (task == nullptr)
        return;
    const std::function<void()> work = std::move(task->m_work);
    delete task; // leaves the watched widget's filters and cancels its timers
    if (work)
        work();
}

bool CFirstFrameTask::eventFilter(QObject* watched, QEvent* event) {
    // The paint of the top-level widget itself is part of every frame; the
    // frame goes out after its paint events, before the event loop turns.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        RunLater();
    }
    return false;
}

void CFirstFrameTask::RunLater() {
    QTimer::singleShot(0, this, [] { RunPending(); });
}

} // namespace dravontile
