/*
 * Shows prompts and lock key states in a row of labels inside a QStatusBar. Create makes the bar
 * and puts a filter on the frame's window; SetIndicators then fills m_panes, whose order gives the
 * pane indexes used by the other methods. Status tips go from the filter to OnStatusTip and into
 * pane 0, while OnUpdateCmdUI rewrites the lock key panes.
 */
#include "framework/windows/StatusBar.h"

#include "framework/core/LockKeyState.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace dravontile {

const CRuntimeClass CStatusBar::runtimeClass{"CStatusBar", &CControlBar::runtimeClass, nullptr};

// Takes the status tips of the frame's window before QMainWindow sees them.
class CStatusBar::StatusTipFilter : public QObject {
public:
    // The filter is a child of the window, not of the bar, so it can outlive the bar and has to be
    // detached from it.
    StatusTipFilter(CStatusBar* bar, QObject* parent) : QObject(parent), m_bar(bar) {}
    void Detach() { m_bar = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StatusTip && m_bar != nullptr) {
            m_bar->OnStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CStatusBar* m_bar;
};

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() {
    if (StatusTipFilter* filter = m_filter.data())
        filter->Detach();
}

BOOL CStatusBar::Create(CFrameWnd* parent, DWORD style, UINT id) {
    QMainWindow* window = MainWindowOf(parent);
    if (window == nullptr)
        return FALSE;
    m_nID = id;
    m_dwStyle = style;
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setAccessibleName(QStringLiteral("Status Bar"));
    bar->setSizeGripEnabled(true);
    window->setStatusBar(bar);
    Attach(bar, true);
    m_filter = new StatusTipFilter(this, window);
    window->installEventFilter(m_filter);
    return TRUE;
}

QStatusBar* CStatusBar::GetStatusBarCtrl() const {
    return qobject_cast<QStatusBar*>(GetSafeWidget());
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    QStatusBar* bar = GetStatusBarCtrl();
    if (bar == nullptr || ids == nullptr || count <= 0)
        return FALSE;
    // A deleted label leaves the bar's layout by itself. If a string is missing further down, the
    // old panes are already gone and the ones made so far stay.
    for (const Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        const UINT id = ids[i];
        auto* label = new QLabel(bar);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (id == ID_SEPARATOR) {
            label->setObjectName(QStringLiteral("MessagePane"));
            // Without an explicit minimum the label would ask for the width of its whole text, and
            // a long prompt could force the window wider.
            label->setMinimumWidth(1);
            bar->addWidget(label, 1);
        } else {
            const CString text = AfxLoadString(id);
            if (text.isEmpty()) {
                delete label;
                return FALSE;
            }
            label->setObjectName(text);
            label->setAlignment(Qt::AlignCenter);
            const int margins =
                2 * label->frameWidth() + label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            // The width is fixed from the full string, so the pane keeps its size while its text
            // is empty. With a text of 30 pixels, a space of 4 and a frame of 1, it is 30 + 2 + 4
            // = 36.
            label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + margins);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({id, label});
    }
    // SetMessageText writes to pane 0 whatever its id, so this check keeps the idle message out of
    // an indicator.
    if (!m_panes.empty() && m_panes.front().id == ID_SEPARATOR)
        ShowIdleMessage();
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].id : 0;
}

QLabel* CStatusBar::GetPane(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].label
                                            : nullptr;
}

CString CStatusBar::GetPaneText(int index) const {
    const QLabel* label = GetPane(index);
    return label != nullptr ? label->text() : CString();
}

void CStatusBar::SetPaneText(int index, const CString& text) {
    if (QLabel* label = GetPane(index))
        label->setText(text);
}

void CStatusBar::SetMessageText(const CString& text) {
    SetPaneText(0, text);
}

void CStatusBar::ShowIdleMessage() {
    SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE));
}

// The popup must be a QMenu to count: with a combo box list open, an empty tip still brings back
// the idle message.
void CStatusBar::OnStatusTip(const QString& tip) {
    if (!tip.isEmpty())
        SetMessageText(tip);
    else if (qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr)
        SetMessageText(QString());
    else
        ShowIdleMessage();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {
    const LockKeys keys = CLockKeyState::Query();
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = GetItemID(i);
        bool on = false;
        switch (id) {
        case ID_INDICATOR_CAPS:
            on = keys.caps;
            break;
        case ID_INDICATOR_NUM:
            on = keys.num;
            break;
        case ID_INDICATOR_SCRL:
            on = keys.scroll;
            break;
        // This goes on with the next pane, so the message pane and other indicators keep their
        // text.
        default:
            continue;
        }
        SetPaneText(i, on ? AfxLoadString(id) : CString());
    }
}

} // namespace dravontile
