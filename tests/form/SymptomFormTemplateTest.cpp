// The realised form against template 101: every control where the template
// puts it, in pixels converted with the measured base units.

#include "FormWindows.h"
#include "form/SymptomFormTemplate.h"
#include "framework/dialogs/DialogControls.h"
#include "knowledge/RubricCatalogue.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace dravontile {
namespace {

TEST(SymptomFormTemplateTest, ListsTheVisibleControlsInTemplateOrder) {
    const DialogTemplate& form = GetSymptomFormTemplate();
    EXPECT_EQ(form.id, 101u);
    EXPECT_EQ(form.cx, 808);
    EXPECT_EQ(form.cy, 657);
    ASSERT_EQ(form.items.size(), 148u);
    // Group boxes and the two analysis controls open the list; then the
    // rubric check boxes by RubricId, with three group boxes in between.
    EXPECT_EQ(form.items[4].id, IDC_ANALYZE);
    EXPECT_EQ(form.items[5].id, IDC_ANALYSIS_BOX);
    std::vector<int> rubricOrder;
    for (const DialogItemTemplate& item : form.items)
        if ((item.style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
            rubricOrder.push_back(item.id);
    ASSERT_EQ(rubricOrder.size(), 135u);
    for (std::size_t i = 0; i < rubricOrder.size(); ++i)
        EXPECT_EQ(rubricOrder[i], static_cast<int>(kFirstRubricId + i));
}

struct PlacedRubric {
    const char* name;
    RubricId id;
    int x, y, cx, cy;
};

// Rows pinned from the layout table: column starts, the "Type" offset, the
// "Nature" exceptions and the two boxes that run past their column.
const PlacedRubric kPlaced[] = {
    {"first Type rubric in column 4", 1116, 300, 20, 57, 10},
    {"12 runs past its column", 0, 399, 50, 128, 10},
    {"Bloody is Variety 14", 1076, 100, 80, 57, 10},
    {"Nature 45 on the nominal row", 0, 399, 180, 77, 10},
    {"Nature 46 one unit lower, 9 high", 0, 500, 181, 55, 9},
    {"Nature 49 at 196", 0, 6, 196, 115, 9},
    {"85 reaches x 792", 0, 700, 375, 92, 10},
    {"Weakness last row", 1210, 199, 540, 75, 10},
};

TEST(SymptomFormTemplateTest, PlacesRubricsOnTheirColumnsAndRows) {
    const int numbers[] = {1, 12, 14, 45, 46, 49, 85, 135};
    const DialogTemplate& form = GetSymptomFormTemplate();
    for (std::size_t row = 0; row < std::size(kPlaced); ++row) {
        const PlacedRubric& want = kPlaced[row];
        const DialogItemTemplate* found = nullptr;
        for (const DialogItemTemplate& item : form.items)
            if ((item.style & BS_TYPEMASK) == BS_AUTOCHECKBOX &&
                FindRubric(static_cast<RubricId>(item.id))->number == numbers[row])
                found = &item;
        ASSERT_NE(found, nullptr) << want.name;
        if (want.id != 0) {
            EXPECT_EQ(found->id, static_cast<int>(want.id)) << want.name;
        }
        EXPECT_EQ(found->x, want.x) << want.name;
        EXPECT_EQ(found->y, want.y) << want.name;
        EXPECT_EQ(found->cx, want.cx) << want.name;
        EXPECT_EQ(found->cy, want.cy) << want.name;
    }
}

TEST(SymptomFormTemplateTest, RealisedControlsStandAtTheirTemplateRectangles) {
    test::FormWindows windows;
    CDravontileView* view = windows.NewForm();
    ASSERT_NE(view, nullptr);
    const DialogBaseUnits units = view->GetBaseUnits();
    // The stand-in font has the base units of MS Sans Serif 8 point.
    EXPECT_EQ(units.x, 6);
    EXPECT_EQ(units.y, 13);

    const auto& controls = view->Controls()->Controls();
    ASSERT_EQ(controls.size(), GetSymptomFormTemplate().items.size());
    for (const DialogControls::Control& control : controls) {
        const DialogItemTemplate& item = *control.item;
        const QRect expected(MulDiv(item.x, units.x, 4), MulDiv(item.y, units.y, 8),
                             MulDiv(item.cx, units.x, 4), MulDiv(item.cy, units.y, 8));
        EXPECT_EQ(control.widget->geometry(), expected) << item.text;
        EXPECT_TRUE(control.widget->isVisible()) << item.text;
        if (!item.text.empty()) {
            EXPECT_EQ(control.widget->accessibleName().toStdString(), item.text);
        }
    }
    // The scrollable area is exactly the form.
    EXPECT_EQ(view->Page()->size(), QSize(MulDiv(808, units.x, 4), MulDiv(657, units.y, 8)));
    EXPECT_EQ(view->GetDlgItem(IDC_ANALYSIS_BOX)->accessibleName(), QStringLiteral("Analysis"));
}

TEST(SymptomFormTemplateTest, ResizeParentToFitOnlyShrinks) {
    test::FormWindows windows;
    CDravontileView* view = windows.NewForm();
    ASSERT_NE(view, nullptr);
    CFrameWnd* frame = view->GetParentFrame();
    const QSize form = view->GetTotalSize();

    QWidget* frameWidget = frame->GetSafeWidget();
    frameWidget->resize(frameWidget->size() - frame->GetClientSize() + form + QSize(300, 200));
    ASSERT_EQ(frame->GetClientSize(), form + QSize(300, 200));
    view->ResizeParentToFit(TRUE);
    EXPECT_EQ(frame->GetClientSize(), form);

    const QSize small = frame->GetSafeWidget()->size() - QSize(200, 100);
    frame->GetSafeWidget()->resize(small);
    view->ResizeParentToFit(TRUE);
    EXPECT_EQ(frame->GetSafeWidget()->size(), small);
}

} // namespace
} // namespace dravontile
