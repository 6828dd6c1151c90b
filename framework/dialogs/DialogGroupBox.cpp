#include "framework/dialogs/DialogGroupBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <qdrawutil.h>

namespace dravontile {

DialogGroupBox::DialogGroupBox(const QString& caption, bool flat, bool edged, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_flat(flat), m_edged(edged) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
}

void DialogGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    QRect r = rect();
    if (m_edged) {
        // Outer sunken edge (client edge), then an inner raised line (static edge).
        qDrawWinPanel(&painter, r, pal, true);
        r.adjust(2, 2, -2, -2);
        qDrawShadeRect(&painter, r, pal, true, 1);
        r.adjust(2, 2, -2, -2);
    }
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    QRect frame = r.adjusted(0, textHeight / 2, 0, 0);
    if (m_flat) {
        painter.setPen(pal.color(QPalette::WindowText));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, frame, pal, true, 1);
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
