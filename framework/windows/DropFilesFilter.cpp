/*
 * Watches a widget's drag and drop events and turns dropped files into a list of absolute paths
 * for a callback. LocalFiles makes the decision for each event: an empty list leaves the event to
 * the widget, any other list claims it. The same test runs for enter, move and drop, so a drag is
 * judged alike from start to end.
 */
#include "framework/windows/DropFilesFilter.h"

#include "framework/platform/FileName.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace dravontile {

CDropFilesFilter::CDropFilesFilter(QWidget* widget, Callback callback)
    : QObject(widget), m_widget(widget), m_callback(std::move(callback)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

CDropFilesFilter::~CDropFilesFilter() {
    if (m_widget != nullptr) {
        m_widget->removeEventFilter(this);
        m_widget->setAcceptDrops(false);
    }
}

QStringList CDropFilesFilter::LocalFiles(const QMimeData* mime) {
    QStringList paths;
    if (mime == nullptr || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        // A URL that gives no path is skipped, so a mixed drag still yields its files.
        const QString path = CFileName::FromUrl(url);
        if (!path.isEmpty())
            paths << CFileName::Absolute(path);
    }
    return paths;
}

bool CDropFilesFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (LocalFiles(drag->mimeData()).isEmpty())
            return false;
        // The files stay where they are: offer to copy, never to move.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = LocalFiles(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (m_callback)
            m_callback(paths);
        return true;
    }
    default:
        return false;
    }
}

} // namespace dravontile
