#pragma once
// The widget for a multi-line EDIT control.
//
// Lines break only where the text holds CR LF; a lone CR or LF does not
// break a line. A line longer than the box scrolls sideways, never wraps.
// Tabs are shown as tabs, with tab stops every 32 horizontal dialog units.
// Text() returns exactly the text last set while the user has not changed
// it, and otherwise the shown lines joined by CR LF.
//
// While it has the focus, a focus mark (the style's PE_FrameFocusRect)
// runs just inside its frame, besides the text cursor, which blinks.

#include <QPlainTextEdit>

namespace dravontile {

class CDialogEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kTabStopUnits = 32; // horizontal dialog units

    CDialogEdit(bool readOnly, int tabStopPixels, QWidget* parent);

    void SetText(const QString& text);
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_text;
    bool m_textCurrent = true;
};

} // namespace dravontile
