#pragma once
// AfxMessageBox: a modal message box owned by the main window (or, without
// one, the active window), captioned with the application's title. When
// `type` names no icon the exclamation (warning) icon is used. Returns the
// button pressed (IDOK for MB_OK) once the user has closed the box.

#include "framework/core/WinTypes.h"

namespace dravontile {

int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);

} // namespace dravontile
