#pragma once
// A dialog resource: the caption of a dialog window and its template.

#include "framework/resources/DialogTemplate.h"

#include <string_view>

namespace dravontile {

struct DialogResource {
    std::string_view caption;
    DialogTemplate layout;
};

} // namespace dravontile
