#pragma once

#include "framework/DialogResource.h"

namespace res {

// Dialog 100: the About box (caption, program icon, version line, OK).
const dravontile::DialogResource& AboutDialog100();

} // namespace res
