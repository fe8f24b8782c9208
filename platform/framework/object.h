// CObject and CRuntimeClass: the root of the framework's classes and the
// run-time class record (name, base, factory) that IsKindOf and dynamic
// creation read.
#pragma once

#include <type_traits>

#include "platform/base/types.h"

#pragma GCC visibility push(default)

class CObject;

// One record per class that declares run-time class information. A class is
// creatable when it has a default constructor.
struct CRuntimeClass {
    LPCSTR m_lpszClassName = nullptr;
    int m_nObjectSize = 0;
    CObject* (*m_pfnCreateObject)() = nullptr;  // Null: not creatable.
    const CRuntimeClass* m_pBaseClass = nullptr;

    // A new object of the class, owned by the caller; null when the class is
    // not creatable.
    CObject* CreateObject() const;
    // True for this class and every class derived from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

namespace framework {
// The factory stored in a class's record: default construction when the
// class allows it, none otherwise.
template <class T>
constexpr CObject* (*CreatorOf())() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        return []() -> CObject* { return new T; };
    } else {
        return nullptr;
    }
}
}  // namespace framework

// Declares a class's run-time class record and its accessor. Place it last in
// the class: it opens a public section.
#define SLATLINE_DECLARE_RUNTIME_CLASS(theClass) \
public:                                          \
    static const CRuntimeClass kRuntimeClass;    \
    const CRuntimeClass* GetRuntimeClass() const override;

// Defines the record of theClass, derived from baseClass, in one .cpp file.
#define SLATLINE_IMPLEMENT_RUNTIME_CLASS(theClass, baseClass)                                                          \
    constinit const CRuntimeClass theClass::kRuntimeClass{                                                             \
        #theClass, static_cast<int>(sizeof(theClass)), ::framework::CreatorOf<theClass>(), &baseClass::kRuntimeClass}; \
    const CRuntimeClass* theClass::GetRuntimeClass() const { return &theClass::kRuntimeClass; }

// The run-time class record of a class.
#define RUNTIME_CLASS(theClass) (&theClass::kRuntimeClass)

class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    static const CRuntimeClass kRuntimeClass;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // True when the object's class is pClass or derives from it.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
};

#pragma GCC visibility pop
