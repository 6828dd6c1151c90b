#pragma once
// The program's resource tables as the framework finds them by number.
//
// The framework cannot name the program's resources (they sit above it), so
// the program hands its string table over at start-up; framework windows then
// take their texts and prompts from it by number.

#include "framework/StringResource.h"
#include "framework/WinTypes.h"

#include <span>

namespace dravontile {

// Makes `table` the string table; it must outlive every use (the program's
// tables are static constant data). An empty span forgets the table.
void AfxSetStringTable(std::span<const StringResource> table);

// Field `field` (0-based, "\n"-separated) of string `id`; empty when there is
// no table, no such string or no such field.
CString AfxLoadStringField(UINT id, unsigned field);

} // namespace dravontile
