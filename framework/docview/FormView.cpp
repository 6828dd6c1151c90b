#include "framework/docview/FormView.h"

#include "framework/docview/DataExchange.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/resources/DialogTemplate.h"

#include <QApplication>
#include <QScrollArea>

namespace dravontile {

const CRuntimeClass CFormView::runtimeClass{"CFormView", &CScrollView::runtimeClass, nullptr};
const MessageMap CFormView::messageMap{&CScrollView::messageMap, {}};

CFormView::CFormView(const DialogTemplate& dialog) : m_template(dialog) {}

QWidget* CFormView::CreateViewWidget(QWidget* parent) {
    QWidget* area = CScrollView::CreateViewWidget(parent);
    // The form's controls take the focus, never the scrolling area around
    // them: a click between the controls leaves the focus where it was.
    area->setFocusPolicy(Qt::NoFocus);
    QWidget* page = qobject_cast<QScrollArea*>(area)->widget();
    const QFont font = DialogBaseUnits::TemplateFont(m_template.fontName, m_template.pointSize);
    page->setFont(font);
    m_units = DialogBaseUnits::Measure(font);
    m_controls = new CDialogControls(area);
    m_controls->Realise(m_template, m_units, page, [this](int id, UINT code) {
        SendMessage(WM_COMMAND, MakeCommandWParam(static_cast<UINT>(id), code), 0);
    });
    // A control that takes the focus from the keyboard comes into sight,
    // as a whole where the view is large enough.
    auto* scroll = qobject_cast<QScrollArea*>(area);
    QObject::connect(
        m_controls, &CDialogControls::controlFocused, scroll, [scroll, page](QWidget* control) {
            const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
            constexpr int kMargin = 4; // pixels of form around it
            scroll->ensureVisible(place.center().x(), place.center().y(),
                                  place.width() / 2 + kMargin, place.height() / 2 + kMargin);
        });
    page->setFixedSize(m_units.ToPixelsX(m_template.cx), m_units.ToPixelsY(m_template.cy));
    return area;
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

} // namespace dravontile
