// CGdiObject: owns one drawing object (brush, pen, font, bitmap, region) and
// deletes it when destroyed; the base of the typed wrappers.
#pragma once

#include <memory>

#include "platform/framework/object.h"
#include "platform/framework/state.h"
#include "platform/gdi/gdi.h"

class CGdiObject : public CObject {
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

    // Takes ownership of hObject. FALSE (ownership stays with the caller)
    // for a null handle or when the wrapper already holds an object.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up ownership; answers the handle.
    HGDIOBJ Detach();
    // Deletes the object and empties the wrapper; FALSE when it held none or
    // the object could not be deleted (it is selected into a DC).
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;

protected:
    // The temporary wrapper of type Wrapper for a handle.
    template <class Wrapper>
    static Wrapper* TemporaryOf(framework::TempKind kind, HGDIOBJ hObject) {
        if (!hObject) return nullptr;
        return framework::State::Current().TemporaryFor<Wrapper>(kind, hObject.Value(), [hObject] {
            auto wrapper = std::make_unique<Wrapper>();
            wrapper->m_hObject = hObject;
            wrapper->m_bTemporary = true;
            return wrapper;
        });
    }

private:
    bool m_bTemporary = false;

    SLATLINE_DECLARE_RUNTIME_CLASS(CGdiObject)
};
