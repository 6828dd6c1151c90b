#pragma once
// CFirstFrameTask: start-up work that the first frame does not need, run
// once that frame is out. Scheduled for a top-level widget, the work runs
// from the event loop after the widget's first paint (so after the frame
// has gone to the window system), at once from the event loop when the
// widget is hidden, and at the latest kLatestMs after scheduling (a window
// system that never exposes the window). RunPending() runs it at once when
// the program ends before then. Whichever comes first runs it, exactly once.
//
// Ownership: one task at a time, owned by the class and deleted once run.

#include <QObject>

#include <functional>

class QWidget;

namespace dravontile {

class CFirstFrameTask : public QObject {
public:
    static constexpr int kLatestMs = 2000;

    // Replaces (runs first) a task still pending.
    static void Schedule(QWidget* window, std::function<void()> work);
    static void RunPending();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CFirstFrameTask(std::function<void()> work);
    void RunLater();

    static CFirstFrameTask* s_pending;
    std::function<void()> m_work;
};

} // namespace dravontile
