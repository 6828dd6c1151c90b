#pragma once
// The widget for a BS_GROUPBOX control: a caption and a frame around a
// group of controls. It takes no focus and no clicks of its own.
//
// Flat boxes (BS_FLAT) get a single-line frame. Edged boxes
// (WS_EX_CLIENTEDGE, with static edge and modal frame) are drawn inside a
// sunken, double-edged border around their whole rectangle, with the usual
// etched group frame inside it.

#include <QWidget>

namespace dravontile {

class CDialogGroupBox : public QWidget {
    Q_OBJECT
public:
    CDialogGroupBox(const QString& caption, bool flat, bool edged, QWidget* parent);
    QString Caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_flat;
    bool m_edged;
};

} // namespace dravontile
