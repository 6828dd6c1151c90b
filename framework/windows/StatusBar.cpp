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

// An indicator pane: as wide as its indicator's text whether it shows it or
// not, plus its frame on both sides and a space. The width is measured in the
// layout pass that places the pane, not when the pane is made.
class CStatusBar::IndicatorPane : public QLabel {
public:
    IndicatorPane(const QString& indicator, QWidget* parent)
        : QLabel(parent), m_indicator(indicator) {
        setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    }

    QSize sizeHint() const override { return {Width(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {Width(), QLabel::minimumSizeHint().height()}; }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_width = -1;
        QLabel::changeEvent(event);
    }

private:
    // Pixels; measured once per font and style.
    int Width() const {
        if (m_width < 0) {
            const QFontMetrics metrics = fontMetrics();
            m_width = metrics.horizontalAdvance(m_indicator) + 2 * frameWidth() +
                      metrics.horizontalAdvance(QLatin1Char(' '));
        }
        return m_width;
    }

    QString m_indicator;
    mutable int m_width = -1;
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
    for (const Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        const UINT id = ids[i];
        QLabel* label = nullptr;
        if (id == ID_SEPARATOR) {
            label = new QLabel(bar);
            label->setObjectName(QStringLiteral("MessagePane"));
            label->setMinimumWidth(1);
        } else {
            const CString text = AfxLoadString(id);
            if (text.isEmpty())
                return FALSE;
            label = new IndicatorPane(text, bar);
            label->setObjectName(text);
            label->setAlignment(Qt::AlignCenter);
        }
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (id == ID_SEPARATOR)
            bar->addWidget(label, 1);
        else
            bar->addPermanentWidget(label);
        m_panes.push_back({id, label});
    }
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
        default:
            continue;
        }
        SetPaneText(i, on ? AfxLoadString(id) : CString());
    }
}

} // namespace dravontile
