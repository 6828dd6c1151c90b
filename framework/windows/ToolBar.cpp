#include "framework/windows/ToolBar.h"

#include "framework/core/ActionCmdUI.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

namespace dravontile {

const CRuntimeClass CToolBar::runtimeClass{"CToolBar", &CControlBar::runtimeClass, nullptr};

namespace {

Qt::ToolBarArea AreaOf(DWORD style) {
    if ((style & CBRS_ALIGN_BOTTOM) != 0)
        return Qt::BottomToolBarArea;
    if ((style & CBRS_ALIGN_LEFT) != 0)
        return Qt::LeftToolBarArea;
    if ((style & CBRS_ALIGN_RIGHT) != 0)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

Qt::ToolBarAreas AreasOf(DWORD dockStyle) {
    Qt::ToolBarAreas areas;
    if ((dockStyle & CBRS_ALIGN_TOP) != 0)
        areas |= Qt::TopToolBarArea;
    if ((dockStyle & CBRS_ALIGN_BOTTOM) != 0)
        areas |= Qt::BottomToolBarArea;
    if ((dockStyle & CBRS_ALIGN_LEFT) != 0)
        areas |= Qt::LeftToolBarArea;
    if ((dockStyle & CBRS_ALIGN_RIGHT) != 0)
        areas |= Qt::RightToolBarArea;
    return areas;
}

// The button image at `index`, silver made transparent.
QIcon ButtonImage(const QImage& strip, int index, int width, int height) {
    QImage image =
        strip.copy(index * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (silver & 0xFFFFFFu))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

BOOL CToolBar::CreateEx(CFrameWnd* parent, DWORD ctrlStyle, DWORD style, UINT id) {
    QMainWindow* window = MainWindowOf(parent);
    if (window == nullptr)
        return FALSE;
    m_frame = parent;
    m_nID = id;
    m_dwStyle = style;
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setWindowTitle(QStringLiteral("Toolbar"));
    bar->setAccessibleName(QStringLiteral("Toolbar"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable((style & CBRS_GRIPPER) != 0);
    bar->setFloatable((style & CBRS_GRIPPER) != 0);
    // A bar that is not docked anywhere yet may only stay where it is made.
    bar->setAllowedAreas(AreaOf(style));
    Q_UNUSED(ctrlStyle); // QToolBar's buttons are flat (auto-raise) already
    window->addToolBar(AreaOf(style), bar);
    Attach(bar, true);
    return TRUE;
}

QToolBar* CToolBar::GetToolBarCtrl() const {
    return qobject_cast<QToolBar*>(GetSafeWidget());
}

BOOL CToolBar::LoadToolBar(const ToolBarResource& resource, const QString& bitmapPath) {
    QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr || resource.imageWidth <= 0 || resource.imageHeight <= 0)
        return FALSE;
    const QImage strip(bitmapPath);
    if (strip.isNull() || strip.height() < resource.imageHeight ||
        strip.width() < resource.ButtonCount() * resource.imageWidth)
        return FALSE;

    bar->clear();
    m_items.clear();
    const QSize imageSize(resource.imageWidth, resource.imageHeight);
    bar->setIconSize(imageSize);
    int image = 0;
    for (const unsigned command : resource.items) {
        m_items.append(command);
        if (command == ToolBarResource::Separator) {
            bar->addSeparator();
            continue;
        }
        auto* action = new QAction(bar);
        action->setIcon(ButtonImage(strip, image++, resource.imageWidth, resource.imageHeight));
        action->setData(command);
        const CString tip = AfxLoadStringField(command, 1);
        action->setText(tip);
        if ((m_dwStyle & CBRS_TOOLTIPS) != 0)
            action->setToolTip(tip);
        else
            action->setToolTip(QString());
        if ((m_dwStyle & CBRS_FLYBY) != 0)
            action->setStatusTip(AfxLoadStringField(command, 0));
        const UINT id = command;
        QObject::connect(action, &QAction::triggered, bar, [this, id] {
            if (m_frame != nullptr)
                m_frame->SendMessage(WM_COMMAND, MakeCommandWParam(id, CN_COMMAND));
        });
        bar->addAction(action);
    }
    return TRUE;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    const QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr || target == nullptr)
        return;
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        CActionCmdUI state(action, action->data().toUInt());
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::ApplyDocking() {
    QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr)
        return;
    const Qt::ToolBarAreas areas = AreasOf(m_dwDockStyle);
    bar->setAllowedAreas(areas == Qt::ToolBarAreas() ? Qt::ToolBarAreas(bar->allowedAreas())
                                                     : areas);
}

} // namespace dravontile
