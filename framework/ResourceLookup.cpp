/*
 * Holds the string table and turns a string number and field into text.
 */
#include "framework/ResourceLookup.h"

namespace dravontile {

namespace {

// The static is built on first use, so even a call during static initialisation finds it ready.
std::span<const StringResource>& Table() {
    static std::span<const StringResource> table;
    return table;
}

} // namespace

void AfxSetStringTable(std::span<const StringResource> table) { Table() = table; }

CString AfxLoadStringField(UINT id, unsigned field) {
    const std::string_view text = StringResourceField(FindStringResource(Table(), id), field);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace dravontile
