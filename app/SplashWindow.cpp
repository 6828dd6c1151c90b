#include "app/SplashWindow.h"

#include "framework/application/WinApp.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/OwnedWindow.h"
#include "res/Resources.h"
#include "res/ScreenPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace dravontile {

// The window itself: paints through its CSplashWindow.
class CSplashWindow::PictureWidget : public QWidget {
public:
    PictureWidget(CSplashWindow* splash, QWidget* owner)
        : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_splash(splash) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAccessibleName(AfxGetAppName());
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (painter.isActive())
            m_splash->OnPaint(painter);
    }

private:
    CSplashWindow* m_splash;
};

bool CSplashWindow::m_splashEnabled = false;
CSplashWindow* CSplashWindow::m_activeSplash = nullptr;

const CRuntimeClass CSplashWindow::runtimeClass{"CSplashWindow", &CWnd::runtimeClass, nullptr};
const MessageMapEntry CSplashWindow::messageEntries[] = {
    {WM_CREATE, 0, 0, 0, Handler<&CSplashWindow::OnCreate>},
};
const MessageMap CSplashWindow::messageMap{&CWnd::messageMap, messageEntries};

CSplashWindow::CSplashWindow() = default;

CSplashWindow::~CSplashWindow() {
    if (m_activeSplash == this)
        m_activeSplash = nullptr;
}

void CSplashWindow::AssertValid() const {
    CWnd::AssertValid();
}

void CSplashWindow::Dump(std::ostream& out) const {
    CWnd::Dump(out);
}

void CSplashWindow::EnableSplash(bool enable) {
    m_splashEnabled = enable;
}

void CSplashWindow::ShowSplash(CWnd* owner) {
    if (!m_splashEnabled || m_activeSplash != nullptr)
        return;
    m_activeSplash = new CSplashWindow;
    if (!m_activeSplash->Create(owner)) {
        m_activeSplash->DestroyOrDelete();
        return;
    }
    if (m_activeSplash != nullptr)
        if (QWidget* widget = m_activeSplash->GetSafeWidget())
            widget->repaint();
}

bool CSplashWindow::FilterSplashMessage(const MSG* msg) {
    if (m_activeSplash == nullptr || msg == nullptr)
        return false;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        m_activeSplash->CloseSplash();
        return true;
    default:
        return false;
    }
}

bool CSplashWindow::Create(CWnd* owner) {
    // Drawn as it is stored: no decoding, no conversion.
    m_picture = res::ScreenPicture(res::Splash102ScreenPath);
    if (m_picture.isNull())
        return false;
    QWidget* ownerWidget = owner != nullptr ? owner->GetSafeWidget() : nullptr;
    auto* widget = new PictureWidget(this, ownerWidget);
    widget->setFixedSize(m_picture.size());
    Attach(widget, true);
    CREATESTRUCT cs;
    cs.cx = m_picture.width();
    cs.cy = m_picture.height();
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
        return false;
    // Shown at once, as the main frame is made, and in front of it once it
    // shows. The four seconds count from now; the timer is a child of the
    // window, so it goes with it.
    COwnedWindow::ShowAtOnce(widget);
    auto* timer = new QTimer(widget);
    timer->setObjectName(QString::fromLatin1(kTimerName));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, widget, [this] { OnTimer(kTimerId); });
    timer->start(kDisplayMilliseconds);
    return true;
}

int CSplashWindow::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    QWidget* widget = GetSafeWidget();
    // Centred over the owner when it is showing, else on the work area (the
    // main frame is hidden while it is made, and stays so for a print run or
    // a start for the desktop). A Wayland compositor places windows itself
    // and takes no position from a client.
    const QWidget* owner = widget->parentWidget();
    QRect reference;
    if (owner != nullptr && owner->isVisible() && !owner->isMinimized())
        reference = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        reference = screen->availableGeometry();
    if (reference.isValid())
        widget->move(reference.center() - QPoint(widget->width() / 2, widget->height() / 2));
    return 0;
}

void CSplashWindow::OnPaint(QPainter& painter) {
    painter.drawImage(0, 0, m_picture);
    // Drawn now (raster painting copies at once): the window's backing
    // store holds the pixels, and the picture is read again for a repaint.
    res::ReleaseScreenPicture(res::Splash102ScreenPath);
}

void CSplashWindow::OnTimer(UINT) {
    CloseSplash();
}

void CSplashWindow::CloseSplash() {
    if (m_activeSplash == this)
        m_activeSplash = nullptr;
    // The press that closes the picture may be on its way to the window
    // itself (it has the keyboard focus, or was clicked): Qt goes on
    // delivering it after the input filter, so the window leaves the screen
    // now and is deleted once control is back in the event loop
    // (PostNcDestroy then deletes this object).
    if (QWidget* widget = GetSafeWidget()) {
        if (auto* timer = widget->findChild<QTimer*>(QString::fromLatin1(kTimerName)))
            timer->stop();
        widget->hide();
        widget->deleteLater();
    }
    if (CWnd* main = AfxGetMainWnd())
        if (QWidget* widget = main->GetSafeWidget(); widget != nullptr && widget->isVisible())
            widget->repaint();
}

void CSplashWindow::PostNcDestroy() {
    delete this;
}

} // namespace dravontile
