// Template 101 and the realised form against the written-out table of its
// controls (SymptomFormTable.h): the template control by control, and every
// realised widget where the table puts it, in pixels converted with the
// measured base units, of the class and with the properties that its styles
// call for.

#include "form/SymptomFormTemplate.h"
#include "FormWindows.h"
#include "SymptomFormTable.h"
#include "framework/dialogs/DialogControls.h"
#include "knowledge/RubricCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <span>
#include <string>

namespace dravontile {
namespace {

constexpr std::span<const DialogItemTemplate> kTable = test::kSymptomFormControls;

std::string Hex(DWORD bits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(bits));
    return text;
}

std::string Row(std::size_t index) {
    const DialogItemTemplate& row = kTable[index];
    return "row " + std::to_string(index) + ": " + std::to_string(row.id) + " \"" +
           std::string(row.text) + "\"";
}

TEST(SymptomFormTemplateTest, MatchesTheWrittenOutTable) {
    const DialogTemplate& form = GetSymptomFormTemplate();
    EXPECT_EQ(form.id, 101u);
    EXPECT_EQ(form.cx, 808);
    EXPECT_EQ(form.cy, 657);
    EXPECT_EQ(form.fontName, "MS Sans Serif");
    EXPECT_EQ(form.pointSize, 8);
    EXPECT_EQ(Hex(form.style), Hex(WS_CHILD | DS_SETFONT));
    ASSERT_EQ(form.items.size(), kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(Row(i));
        const DialogItemTemplate& got = form.items[i];
        const DialogItemTemplate& want = kTable[i];
        EXPECT_EQ(got.controlClass, want.controlClass);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ((std::array{got.x, got.y, got.cx, got.cy}),
                  (std::array{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(Hex(got.style), Hex(want.style));
        EXPECT_EQ(Hex(got.exStyle), Hex(want.exStyle));
    }
}

TEST(SymptomFormTemplateTest, RealisedControlsMatchTheWrittenOutTable) {
    test::FormWindows windows;
    CDravontileView* view = windows.NewForm();
    ASSERT_NE(view, nullptr);
    // The stand-in font has the base units of MS Sans Serif 8 point, 6 by 13
    // pixels: the form's 808 by 657 dialog units scroll as 1212 by 1068 pixels.
    EXPECT_EQ(view->GetTotalSize(), QSize(1212, 1068));
    // Dialog units to pixels: a quarter (x) or an eighth (y) of the base
    // unit, rounded to the nearest pixel, halves up (all values are positive).
    const auto pixelsX = [](int du) { return (du * 6 + 2) / 4; };
    const auto pixelsY = [](int du) { return (du * 13 + 4) / 8; };

    const auto& controls = view->Controls()->Controls();
    ASSERT_EQ(controls.size(), kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(Row(i));
        const DialogItemTemplate& want = kTable[i];
        QWidget* widget = controls[i].widget;
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(),
                  QRect(pixelsX(want.x), pixelsY(want.y), pixelsX(want.cx), pixelsY(want.cy)));
        EXPECT_TRUE(widget->isVisible());
        if (!want.text.empty()) {
            EXPECT_EQ(widget->accessibleName().toStdString(), want.text);
            EXPECT_EQ(CDialogControls::ControlText(widget).toStdString(), want.text);
        }
        if (want.id != -1) {
            EXPECT_EQ(view->GetDlgItem(want.id), widget);
        }
        const DWORD type = want.style & BS_TYPEMASK;
        if (want.controlClass == DialogControlClass::Edit) {
            // ES_MULTILINE, ES_READONLY, ES_AUTOHSCROLL, WS_BORDER, WS_TABSTOP:
            // several lines, read-only, no wrapping, no scroll bars, framed.
            auto* edit = qobject_cast<QPlainTextEdit*>(widget);
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isReadOnly());
            EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_NE(edit->frameShape(), QFrame::NoFrame);
            EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
            EXPECT_TRUE(edit->toPlainText().isEmpty());
        } else if (type == BS_GROUPBOX) {
            // A frame with a caption that takes neither focus nor clicks.
            EXPECT_TRUE(widget->inherits("dravontile::CDialogGroupBox"));
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
        } else if (type == BS_AUTOCHECKBOX) {
            // Two-state, ticks itself, a tab stop.
            auto* box = qobject_cast<QCheckBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isCheckable());
            EXPECT_FALSE(box->isTristate());
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        } else {
            // BS_DEFPUSHBUTTON: the form's default button, a tab stop.
            ASSERT_EQ(type, BS_DEFPUSHBUTTON);
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isDefault());
            EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
        }
    }
    // The scrollable area is exactly the form.
    EXPECT_EQ(view->Page()->size(), QSize(pixelsX(808), pixelsY(657)));
    EXPECT_EQ(view->GetDlgItem(IDC_ANALYSIS_BOX)->accessibleName(), QStringLiteral("Analysis"));
}

// Shrink-only fitting, from client areas larger and smaller than the form:
// a direction that still scrolls keeps a scroll bar's breadth (14 pixels in
// Fusion) in the other, so that the form's width (or height) shows whole
// beside the bar and no needless bar appears.
TEST(SymptomFormTemplateTest, ResizeParentToFitOnlyShrinks) {
    constexpr int kBar = 14;
    const struct {
        const char* name;
        QSize before; // client area against the form's size
        QSize after;
        bool acrossBar, downBar; // the scroll bars then shown
    } rows[] = {
        {"wider and taller", {300, 200}, {0, 0}, false, false},
        {"as large", {0, 0}, {0, 0}, false, false},
        {"wider but shorter", {300, -200}, {kBar, -200}, false, true},
        {"taller but narrower", {-200, 300}, {-200, kBar}, true, false},
        {"wider by less than the bar, shorter", {5, -200}, {5, -200}, true, true},
        {"narrower and shorter", {-200, -100}, {-200, -100}, true, true},
    };
    test::FormWindows windows;
    CDravontileView* view = windows.NewForm();
    ASSERT_NE(view, nullptr);
    CFrameWnd* frame = view->GetParentFrame();
    QWidget* frameWidget = frame->GetSafeWidget();
    const QSize form = view->GetTotalSize();
    QScrollArea* area = view->ScrollArea();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frameWidget->resize(frameWidget->size() - frame->GetClientSize() + form + row.before);
        ASSERT_EQ(frame->GetClientSize(), form + row.before);
        view->ResizeParentToFit(TRUE);
        EXPECT_EQ(frame->GetClientSize(), form + row.after);
        QApplication::processEvents();
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), row.acrossBar);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), row.downBar);
    }
}

} // namespace
} // namespace dravontile
