/*
 * Turns menu resources into QMenu trees, kept by resource number, and refreshes a popup's items
 * just before it opens. Resource items and recent files are sent to the frame as WM_COMMAND, while
 * document-window entries activate their window directly. Dynamic properties on the actions tie
 * the steps together: they tell resource-greyed items, recent files and window entries apart, so
 * that a refresh can remove its earlier additions and leave the rest. The lists are rebuilt before
 * the command states are asked for. Choosing a menu can be put off until the window first shows.
 */
#include "framework/windows/FrameMenu.h"

#include "framework/core/ActionCmdUI.h"
#include "framework/core/StandardCommands.h"
#include "framework/core/WinThread.h"
#include "framework/platform/FileName.h"
#include "framework/platform/RecentFileList.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"
#include "framework/windows/MenuItemAccessible.h"
#include "framework/windows/MenuStyle.h"
#include "framework/windows/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace dravontile {

namespace {

// Properties that mark the items this class adds and the resource's greyed items.
constexpr const char* kGrayed = "afxGrayed";
constexpr const char* kRecentEntry = "afxRecentFile";
constexpr const char* kWindowEntry = "afxWindowEntry";
constexpr UINT kFirstWindowCommand = ID_WINDOW_NEW;      // 57648
constexpr UINT kLastWindowCommand = ID_WINDOW_TILE_HORZ; // 57651
// One digit per entry: a tenth would read "&10", whose access key is again 1.
constexpr int kMaxListedWindows = 9;
// Also bounds the commands given to recent files: ID_FILE_MRU_FILE1 up to ID_FILE_MRU_FILE1 + 15.
constexpr int kMaxRecentFiles = 16;

// The length is passed along because a string_view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Walks a copy of the action list, since deleting an action takes it out of the popup. An action
// without the property yields an invalid QVariant, which reads as false, so it stays.
void RemoveMarked(QMenu* popup, const char* mark) {
    const QList<QAction*> actions = popup->actions();
    for (QAction* action : actions)
        if (action->property(mark).toBool())
            delete action;
}

// Calls `choose` as `window` first shows, when `pending` says the choice is still open.
class CShowWatcher : public QObject {
public:
    // The window is the watcher's parent, so a window that is never shown still takes the watcher
    // with it.
    CShowWatcher(QWidget* window, std::function<bool()> pending, std::function<void()> choose)
        : QObject(window), m_pending(std::move(pending)), m_choose(std::move(choose)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            // Works once: the filter comes off before the callback runs, so a further Show cannot
            // choose again. The object is still executing its own method here, hence deleteLater
            // rather than delete.
            watched->removeEventFilter(this);
            deleteLater();
            // Asked at show time, not at installation, so a menu set in between wins.
            if (m_pending())
                m_choose();
        }
        // The event is only observed; the window still has to handle its own Show.
        return false;
    }

private:
    std::function<bool()> m_pending;
    std::function<void()> m_choose;
};

// The comparison spares the bar a needless restyling when the shared style is already in place.
void UseMenuStyle(QMenuBar* bar) {
    if (bar->style() != CMenuStyle::Instance())
        bar->setStyle(CMenuStyle::Instance());
}

} // namespace

// The frame's widget must exist by now. If it is not a QMainWindow the cast gives null, and Build
// and ChooseWhenShown then do nothing.
CFrameMenu::CFrameMenu(CFrameWnd* frame, QMdiArea* area)
    : m_frame(frame), m_window(qobject_cast<QMainWindow*>(frame->GetSafeWidget())), m_area(area) {
    CMenuItemAccessible::Install();
}

// The watcher's callback holds this object, so it must not outlive it. The QPointer is already
// null if the watcher has gone.
CFrameMenu::~CFrameMenu() {
    delete m_showWatcher; // the QMenus belong to the frame's widget
}

// Returns a pointer into m_built, which stays valid as further menus are added because std::map
// does not move its elements. A failure is not stored, so a later call looks the resource up
// again.
QList<QMenu*>* CFrameMenu::Build(UINT id) {
    if (const auto found = m_built.find(id); found != m_built.end())
        return &found->second;
    const MenuBarResource resource = AfxFindMenu(id);
    if (resource.empty() || m_window.isNull())
        return nullptr;

    QList<QMenu*> popups;
    // Builds `items` into `popup`, opening submenus as they come.
    auto fill = [this](auto& self, QMenu* popup, std::span<const MenuResource> items) -> void {
        for (const MenuResource& item : items) {
            switch (item.kind) {
            case MenuResource::Kind::Separator:
                popup->addSeparator();
                break;
            case MenuResource::Kind::Popup: {
                QMenu* sub = popup->addMenu(FromView(item.text));
                sub->setStyle(CMenuStyle::Instance());
                QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub] { UpdatePopup(sub); });
                // A lambda cannot name itself, so it receives itself as an argument to descend
                // into submenus.
                self(self, sub, item.children);
                break;
            }
            case MenuResource::Kind::Item: {
                // The shortcut after the tab is the action's: Qt shows it in
                // its column and assistive tools read it as the item's key
                // binding (CMenuItemAccessible), apart from the name. The key itself belongs to the
                // accelerator table: the action's shortcut is live only while
                // the menu bar holds the keyboard focus, where the table
                // takes the key first.
                // The action is whole before it joins the popup, which then
                // hears of it once instead of at every setting; its context
                // before its shortcut, which is then registered once.
                const QString text = FromView(item.text);
                // For example, "&Open\tCtrl+O" splits into the text "&Open" and the shortcut
                // Ctrl+O; without a tab the whole text is the name.
                const qsizetype tab = text.indexOf(QLatin1Char('\t'));
                auto* action = new QAction(tab < 0 ? text : text.left(tab), popup);
                if (tab >= 0) {
                    action->setShortcutContext(Qt::WidgetShortcut);
                    action->setShortcut(
                        QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText));
                }
                const UINT command = item.command;
                action->setData(command);
                action->setStatusTip(AfxLoadStringField(command, 0));
                if (item.grayed) {
                    // Disabling alone would not last, as UpdatePopup asks the route again at each
                    // opening. The mark also lets UpdateRecentFiles recognise its placeholder.
                    action->setProperty(kGrayed, true);
                    action->setEnabled(false);
                }
                QObject::connect(action, &QAction::triggered, popup, [this, command] {
                    m_frame->SendMessage(WM_COMMAND, MakeCommandWParam(command, CN_COMMAND));
                });
                popup->addAction(action);
                break;
            }
            }
        }
    };
    for (const MenuResource& top : resource) {
        // Only popups go on the bar; a separator or plain item at the top level is dropped.
        if (top.kind != MenuResource::Kind::Popup)
            continue;
        auto* popup = new QMenu(FromView(top.text), m_window);
        popup->setStyle(CMenuStyle::Instance());
        QObject::connect(popup, &QMenu::aboutToShow, popup, [this, popup] {
            UpdatePopup(popup);
            OnPopupShown();
        });
        QObject::connect(popup, &QMenu::aboutToHide, popup, [this] { OnPopupHidden(); });
        fill(fill, popup, top.children);
        popups.append(popup);
    }
    return &m_built.emplace(id, popups).first->second;
}

BOOL CFrameMenu::SetMenu(UINT id) {
    // Zero stands for "no menu yet" in m_current, so it must not pass as the menu already shown.
    if (id == m_current && id != 0)
        return TRUE;
    QList<QMenu*>* popups = Build(id);
    if (popups == nullptr)
        return FALSE;
    QMenuBar* bar = m_window->menuBar();
    UseMenuStyle(bar);
    // Clearing detaches the old popups without deleting them: the window owns them, and m_built
    // hands them out again when their resource returns.
    bar->clear();
    for (QMenu* popup : *popups)
        bar->addMenu(popup);
    m_current = id;
    return TRUE;
}

void CFrameMenu::ChooseWhenShown(std::function<void()> choose) {
    if (m_window.isNull())
        return;
    UseMenuStyle(m_window->menuBar());
    // A second call replaces the first, so only the latest choice can run.
    delete m_showWatcher;
    m_showWatcher = new CShowWatcher(
        m_window, [this] { return !HasMenu(); }, std::move(choose));
}

void CFrameMenu::UpdatePopup(QMenu* popup) {
    UpdateRecentFiles(popup);
    UpdateWindowList(popup);
    // Taken after both lists are rebuilt: an earlier copy would hold deleted actions and miss the
    // new recent files, which are asked through the route like ordinary items.
    const QList<QAction*> actions = popup->actions();
    for (QAction* action : actions) {
        // Submenus refresh themselves when they open, and window entries bypass the command route,
        // so asking it could grey them.
        if (action->isSeparator() || action->menu() != nullptr ||
            action->property(kWindowEntry).toBool())
            continue;
        if (action->property(kGrayed).toBool()) {
            action->setEnabled(false);
            continue;
        }
        CActionCmdUI state(action, action->data().toUInt());
        state.DoUpdate(m_frame, TRUE);
    }
}

// The placeholder is hidden, never removed, so the next opening finds it again. New entries share
// its first command but lack the greyed mark, so they are not mistaken for it.
void CFrameMenu::UpdateRecentFiles(QMenu* popup) {
    QAction* placeholder = nullptr;
    const QList<QAction*> actions = popup->actions();
    for (QAction* action : actions)
        if (action->property(kGrayed).toBool() && action->data().toUInt() == ID_FILE_MRU_FILE1)
            placeholder = action;
    if (placeholder == nullptr)
        return;
    RemoveMarked(popup, kRecentEntry);
    const CWinThread* app = AfxGetThread();
    const CRecentFileList* list = app != nullptr ? app->GetRecentFileList() : nullptr;
    const int count = list != nullptr ? std::min(list->GetCount(), kMaxRecentFiles) : 0;
    placeholder->setVisible(count == 0);
    const QString currentDir = CFileName::Absolute(QStringLiteral("."));
    for (int i = 0; i < count; ++i) {
        auto* action = new QAction(list->GetMenuText(i, currentDir), popup);
        const UINT command = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        action->setData(command);
        action->setProperty(kRecentEntry, true);
        // The item may show the name shortened; its prompt names the file whole.
        action->setStatusTip(AfxLoadStringField(command, 0) + QStringLiteral(": ") +
                             CFileName::ForDisplay(list->GetPath(i)));
        QObject::connect(action, &QAction::triggered, popup, [this, command] {
            m_frame->SendMessage(WM_COMMAND, MakeCommandWParam(command, CN_COMMAND));
        });
        // Inserting each entry before the placeholder keeps the list's order: entry 0, entry 1,
        // then the hidden placeholder.
        popup->insertAction(placeholder, action);
    }
}

// Recognises the Window menu by its commands, not its title, and leaves other popups untouched.
void CFrameMenu::UpdateWindowList(QMenu* popup) {
    bool isWindowMenu = false;
    const QList<QAction*> actions = popup->actions();
    for (QAction* action : actions) {
        const UINT command = action->data().toUInt();
        if (!action->property(kWindowEntry).toBool() && command >= kFirstWindowCommand &&
            command <= kLastWindowCommand)
            isWindowMenu = true;
    }
    if (!isWindowMenu)
        return;
    // Comes before the early returns, so that entries of closed windows vanish even when no window
    // is left.
    RemoveMarked(popup, kWindowEntry);
    if (m_area.isNull())
        return;
    // Creation order keeps a window's number from changing as the user switches between windows.
    const QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QMdiSubWindow* active = m_area->activeSubWindow();
    // The area may report no active window; the topmost one, last in stacking order, is then
    // checked. The list cannot be empty here.
    if (active == nullptr) {
        const QList<QMdiSubWindow*> stacked = m_area->subWindowList(QMdiArea::StackingOrder);
        active = stacked.last();
    }
    // Marked like the entries, so the separator is removed with them and does not pile up.
    popup->addSeparator()->setProperty(kWindowEntry, true);
    const QString prompt = AfxLoadString(AFX_IDS_MDICHILD);
    for (int i = 0; i < windows.size() && i < kMaxListedWindows; ++i) {
        // The window may be closed before its entry is chosen; the QPointer then turns null and
        // the choice does nothing.
        QPointer<QMdiSubWindow> window = windows[i];
        // A title is shown as it is: an "&" in it is no access letter.
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The title goes in last, so a "%1" inside it is not taken for a placeholder. A first
        // window titled "R&D" gives "&1 R&&D", shown as "1 R&D".
        QAction* action = popup->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        action->setProperty(kWindowEntry, true);
        action->setData(AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i));
        action->setCheckable(true);
        action->setChecked(window == active);
        action->setStatusTip(prompt);
        QObject::connect(action, &QAction::triggered, popup, [area = m_area, window] {
            if (area.isNull() || window.isNull())
                return;
            if (window->isMinimized())
                window->showNormal();
            area->setActiveSubWindow(window);
        });
    }
}

void CFrameMenu::OnPopupShown() {
    // A menu that has just opened has nothing highlighted yet: no prompt.
    for (CControlBar* bar : CControlBar::BarsOf(m_frame))
        if (bar->IsKindOf(&CStatusBar::runtimeClass))
            static_cast<CStatusBar*>(bar)->SetMessageText(QString());
}

void CFrameMenu::OnPopupHidden() {
    // The popup is still the active one while it hides; look once it is gone.
    QTimer::singleShot(0, m_window, [this] {
        // When the user moves from one menu to the next, the new popup is already open, and the
        // idle message must not overwrite its prompts.
        if (QApplication::activePopupWidget() != nullptr)
            return;
        for (CControlBar* bar : CControlBar::BarsOf(m_frame))
            if (bar->IsKindOf(&CStatusBar::runtimeClass))
                static_cast<CStatusBar*>(bar)->ShowIdleMessage();
    });
}

} // namespace dravontile
