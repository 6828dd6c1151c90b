/*
 * Provides the multi-line edit box of a dialog, which keeps the platform's CR LF line ends at its
 * interface while Qt holds plain line feeds. SetText stores the exact string beside the displayed
 * one, and Text returns it until an edit makes it stale.
 */
#include "framework/dialogs/DialogEdit.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace dravontile {

CDialogEdit::CDialogEdit(bool readOnly, int tabStopPixels, QWidget* parent)
    : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStopDistance(tabStopPixels);
    setTabChangesFocus(true);
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_textCurrent = false; });
}

// Only CR LF breaks a line; a lone CR or LF shows as a space. "a\r\nb\nc" is displayed as "a" and
// "b c", yet Text returns it unaltered.
void CDialogEdit::SetText(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    setPlainText(lines.join(QLatin1Char('\n')));
    m_text = text;
    // Must follow setPlainText, whose textChanged signal clears the flag.
    m_textCurrent = true;
}

QString CDialogEdit::Text() const {
    if (m_textCurrent)
        return m_text;
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void CDialogEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CDialogEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // The focus rectangle lies along the viewport's edge, so the whole viewport is repainted.
    viewport()->update();
}

void CDialogEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

} // namespace dravontile
