/*
 * Writes diagnostic text and flushes at once, so nothing waits buffered.
 */
#include "framework/core/DebugOutput.h"

#include <cstdio>

namespace dravontile {

void AfxOutputDebugString(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
}

} // namespace dravontile
