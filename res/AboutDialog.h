#pragma once

#include "framework/resources/DialogResource.h"

namespace dravontile::res {

// Dialog 100: the About box (caption, program icon, version line, OK).
const dravontile::DialogResource& AboutDialog100();

} // namespace dravontile::res
