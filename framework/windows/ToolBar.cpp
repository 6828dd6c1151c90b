/*
 * Keeps one list of actions, m_actions, and moves it between two homes: the QToolBar itself while
 * docked, and a RowsPanel of tool buttons while floating. CreateEx has to succeed before
 * LoadToolBar can fill that list. From then on topLevelChanged drives OnFloatingChanged, which
 * swaps the homes, and EdgeDrag turns mouse moves on the bar into SetFloatingRows calls. Commands
 * and greying hang on the actions, not on the buttons, so both work alike in either home.
 */
#include "framework/windows/ToolBar.h"

#include "framework/core/ActionCmdUI.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace dravontile {

const CRuntimeClass CToolBar::runtimeClass{"CToolBar", &CControlBar::runtimeClass, nullptr};

namespace {

// The first bit found wins, in the order bottom, left, right; a style with none of them means the
// top.
Qt::ToolBarArea AreaOf(DWORD style) {
    if ((style & CBRS_ALIGN_BOTTOM) != 0)
        return Qt::BottomToolBarArea;
    if ((style & CBRS_ALIGN_LEFT) != 0)
        return Qt::LeftToolBarArea;
    if ((style & CBRS_ALIGN_RIGHT) != 0)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

// Unlike AreaOf this collects every side named, and gives an empty set when there is none, which
// ApplyDocking treats as a case of its own.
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
    // The 32-bit format makes each pixel one QRgb, which the cast of the scan line below relies
    // on.
    QImage image =
        strip.copy(index * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The mask leaves alpha out of the comparison, so silver matches whatever alpha the bitmap
        // gave it.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (silver & 0xFFFFFFu))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// The floating bar's buttons in rows of equal length (the last may be
// shorter), each the size of a button of the docked bar.
class CToolBar::RowsPanel : public QWidget {
public:
    explicit RowsPanel(QToolBar* bar) : QWidget(bar), m_bar(bar) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Replaces the panel's buttons but leaves the actions alone, since they belong to the bar. An
    // empty list just clears the panel, as is done on docking.
    void SetActions(const QList<QAction*>& actions) {
        qDeleteAll(m_buttons);
        m_buttons.clear();
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            auto* button = new QToolButton(this);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setIconSize(m_bar->iconSize());
            button->setToolButtonStyle(m_bar->toolButtonStyle());
            // The button takes icon, tooltip and enabled state from the action and triggers it
            // when clicked, so the command connection made in LoadToolBar serves here too.
            button->setDefaultAction(action);
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            button->show();
            m_buttons.append(button);
        }
        SetRows(m_rows);
    }
    int Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_buttons.size()); }
    // Whole rows of whole buttons: `rows` asked for gives the columns it
    // needs, and they give the rows that are filled.
    void SetRows(int rows) {
        // Counting at least one button keeps the clamp range valid and the divisions below away
        // from zero when the panel is empty.
        const int count = std::max(1, Count());
        // Both divisions round up. With 6 buttons and 4 rows asked for, columns is 9 / 4 = 2 and
        // m_rows becomes 7 / 2 = 3, as a fourth row would be empty.
        const int columns = (count + std::clamp(rows, 1, count) - 1) / std::clamp(rows, 1, count);
        m_rows = (count + columns - 1) / columns;
        const QSize cell = Cell();
        for (int i = 0; i < Count(); ++i)
            m_buttons[i]->setGeometry(
                QRect(QPoint(i % columns * cell.width(), i / columns * cell.height()), cell));
        updateGeometry();
    }
    // The first button's size hint stands for all, which keeps the grid regular; an empty panel
    // falls back to the icon size.
    QSize Cell() const {
        return m_buttons.isEmpty() ? m_bar->iconSize() : m_buttons.front()->sizeHint();
    }
    QSize sizeHint() const override {
        const int count = std::max(1, Count());
        // Rounding up from the filled rows gives back the column count SetRows used: 6 buttons in
        // 3 rows are 2 columns again.
        const int columns = (count + m_rows - 1) / m_rows;
        return QSize(columns * Cell().width(), m_rows * Cell().height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QToolBar* m_bar;
    QList<QToolButton*> m_buttons; // children of the panel
    int m_rows = 1;
};

// Dragging the floating bar's right or bottom edge: the bar follows in
// whole rows. The press on an edge is the drag's, not the bar's (which
// would move it).
class CToolBar::EdgeDrag : public QObject {
public:
    EdgeDrag(CToolBar* owner, QToolBar* bar) : QObject(bar), m_owner(owner), m_bar(bar) {
        bar->installEventFilter(this);
    }

protected:
    // m_edges is also the drag's state: it is non-empty from a press on an edge until the release.
    // During that time moves and releases are swallowed; otherwise they pass on to the bar.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool floating = m_owner->InRows();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_edges = floating && mouse->button() == Qt::LeftButton
                          ? EdgesAt(mouse->position().toPoint())
                          : Qt::Edges();
            return m_edges != Qt::Edges();
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // No drag is running, so the move only updates the cursor. Moves without a pressed
            // button arrive because OnFloatingChanged turns mouse tracking on.
            if (m_edges == Qt::Edges()) {
                ShowEdgeCursor(floating ? EdgesAt(at) : Qt::Edges());
                return false;
            }
            Follow(at);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (m_edges == Qt::Edges())
                return false;
            m_edges = Qt::Edges();
            return true;
        default:
            return false;
        }
    }

private:
    static constexpr int kEdge = 5; // pixels along the edge that take a drag

    // A bar 200 pixels wide answers RightEdge from x = 195 on; in the corner both edges are set.
    Qt::Edges EdgesAt(QPoint at) const {
        Qt::Edges edges;
        if (at.x() >= m_bar->width() - kEdge)
            edges |= Qt::RightEdge;
        if (at.y() >= m_bar->height() - kEdge)
            edges |= Qt::BottomEdge;
        return edges;
    }
    void ShowEdgeCursor(Qt::Edges edges) {
        if (edges == (Qt::RightEdge | Qt::BottomEdge))
            m_bar->setCursor(Qt::SizeFDiagCursor);
        else if (edges == Qt::RightEdge)
            m_bar->setCursor(Qt::SizeHorCursor);
        else if (edges == Qt::BottomEdge)
            m_bar->setCursor(Qt::SizeVerCursor);
        else
            m_bar->unsetCursor();
    }
    // The rows nearest to the edge dragged to `at`: the buttons' columns
    // that reach nearest to it across, or their rows down.
    void Follow(QPoint at) {
        RowsPanel* panel = m_owner->m_rows;
        const QSize cell = panel->Cell();
        const QRect place = panel->geometry();
        const int count = std::max(1, panel->Count());
        int rows = panel->Rows();
        // In a corner drag the right edge decides and the height is ignored. Adding half a cell
        // rounds to the nearest column: with 8 buttons, cells 24 wide, the panel at x = 10 and the
        // mouse at x = 80, 82 / 24 gives 3 columns, hence 3 rows.
        if ((m_edges & Qt::RightEdge) != 0) {
            const int columns = std::clamp(
                (at.x() - place.left() + cell.width() / 2) / std::max(1, cell.width()), 1, count);
            rows = (count + columns - 1) / columns;
        } else {
            rows = std::clamp(
                (at.y() - place.top() + cell.height() / 2) / std::max(1, cell.height()), 1, count);
        }
        if (rows != panel->Rows())
            m_owner->SetFloatingRows(rows);
    }

    CToolBar* m_owner;
    QToolBar* m_bar;
    Qt::Edges m_edges;
};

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
    m_edgeDrag = new EdgeDrag(this, bar);
    // The edge drag is the connection's context object, so deleting it in the destructor also cuts
    // this lambda, which holds `this`.
    QObject::connect(bar, &QToolBar::topLevelChanged, m_edgeDrag,
                     [this](bool floating) { OnFloatingChanged(floating); });
    Attach(bar, true);
    return TRUE;
}

CToolBar::~CToolBar() {
    // The bar itself is deleted later, by the base; its events and signals
    // must not reach this object's parts any more.
    delete m_edgeDrag;
}

void CToolBar::OnFloatingChanged(bool floating) {
    QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr)
        return;
    // The bar's contents already fit the state, so a repeated signal must not move the actions
    // twice.
    if (floating == InRows())
        return;
    if (floating) {
        // The panel is made at the first float and kept with its action for later ones.
        if (m_rowsAction == nullptr) {
            auto* holder = new QWidgetAction(bar);
            m_rows = new RowsPanel(bar);
            holder->setDefaultWidget(m_rows);
            m_rowsAction = holder;
        }
        // removeAction only detaches; the actions live on as the bar's children and can be added
        // back.
        for (QAction* action : m_actions)
            bar->removeAction(action);
        m_rows->SetActions(m_actions);
        // Each float starts with one row, whatever number the previous one ended with.
        m_rows->SetRows(1);
        bar->addAction(m_rowsAction);
        bar->setMouseTracking(true);
        bar->adjustSize();
    } else {
        bar->removeAction(m_rowsAction);
        m_rows->SetActions({});
        // m_actions still holds the separators in their places, so the docked order comes back
        // complete.
        bar->addActions(m_actions);
        bar->setMouseTracking(false);
        bar->unsetCursor();
    }
}

// The presence of the panel's action in the bar is itself the state; there is no separate flag to
// keep in step.
bool CToolBar::InRows() const {
    const QToolBar* bar = GetToolBarCtrl();
    return bar != nullptr && m_rowsAction != nullptr && bar->actions().contains(m_rowsAction);
}

int CToolBar::GetFloatingRows() const {
    return InRows() ? m_rows->Rows() : 1;
}

void CToolBar::SetFloatingRows(int rows) {
    QToolBar* bar = GetToolBarCtrl();
    // InRows is false without a bar as well, so `bar` is not null past this point.
    if (!InRows())
        return;
    m_rows->SetRows(rows);
    bar->resize(bar->sizeHint());
}

QToolBar* CToolBar::GetToolBarCtrl() const {
    return qobject_cast<QToolBar*>(GetSafeWidget());
}

BOOL CToolBar::LoadToolBar(const ToolBarResource& resource, const QString& bitmapPath) {
    QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr || resource.imageWidth <= 0 || resource.imageHeight <= 0)
        return FALSE;
    // All checks come before the bar is cleared, so a failed load leaves the present buttons as
    // they were. Eight buttons 16 pixels wide need a strip at least 128 wide.
    const QImage strip(bitmapPath);
    if (strip.isNull() || strip.height() < resource.imageHeight ||
        strip.width() < resource.ButtonCount() * resource.imageWidth)
        return FALSE;

    bar->clear();
    m_items.clear();
    m_actions.clear();
    const QSize imageSize(resource.imageWidth, resource.imageHeight);
    bar->setIconSize(imageSize);
    // Counts buttons only, as separators have no slice: command, separator, command use slices 0
    // and 1.
    int image = 0;
    for (const unsigned command : resource.items) {
        m_items.append(command);
        if (command == ToolBarResource::Separator) {
            m_actions.append(bar->addSeparator());
            continue;
        }
        auto* action = new QAction(bar);
        action->setIcon(ButtonImage(strip, image++, resource.imageWidth, resource.imageHeight));
        // OnUpdateCmdUI reads the command number back from here.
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
        m_actions.append(action);
    }
    return TRUE;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    const QToolBar* bar = GetToolBarCtrl();
    if (bar == nullptr || target == nullptr)
        return;
    // Updating the actions reaches the buttons of the docked bar and of the rows panel alike.
    for (QAction* action : m_actions) {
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
    // With no side named, the areas already allowed stay, at first the single one CreateEx set.
    const Qt::ToolBarAreas areas = AreasOf(m_dwDockStyle);
    bar->setAllowedAreas(areas == Qt::ToolBarAreas() ? Qt::ToolBarAreas(bar->allowedAreas())
                                                     : areas);
}

} // namespace dravontile
