#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace dravontile {

// A rubric's identity, 1076 to 1210. It is also the control number of the
// rubric's check box on the form and the number its click sends.
using RubricId = unsigned;

inline constexpr RubricId kFirstRubricId = 1076;
inline constexpr RubricId kLastRubricId = 1210;
inline constexpr std::size_t kRubricCount = 135;

// The nine sections of the form that hold rubrics, in form order, top to
// bottom.
enum class RubricSection {
    Type,
    Variety,
    Color,
    Nature,
    Smell,
    Sensations,
    ModalitiesAggravation,
    StageOfLife,
    Concomitant,
};

inline constexpr std::size_t kRubricSectionCount = 9;

// One rubric. `number` (1 to 135) is display text only; the label is stored
// whole, since the spacing after the number is not uniform.
struct RubricEntry {
    RubricId id;
    int number;
    std::string_view label;
    RubricSection section;
};

// A section with its group-box caption and its contiguous range of rubric
// numbers (first and last inclusive).
struct RubricSectionEntry {
    RubricSection section;
    std::string_view name;
    int first;
    int last;
};

// The 135 rubrics in rubric-number order, 1 to 135 (section order, and
// reading order on the form within a section).
std::span<const RubricEntry> GetRubricCatalogue();

// The rubric with this id, or nullptr outside 1076..1210.
const RubricEntry* FindRubric(RubricId id);

// The nine sections in form order.
std::span<const RubricSectionEntry> GetRubricSections();

// The section entry of `section`.
const RubricSectionEntry& GetRubricSection(RubricSection section);

} // namespace dravontile
