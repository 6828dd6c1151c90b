/*
 * Shows the preview pages with a focus frame and presents their text to assistive tools. Create
 * installs the accessibility factory before it makes the widget; the interface from that factory
 * keeps no text itself but reads and moves the widget's m_text and m_cursor. SetText and SetCursor
 * change those members first and then send the matching event, so a tool that reads back at once
 * gets the new state.
 */
#include "framework/printsupport/PreviewPageArea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLayout>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace dravontile {

namespace {

// What assistive tools see of the page area: a read-only document named
// after the pages it shows ("Page 1"), whose text (AT-SPI Text) is theirs,
// line by line.
class PageAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAreaAccessible(CPreviewPageArea* area)
        : QAccessibleWidget(area, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Without this answer textInterface() would be null, and Create uses exactly that to
        // recognise a plain widget's interface.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Area()->Cursor(); }
    void setCursorPosition(int position) override { Area()->SetCursor(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString& all = Area()->Text();
        // The end is settled first because it is the upper bound for the start. With 10
        // characters, (4, -1) becomes 4 to 10 and (12, 20) becomes 10 to 10, an empty string.
        if (endOffset < 0 || endOffset > all.size())
            endOffset = static_cast<int>(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Area()->Text().size()); }
    // The text carries no screen positions, so this gives an empty rectangle and the lookup by
    // point below gives -1.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes; the end never falls before the
    // offset asked about.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }

private:
    CPreviewPageArea* Area() const { return static_cast<CPreviewPageArea*>(widget()); }
};

// Qt asks this for objects of other classes too; null passes the request on.
QAccessibleInterface* PageAreaAccessibleFactory(const QString&, QObject* object) {
    auto* area = dynamic_cast<CPreviewPageArea*>(object);
    return area != nullptr ? new PageAreaAccessible(area) : nullptr;
}

} // namespace

CPreviewPageArea* CPreviewPageArea::Create(QPrinter* printer, QWidget* parent) {
    // The static makes the installation happen once, however many areas are created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&PageAreaAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    // While the base class constructor runs, the object is not yet a CPreviewPageArea to
    // dynamic_cast, so the factory declines and Qt may cache a generic interface for it.
    auto* area = new CPreviewPageArea(printer, parent);
    // An assistive tool that asked while the widget was being made got the
    // interface of a plain widget: the page area's own replaces it.
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(area);
        early != nullptr && early->textInterface() == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    return area;
}

CPreviewPageArea::CPreviewPageArea(QPrinter* printer, QWidget* parent)
    : QPrintPreviewWidget(printer, parent) {
    if (layout() != nullptr)
        layout()->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
}

void CPreviewPageArea::SetFacingPages(bool facing) {
    setViewMode(facing ? QPrintPreviewWidget::FacingPagesView
                       : QPrintPreviewWidget::SinglePageView);
}

void CPreviewPageArea::SetText(const QString& text) {
    // Unchanged text keeps the cursor where it is and sends no event.
    if (text == m_text)
        return;
    const QString old = m_text;
    m_text = text;
    m_cursor = 0;
    QAccessibleTextUpdateEvent event(this, 0, old, m_text);
    QAccessible::updateAccessibility(&event);
}

void CPreviewPageArea::SetCursor(int position) {
    // The text's size itself is allowed: it is the position after the last character.
    m_cursor = std::clamp(position, 0, static_cast<int>(m_text.size()));
    QAccessibleTextCursorEvent event(this, m_cursor);
    QAccessible::updateAccessibility(&event);
}

void CPreviewPageArea::paintEvent(QPaintEvent* event) {
    QPrintPreviewWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void CPreviewPageArea::focusInEvent(QFocusEvent* event) {
    QPrintPreviewWidget::focusInEvent(event);
    // The frame depends on the focus, so a change of focus needs a repaint to show or remove it.
    update();
}

void CPreviewPageArea::focusOutEvent(QFocusEvent* event) {
    QPrintPreviewWidget::focusOutEvent(event);
    update();
}

} // namespace dravontile
