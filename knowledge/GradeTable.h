#pragma once

#include "knowledge/RemedyCatalogue.h"
#include "knowledge/RubricCatalogue.h"

#include <span>

namespace dravontile {

// The four grade weights, in ascending order of grade. Every entry of the
// grade table names one of these; none carries a number of its own.
inline constexpr double kGradeWeight1 = 1.0;
inline constexpr double kGradeWeight2 = 1.33;
inline constexpr double kGradeWeight3 = 1.66;
inline constexpr double kGradeWeight4 = 2.0;

// One remedy that answers a rubric, with its weight.
struct GradeEntry {
    RemedyIndex remedy;
    double weight;
};

// The row of rubric `id`: the entries in stored order (a remedy may appear
// twice; each entry counts on its own). Empty for the four rubrics that
// grade no remedy and for any id outside 1076..1210.
std::span<const GradeEntry> GetGradeRow(RubricId id);

} // namespace dravontile
