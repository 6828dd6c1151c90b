#include "framework/docview/PreviewView.h"

#include "framework/core/StandardCommands.h"
#include "framework/docview/View.h"
#include "framework/printing/DC.h"
#include "framework/printing/PreviewPages.h"
#include "framework/printing/PrintInfo.h"
#include "framework/printing/PrintService.h"
#include "framework/printing/PrintServiceLoader.h"
#include "framework/printing/PrintSession.h"
#include "framework/resources/ResourceLookup.h"
#include "framework/windows/FrameWnd.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace dravontile {

namespace {

const QString kPreviewObjectName = QStringLiteral("PrintPreview");

// Keeps the preview's widget over the whole of the area it covers. The
// widget is the area's sibling, not its child: assistive tools list only the
// document windows as a document area's children.
class CoverFilter : public QObject {
public:
    CoverFilter(QWidget* cover, QWidget* area) : QObject(cover), m_cover(cover) {
        area->installEventFilter(this);
        m_cover->setGeometry(area->geometry());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
            m_cover != nullptr)
            m_cover->setGeometry(static_cast<QWidget*>(watched)->geometry());
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_cover;
};

// The preview's window: the keyboard focus stays inside it for the whole
// preview. Tab and Shift+Tab go round the page area and the bar's enabled
// buttons and never lead out of it, so no key reaches the document windows
// it covers. Escape runs `onEscape` wherever the focus is inside it.
class PreviewWindow : public QWidget {
public:
    PreviewWindow(QWidget* parent, std::function<void()> onEscape)
        : QWidget(parent), m_onEscape(std::move(onEscape)) {
        setFocusPolicy(Qt::StrongFocus);
    }
    // The widgets that Tab goes round, in order.
    void SetTabChain(std::vector<QWidget*> chain) { m_chain = std::move(chain); }

protected:
    bool focusNextPrevChild(bool next) override {
        std::vector<QWidget*> stops;
        for (QWidget* widget : m_chain)
            if (widget->isEnabled() && widget->isVisible())
                stops.push_back(widget);
        if (stops.empty())
            return true;
        const auto count = static_cast<int>(stops.size());
        int current = -1;
        for (int i = 0; i < count; ++i)
            if (stops[static_cast<std::size_t>(i)]->hasFocus())
                current = i;
        const int step = next ? 1 : -1;
        const int target =
            current < 0 ? (next ? 0 : count - 1) : ((current + step) % count + count) % count;
        stops[static_cast<std::size_t>(target)]->setFocus(next ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_onEscape();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_onEscape;
    std::vector<QWidget*> m_chain; // children of this widget
};

QWidget* CoveredArea(QWidget* frameWidget) {
    auto* window = qobject_cast<QMainWindow*>(frameWidget);
    return window != nullptr ? window->centralWidget() : nullptr;
}

} // namespace

const CRuntimeClass CPreviewView::runtimeClass{"CPreviewView", &CWnd::runtimeClass, nullptr};

CPreviewView* CPreviewView::Start(CFrameWnd* mainFrame, CView* view,
                                  std::unique_ptr<CPrintInfo> info) {
    if (mainFrame == nullptr || view == nullptr || info == nullptr ||
        CoveredArea(mainFrame->GetSafeWidget()) == nullptr)
        return nullptr;
    if (CPreviewView* running = FromFrame(mainFrame))
        running->Close();
    auto* preview = new CPreviewView; // deletes itself with its widget (PostNcDestroy)
    preview->Build(mainFrame, view, std::move(info));
    return preview;
}

CPreviewView* CPreviewView::FromFrame(const CFrameWnd* mainFrame) {
    QWidget* frameWidget = mainFrame != nullptr ? mainFrame->GetSafeWidget() : nullptr;
    if (frameWidget == nullptr)
        return nullptr;
    const QList<QWidget*> covers =
        frameWidget->findChildren<QWidget*>(kPreviewObjectName, Qt::FindDirectChildrenOnly);
    for (QWidget* cover : covers) {
        CWnd* wnd = CWnd::FromWidget(cover);
        if (wnd != nullptr && wnd->IsKindOf(&runtimeClass) &&
            !static_cast<CPreviewView*>(wnd)->m_closing)
            return static_cast<CPreviewView*>(wnd);
    }
    return nullptr;
}

void CPreviewView::Build(CFrameWnd* mainFrame, CView* view, std::unique_ptr<CPrintInfo> info) {
    QWidget* area = CoveredArea(mainFrame->GetSafeWidget());
    TakeJob(mainFrame, view, std::move(info));
    auto* cover = new PreviewWindow(mainFrame->GetSafeWidget(), [this] { Close(); });
    LayOutCover(cover);
    Attach(cover, true);
    EndWithTheWindows(cover, area);
    mainFrame->OnSetPreviewMode(TRUE);
    ShowPages(cover);
    // Tab goes round the page area and the bar's buttons; the page area
    // starts with the focus: its name tells which pages show.
    std::vector<QWidget*> chain{m_preview};
    chain.insert(chain.end(), m_buttons.begin(), m_buttons.end());
    cover->SetTabChain(std::move(chain));
    UpdateButtons();
    m_preview->setFocus(Qt::OtherFocusReason);
}

void CPreviewView::TakeJob(CFrameWnd* mainFrame, CView* view, std::unique_ptr<CPrintInfo> info) {
    m_frameWidget = mainFrame->GetSafeWidget();
    m_viewWidget = view->GetSafeWidget();
    m_info = std::move(info);

    const CPrintSession* session = AfxGetPrintSession();
    m_pages = session != nullptr && session->m_previewPages >= 2 ? 2 : 1;
    m_info->m_nNumPreviewPages = static_cast<UINT>(m_pages);

    // Where the keyboard was, to give it back when the preview ends.
    if (QWidget* focus = QApplication::focusWidget();
        focus != nullptr && m_viewWidget != nullptr &&
        (focus == m_viewWidget || m_viewWidget->isAncestorOf(focus)))
        m_focusBefore = focus;
}

void CPreviewView::LayOutCover(QWidget* cover) {
    cover->setObjectName(kPreviewObjectName);
    cover->setAccessibleName(QStringLiteral("Print Preview"));
    cover->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(cover);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildBar(cover));
    layout->addWidget(BuildPageArea(cover), 1);
}

QWidget* CPreviewView::BuildBar(QWidget* cover) {
    auto* bar = new QWidget(cover);
    bar->setObjectName(QStringLiteral("PrintPreviewBar"));
    bar->setAccessibleName(QStringLiteral("Print Preview Bar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    const struct {
        const char* text;
        void (CPreviewView::*action)();
    } buttons[] = {
        {"&Print...", &CPreviewView::OnPreviewPrint},
        {"&Next Page", &CPreviewView::OnNextPage},
        {"Pre&v Page", &CPreviewView::OnPrevPage},
        {"&Two Page", &CPreviewView::OnNumPageChange},
        {"Zoom &In", &CPreviewView::OnZoomIn},
        {"Zoom &Out", &CPreviewView::OnZoomOut},
        {"&Close", &CPreviewView::Close},
    };
    for (const auto& entry : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.text), bar);
        // Enter presses it as Space does (a push button takes Enter only
        // when it is a default button).
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus
        const auto action = entry.action;
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, action] { (this->*action)(); });
        barLayout->addWidget(button);
        m_buttons.push_back(button);
    }
    m_buttons[CloseButton]->setStatusTip(AfxLoadStringField(AFX_ID_PREVIEW_CLOSE, 0));
    m_buttons[CloseButton]->setToolTip(AfxLoadStringField(AFX_ID_PREVIEW_CLOSE, 1));
    barLayout->addStretch(1);
    return bar;
}

QWidget* CPreviewView::BuildPageArea(QWidget* cover) {
    // The job's printer came from the print service: it is loaded.
    m_pageArea = CPrintServiceLoader::Loaded()->NewPreviewPages(
        m_info->m_printer, cover,
        [this](QPrinter* printer, QPagedPaintDevice* device) { RenderPages(printer, device); },
        [this] {
            HideLeadingPage();
            UpdateButtons();
        });
    m_preview = m_pageArea->Widget();
    m_preview->setAccessibleName(QStringLiteral("Preview Pages"));
    return m_preview;
}

void CPreviewView::EndWithTheWindows(QWidget* cover, QWidget* area) {
    new CoverFilter(cover, area);
    // The previewed window going away ends the preview.
    if (m_viewWidget != nullptr)
        QObject::connect(m_viewWidget.data(), &QObject::destroyed, cover, [this] {
            // The view object may be gone already: nothing to go back to.
            m_viewWidget = nullptr;
            Close();
        });

    // The frame going away (its object first, then its child windows, the
    // previewed view among them): nothing to give back to it either.
    QObject::connect(m_frameWidget.data(), &QObject::destroyed, cover,
                     [this] { m_frameWidget = nullptr; });
}

void CPreviewView::ShowPages(QWidget* cover) {
    ApplyPages();
    ApplyZoom();
    cover->show();
    cover->raise();
    m_pageArea->UpdatePreview();
    ShowPage(1);
    // The page area as a whole takes the focus; the scrolling view inside
    // it takes none.
    const QList<QWidget*> inside = m_preview->findChildren<QWidget*>();
    for (QWidget* widget : inside)
        widget->setFocusPolicy(Qt::NoFocus);
    m_preview->setFocusPolicy(Qt::StrongFocus);
}

CPreviewView::~CPreviewView() = default;

void CPreviewView::PostNcDestroy() {
    delete this;
}

CView* CPreviewView::PreviewedView() const {
    CWnd* wnd = CWnd::FromWidget(m_viewWidget.data());
    return wnd != nullptr && wnd->IsKindOf(&CView::runtimeClass) ? static_cast<CView*>(wnd)
                                                                 : nullptr;
}

void CPreviewView::RenderPages(QPrinter* printer, QPagedPaintDevice* device) {
    CView* view = PreviewedView();
    if (view == nullptr || m_closing)
        return;
    QPainter painter(device);
    // Two pages at once show as Qt's facing pages, which set the first page
    // alone: an empty page before the first pairs the job's pages 1|2, 3|4.
    if (LeadingPages() != 0)
        device->newPage();
    CDC dc(&painter, true);
    QPrinter* jobPrinter = m_info->m_printer;
    m_info->m_printer = printer;
    view->RunPrintLoop(dc, *m_info);
    m_pageTexts = view->GetPageTexts(*m_info);
    m_info->m_printer = jobPrinter;
}

int CPreviewView::LeadingPages() const {
    return m_pages == 2 ? 1 : 0;
}

void CPreviewView::HideLeadingPage() {
    auto* view = m_preview->findChild<QGraphicsView*>();
    if (LeadingPages() == 0 || view == nullptr || view->scene() == nullptr)
        return;
    // The empty page is the one item of the top row.
    QGraphicsItem* top = nullptr;
    const QList<QGraphicsItem*> items = view->scene()->items();
    for (QGraphicsItem* item : items)
        if (item->parentItem() == nullptr && (top == nullptr || item->y() < top->y()))
            top = item;
    if (top != nullptr)
        top->hide();
}

void CPreviewView::Close() {
    if (m_closing)
        return;
    m_closing = true;
    CWnd* frameWnd = CWnd::FromWidget(m_frameWidget.data());
    if (frameWnd != nullptr && frameWnd->IsKindOf(&CFrameWnd::runtimeClass))
        static_cast<CFrameWnd*>(frameWnd)->OnSetPreviewMode(FALSE);
    // Back to the previewed view, active and with the focus where it was,
    // before the preview's window hides: hiding it first would let the
    // focus wander to whatever window comes next.
    if (CView* view = PreviewedView()) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->ActivateFrame();
        QWidget* focus = m_focusBefore.data();
        if (focus != nullptr && focus->isEnabled() && focus->isVisible() &&
            !m_viewWidget->isAncestorOf(QApplication::focusWidget()))
            focus->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget* cover = GetSafeWidget()) {
        cover->hide();
        // Not deleted at once: Close may run from one of the cover's own buttons.
        cover->deleteLater();
    }
}

void CPreviewView::OnPreviewPrint() {
    QPointer<QWidget> viewWidget = m_viewWidget;
    Close();
    if (CWnd* view = CWnd::FromWidget(viewWidget.data()))
        view->SendMessage(WM_COMMAND, MakeCommandWParam(ID_FILE_PRINT, CN_COMMAND));
}

int CPreviewView::GetCurrentPage() const {
    return m_pageArea != nullptr ? std::max(1, m_pageArea->CurrentPage() - LeadingPages()) : 0;
}

int CPreviewView::GetPageCount() const {
    return m_pageArea != nullptr ? std::max(0, m_pageArea->PageCount() - LeadingPages()) : 0;
}

QString CPreviewView::GetPageText(int page) const {
    return page >= 1 && page <= m_pageTexts.size() ? m_pageTexts.at(page - 1) : QString();
}

void CPreviewView::ShowPage(int page) {
    m_pageArea->SetCurrentPage(page + LeadingPages());
}

QPrintPreviewWidget* CPreviewView::GetPreviewWidget() const {
    return m_pageArea != nullptr ? m_pageArea->PreviewWidget() : nullptr;
}

QPushButton* CPreviewView::GetButton(int index) const {
    return index >= 0 && index < static_cast<int>(m_buttons.size())
               ? m_buttons[static_cast<std::size_t>(index)]
               : nullptr;
}

void CPreviewView::OnNextPage() {
    if (GetCurrentPage() + m_pages <= GetPageCount())
        ShowPage(GetCurrentPage() + m_pages);
    UpdateButtons();
}

void CPreviewView::OnPrevPage() {
    if (GetCurrentPage() > 1)
        ShowPage(std::max(1, GetCurrentPage() - m_pages));
    UpdateButtons();
}

void CPreviewView::OnNumPageChange() {
    // Two pages at once start at an odd page: 1|2, 3|4.
    const int page =
        m_pages == 1 ? GetCurrentPage() - (GetCurrentPage() + 1) % 2 : GetCurrentPage();
    m_pages = m_pages == 1 ? 2 : 1;
    m_info->m_nNumPreviewPages = static_cast<UINT>(m_pages);
    if (CPrintSession* session = AfxGetPrintSession())
        session->m_previewPages = m_pages;
    ApplyPages();
    m_pageArea->UpdatePreview(); // with or without the leading empty page
    ShowPage(page);
    UpdateButtons();
}

void CPreviewView::OnZoomIn() {
    if (m_zoomState < 2) {
        ++m_zoomState;
        ApplyZoom();
    }
    UpdateButtons();
}

void CPreviewView::OnZoomOut() {
    if (m_zoomState > 0) {
        --m_zoomState;
        ApplyZoom();
    }
    UpdateButtons();
}

void CPreviewView::ApplyPages() {
    m_pageArea->SetFacingPages(m_pages == 2);
    m_buttons[NumPageButton]->setText(m_pages == 2 ? QStringLiteral("&One Page")
                                                   : QStringLiteral("&Two Page"));
}

void CPreviewView::ApplyZoom() {
    switch (m_zoomState) {
    case 0:
        m_pageArea->FitInView();
        break;
    case 1:
        m_pageArea->SetZoomFactor(1.0);
        break;
    default:
        m_pageArea->SetZoomFactor(2.0);
        break;
    }
}

void CPreviewView::UpdateButtons() {
    if (m_buttons.empty() || m_preview == nullptr)
        return;
    const int page = GetCurrentPage();
    const int count = GetPageCount();
    m_buttons[NextButton]->setEnabled(page + m_pages <= count);
    m_buttons[PrevButton]->setEnabled(page > 1);
    m_buttons[NumPageButton]->setEnabled(m_zoomState == 0);
    m_buttons[ZoomInButton]->setEnabled(m_zoomState < 2);
    m_buttons[ZoomOutButton]->setEnabled(m_zoomState > 0);
    // The pages shown, as assistive tools name the page area.
    const int last = std::min(count, page + m_pages - 1);
    const QString name = last > page ? QStringLiteral("Pages %1-%2").arg(page).arg(last)
                                     : QStringLiteral("Page %1").arg(page);
    if (m_preview->accessibleName() != name) // each setting tells assistive tools again
        m_preview->setAccessibleName(name);
    QStringList texts;
    for (int shown = page; shown <= last; ++shown)
        texts << GetPageText(shown);
    m_pageArea->SetText(texts.join(QStringLiteral("\n\n")));
}

} // namespace dravontile
