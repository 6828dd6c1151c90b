/*
 * Creates objects through the stored function pointer and tests ancestry by walking the base
 * links; a class counts as derived from itself.
 */
#include "framework/core/RuntimeClass.h"

namespace dravontile {

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

} // namespace dravontile
