/*
 * Runs the main window of a multiple-document program on top of a QMdiArea. OnCreate makes the
 * area the central widget, then AttachShell hooks it up: sub-window activation and the event
 * dispatcher's aboutToBlock both lead to OnIdleUpdateCmdUI, which brings menu bar, system menus
 * and captions in line with the active document window. That window is not stored but asked for
 * through MDIGetActive, so command routing, title and menu work from the same answer. Keys pass
 * through PreTranslateMessage, and the window commands place sub-windows using rectangles from
 * CWindowArrangement.
 */
#include "framework/windows/MDIFrameWnd.h"

#include "framework/core/CmdUI.h"
#include "framework/core/InputMessage.h"
#include "framework/core/InputMessageFilter.h"
#include "framework/core/StandardCommands.h"
#include "framework/core/StandardResourceIds.h"
#include "framework/core/WinThread.h"
#include "framework/docview/Document.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameMenu.h"
#include "framework/windows/MDIChildWnd.h"
#include "framework/windows/MenuStyle.h"
#include "framework/windows/StatusBar.h"
#include "framework/windows/WindowArrangement.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace dravontile {

const CRuntimeClass CMDIFrameWnd::runtimeClass{"CMDIFrameWnd", &CFrameWnd::runtimeClass, nullptr};
// The update entry for the window commands spans every id from ID_WINDOW_NEW through
// ID_WINDOW_TILE_HORZ, so an id placed inside that range is enabled and disabled along with them.
const MessageMapEntry CMDIFrameWnd::messageEntries[] = {
    MessageEntry(WM_CREATE, Handler<&CMDIFrameWnd::OnCreate>),
    {WM_COMMAND, CN_COMMAND, ID_WINDOW_NEW, ID_WINDOW_NEW, Handler<&CMDIFrameWnd::OnWindowNew>},
    {WM_COMMAND, CN_COMMAND, ID_WINDOW_CASCADE, ID_WINDOW_CASCADE,
     Handler<&CMDIFrameWnd::OnWindowCascade>},
    {WM_COMMAND, CN_COMMAND, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ,
     Handler<&CMDIFrameWnd::OnWindowTile>},
    {WM_COMMAND, CN_COMMAND, ID_WINDOW_ARRANGE, ID_WINDOW_ARRANGE,
     Handler<&CMDIFrameWnd::OnWindowArrange>},
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, ID_WINDOW_NEW, ID_WINDOW_TILE_HORZ,
     Handler<&CMDIFrameWnd::OnUpdateMDIWindowCmd>},
    {WM_COMMAND, CN_COMMAND, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, Handler<&CFrameWnd::OnBarCheck>},
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
     Handler<&CFrameWnd::OnUpdateControlBarMenu>},
};
const MessageMap CMDIFrameWnd::messageMap{&CFrameWnd::messageMap, messageEntries};

QWidget* CMDIFrameWnd::CreateFrameWidget(CWnd*) {
    auto* window = new QMainWindow;
    window->setWindowIcon(AfxLoadIcon(m_nIDHelp));
    // QSize::isEmpty is true when either side is zero or less; the window then keeps the size Qt
    // gives it.
    if (const QSize size = DefaultTopLevelSize(); !size.isEmpty())
        window->resize(size);
    return window;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT) {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    // The frame's widget must be the QMainWindow from CreateFrameWidget; a derived frame that
    // supplies another kind of widget fails its creation here with -1.
    if (window == nullptr)
        return -1;
    auto* area = new QMdiArea(window);
    // The area filters the application's key presses itself (Ctrl+Tab);
    // the program's input filter sees them first.
    CInputMessageFilter::MoveToFront();
    area->setObjectName(QStringLiteral("MDIClient"));
    window->setCentralWidget(area);
    // A new central widget gets its geometry when the layout next runs. Activating the layout now
    // gives the area its real size before any document window is made in it.
    if (QLayout* layout = window->layout())
        layout->activate();
    // Comes last because the menu and the signal connections need the finished area.
    AttachShell(area);
    return 0;
}

// Looks the area up through the central widget instead of keeping a pointer. The result is nullptr
// before OnCreate has run, once the widget is gone, or if another central widget was set, so
// callers check it.
QMdiArea* CMDIFrameWnd::GetMdiArea() const {
    auto* window = qobject_cast<QMainWindow*>(GetSafeWidget());
    return window != nullptr ? qobject_cast<QMdiArea*>(window->centralWidget()) : nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    QMdiArea* area = GetMdiArea();
    if (area == nullptr)
        return nullptr;
    QMdiSubWindow* sub = area->activeSubWindow();
    if (sub == nullptr) {
        // Without a window system focus (offscreen, hidden main window) Qt
        // reports no active sub-window; the front-most one counts then.
        const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::StackingOrder);
        // StackingOrder lists the sub-windows from back to front, so the last one is on top.
        if (!windows.isEmpty())
            sub = windows.last();
    }
    // The area can hold sub-windows that are not CMDIChildWnd objects; the class check turns those
    // into nullptr before the cast.
    CWnd* wnd = CWnd::FromWidget(sub);
    return wnd != nullptr && wnd->IsKindOf(&CMDIChildWnd::runtimeClass)
               ? static_cast<CMDIChildWnd*>(wnd)
               : nullptr;
}

// Falls back to the frame itself, so the result is not null even with no document window open.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

// Offers the command along the route and stops at the first receiver that returns TRUE. A document
// window can therefore override a command that the frame or the application handles as well.
BOOL CMDIFrameWnd::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->OnCmdMsg(id, code, ui, mode))
            return TRUE;
    // Names CWnd's version explicitly, so this step searches the frame's own map without going
    // through CFrameWnd::OnCmdMsg.
    if (CWnd::OnCmdMsg(id, code, ui, mode))
        return TRUE;
    CWinThread* app = AfxGetThread();
    return app != nullptr && app->OnCmdMsg(id, code, ui, mode);
}

} // namespace dravontile

namespace dravontile {

namespace {

// Prompts of the document windows' system menu items, by their Qt text.
struct SystemItem {
    // Compared with the item's text after its ampersands and tab part are removed, so it has to be
    // written bare.
    const char* text;
    unsigned command;
};
constexpr SystemItem kSystemItems[] = {
    {"Restore", StandardIds::SC_RESTORE},   {"Move", StandardIds::SC_MOVE},
    {"Size", StandardIds::SC_SIZE},         {"Minimize", StandardIds::SC_MINIMIZE},
    {"Maximize", StandardIds::SC_MAXIMIZE}, {"Close", StandardIds::SC_CLOSE},
};
// Name of the dynamic property that marks a menu as already prepared.
constexpr const char* kSystemMenuPrepared = "afxSystemMenu";

// Puts the idle text back on each status bar among the frame's control bars; other kinds of bar
// are passed over.
void ShowIdleMessage(const CFrameWnd* frame) {
    for (CControlBar* bar : CControlBar::BarsOf(frame))
        if (bar->IsKindOf(&CStatusBar::runtimeClass))
            static_cast<CStatusBar*>(bar)->ShowIdleMessage();
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() {
    // The connected lambda captures this frame, while the dispatcher goes on emitting as long as
    // the event loop runs. If AttachShell never ran, the connection is empty and disconnecting it
    // does nothing.
    QObject::disconnect(m_idleConnection);
}

void CMDIFrameWnd::AttachShell(QMdiArea* area) {
    m_menu = std::make_unique<CFrameMenu>(this, area);
    // The bar shows the active document's menu, or the frame's own when
    // none is active: known once the start has opened its documents, at the
    // first update of the frame or as the window shows.
    m_menu->ChooseWhenShown([this] { OnUpdateFrameMenu(); });
    // Qt emits this with nullptr when no sub-window is active any more. The update at the end runs
    // in that case too, so menu and caption return to the frame's own.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* window) {
        if (window != nullptr) {
            PrepareSystemMenu(window);
            CWnd* wnd = CWnd::FromWidget(window);
            // Precedes the idle update below, so the update already finds the window activated.
            if (wnd != nullptr && wnd->IsKindOf(&CMDIChildWnd::runtimeClass))
                static_cast<CMDIChildWnd*>(wnd)->OnMDIActivate();
        }
        OnIdleUpdateCmdUI();
    });
    // The program is idle when the event loop is about to wait.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        m_idleConnection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                            area, [this] { OnIdleUpdateCmdUI(); });
}

// Adapts one sub-window's system menu: keys, prompts, an extra Next item and status bar texts. It
// is called on activation and on every idle pass, so the property check makes all but the first
// call for a menu return at once; without it each pass would add another Next item and more
// connections.
void CMDIFrameWnd::PrepareSystemMenu(QMdiSubWindow* window) {
    QMenu* menu = window->systemMenu();
    if (menu == nullptr || menu->property(kSystemMenuPrepared).toBool())
        return;
    menu->setProperty(kSystemMenuPrepared, true);
    menu->setStyle(CMenuStyle::Instance());
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // The items carry no keys of their own: the document-window keys
        // are the frame's (PreTranslateMessage), and Qt's own (Ctrl+W for
        // Close) are not the system's.
        action->setShortcuts({});
        // Reduces the label to the form used in kSystemItems: "&Close\tCtrl+W" becomes
        // "Close\tCtrl+W" and then "Close".
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        text = text.section(QLatin1Char('\t'), 0, 0);
        if (text == QLatin1String("Stay on Top")) {
            action->setVisible(false); // the system's document windows have no such item
            continue;
        }
        // Starts again from the item's own text so that the access key survives: "&Close" becomes
        // "&Close\tCtrl+F4". The part after the tab is display only; the key itself is handled in
        // PreTranslateMessage.
        if (text == QLatin1String("Close"))
            action->setText(action->text().section(QLatin1Char('\t'), 0, 0) +
                            QStringLiteral("\tCtrl+F4"));
        for (const SystemItem& item : kSystemItems)
            if (text == QLatin1String(item.text))
                action->setStatusTip(
                    AfxLoadString(StandardIds::SystemCommandPromptId(item.command)));
    }
    // Added after the loop, which runs over a list taken earlier, so this item keeps the text and
    // prompt given here.
    QAction* next = new QAction(QStringLiteral("Nex&t\tCtrl+F6"), menu);
    next->setStatusTip(
        AfxLoadString(StandardIds::SystemCommandPromptId(StandardIds::SC_NEXTWINDOW)));
    // The sub-window is the connection's context object, so the connection ends with it. Its area
    // is looked up at the click and may be null if the window has left the area.
    QObject::connect(next, &QAction::triggered, window, [window] {
        if (QMdiArea* area = window->mdiArea())
            area->activateNextSubWindow();
    });
    menu->addAction(next);
    // The system menu opens on its own, not from the menu bar, so its status
    // tips would stay with the menu: hand them to the frame's window.
    QObject::connect(menu, &QMenu::hovered, menu, [this](QAction* action) {
        if (QWidget* frame = GetSafeWidget()) {
            QStatusTipEvent tip(action->statusTip());
            QApplication::sendEvent(frame, &tip);
        }
    });
    // Clears the bar while the menu opens, so the idle text does not stand there until the first
    // item is hovered.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
        for (CControlBar* bar : CControlBar::BarsOf(this))
            if (bar->IsKindOf(&CStatusBar::runtimeClass))
                static_cast<CStatusBar*>(bar)->SetMessageText(QString());
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
        // aboutToHide arrives while the menu is still up. Waiting for the next turn of the event
        // loop shows whether another popup has taken its place, in which case that popup keeps the
        // status text.
        QTimer::singleShot(0, menu, [this] {
            if (QApplication::activePopupWidget() == nullptr)
                ShowIdleMessage(this);
        });
    });
}

void CMDIFrameWnd::OnUpdateFrameMenu() {
    if (m_menu == nullptr)
        return;
    CMDIChildWnd* child = MDIGetActive();
    // SetMenu returns false when it could not set a menu for the child's resource; the frame's own
    // menu then serves instead.
    if (child != nullptr && m_menu->SetMenu(child->GetResourceId()))
        return;
    m_menu->SetMenu(m_nIDHelp);
}

void CMDIFrameWnd::OnChildCreating(UINT resourceId) {
    // The HasMenu check limits this to a bar that is still empty; later changes of menu are left
    // to OnUpdateFrameMenu.
    if (m_menu != nullptr && !m_menu->HasMenu() && !m_menu->SetMenu(resourceId))
        m_menu->SetMenu(m_nIDHelp);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    CString title = AfxLoadString(m_nIDHelp);
    if (title.isEmpty())
        title = AfxGetAppName();
    // The document part needs both the frame's FWS_ADDTOTITLE style and the caller's request. With
    // the title "App" and a document "Doc1" the caption reads "App - Doc1", or "App - [Doc1]" when
    // the child is maximised and its own caption is "Doc1".
    if ((m_style & FWS_ADDTOTITLE) != 0 && addToTitle) {
        CMDIChildWnd* child = MDIGetActive();
        CDocument* doc = child != nullptr ? child->GetActiveDocument() : nullptr;
        if (doc != nullptr) {
            const QMdiSubWindow* sub = child->SubWindow();
            if (sub != nullptr && sub->isMaximized())
                title += QStringLiteral(" - [%1]").arg(child->GetWindowText());
            else
                title += QStringLiteral(" - ") + doc->GetTitle();
        }
    }
    // This runs on every idle pass, so the caption is set only when it differs.
    if (GetWindowText() != title)
        SetWindowText(title);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
    // The work below can activate windows or change widgets and so lead back here through the
    // signals connected in AttachShell. The flag makes such a nested call return at once.
    if (m_inIdle || GetSafeWidget() == nullptr)
        return;
    m_inIdle = true;
    CFrameWnd::OnIdleUpdateCmdUI();
    OnUpdateFrameMenu();
    if (QMdiArea* area = GetMdiArea()) {
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        // Children's captions come before the frame's own, because the frame's caption quotes the
        // child's window text while the child is maximised. Preparing the menus here also reaches
        // windows that were not activated yet.
        for (QMdiSubWindow* window : windows) {
            PrepareSystemMenu(window);
            CWnd* wnd = CWnd::FromWidget(window);
            if (wnd != nullptr && wnd->IsKindOf(&CFrameWnd::runtimeClass))
                static_cast<CFrameWnd*>(wnd)->OnUpdateFrameTitle(TRUE);
        }
    }
    OnUpdateFrameTitle(TRUE);
    m_inIdle = false;
}

// Sees key messages before their target does; TRUE means the key is used up. The order matters:
// preview mode first, then the base class, then the document-window keys, so a key the base class
// takes does not reach the tests below.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
    if (IsInPreviewMode())
        return FALSE; // the preview's keys only
    if (CFrameWnd::PreTranslateMessage(msg))
        return TRUE;
    if (msg == nullptr || msg->message != WM_KEYDOWN || (msg->modifiers & Qt::ControlModifier) == 0)
        return FALSE;
    auto* target = qobject_cast<QWidget*>(msg->target);
    QMdiArea* area = GetMdiArea();
    // The keys count only when typed into this frame's own top-level window with no dialog or
    // popup open. Elsewhere they go on to their target.
    if (area == nullptr || target == nullptr || target->window() != GetSafeWidget() ||
        QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return FALSE;
    const bool shift = (msg->modifiers & Qt::ShiftModifier) != 0;
    // Ctrl+Shift+F4 does not match and passes through unhandled. Ctrl+F4 is used up even when
    // there is no document window to close.
    if (msg->key == Qt::Key_F4 && !shift) {
        if (CMDIChildWnd* child = MDIGetActive())
            child->SubWindow()->close();
        return TRUE;
    }
    if (msg->key == Qt::Key_F6) {
        if (shift)
            area->activatePreviousSubWindow();
        else
            area->activateNextSubWindow();
        return TRUE;
    }
    // Qt's document area would switch windows on Ctrl+Tab and Ctrl+Shift+Tab
    // by itself; those are not the system's keys, so they do nothing.
    if (msg->key == Qt::Key_Tab || msg->key == Qt::Key_Backtab)
        return TRUE;
    return FALSE;
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = child != nullptr ? child->GetActiveDocument() : nullptr;
    if (doc == nullptr || doc->OpenAnotherFrame(child) == nullptr)
        return;
    // Brings the menu and captions up to date at once, without waiting for the loop to go idle.
    OnIdleUpdateCmdUI();
}

namespace {

// The document windows that Cascade and Tile arrange, front-most first:
// every shown window that is not minimised (none without an area). A
// maximised one is restored.
QList<QMdiSubWindow*> WindowsToArrange(QMdiArea* area) {
    QList<QMdiSubWindow*> windows;
    if (area == nullptr)
        return windows;
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    // Walks the back-to-front list in reverse. The list is a copy, so restoring a window inside
    // the loop cannot upset the iteration.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        QMdiSubWindow* window = *it;
        if (window->isHidden() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.append(window);
    }
    return windows;
}

} // namespace

void CMDIFrameWnd::OnWindowCascade() {
    QMdiArea* area = GetMdiArea();
    const QList<QMdiSubWindow*> windows = WindowsToArrange(area);
    // The list is also empty when there is no area, so past this point the area is known to exist.
    if (windows.isEmpty())
        return;
    const int step =
        windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    const std::vector<QRect> rects = CWindowArrangement::Cascade(static_cast<int>(windows.size()),
                                                                 area->viewport()->size(), step);
    // Each raise puts a window above those raised earlier. With three windows the loop handles
    // indexes 2, 1 and 0, so the front-most one, index 0, is raised last and stays on top.
    for (auto i = windows.size(); i-- > 0;) { // back to front
        windows[i]->setGeometry(rects[static_cast<std::size_t>(i)]);
        windows[i]->raise();
    }
}

void CMDIFrameWnd::OnWindowTile() {
    QMdiArea* area = GetMdiArea();
    const QList<QMdiSubWindow*> windows = WindowsToArrange(area);
    if (windows.isEmpty())
        return;
    // The row of minimised windows along the bottom stays free.
    QRect client = area->viewport()->rect();
    const QList<QMdiSubWindow*> all = area->subWindowList();
    // QRect's bottom is inclusive, hence the minus one: in a viewport 400 high the bottom starts
    // at 399, and a minimised window whose top is at 370 lowers it to 369. With several, the
    // highest one decides.
    for (const QMdiSubWindow* window : all)
        if (!window->isHidden() && window->isMinimized())
            client.setBottom(std::min(client.bottom(), window->geometry().top() - 1));
    const std::vector<QRect> rects =
        CWindowArrangement::Tile(static_cast<int>(windows.size()), client);
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(rects[static_cast<std::size_t>(i)]);
}

void CMDIFrameWnd::OnWindowArrange() {
    QMdiArea* area = GetMdiArea();
    if (area == nullptr)
        return;
    // Minimised document windows line up along the bottom edge, left to right.
    int x = 0;
    const int bottom = area->viewport()->height();
    // Creation order does not depend on which window was used last, so repeating the command gives
    // the same row.
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* window : windows) {
        if (!window->isMinimized())
            continue;
        // In a viewport 400 high a window 30 high goes to y = 370. Windows 160 wide land at x = 0,
        // 160, 320.
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* ui) {
    ui->Enable(ToBOOL(MDIGetActive() != nullptr));
}

} // namespace dravontile
