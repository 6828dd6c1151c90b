#include "framework/docview/FormView.h"

#include "framework/dialogs/DialogControls.h"
#include "framework/dialogs/DialogUnitsCache.h"
#include "framework/docview/DataExchange.h"
#include "framework/resources/DialogTemplate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScrollArea>

namespace dravontile {

const CRuntimeClass CFormView::runtimeClass{"CFormView", &CScrollView::runtimeClass, nullptr};
const MessageMap CFormView::messageMap{&CScrollView::messageMap, {}};

CFormView::CFormView(const DialogTemplate& dialog) : m_template(dialog) {}

CFormView::~CFormView() {
    QObject::disconnect(m_unitsChange);
}

QWidget* CFormView::CreateViewWidget(QWidget* parent) {
    QWidget* area = CScrollView::CreateViewWidget(parent);
    // The form's controls take the focus, never the scrolling area around
    // them: a click between the controls leaves the focus where it was.
    area->setFocusPolicy(Qt::NoFocus);
    auto* scroll = qobject_cast<QScrollArea*>(area);
    // The controls are made while the page is out of the area: every event
    // that a widget in the area receives (making a control sends several)
    // first goes through Qt's gesture filter for the scrolling areas around it.
    QWidget* page = scroll->takeWidget();
    // Each control's font asks for the screen of the page's window: the
    // page on its own gives the area's at once rather than looking it up.
    page->setScreen(scroll->screen());
    const QFont font = DialogBaseUnits::TemplateFont(m_template.fontName, m_template.pointSize);
    page->setFont(font);
    // The units an earlier run measured for this font, so that the form is
    // laid out without shaping text first; checked once the first frame is
    // out, and the form laid out again should they have changed.
    CDialogUnitsCache& unitsCache = CDialogUnitsCache::Instance();
    m_units = unitsCache.Remembered(font);
    m_unitsChange = QObject::connect(&unitsCache, &CDialogUnitsCache::unitsChanged, page,
                                     [this, key = CDialogUnitsCache::KeyOf(font)](
                                         const QString& fontKey, const DialogBaseUnits& units) {
                                         if (fontKey == key)
                                             LayOutAgain(units);
                                     });
    m_controls = new CDialogControls(area);
    m_controls->Realise(m_template, m_units, page, [this](int id, UINT code) {
        SendMessage(WM_COMMAND, MakeCommandWParam(static_cast<UINT>(id), code), 0);
    });
    scroll->setWidget(page);
    // A control that takes the focus from the keyboard comes into sight, as
    // a whole where the view is large enough; so does the focused control
    // that a key is about to reach (Space must not tick a box out of view).
    const auto bringIntoSight = [scroll, page](QWidget* control) {
        const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
        constexpr int kMargin = 4; // pixels of form around it
        scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kMargin,
                              place.height() / 2 + kMargin);
    };
    QObject::connect(m_controls, &CDialogControls::controlFocused, scroll, bringIntoSight);
    QObject::connect(m_controls, &CDialogControls::keyReachesControl, scroll, bringIntoSight);
    page->setFixedSize(m_units.ToPixelsX(m_template.cx), m_units.ToPixelsY(m_template.cy));
    return area;
}

void CFormView::LayOutAgain(const DialogBaseUnits& units) {
    m_units = units;
    if (m_controls == nullptr)
        return;
    m_controls->Place(m_units);
    SetScrollSizes(QSize(m_units.ToPixelsX(m_template.cx), m_units.ToPixelsY(m_template.cy)));
}

QWidget* CFormView::GetDlgItem(int id) const {
    return m_controls != nullptr ? m_controls->Item(id) : nullptr;
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView*) {
    if (!activate || activateView != this || m_controls == nullptr)
        return;
    if (m_controls->Contains(QApplication::focusWidget()))
        return;
    if (QWidget* control = m_controls->FocusControl())
        control->setFocus(Qt::OtherFocusReason);
}

void CFormView::OnInitialUpdate() {
    SetScrollSizes(QSize(m_units.ToPixelsX(m_template.cx), m_units.ToPixelsY(m_template.cy)));
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

namespace {

// The form's announcements: an empty widget that assistive tools see as a
// notification named by its text. Showing it tells them the text; screen
// readers speak a notification as it comes into sight, wherever the focus
// is. (Qt 6.4's AT-SPI bridge sends name and description changes without
// the new text, which screen readers cannot speak.)
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* parent) : QWidget(parent) {
        static const bool notificationInstalled = [] {
            QAccessible::installFactory(&NotificationInterface);
            return true;
        }();
        Q_UNUSED(notificationInstalled);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }

private:
    static QAccessibleInterface* NotificationInterface(const QString&, QObject* object) {
        auto* announcement = dynamic_cast<Announcement*>(object);
        return announcement != nullptr
                   ? new QAccessibleWidget(announcement, QAccessible::Notification)
                   : nullptr;
    }
};

} // namespace

void CFormView::ScrollToControl(int id) {
    QScrollArea* area = ScrollArea();
    QWidget* control = GetDlgItem(id);
    if (area == nullptr || control == nullptr || area->widget() == nullptr)
        return;
    QWidget* page = area->widget();
    QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus != control && m_controls != nullptr &&
        m_controls->Contains(focus)) {
        const QRect both = place.united(QRect(focus->mapTo(page, QPoint(0, 0)), focus->size()));
        if (both.width() <= area->viewport()->width() &&
            both.height() <= area->viewport()->height())
            place = both;
    }
    // ensureVisible scrolls least; its margins reach from the middle to the edges.
    area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                        place.height() / 2 + 1);
}

void CFormView::AnnounceToAssistiveTools(const QString& text) {
    QScrollArea* area = ScrollArea();
    QWidget* page = area != nullptr ? area->widget() : nullptr;
    if (page == nullptr)
        return;
    if (m_announcement == nullptr)
        m_announcement = new Announcement(page);
    m_announcement->hide();
    m_announcement->setAccessibleName(text);
    m_announcement->show();
}

} // namespace dravontile
