#pragma once
// Dialog templates: constant tables describing a dialog or form and its
// controls, in template order (the order of creation and of the tab chain).
// Positions and sizes are in dialog units of the template's font (see
// DialogBaseUnits); the style bits keep the platform's values.

#include "framework/core/WinTypes.h"
#include "framework/core/WindowStyles.h"

#include <span>
#include <string_view>

namespace dravontile {

enum class DialogControlClass { Button, Edit, Static, ComboBox };

// One control of a template. `id` is -1 for controls that carry no number.
struct DialogItemTemplate {
    DialogControlClass controlClass;
    int id;
    std::string_view text;
    int x;  // dialog units from the form's left edge
    int y;  // dialog units from the form's top edge
    int cx; // width, dialog units
    int cy; // height, dialog units
    DWORD style;
    DWORD exStyle;
};

struct DialogTemplate {
    UINT id; // resource number
    int cx;  // width, dialog units
    int cy;  // height, dialog units
    std::string_view fontName;
    int pointSize;
    DWORD style;
    std::span<const DialogItemTemplate> items;
};

} // namespace dravontile
