#pragma once
// The framework's standard command, bar, pane and string numbers, as names
// of this namespace. The numbers themselves are defined once, in
// StandardResourceIds.h, which the resource tables use too.

#include "framework/core/StandardResourceIds.h"

namespace dravontile {

using namespace StandardIds;

} // namespace dravontile
