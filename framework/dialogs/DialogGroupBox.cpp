#include "framework/dialogs/DialogGroupBox.h"

#include "framework/dialogs/DialogStyle.h"
#include "framework/resources/DialogTemplate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace dravontile {

namespace {

// The etched line of a sunken shade rectangle: a `dark` outline one pixel
// short of the right and bottom, and a `light` one pixel in and along the
// right and bottom. Plain fills: the same pixels that pen strokes would give,
// without the stroker's cost over rectangles as large as a form.
void DrawEtched(QPainter& painter, const QRect& r, const QColor& dark, const QColor& light) {
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    if (w < 2 || h < 2)
        return;
    const auto fill = [&painter](int left, int top, int width, int height, const QColor& colour) {
        if (width > 0 && height > 0)
            painter.fillRect(QRect(left, top, width, height), colour);
    };
    fill(x, y, w - 1, 1, dark);
    fill(x, y + h - 2, w - 1, 1, dark);
    fill(x, y, 1, h - 1, dark);
    fill(x + w - 2, y, 1, h - 1, dark);
    fill(x + 1, y + 1, w - 3, 1, light);
    fill(x + 1, y + 2, 1, h - 4, light);
    fill(x, y + h - 1, w, 1, light);
    fill(x + w - 1, y, 1, h - 1, light);
}

// Assistive tools see a group box as a grouping named by its caption (as
// they see a QGroupBox), not as an anonymous filler.
QAccessibleInterface* GroupingInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<CDialogGroupBox*>(object);
    return box != nullptr ? new QAccessibleWidget(box, QAccessible::Grouping) : nullptr;
}

} // namespace

CDialogGroupBox::CDialogGroupBox(const QString& caption, bool flat, bool edged, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_flat(flat), m_edged(edged) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Before anything asks for this box's interface (setAccessibleName does).
    static const bool groupingInstalled = [] {
        QAccessible::installFactory(&GroupingInterface);
        return true;
    }();
    Q_UNUSED(groupingInstalled);
    setAccessibleName(caption);
}

void CDialogGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QColor dark = pal.color(QPalette::Dark);
    const QColor light = pal.color(QPalette::Light);
    QRect r = rect();
    if (m_edged) {
        // A client edge, then an etched line, around the whole rectangle.
        r = CDialogStyle::DrawEdges(&painter, r, pal, 0, WS_EX_CLIENTEDGE);
        DrawEtched(painter, r, dark, light);
        r.adjust(2, 2, -2, -2);
    }
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    QRect frame = r.adjusted(0, textHeight / 2, 0, 0);
    if (m_flat) {
        CDialogStyle::DrawEdges(&painter, frame, pal, WS_BORDER, 0); // one line, text colour
    } else {
        DrawEtched(painter, frame, dark, light);
    }
    if (!m_caption.isEmpty()) {
        const int indent = metrics.averageCharWidth() + 2;
        QRect textRect(r.left() + indent, r.top(), metrics.horizontalAdvance(m_caption) + 4,
                       textHeight);
        textRect = textRect.intersected(r);
        painter.fillRect(textRect, pal.color(QPalette::Window));
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawText(textRect.adjusted(2, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, m_caption);
    }
}

} // namespace dravontile
