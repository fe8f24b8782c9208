// CGdiObject: owns one drawing object (brush, pen, font, bitmap, region) and
// deletes it when destroyed; the base of the typed wrappers.
#pragma once

#include "platform/framework/handle_wrapper.h"
#include "platform/gdi/gdi.h"

#pragma GCC visibility push(default)

class CGdiObject : public framework::HandleWrapper<CGdiObject, HGDIOBJ> {
public:
    CGdiObject() = default;
    // Deletes the object it holds; a temporary wrapper deletes nothing.
    ~CGdiObject() override;

    HGDIOBJ m_hObject;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // A temporary wrapper for a handle, kept by the platform instance and
    // freed after the object is deleted; null for a null handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // Deletes the object and empties the wrapper; FALSE when it held none or
    // the object could not be deleted (it is selected into a DC).
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;

private:
    friend class framework::HandleWrapper<CGdiObject, HGDIOBJ>;
    static HGDIOBJ& Held(CGdiObject& object) { return object.m_hObject; }

    SLATLINE_DECLARE_RUNTIME_CLASS(CGdiObject)
};

#pragma GCC visibility pop
