// What the DC and drawing-object wrappers share: one handle the wrapper
// owns, taken with Attach and given up with Detach, or, for a temporary
// wrapper that the platform instance keeps for a handle without a wrapper of
// its own, a handle it never owns.
#pragma once

#include <memory>
#include <utility>

#include "platform/framework/object.h"
#include "platform/framework/state.h"

#pragma GCC visibility push(default)

namespace framework {

// Derived names its handle member through a static Held(Derived&) -> H&
// that it lets this class reach.
template <class Derived, class H>
class HandleWrapper : public CObject {
public:
    // Takes ownership of hNew. FALSE (ownership stays with the caller) for a
    // null handle or when the wrapper already holds one.
    BOOL Attach(H hNew) {
        H& held = Derived::Held(Self());
        if (!hNew || held) return FALSE;
        held = hNew;
        return TRUE;
    }
    // Gives up ownership; answers the handle.
    H Detach() { return std::exchange(Derived::Held(Self()), H()); }

protected:
    // False for a temporary wrapper, whose handle its owner deletes.
    bool OwnsHandle() const { return !m_bTemporary; }

    // The temporary wrapper of type Wrapper (Derived or a class derived from
    // it) for a handle; null for a null handle.
    template <class Wrapper, class Typed>
    static Wrapper* TemporaryOf(TempKind kind, Typed handle) {
        if (!handle) return nullptr;
        return State::Current().TemporaryFor<Wrapper>(kind, handle.Value(), [handle] {
            auto wrapper = std::make_unique<Wrapper>();
            Derived::Held(*wrapper) = handle;
            wrapper->m_bTemporary = true;
            return wrapper;
        });
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    bool m_bTemporary = false;
};

}  // namespace framework

#pragma GCC visibility pop
