/*
 * Creates a frame window around a view, routes commands and keys, docks and toggles bars, and
 * hides them for print preview. LoadFrame attaches the widget, lets WM_CREATE handlers run and
 * then has CreateView make the view, the first of which becomes m_pViewActive; the title, command
 * routing and the active document go through that pointer. Many methods reach Qt through
 * GetSafeWidget and return early when it gives no widget or no QMainWindow. Bars are looked up
 * among the widget's children when needed, and a bar's identifier doubles as its View command.
 */
#include "framework/windows/FrameWnd.h"

#include "framework/core/CmdUI.h"
#include "framework/core/InputMessage.h"
#include "framework/core/StandardCommands.h"
#include "framework/core/WinThread.h"
#include "framework/docview/Document.h"
#include "framework/docview/View.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/ControlBar.h"
#include "framework/windows/CreateContext.h"
#include "framework/windows/ToolBar.h"
#include "framework/windows/TranslateAccelerator.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace dravontile {

const CRuntimeClass CFrameWnd::runtimeClass{"CFrameWnd", &CWnd::runtimeClass, nullptr};
const MessageMap CFrameWnd::messageMap{&CWnd::messageMap, {}};

CFrameWnd::~CFrameWnd() {
    CWinThread* app = AfxGetThread();
    // The application must not keep pointing at a destroyed main window; another frame's entry is
    // left alone.
    if (app != nullptr && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    m_nIDHelp = resourceId;
    m_style = style;
    CREATESTRUCT cs;
    cs.style = style;
    if (!PreCreateWindow(cs))
        return FALSE;
    QWidget* widget = CreateFrameWidget(parent);
    if (widget == nullptr)
        return FALSE;
    Attach(widget, true);
    // The widget is attached first, so a WM_CREATE handler can already reach it; the view is made
    // only after the handler has succeeded.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
        return FALSE;
    return OnCreateClient(&cs, context);
}

QSize CFrameWnd::DefaultTopLevelSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QSize work = screen->availableGeometry().size();
    // Multiplying before dividing matters in integers, where 3 / 4 alone is 0. A work area of 1920
    // x 1040 gives 1440 x 780.
    return {work.width() * 3 / 4, work.height() * 3 / 4};
}

QWidget* CFrameWnd::CreateFrameWidget(CWnd*) {
    return new QMainWindow;
}

void CFrameWnd::SetViewWidget(QWidget* viewWidget) {
    if (auto* window = qobject_cast<QMainWindow*>(GetSafeWidget()))
        window->setCentralWidget(viewWidget);
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return TRUE;
    return ToBOOL(CreateView(context) != nullptr);
}

CView* CFrameWnd::CreateView(CCreateContext* context) {
    auto* view = CreateObjectOfKind<CView>(context->m_pNewViewClass);
    if (view == nullptr)
        return nullptr;
    if (!view->Create(GetSafeWidget(), context)) {
        view->DestroyOrDelete();
        return nullptr;
    }
    SetViewWidget(view->GetSafeWidget());
    // Only the first view takes this role by default; a further one leaves the current active view
    // in place.
    if (m_pViewActive == nullptr)
        m_pViewActive = view;
    return view;
}

QSize CFrameWnd::GetClientSize() const {
    const QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return {};
    if (auto* window = qobject_cast<const QMainWindow*>(widget)) {
        // Activating the layout computes the geometry now, so a frame not yet shown gives its real
        // central size.
        if (QLayout* layout = window->layout())
            layout->activate();
        if (const QWidget* central = window->centralWidget())
            return central->size();
    }
    return widget->contentsRect().size();
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
    if (doc != nullptr) {
        // A copy of the list, so OnInitialUpdate may add a view without upsetting the loop. Views
        // the document has in other frames are passed over.
        const std::vector<CView*> views = doc->GetViews();
        for (CView* view : views)
            if (view->GetParentFrame() == this)
                view->OnInitialUpdate();
    }
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int showCommand) {
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return;
    ShowWindow(showCommand == -1 ? SW_SHOW : showCommand);
    widget->activateWindow();
    widget->raise();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    if ((m_style & FWS_ADDTOTITLE) == 0 || !addToTitle)
        return;
    if (CDocument* doc = GetActiveDocument())
        SetWindowText(doc->GetTitle());
}

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, code, ui, mode))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    CWinThread* app = AfxGetThread();
    return GetParentFrame() == nullptr && app != nullptr && app->OnCmdMsg(id, code, ui, mode);
}

void CFrameWnd::PostNcDestroy() {
    // The frame must therefore be made with new, and nothing may touch it after this call.
    delete this;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // Keys for other windows (dialogs, open menus) and keys while a modal
    // window runs are not this frame's.
    if (m_previewMode)
        return FALSE;
    QWidget* window = GetSafeWidget();
    auto* target = qobject_cast<QWidget*>(msg->target);
    if (window == nullptr || target == nullptr || target->window() != window ||
        QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return FALSE;
    // F10 alone opens the first menu of the menu bar, as on other desktops.
    if (msg->key == Qt::Key_F10 && (msg->modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* main = qobject_cast<QMainWindow*>(window);
        // menuWidget gives null when there is no menu bar, whereas QMainWindow::menuBar would
        // create an empty one.
        QMenuBar* bar = main != nullptr ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (bar != nullptr && bar->isVisible() && !bar->actions().isEmpty()) {
            bar->setActiveAction(bar->actions().front());
            return TRUE;
        }
    }
    // Also reached by F10 when no menu bar with items is visible, so the table may still bind it.
    return AfxTranslateAccelerator(this, AfxFindAccelerators(m_nIDHelp), *msg);
}

void CFrameWnd::OnSetPreviewMode(BOOL preview) {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    if ((preview != FALSE) == m_previewMode || window == nullptr)
        return;
    m_previewMode = preview != FALSE;
    if (m_previewMode) {
        QList<QWidget*> bars;
        if (QWidget* menuBar = window->menuWidget())
            bars.append(menuBar);
        const QList<QToolBar*> toolBars =
            window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
        for (QToolBar* toolBar : toolBars)
            bars.append(toolBar);
        for (QWidget* bar : bars) {
            // Bars that were already hidden are not recorded, so leaving preview does not bring
            // them back. isHidden reports an explicit hide, while isVisible would also be false
            // for bars of a frame not yet shown.
            if (bar->isHidden())
                continue;
            m_hiddenForPreview.emplace_back(bar);
            bar->hide();
        }
        return;
    }
    // A bar destroyed during preview has turned its guarded pointer null and is skipped.
    for (const QPointer<QWidget>& bar : m_hiddenForPreview)
        if (bar != nullptr)
            bar->show();
    m_hiddenForPreview.clear();
}

void CFrameWnd::EnableDocking(DWORD dockStyle) {
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* bar) {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    if (bar == nullptr || window == nullptr || !bar->IsKindOf(&CToolBar::runtimeClass))
        return;
    QToolBar* toolBar = static_cast<CToolBar*>(bar)->GetToolBarCtrl();
    if (toolBar == nullptr)
        return;
    // A side counts only if both the bar and the frame allow it, so EnableDocking has to be called
    // on both first; otherwise the result is 0 and the bar is not placed.
    const DWORD sides = bar->GetDockingStyle() & m_dwDockStyle;
    static constexpr struct {
        DWORD side;
        Qt::ToolBarArea area;
    } kSides[] = {{CBRS_ALIGN_TOP, Qt::TopToolBarArea},
                  {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
                  {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
                  {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea}};
    Qt::ToolBarAreas allowed;
    Qt::ToolBarArea first = Qt::NoToolBarArea;
    Qt::ToolBarArea preferred = Qt::NoToolBarArea;
    for (const auto& side : kSides) {
        if ((sides & side.side) == 0)
            continue;
        allowed |= side.area;
        if (first == Qt::NoToolBarArea)
            first = side.area;
        // With frame and bar both at CBRS_ALIGN_ANY, a bar styled CBRS_ALIGN_LEFT has first = top
        // but preferred = left, and goes left. If just top and bottom are shared, preferred stays
        // unset and the bar goes to the top.
        if ((bar->GetBarStyle() & side.side) != 0)
            preferred = side.area;
    }
    if (first == Qt::NoToolBarArea)
        return;
    toolBar->setAllowedAreas(allowed);
    window->addToolBar(preferred != Qt::NoToolBarArea ? preferred : first, toolBar);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    for (CControlBar* bar : CControlBar::BarsOf(this))
        if (bar->GetDlgCtrlID() == id)
            return bar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show) {
    QWidget* widget = bar != nullptr ? bar->GetSafeWidget() : nullptr;
    if (widget != nullptr)
        widget->setVisible(show != FALSE);
}

void CFrameWnd::OnBarCheck(UINT id) {
    CControlBar* bar = GetControlBar(id);
    const QWidget* widget = bar != nullptr ? bar->GetSafeWidget() : nullptr;
    // The current hidden state is the new show value: a hidden bar gives TRUE and appears, a shown
    // one gives FALSE.
    if (widget != nullptr)
        ShowControlBar(bar, ToBOOL(widget->isHidden()));
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* ui) {
    const CControlBar* bar = GetControlBar(ui->m_nID);
    const QWidget* widget = bar != nullptr ? bar->GetSafeWidget() : nullptr;
    if (widget == nullptr) {
        ui->Enable(FALSE);
        return;
    }
    ui->Enable(TRUE);
    ui->SetCheck(widget->isHidden() ? 0 : 1);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    for (CControlBar* bar : CControlBar::BarsOf(this)) {
        const QWidget* widget = bar->GetSafeWidget();
        // A hidden bar is skipped and catches up at the next idle call after it is shown.
        if (widget != nullptr && !widget->isHidden())
            bar->OnUpdateCmdUI(this, TRUE);
    }
}

void CFrameWnd::OnDropFiles(const QStringList& paths) {
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return;
    // Opening may ask questions in message boxes: not while the desktop's
    // drag is still waiting for the drop to finish. The widget as context
    // drops the call if the frame is gone by then.
    QMetaObject::invokeMethod(
        widget,
        [widget, paths] {
            // The lambda holds its own copy of the paths, because the caller's list may be gone
            // when the queued call runs.
            widget->raise();
            widget->activateWindow();
            if (CWinThread* app = AfxGetThread()) {
                for (const QString& path : paths)
                    app->OpenDocumentFile(path);
            }
        },
        Qt::QueuedConnection);
}

} // namespace dravontile
