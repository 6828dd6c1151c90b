#pragma once
// Run-time class descriptors: a class's name, its base class's descriptor and,
// for classes that support dynamic creation, a creation function.
//
// A class takes part by declaring
//     static const CRuntimeClass runtimeClass;
//     const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
// and defining, in its .cpp,
//     const CRuntimeClass CMyView::runtimeClass{"CMyView", &CFormView::runtimeClass,
//                                               &CreateObjectOf<CMyView>};
// (nullptr instead of the creation function for classes not created by class).

namespace dravontile {

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass; // nullptr only for CObject
    CObject* (*m_pfnCreateObject)();   // nullptr when not dynamically creatable

    // A new object of the class, owned by the caller; nullptr when the class
    // does not support dynamic creation.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

template <class T> CObject* CreateObjectOf() {
    return new T;
}

} // namespace dravontile
