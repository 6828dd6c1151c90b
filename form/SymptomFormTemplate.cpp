/*
 * Builds the dialog template of the symptom form: group boxes, the ANALYZE button, the report box
 * and a check box for each rubric. The fixed controls are constants, while RubricCheckBox computes
 * each check box from the rubric's number and its section's place in the grid. BuildItems puts
 * both kinds into one list in template order, and GetSymptomFormTemplate does this once and hands
 * out the same template on every call. A change to a section's rows has to be matched by hand in
 * the group box drawn around them.
 */
#include "form/SymptomFormTemplate.h"

#include "knowledge/RubricCatalogue.h"
#include "res/Resources.h"

#include <array>
#include <vector>

namespace dravontile {

namespace {

constexpr DWORD kEdged = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
// Group boxes have no WS_TABSTOP, so the Tab key passes over them.
constexpr DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// With BS_AUTOCHECKBOX a box flips its own tick when clicked; a plain BS_CHECKBOX would leave that
// to its parent.
constexpr DWORD kCheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_FLAT;

// The control number of the group boxes: none, since nothing addresses them.
constexpr int kUnnumbered = -1;

constexpr DialogItemTemplate GroupBox(std::string_view caption, int x, int y, int cx, int cy,
                                      DWORD style, DWORD exStyle) {
    // The given style is added to the common group box bits, so callers pass only what differs, or
    // 0.
    return {DialogControlClass::Button, kUnnumbered, caption, x, y, cx, cy,
            kGroupBox | style,          exStyle};
}

// Fills the space left of "Type", over the first three check box columns, and holds no rubrics
// itself.
constexpr DialogItemTemplate kGeneral = GroupBox("General", 0, 7, 293, 59, BS_FLAT, 0);
// Starts at x 294, which is why the section's rows begin at column 3 (x 300). Its 12 rubrics, five
// to a row, stand at y 20, 35 and 50 and end at 60, within the box's lower edge at 66.
constexpr DialogItemTemplate kType = GroupBox("Type", 294, 7, 497, 59, WS_GROUP, kEdged);
constexpr DialogItemTemplate kVariety = GroupBox("Variety", 0, 66, 791, 59, WS_GROUP, kEdged);
constexpr DialogItemTemplate kColor = GroupBox("Color", 0, 125, 791, 31, 0, kEdged);
constexpr DialogItemTemplate kNature = GroupBox("Nature", 0, 162, 791, 49, 0, kEdged);
constexpr DialogItemTemplate kSmell = GroupBox("Smell", 0, 226, 791, 55, 0, kEdged);
constexpr DialogItemTemplate kSensations = GroupBox("Sensations", 0, 295, 791, 38, 0, kEdged);
constexpr DialogItemTemplate kModalities =
    GroupBox("Modalities/Aggravation", 0, 343, 791, 78, 0, kEdged);
constexpr DialogItemTemplate kStageOfLife =
    GroupBox("Stage of life", 0, 423, 791, 35, WS_GROUP, kEdged);
constexpr DialogItemTemplate kConcomitant = GroupBox("Concomitant", 0, 459, 791, 97, 0, kEdged);
constexpr DialogItemTemplate kAnalysis = GroupBox("Analysis", 5, 559, 262, 91, 0, 0);

// BS_DEFPUSHBUTTON marks this as the default button, by convention the one that Enter presses.
constexpr DialogItemTemplate kAnalyzeButton{DialogControlClass::Button,
                                            IDC_ANALYZE,
                                            "ANALYZE",
                                            13,
                                            579,
                                            58,
                                            32,
                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                            WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE};

// ES_AUTOHSCROLL keeps a multi-line edit control from wrapping, so each report line stays on one
// line. The box is read-only but keeps its tab stop, so the keyboard can still reach the text.
constexpr DialogItemTemplate kAnalysisBox{DialogControlClass::Edit,
                                          IDC_ANALYSIS_BOX,
                                          "",
                                          88,
                                          561,
                                          177,
                                          79,
                                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT |
                                              ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY,
                                          WS_EX_CLIENTEDGE};

// Rubric check boxes: column x positions, and per section the first column
// used and the y of its first row. Rows are 15 units apart.
constexpr std::array<int, 8> kColumns = {6, 100, 199, 300, 399, 500, 600, 700};
constexpr int kRowPitch = 15;
constexpr int kCheckBoxHeight = 10;
// In "Nature", rubrics 46 to 49 stand one unit lower and are one unit less
// high than the other check boxes.
constexpr int kFirstLoweredRubric = 46;
constexpr int kLastLoweredRubric = 49;

// Where a section's grid starts. firstColumn is an index into kColumns, not an x position, and it
// also shortens every row of the section, not just the first.
struct SectionRows {
    RubricSection section;
    int firstColumn;
    int firstRowY;
};

// Every section needs an entry: RubricCheckBox starts from zeroed values, so a section not found
// here would be laid out from column 0 at y 0.
constexpr std::array<SectionRows, 9> kSectionRows = {{
    {RubricSection::Type, 3, 20},
    {RubricSection::Variety, 0, 80},
    {RubricSection::Color, 0, 140},
    {RubricSection::Nature, 0, 180},
    {RubricSection::Smell, 0, 250},
    {RubricSection::Sensations, 0, 310},
    {RubricSection::ModalitiesAggravation, 0, 360},
    {RubricSection::StageOfLife, 0, 440},
    {RubricSection::Concomitant, 0, 480},
}};

// Width in units of each rubric's check box, by rubric number 1 to 135.
constexpr std::array<int, 135> kWidths = {
    57, 61, 64, 73, 56, 43,  61, 61, 55,  65, 75, 128,             // Type 1-12
    78, 57, 60, 75, 56, 70,  72, 65, 57,  73, 57, 57,  66, 66, 73, // Variety 13-27
    58, 54, 70, 57, 63,                                            // Variety 28-32
    59, 52, 56, 57, 79, 63,  61, 58,                               // Color 33-40
    54, 69, 60, 62, 77, 55,  63, 63, 115,                          // Nature 41-49
    65, 79, 68, 74, 51, 68,  76, 60, 59,  58, 51, 50,  63,         // Smell 50-62
    43, 67, 55, 74, 68, 55,  50,                                   // Sensations 63-69
    55, 47, 40, 66, 50, 52,  85, 66, 51,  46, 44, 42,  44, 59, 70, // Modalities 70-84
    92, 55, 62, 65, 77, 101, 85, 99, 57,                           // Modalities 85-93
    54, 62, 83, 69, 66, 57,  80,                                   // Stage of life 94-100
    53, 70, 66, 71, 87, 66,  83, 73, 66,  73, 71, 62,  78, 62, 68, // Concomitant 101-115
    47, 59, 86, 88, 81, 69,  65, 57, 58,  77, 80, 50,  75, 78, 89, // Concomitant 116-130
    77, 79, 61, 66, 75,                                            // Concomitant 131-135
};

// An initializer list that is too short leaves the rest of the array at 0, so with 134 numbers
// kWidths[134] would be 0 and the build would stop. Too many numbers do not compile anyway. A
// width in the wrong place is not noticed.
constexpr bool EveryWidthGiven() {
    for (int width : kWidths)
        if (width == 0)
            return false;
    return true;
}
static_assert(EveryWidthGiven(), "one width per rubric");

// Rows fill from left to right. Rubric 20 is at place 7 of Variety, which starts at 13, so it gets
// column 7 (x 700) at y 80; rubric 21 wraps to column 0 (x 6) at y 95. In Type a row holds five,
// so rubric 6 wraps to column 3 (x 300) at y 35.
DialogItemTemplate RubricCheckBox(const RubricEntry& rubric) {
    const RubricSectionEntry& section = GetRubricSection(rubric.section);
    SectionRows rows{};
    for (const SectionRows& candidate : kSectionRows)
        if (candidate.section == rubric.section)
            rows = candidate;
    const int perRow = static_cast<int>(kColumns.size()) - rows.firstColumn;
    // Zero-based position within the section, which relies on the section's rubrics being numbered
    // without gaps.
    const int place = rubric.number - section.first;
    const int column = rows.firstColumn + place % perRow;
    int y = rows.firstRowY + (place / perRow) * kRowPitch;
    int height = kCheckBoxHeight;
    // The lower edge stays in line with the neighbours: rubric 46 runs from 181 to 190, where
    // rubric 45 runs from 180 to 190.
    if (rubric.number >= kFirstLoweredRubric && rubric.number <= kLastLoweredRubric) {
        y += 1;
        height -= 1;
    }
    // The rubric's id doubles as the control number, so the form view can turn a click's control
    // number straight into a RubricId. Rubric numbers start at 1, hence the shift by one into
    // kWidths.
    return {DialogControlClass::Button,
            static_cast<int>(rubric.id),
            rubric.label,
            kColumns[static_cast<std::size_t>(column)],
            y,
            kWidths[static_cast<std::size_t>(rubric.number - 1)],
            height,
            kCheckBox,
            0};
}

// Group boxes that the template lists among the rubric check boxes, after the
// check box of the RubricId given (template order is also the tab order).
constexpr RubricId kBeforeColorAndModalities = 1076; // "14. Bloody"
constexpr RubricId kBeforeNature = 1133;             // "32. Watery"

std::vector<DialogItemTemplate> BuildItems() {
    // Color, Modalities and Nature are absent here because the loop below inserts them further on.
    std::vector<DialogItemTemplate> items = {kGeneral,       kConcomitant, kSensations, kAnalysis,
                                             kAnalyzeButton, kAnalysisBox, kSmell,      kType,
                                             kVariety,       kStageOfLife};
    // Every id from the first to the last must be in the catalogue, since the result of FindRubric
    // is dereferenced without a test.
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id) {
        items.push_back(RubricCheckBox(*FindRubric(id)));
        // Tested after the check box has been added, so the group boxes follow it.
        if (id == kBeforeColorAndModalities) {
            items.push_back(kColor);
            items.push_back(kModalities);
        } else if (id == kBeforeNature) {
            items.push_back(kNature);
        }
    }
    return items;
}

} // namespace

const DialogTemplate& GetSymptomFormTemplate() {
    // Both objects are built on the first call and live until the program ends, so callers may
    // keep the reference. The items come first because the form is initialized from them.
    static const std::vector<DialogItemTemplate> items = BuildItems();
    // The form's 808 by 657 units enclose all group boxes, which reach x 791 on the right and y
    // 650 at the bottom. CCaseSheet takes its font family from the font named here, so changing it
    // also changes the printed sheet.
    static const DialogTemplate form{res::IDD_DRAVONTILE_FORM, 808,  657, "MS Sans Serif", 8,
                                     WS_CHILD | DS_SETFONT,    items};
    return form;
}

} // namespace dravontile
