// CObject and CRuntimeClass: class records, derivation tests, creation.
#include "platform/framework/object.h"

// Answers run-time class questions by following constant class records through their base
// pointers. CObject's record has a null base, which ends the walk, and no factory, so CreateObject
// returns null for it.
constinit const CRuntimeClass CObject::kRuntimeClass{"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::kRuntimeClass; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// The records are compared by address, not by name; a null pBaseClass matches none and gives
// FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* each = this; each; each = each->m_pBaseClass) {
        if (each == pBaseClass) return TRUE;
    }
    return FALSE;
}
