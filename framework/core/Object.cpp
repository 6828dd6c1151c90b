/*
 * Dump asks the virtual GetRuntimeClass for the name, so a derived class that overrides it prints
 * its own.
 */
#include "framework/core/Object.h"

#include <ostream>

namespace dravontile {

const CRuntimeClass CObject::runtimeClass{"CObject", nullptr, nullptr};

void CObject::AssertValid() const {}

void CObject::Dump(std::ostream& out) const {
    out << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this)
        << "\n";
}

} // namespace dravontile
