#pragma once
// Form template 101, the symptom form: 808 x 657 dialog units of
// "MS Sans Serif" 8 point, holding the eleven visible group boxes, the
// ANALYZE button, the analysis box and one flat two-state check box per
// rubric, numbered with the rubric's RubricId and labelled with its label.
//
// The items are listed in template order, which is the creation and tab
// order. The template's 71 hidden controls are not listed: they are never
// shown, focused, clicked or read.

#include "framework/resources/DialogTemplate.h"

namespace dravontile {

inline constexpr int IDC_ANALYZE = 1000;
inline constexpr int IDC_ANALYSIS_BOX = 1001;

const DialogTemplate& GetSymptomFormTemplate();

} // namespace dravontile
