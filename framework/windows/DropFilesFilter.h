#pragma once

// Lets a window take files dropped on it from the desktop: the role of the
// WS_EX_ACCEPTFILES style and the WM_DROPFILES message elsewhere.
//
// Installed as an event filter on a widget (which it turns acceptDrops on
// for), it accepts a drag that carries at least one local file, and on the
// drop hands every local file's absolute path, in the order of the drag, to
// the callback. Drags without local files (text, remote URLs) are left to
// the widget as if no filter were there. The callback runs after the drop
// event has been accepted, from the event loop's own dispatch of the drop.
//
// Ownership: the widget is the filter's parent; the filter goes with it, or
// earlier when deleted (which turns acceptDrops off again).

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace dravontile {

class CDropFilesFilter : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QStringList& paths)>;

    CDropFilesFilter(QWidget* widget, Callback callback);
    ~CDropFilesFilter() override;

    // The absolute paths of the local files that `mime` carries, in order;
    // empty when it carries none.
    static QStringList LocalFiles(const QMimeData* mime);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    Callback m_callback;
};

} // namespace dravontile
