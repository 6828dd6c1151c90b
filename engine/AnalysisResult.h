#pragma once

#include <string>

namespace dravontile {

// The outcome of one analysis: the text for the analysis box, and whether
// it is the request to select a symptom (no rubric applied).
struct AnalysisResult {
    std::string BoxText;
    bool SelectionMissing;
};

} // namespace dravontile
