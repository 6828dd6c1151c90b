#pragma once
// CFormView: a scroll view that shows a dialog template as a form.
//
// Creating the view realises the template's controls (CDialogControls) as
// children of the scrolled page, in template order, with the dialog keyboard
// interface; the scrollable area is exactly the form's size in pixels, and
// scrolls to show a control that takes the focus from the keyboard, or the
// focused control that a key is about to reach. Each
// control notification reaches the view as WM_COMMAND with the control's
// number and code, and so the view's message map (then the rest of the
// command route).

#include "framework/dialogs/DialogBaseUnits.h"
#include "framework/docview/ScrollView.h"

#include <QPointer>

namespace dravontile {

struct DialogTemplate;
class CDataExchange;
class CDialogControls;

class CFormView : public CScrollView {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    // `dialog` must outlive the view (templates are constant tables).
    explicit CFormView(const DialogTemplate& dialog);
    ~CFormView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    // The realised control `id`, or nullptr.
    QWidget* GetDlgItem(int id) const;
    CDialogControls* Controls() const { return m_controls; }

    // Scrolls the form as little as needed to show control `id` whole, and
    // the focused control of the form with it where both fit the view.
    void ScrollToControl(int id);
    // Tells assistive tools `text`, as a screen reader speaks it: a
    // notification named `text` comes into sight in the form (AT-SPI:
    // object:state-changed:showing on a "notification"), wherever the
    // keyboard focus is.
    void AnnounceToAssistiveTools(const QString& text);

    // Runs DoDataExchange once: controls to members with TRUE, members to
    // controls with FALSE. Returns nonzero on success.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // Pushes the members into the controls and repaints.
    void OnInitialUpdate() override;
    // On activation the keyboard focus goes to the form's control that had
    // it last, else to its first tab stop in template order, unless a
    // control of the form holds it already; so Enter and Space work at once
    // in a new or reactivated form.
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    // Places the controls and sizes the form for `units` (the font's units
    // turned out other than those the form was laid out with).
    void LayOutAgain(const DialogBaseUnits& units);

    const DialogTemplate& m_template;
    DialogBaseUnits m_units;
    CDialogControls* m_controls = nullptr; // owned by the view's widget
    QPointer<QWidget> m_announcement;      // owned by the page, made by the first announcement
    QMetaObject::Connection m_unitsChange; // the font's units turning out otherwise
};

} // namespace dravontile
