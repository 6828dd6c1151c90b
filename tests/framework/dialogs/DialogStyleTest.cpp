// The look of realised dialog controls: the edges that their window styles
// ask for, pixel by pixel in a palette of distinct colours, and a focus
// mark on whichever control has the focus, however it got there.

#include "framework/dialogs/DialogStyle.h"
#include "framework/dialogs/DialogEdit.h"
#include "framework/dialogs/DialogGroupBox.h"
#include "framework/resources/DialogTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace dravontile {
namespace {

const QColor kHighlight(0xff, 0xff, 0xff);  // QPalette::Light
const QColor kLight(0xdf, 0xdf, 0xdf);      // QPalette::Midlight
const QColor kShadow(0x80, 0x80, 0x80);     // QPalette::Dark
const QColor kDarkShadow(0x40, 0x40, 0x40); // QPalette::Shadow
const QColor kFace(0xc0, 0xc0, 0xc0);       // QPalette::Button
const QColor kFrame(0x00, 0x00, 0x10);      // QPalette::WindowText

QPalette EdgePalette() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Light, kHighlight);
    palette.setColor(QPalette::Midlight, kLight);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Shadow, kDarkShadow);
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::WindowText, kFrame);
    return palette;
}

// The colours of the outermost `count` pixels from one edge inwards, along
// the middle of that edge.
enum class Side { Left, Right, Top, Bottom };
std::vector<QColor> Edge(const QImage& image, Side side, int count) {
    std::vector<QColor> colours;
    const int w = image.width();
    const int h = image.height();
    for (int i = 0; i < count; ++i) {
        QPoint at;
        switch (side) {
        case Side::Left:
            at = {i, h / 2};
            break;
        case Side::Right:
            at = {w - 1 - i, h / 2};
            break;
        case Side::Top:
            at = {w / 2, i};
            break;
        case Side::Bottom:
            at = {w / 2, h - 1 - i};
            break;
        }
        colours.push_back(image.pixelColor(at));
    }
    return colours;
}

TEST(DialogStyleTest, ControlsWearTheEdgesOfTheirWindowStyles) {
    const struct {
        const char* name;
        bool edit; // a multi-line edit box, else a push button
        DWORD style;
        DWORD exStyle;
        int width;                       // of the edges, pixels
        std::vector<QColor> topLeft;     // from the outside in
        std::vector<QColor> bottomRight; // from the outside in
    } cases[] = {
        {"push button with modal frame and static edge",
         false,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
         WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE,
         4,
         {kLight, kHighlight, kFace, kShadow},
         {kDarkShadow, kShadow, kFace, kHighlight}},
        {"edit box with border and client edge",
         true,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY,
         WS_EX_CLIENTEDGE,
         3,
         {kFrame, kShadow, kDarkShadow},
         {kFrame, kHighlight, kLight}},
        {"edit box with a static edge only",
         true,
         WS_CHILD | WS_VISIBLE | ES_MULTILINE,
         WS_EX_STATICEDGE,
         1,
         {kShadow},
         {kHighlight}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QWidget parent;
        QWidget* control = nullptr;
        if (test.edit)
            control = new CDialogEdit(true, 32, &parent);
        else
            control = new QPushButton(QStringLiteral("ANALYZE"), &parent);
        control->setPalette(EdgePalette());
        CDialogStyle::SetEdges(control, test.style, test.exStyle);
        control->setGeometry(0, 0, 87, 52);
        EXPECT_EQ(CDialogStyle::EdgeWidth(test.style, test.exStyle), test.width);
        if (auto* frame = qobject_cast<QFrame*>(control)) {
            EXPECT_EQ(frame->frameWidth(), test.width); // the text stays inside the edges
        }
        const QImage image = control->grab().toImage();
        const auto count = static_cast<int>(test.topLeft.size());
        EXPECT_EQ(Edge(image, Side::Left, count), test.topLeft);
        EXPECT_EQ(Edge(image, Side::Top, count), test.topLeft);
        EXPECT_EQ(Edge(image, Side::Right, count), test.bottomRight);
        EXPECT_EQ(Edge(image, Side::Bottom, count), test.bottomRight);
    }
}

// Group boxes: an edged box has a sunken double edge, then an etched line,
// around its whole rectangle; inside, every box but a flat one has the etched
// group frame (dark, then light one pixel in) below its caption's middle,
// and a flat box a single line in the text colour.
TEST(DialogStyleTest, GroupBoxesWearTheirEdges) {
    const struct {
        const char* name;
        bool flat;
        bool edged;
        std::vector<QColor> left;   // from the outside in
        std::vector<QColor> right;  // from the outside in
        std::vector<QColor> bottom; // from the outside in
    } cases[] = {
        {"edged",
         false,
         true,
         {kShadow, kDarkShadow, kShadow, kHighlight, kShadow, kHighlight},
         {kHighlight, kLight, kHighlight, kShadow, kHighlight, kShadow},
         {kHighlight, kLight, kHighlight, kShadow, kHighlight, kShadow}},
        {"plain",
         false,
         false,
         {kShadow, kHighlight},
         {kHighlight, kShadow},
         {kHighlight, kShadow}},
        {"flat", true, false, {kFrame}, {kFrame}, {kFrame}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        CDialogGroupBox box(QString(), test.flat, test.edged, nullptr);
        box.setPalette(EdgePalette());
        box.resize(61, 47);
        const QImage image = box.grab().toImage();
        const auto count = static_cast<int>(test.left.size());
        EXPECT_EQ(Edge(image, Side::Left, count), test.left);
        EXPECT_EQ(Edge(image, Side::Right, count), test.right);
        EXPECT_EQ(Edge(image, Side::Bottom, count), test.bottom);
    }
}

TEST(DialogStyleTest, TheFocusedControlShowsAFocusMarkHoweverTheFocusCame) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QCheckBox(QStringLiteral("14. Bloody"), &window);
    auto* button = new QPushButton(QStringLiteral("ANALYZE"), &window);
    auto* edit = new CDialogEdit(true, 32, &window);
    auto* other = new QCheckBox(QStringLiteral("53. Old cheese"), &window);
    box->setStyle(CDialogStyle::Instance());
    other->setStyle(CDialogStyle::Instance());
    CDialogStyle::SetEdges(button, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                           WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE);
    CDialogStyle::SetEdges(edit, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY,
                           WS_EX_CLIENTEDGE);
    for (QWidget* widget : {static_cast<QWidget*>(box), static_cast<QWidget*>(button),
                            static_cast<QWidget*>(edit), static_cast<QWidget*>(other)}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(widget);
    }
    button->setFixedSize(87, 52);
    edit->setFixedSize(200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* name;
        QWidget* control;
        Qt::FocusReason reason;
    } cases[] = {
        {"check box, by mouse", box, Qt::MouseFocusReason},
        {"check box, by Tab", box, Qt::TabFocusReason},
        {"push button, by mouse", button, Qt::MouseFocusReason},
        {"push button, given at activation", button, Qt::OtherFocusReason},
        {"edit box, by mouse", edit, Qt::MouseFocusReason},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        other->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(other->hasFocus());
        const QImage without = test.control->grab().toImage();
        test.control->setFocus(test.reason);
        ASSERT_TRUE(test.control->hasFocus());
        const QImage with = test.control->grab().toImage();
        EXPECT_NE(with, without);
    }
}

// The edge of an unticked box stands out from the window at least 3:1 in
// light, dark and high-contrast palettes: drawn in the text colour, or in
// black or white where the text colour is fainter than that.
TEST(DialogStyleTest, CheckBoxEdgeStandsOutInEveryPalette) {
    const struct {
        const char* name;
        QColor window, base, text;
        QRgb edge; // contrast against the window in the comment
    } palettes[] = {
        {"light", QColor(0xef, 0xef, 0xef), QColor(0xff, 0xff, 0xff), QColor(0, 0, 0),
         qRgb(0, 0, 0)}, // 18.1:1
        {"dark", QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), QColor(0xdc, 0xdc, 0xdc),
         qRgb(0xdc, 0xdc, 0xdc)}, // 9.9:1
        {"high contrast dark", QColor(0, 0, 0), QColor(0, 0, 0), QColor(0xff, 0xff, 0xff),
         qRgb(0xff, 0xff, 0xff)}, // 21:1
        {"faint text on grey", QColor(0x80, 0x80, 0x80), QColor(0x90, 0x90, 0x90),
         QColor(0x99, 0x99, 0x99), qRgb(0, 0, 0)}, // text 1.4:1, black 5.3:1
    };
    for (const auto& test : palettes) {
        SCOPED_TRACE(test.name);
        QPalette palette;
        palette.setColor(QPalette::Window, test.window);
        palette.setColor(QPalette::Base, test.base);
        palette.setColor(QPalette::Button, test.window);
        palette.setColor(QPalette::WindowText, test.text);
        palette.setColor(QPalette::Text, test.text);
        QCheckBox box(QStringLiteral("14. Bloody"));
        box.setStyle(CDialogStyle::Instance());
        box.setPalette(palette);
        box.setAutoFillBackground(true);
        box.resize(86, 20);
        const QImage image = box.grab().toImage();
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator =
            box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        EXPECT_EQ(image.pixel(indicator.left(), indicator.center().y()), test.edge);
        EXPECT_EQ(image.pixel(indicator.center().x(), indicator.top()), test.edge);
        EXPECT_EQ(image.pixel(indicator.right(), indicator.center().y()), test.edge);
        EXPECT_EQ(image.pixel(indicator.center().x(), indicator.bottom()), test.edge);
    }
}

} // namespace
} // namespace dravontile
