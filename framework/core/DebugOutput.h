#pragma once
// The debug output: diagnostic lines for the developer, written to the
// standard error stream exactly as given (the caller ends them with "\n").

namespace dravontile {

void AfxOutputDebugString(const char* text);

} // namespace dravontile
