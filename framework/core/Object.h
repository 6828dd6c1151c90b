#pragma once
// CObject: root of the framework's class tree, with run-time class
// information and the diagnostic operations every class carries.

#include "framework/core/RuntimeClass.h"

#include <iosfwd>

namespace dravontile {

class CObject {
public:
    static const CRuntimeClass runtimeClass;

    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

    // Diagnostics: derived classes defer to their base and add nothing.
    virtual void AssertValid() const;
    virtual void Dump(std::ostream& out) const;
};

// A new object of class `cls` (which must not be nullptr), owned by the
// caller, when it is a T; nullptr, with nothing left behind, when `cls` does
// not support dynamic creation or makes something that is not a T.
template <class T> T* CreateObjectOfKind(const CRuntimeClass* cls) {
    CObject* object = cls->CreateObject();
    if (object == nullptr || !object->IsKindOf(&T::runtimeClass)) {
        delete object;
        return nullptr;
    }
    return static_cast<T*>(object);
}

} // namespace dravontile
