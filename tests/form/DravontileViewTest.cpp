// The form view in real windows, driven with real mouse and key events.

#include "FileBytes.h"
#include "FormWindows.h"
#include "engine/RubricToggling.h"
#include "form/SymptomFormTemplate.h"
#include "framework/dialogs/DialogControls.h"
#include "framework/dialogs/DialogUnitsCache.h"
#include "knowledge/ScoreBoard.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dravontile {
namespace {

using test::Button;
using test::Click;
using test::FormWindows;

// A check box's control id is also its RubricId, so one constant finds the box in the view and the
// flag on the score board. The ids do not follow the printed numbers: 1076 is rubric 14, 1077 is
// rubric 53.
constexpr int kBloody = 1076;    // "14. Bloody"
constexpr int kOldCheese = 1077; // "53. Old cheese"
constexpr int kBrown = 1078;     // "34. Brown"
constexpr int kWeakness = 1210;  // "135. Weakness"

// Reads the control itself, not the view's m_analysisText, so a test notices when the two differ.
// Line ends come back as CR LF, although the edit control holds its lines as separate blocks.
QString BoxText(const CDravontileView* view) {
    return CDialogControls::ControlText(view->GetDlgItem(IDC_ANALYSIS_BOX));
}

// What a modal message box showed, and what the form's analysis box held
// while it was open. The box is closed with a real Enter key press.
struct MessageBoxSeen {
    // Stays false when no box came up; the other fields mean something only once this is true.
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // True only if the box's parent is the very window handed to CloseNextMessageBox.
    bool ownedByMain = false;
    // Read before the box is closed, which lets a test tell what was on the form first: the
    // message or the new text.
    QString analysisBoxWhileOpen;
};

// Call this before the action that opens the box. A modal box keeps its caller waiting in an event
// loop of its own, and a timer running in that loop is what reads the box and closes it. `seen` is
// held by reference and must live until then; `analysisBox` is copied and called while the box is
// still open.
void CloseNextMessageBox(MessageBoxSeen& seen, const std::function<QString()>& analysisBox,
                         QWidget* main) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, analysisBox, main] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Until the box is up there is no modal widget, or one of another kind; the next tick, 5
        // ms later, looks again.
        if (box == nullptr || !box->isVisible())
            return;
        seen.shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.ownedByMain = box->parentWidget() == main;
        // Must come before the key press: once the box closes, the waiting code goes on and may
        // write the analysis box.
        seen.analysisBoxWhileOpen = analysisBox();
        QTest::keyClick(box, Qt::Key_Return);
        // One call handles one box; a later box is left for the test to deal with.
        poll->stop();
        // The timer has no parent and is still sending its signal here, so it is deleted later
        // from the event loop and not on the spot.
        poll->deleteLater();
    });
    poll->start();
}

class DravontileViewTest : public testing::Test {
protected:
    // gtest calls this before the fixture's members are destroyed, so forms still open see these
    // toggles too.
    void TearDown() override {
        // Leave the process-wide selection empty for the next test; single
        // rubrics ticked and unticked leave every score exactly 0.
        ScoreBoard& board = GetScoreBoard();
        // The flag is tested first because ToggleRubric on a rubric that is not selected would
        // tick it.
        for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
            if (board.IsRubricSelected(id))
                ToggleRubric(board, id);
    }

    // Whether the whole of `control` shows in the scroll area's viewport.
    static bool InSight(const QScrollArea* area, const QWidget* control) {
        // Viewport coordinates: a control scrolled off the top gets a negative y, one further down
        // a y beyond the viewport's height. A control that shows only in part counts as out of
        // sight.
        const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        return area->viewport()->rect().contains(place);
    }

    // gtest builds a new fixture for each test, so windows are not shared between tests, unlike
    // the score board.
    FormWindows m_windows;
};

TEST_F(DravontileViewTest, BrownThenAnalyzeShowsTheFiveLabelsWithTheirTabs) {
    CDravontileView* view = m_windows.NewForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(BoxText(view), QString());

    Click(view, kBrown);
    // The tick is checked twice, on the check box and on the score board, since either could
    // change without the other.
    EXPECT_TRUE(Button(view, kBrown)->isChecked());
    EXPECT_TRUE(GetScoreBoard().IsRubricSelected(kBrown));
    Click(view, IDC_ANALYZE);

    const QString expected = QStringLiteral("[Nitricum Acidum 12X, 12C, 30X, 30C]\t\r\n"
                                            "[Lilium Tigrinum  12X, 12C, 30X, 30C]\t\r\n"
                                            "[Secale Cor 12X, 12C, 30X, 30C, 200C]\t\r\n"
                                            "[Silicea      12X, 12C, 30X, 30C, 200C]\r\n"
                                            "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]");
    EXPECT_EQ(BoxText(view), expected);
    // The member and the control must hold the same text, tabs and CR LF included.
    EXPECT_EQ(view->m_analysisText, expected);
    // Shown as five lines, the tabs kept.
    auto* edit = qobject_cast<QPlainTextEdit*>(view->GetDlgItem(IDC_ANALYSIS_BOX));
    // Each CR LF must make one line break. Were CR and LF taken as two, the four pairs would give
    // nine blocks.
    EXPECT_EQ(edit->document()->blockCount(), 5);
    EXPECT_EQ(edit->document()->firstBlock().text(),
              QStringLiteral("[Nitricum Acidum 12X, 12C, 30X, 30C]\t"));
}

TEST_F(DravontileViewTest, AnalyzeWithNothingTickedShowsTheMessageBoxBeforeTheBoxText) {
    CDravontileView* view = m_windows.NewForm();
    MessageBoxSeen seen;
    // Set up before the click, because Click does not return until the message box has been
    // closed.
    CloseNextMessageBox(
        seen, [view] { return BoxText(view); }, m_windows.Main()->GetSafeWidget());

    Click(view, IDC_ANALYZE);

    // Stops here if no box appeared, as the remaining fields would hold only their defaults.
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QStringLiteral("Dravontile"));
    EXPECT_EQ(seen.text, QStringLiteral("Please select at least one symptom"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(seen.ownedByMain);
    // Still empty while the message is open, so the box text is written only after the user has
    // closed it.
    EXPECT_EQ(seen.analysisBoxWhileOpen, QString());
    // The wording differs on purpose from the message box: "You must select" here, "Please select"
    // there.
    EXPECT_EQ(BoxText(view), QStringLiteral("You must select at least one symptom"));
}

TEST_F(DravontileViewTest, RubricClicksKeepTheBoxText) {
    CDravontileView* view = m_windows.NewForm();
    Click(view, kBloody);
    Click(view, IDC_ANALYZE);
    // Kept to compare against; it must not be empty, or the checks below would pass on a form that
    // shows nothing.
    const QString report = BoxText(view);
    ASSERT_FALSE(report.isEmpty());

    Click(view, kOldCheese);
    EXPECT_EQ(BoxText(view), report);
    Click(view, kOldCheese);
    // Now nothing is selected and a new analysis would ask for a symptom, yet the old report has
    // to stay until Analyze is run again.
    Click(view, kBloody);
    EXPECT_EQ(BoxText(view), report);
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);
}

TEST_F(DravontileViewTest, TabOrderRunsByRubricIdAndWraps) {
    CDravontileView* view = m_windows.NewForm();
    QWidget* analyze = view->GetDlgItem(IDC_ANALYZE);
    analyze->setFocus(Qt::OtherFocusReason);
    // The keys below go to whichever widget has the focus, so the walk needs a known start.
    ASSERT_TRUE(analyze->hasFocus());

    // Ascending control ids after Analyze, which on paper are rubrics 14, 53 and 34: the order
    // follows neither the printed numbers nor the sections.
    const int forward[] = {IDC_ANALYSIS_BOX, kBloody, kOldCheese, kBrown};
    for (int id : forward) {
        // Asking for the focus widget on each round sends every Tab from where the last one
        // arrived.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), view->GetDlgItem(id)) << "expected control " << id;
    }
    // Jumps to the last rubric to test the wrap: Tab leads on to Analyze, and Shift+Tab from there
    // leads back.
    view->GetDlgItem(kWeakness)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), analyze);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view->GetDlgItem(kWeakness));
    // Shift+Tab can reach a widget as Key_Backtab or, as sent above, as Key_Tab with Shift. Both
    // must step back by one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), view->GetDlgItem(kWeakness - 1));
}

TEST_F(DravontileViewTest, SpaceTogglesTheFocusedRubricOnce) {
    CDravontileView* view = m_windows.NewForm();
    QWidget* box = view->GetDlgItem(kBrown);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(Button(view, kBrown)->isChecked());
    EXPECT_TRUE(GetScoreBoard().IsRubricSelected(kBrown));
    // If the key were handled twice, the second toggle would withdraw the rubric and the count
    // would be 0.0 with the box still ticked.
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 1.0);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(Button(view, kBrown)->isChecked());
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);
}

TEST_F(DravontileViewTest, EnterRunsAnalyzeFromAnyControl) {
    CDravontileView* view = m_windows.NewForm();
    Click(view, kBrown);
    // Three different starting points: the read-only edit, a ticked rubric and an unticked one.
    for (int id : {IDC_ANALYSIS_BOX, kBrown, kWeakness}) {
        view->m_analysisText.clear();
        // UpdateData(FALSE) copies the emptied member to the control. Without it the report of the
        // previous round would still be there and the check would pass without a new analysis.
        view->UpdateData(FALSE);
        QWidget* focus = view->GetDlgItem(id);
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(BoxText(view).startsWith(QStringLiteral("[Nitricum Acidum")))
            << "from control " << id;
    }
    // Enter in the read-only box neither edits it nor toggles a rubric.
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 1.0);
}

TEST_F(DravontileViewTest, OpenFormsShowTheOneSelection) {
    CDravontileView* first = m_windows.NewForm();
    Click(first, kBrown);
    CDravontileView* second = m_windows.NewForm();
    // A new form starts as the selection stands.
    EXPECT_TRUE(Button(second, kBrown)->isChecked());
    // Guards against a new form that shows every rubric as ticked.
    EXPECT_FALSE(Button(second, kBloody)->isChecked());

    // A click in the second form withdraws the rubric and both forms show it.
    Click(second, kBrown);
    // The second form's box was ticked when it opened, so this click must withdraw the rubric, not
    // add it again.
    EXPECT_FALSE(GetScoreBoard().IsRubricSelected(kBrown));
    EXPECT_FALSE(Button(second, kBrown)->isChecked());
    EXPECT_FALSE(Button(first, kBrown)->isChecked());
    // The same in the other direction: the older form changes the selection and the newer one
    // follows.
    Click(first, kBloody);
    EXPECT_TRUE(Button(second, kBloody)->isChecked());

    // Each form keeps its own analysis text.
    Click(first, IDC_ANALYZE);
    EXPECT_FALSE(BoxText(first).isEmpty());
    // The selection is shared, but the report belongs to the view that ran the analysis.
    EXPECT_EQ(BoxText(second), QString());

    // Closing a form changes no selection; a later form still shows it.
    first->GetParentFrame()->DestroyWindow();
    EXPECT_TRUE(GetScoreBoard().IsRubricSelected(kBloody));
    CDravontileView* third = m_windows.NewForm();
    EXPECT_TRUE(Button(third, kBloody)->isChecked());
    // Opening, mirroring and closing forms must not toggle anything: only kBloody is left, counted
    // once.
    EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 1.0);
}

TEST_F(DravontileViewTest, AnalyzeAndTheAnalysisBoxWearTheirEdges) {
    CDravontileView* view = m_windows.NewForm();
    ASSERT_NE(view, nullptr);
    // Outermost pixels, from the left edge inwards along the middle, as
    // 8-bit colours (the palette's may carry finer steps).
    const auto leftEdge = [](QWidget* control, int count) {
        // Grabbing paints the control into an image, so the test sees the edge as drawn, whatever
        // else is on the screen.
        const QImage image = control->grab().toImage();
        std::vector<QRgb> colours;
        for (int x = 0; x < count; ++x)
            colours.push_back(image.pixel(x, image.height() / 2) & RGB_MASK);
        return colours;
    };
    const auto rgb = [](const QColor& colour) { return colour.rgb() & RGB_MASK; };
    QWidget* analyze = view->GetDlgItem(IDC_ANALYZE);
    // The expected colours come from the control's own palette, so the test fixes which role each
    // pixel has, not a colour value.
    const QPalette& buttonColours = analyze->palette();
    // Modal frame (raised, then a line of face), then the static edge.
    EXPECT_EQ(leftEdge(analyze, 4), (std::vector<QRgb>{rgb(buttonColours.color(QPalette::Midlight)),
                                                       rgb(buttonColours.color(QPalette::Light)),
                                                       rgb(buttonColours.color(QPalette::Button)),
                                                       rgb(buttonColours.color(QPalette::Dark))}));
    QWidget* box = view->GetDlgItem(IDC_ANALYSIS_BOX);
    const QPalette& boxColours = box->palette();
    // Border, then the sunken client edge.
    EXPECT_EQ(leftEdge(box, 3), (std::vector<QRgb>{rgb(boxColours.color(QPalette::WindowText)),
                                                   rgb(boxColours.color(QPalette::Dark)),
                                                   rgb(boxColours.color(QPalette::Shadow))}));
}

TEST_F(DravontileViewTest, AControlFocusedFromTheKeyboardComesIntoSight) {
    CDravontileView* view = m_windows.NewForm();
    QScrollArea* area = view->ScrollArea();
    // If the whole page fitted into the viewport, every control would be in sight and the test
    // would show nothing.
    ASSERT_LT(area->viewport()->height(), view->Page()->height()); // the form scrolls
    area->verticalScrollBar()->setValue(0);
    QWidget* bloody = view->GetDlgItem(kBloody);
    bloody->setFocus(Qt::MouseFocusReason);
    // Both starting conditions count: the rubric in sight and the analysis box out of it, so that
    // only the key press can bring the box in.
    ASSERT_TRUE(InSight(area, bloody));
    QWidget* box = view->GetDlgItem(IDC_ANALYSIS_BOX);
    ASSERT_FALSE(InSight(area, box));
    // Shift+Tab from the first rubric: the analysis box, at the bottom.
    QTest::keyClick(bloody, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(InSight(area, box));
    // And back: the viewport has to return to the top for the first rubric.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(InSight(area, bloody));
}

// On a small screen Enter brings the analysis box into sight and the focused
// rubric out of it; the next key first brings the rubric back, then ticks it.
TEST_F(DravontileViewTest, AKeyForAFocusedControlOutOfSightBringsItIntoSightFirst) {
    CDravontileView* view = m_windows.NewForm();
    QScrollArea* area = view->ScrollArea();
    QWidget* frame = view->GetParentFrame()->GetSafeWidget();
    // Only the height shrinks, until the first rubric and the analysis box can no longer show at
    // the same time.
    frame->resize(frame->width(), 300);
    // Lets the resize reach the layout and the scroll range before the positions are read.
    QApplication::processEvents();
    QAbstractButton* bloody = Button(view, kBloody);
    QWidget* box = view->GetDlgItem(IDC_ANALYSIS_BOX);
    area->verticalScrollBar()->setValue(0);
    bloody->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(InSight(area, bloody));
    QTest::keyClick(bloody, Qt::Key_Space); // ticked
    ASSERT_TRUE(bloody->isChecked());
    QTest::keyClick(bloody, Qt::Key_Return);
    ASSERT_TRUE(InSight(area, box));
    ASSERT_FALSE(InSight(area, bloody)); // the two do not fit together
    // Enter scrolls the form but leaves the focus on the rubric, and so sets up the case under
    // test: a focused control the user cannot see.
    ASSERT_EQ(QApplication::focusWidget(), bloody);

    // A single press has to do both: scroll the rubric back and toggle it. It must not be used up
    // by the scrolling.
    QTest::keyClick(bloody, Qt::Key_Space);
    EXPECT_TRUE(InSight(area, bloody));
    EXPECT_FALSE(bloody->isChecked()); // unticked, once
    EXPECT_FALSE(GetScoreBoard().IsRubricSelected(kBloody));

    // A lone modifier scrolls nothing.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    ASSERT_FALSE(InSight(area, bloody));
    QTest::keyClick(bloody, Qt::Key_Shift);
    EXPECT_FALSE(InSight(area, bloody));
}

TEST_F(DravontileViewTest, EveryWayOfChangingATickTogglesTheRubricOnce) {
    const auto doAction = [](QWidget* box, const QString& action) {
        // Goes through the accessibility interface, the way a screen reader operates a check box.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QAccessibleActionInterface* actions =
            accessible != nullptr ? accessible->actionInterface() : nullptr;
        // A failed ASSERT leaves only the function it stands in, here the lambda, which therefore
        // has to return void.
        ASSERT_NE(actions, nullptr);
        actions->doAction(action);
        // Press clicks the way a mouse click looks: pressed for a moment.
        auto* button = qobject_cast<QAbstractButton*>(box);
        // The press action returns while the button is still down and the click follows on
        // release, so the state is read only once the button is up. The toggle action passes
        // straight through, as its button is never down.
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 2000));
    };
    // Each way is used twice, to tick and to untick. toggle() and setChecked() emit toggled but
    // not clicked, so a view that listened for clicks alone would miss them; a mouse click emits
    // both and must still count once.
    const struct {
        const char* name;
        std::function<void(CDravontileView*, QAbstractButton*)> change;
    } ways[] = {
        {"mouse click", [](CDravontileView* view, QAbstractButton*) { Click(view, kBrown); }},
        {"Space",
         [](CDravontileView*, QAbstractButton* box) {
             box->setFocus(Qt::TabFocusReason);
             QTest::keyClick(box, Qt::Key_Space);
         }},
        {"Toggle action",
         [&](CDravontileView*, QAbstractButton* box) {
             doAction(box, QAccessibleActionInterface::toggleAction());
         }},
        {"Press action",
         [&](CDravontileView*, QAbstractButton* box) {
             doAction(box, QAccessibleActionInterface::pressAction());
         }},
        {"QAbstractButton::toggle", [](CDravontileView*, QAbstractButton* box) { box->toggle(); }},
        {"QAbstractButton::setChecked",
         [](CDravontileView*, QAbstractButton* box) { box->setChecked(!box->isChecked()); }},
    };
    CDravontileView* view = m_windows.NewForm();
    CDravontileView* other = m_windows.NewForm(); // mirrors the ticks, changing nothing
    QAbstractButton* box = Button(view, kBrown);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.change(view, box);
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(Button(other, kBrown)->isChecked());
        EXPECT_TRUE(GetScoreBoard().IsRubricSelected(kBrown));
        // The second form has ticked its own box by now. Had that been taken for a click of its
        // own, the rubric would be withdrawn again and the count would be 0.0.
        EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 1.0);
        way.change(view, box);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(Button(other, kBrown)->isChecked());
        EXPECT_FALSE(GetScoreBoard().IsRubricSelected(kBrown));
        EXPECT_EQ(GetScoreBoard().GetSelectionCount(), 0.0);
    }
}

// A click anywhere in a rubric box's rectangle, text or empty room after it,
// ticks it once; assistive tools see the whole rectangle; the focus mark
// stays around the text.
TEST_F(DravontileViewTest, ClicksAnywhereInABoxRectangleTickItOnce) {
    const struct {
        int id;
        const char* label;
    } boxes[] = {
        {1076, "14. Bloody"},                    // 57 units for a short label
        {1123, "12. Sudden appears/disappears"}, // 128 units, past the column at x 500
        {1161, "85. Sexual excitement "},        // one unit past its group box
        {1210, "135. Weakness"},                 // the last, at the bottom
    };
    const struct {
        const char* name;
        // A function and not a fixed point, since the place depends on the size of each box.
        std::function<QPoint(const QWidget*)> at;
    } places[] = {
        {"left end", [](const QWidget* box) { return QPoint(0, box->height() / 2); }},
        {"middle", [](const QWidget* box) { return box->rect().center(); }},
        {"right end",
         [](const QWidget* box) { return QPoint(box->width() - 1, box->height() / 2); }},
    };
    CDravontileView* view = m_windows.NewForm();
    for (const auto& entry : boxes) {
        SCOPED_TRACE(entry.label);
        QAbstractButton* box = Button(view, entry.id);
        ASSERT_NE(box, nullptr);
        // The blank at the end of "85. Sexual excitement " belongs to the label and is compared
        // too.
        EXPECT_EQ(box->text(), QString::fromLatin1(entry.label));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(accessible, nullptr);
        // Accessible rectangles are in screen coordinates, hence the mapping to global.
        EXPECT_EQ(accessible->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
        QStyleOptionButton option;
        // Fills in the rectangle, state and palette from the widget, but not the text, which the
        // style needs to work out the width of the mark.
        option.initFrom(box);
        option.text = box->text();
        const QRect focusMark =
            box->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, box);
        // The mark must end before the last pixel column, which means there is empty room after
        // the text. The "right end" click below lands in that room.
        EXPECT_LT(focusMark.right(), box->width() - 1);
        for (const auto& place : places) {
            SCOPED_TRACE(place.name);
            // The later boxes start below the viewport and have to be scrolled in before they are
            // clicked.
            view->ScrollArea()->ensureWidgetVisible(box);
            // Counts are compared with the value before the click, so each place is judged by its
            // own change.
            const double count = GetScoreBoard().GetSelectionCount();
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, place.at(box));
            EXPECT_TRUE(box->isChecked());
            EXPECT_TRUE(GetScoreBoard().IsRubricSelected(static_cast<RubricId>(entry.id)));
            EXPECT_EQ(GetScoreBoard().GetSelectionCount(), count + 1.0);
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, place.at(box));
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(GetScoreBoard().GetSelectionCount(), count);
        }
    }
}

TEST_F(DravontileViewTest, CheckBoxesTellTheirSectionAndGroupBoxesAreNamedGroupings) {
    CDravontileView* view = m_windows.NewForm();
    const struct {
        int id;
        const char* section;
    } boxes[] = {
        {kBloody, "Variety"},
        {kBrown, "Color"},
        {kOldCheese, "Smell"},
        {kWeakness, "Concomitant"},
        {1161, "Modalities/Aggravation"}, // "85. Sexual excitement ", past its box's edge
    };
    for (const auto& box : boxes) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(view->GetDlgItem(box.id));
        ASSERT_NE(accessible, nullptr);
        // The section is given as the description, which leaves the accessible name free for the
        // label.
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8(box.section))
            << "control " << box.id;
    }
    QStringList groupings;
    // Searches all levels below the page, so the groupings are found by role, whatever their
    // widget class or parent.
    const QList<QWidget*> children = view->Page()->findChildren<QWidget*>();
    for (QWidget* child : children) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible != nullptr && accessible->role() == QAccessible::Grouping)
            groupings << accessible->text(QAccessible::Name);
    }
    // findChildren returns the widgets in the order of the object tree; sorting makes the
    // comparison independent of it.
    groupings.sort();
    // The full list, so an extra or unnamed grouping fails as well as a missing one.
    EXPECT_EQ(groupings,
              (QStringList{"Analysis", "Color", "Concomitant", "General", "Modalities/Aggravation",
                           "Nature", "Sensations", "Smell", "Stage of life", "Type", "Variety"}));
}

TEST_F(DravontileViewTest, AnalyzeBringsTheBoxIntoSightAndAnnouncesTheReport) {
    CDravontileView* view = m_windows.NewForm();
    QScrollArea* area = view->ScrollArea();
    // Only a form that scrolls can have the analysis box out of sight to begin with.
    ASSERT_LT(area->viewport()->height(), view->Page()->height()); // the form scrolls
    area->verticalScrollBar()->setValue(0);
    QWidget* brown = view->GetDlgItem(kBrown);
    brown->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(brown, Qt::Key_Space);
    QWidget* box = view->GetDlgItem(IDC_ANALYSIS_BOX);
    ASSERT_FALSE(InSight(area, box));

    // Runs the analysis from the keyboard, so the focus is on the rubric and not on Analyze while
    // the report is made.
    QTest::keyClick(brown, Qt::Key_Return);
    EXPECT_TRUE(InSight(area, box));
    // The spoken form is not the box text: trailing tabs and line ends are gone and the labels are
    // joined by a comma and a blank, while the blanks inside a label stay.
    const QString spoken = QStringLiteral(
        "[Nitricum Acidum 12X, 12C, 30X, 30C], [Lilium Tigrinum  12X, 12C, 30X, 30C], "
        "[Secale Cor 12X, 12C, 30X, 30C, 200C], [Silicea      12X, 12C, 30X, 30C, 200C], "
        "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]");
    // Told as a notification that comes into sight, the focus left alone.
    const auto notifications = [view] {
        QStringList shown;
        const QList<QWidget*> children = view->Page()->findChildren<QWidget*>();
        for (QWidget* child : children) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            // Hidden widgets are passed over, so a notification that exists but is not shown does
            // not count.
            if (accessible != nullptr && accessible->role() == QAccessible::Notification &&
                child->isVisible())
                shown << accessible->text(QAccessible::Name);
        }
        return shown;
    };
    // Exactly one notification, holding the whole report.
    EXPECT_EQ(notifications(), QStringList{spoken});
    EXPECT_EQ(QApplication::focusWidget(), brown);
    // The rubric that has the focus keeps its section as description; the report must not be
    // announced by overwriting it.
    EXPECT_EQ(brown->accessibleDescription(), QStringLiteral("Color"));
}

TEST_F(DravontileViewTest, AFormLaidOutInUnitsThatProveWrongIsLaidOutAgain) {
    // An earlier start recorded 7 x 14 for the form's font, which measures
    // 6 x 13 here.
    const QString record = CDialogUnitsCache::DefaultRecordPath();
    ASSERT_FALSE(record.isEmpty());
    // The record is written before any form exists, so its folder may not be there yet. mkpath
    // also succeeds if it is.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(record).absolutePath()));
    // One line of the record: the font's key, the base width and the base height, parted by tabs.
    // It must be in place before NewForm, which lays the form out by it.
    test::WriteBytes(
        record,
        CDialogUnitsCache::KeyOf(DialogBaseUnits::TemplateFont("MS Sans Serif", 8)).toUtf8() +
            "\t7\t14\n");
    CDravontileView* view = m_windows.NewForm();
    ASSERT_NE(view, nullptr);
    // A dialog unit is a quarter of the base width across and an eighth of the base height down,
    // rounded to whole pixels. With the recorded 7 x 14, a button of 58 x 32 units comes to 58 x 7
    // / 4 = 101.5, so 102, by 32 x 14 / 8 = 56.
    EXPECT_EQ(view->GetDlgItem(IDC_ANALYZE)->geometry(), QRect(23, 1013, 102, 56));
    EXPECT_EQ(view->Page()->size(), QSize(1414, 1150));

    // After this call the open form must have moved to the measured 6 x 13 without being created
    // again, and the record must be corrected.
    EXPECT_TRUE(CDialogUnitsCache::Instance().ConfirmRemembered());
    // The same 58 x 32 units at 6 x 13: 58 x 6 / 4 = 87 and 32 x 13 / 8 = 52.
    EXPECT_EQ(view->GetDlgItem(IDC_ANALYZE)->geometry(), QRect(20, 941, 87, 52));
    EXPECT_EQ(view->GetDlgItem(kBloody)->geometry().size(), QSize(86, 16)); // 57 x 10 units
    EXPECT_EQ(view->Page()->size(), QSize(1212, 1068));
    // The view's own total size has to follow the page, or the two would disagree about how far
    // the form extends.
    EXPECT_EQ(view->GetTotalSize(), QSize(1212, 1068));
    // The next start finds the right units on record.
    EXPECT_TRUE(test::ReadBytes(record).endsWith("\t6\t13\n"));
}

} // namespace
} // namespace dravontile
