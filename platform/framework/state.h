// The framework's state within one platform instance: temporary wrapper
// objects for handles that have no object of their own, the stack of messages
// being dispatched, and the cached halftone brush.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/framework/object.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

class CBrush;
class CBitmap;

namespace framework {

// What a temporary wrapper wraps; the same handle value may have a wrapper of
// each kind.
enum class TempKind { Window, DC, GdiObject, Brush, Pen, Font, Bitmap, Region };

class State {
public:
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The state of the current platform instance (framework/platform.h).
    static State& Current();

    // Temporary wrappers -----------------------------------------------------------

    CObject* FindTemporary(TempKind kind, std::uint32_t value) const;
    // Keeps a new wrapper and answers it. Wrappers whose handle is gone are
    // freed now and then as new ones arrive.
    CObject* AddTemporary(TempKind kind, std::uint32_t value, std::unique_ptr<CObject> wrapper);
    void DropTemporary(TempKind kind, std::uint32_t value);
    // The temporary wrapper of a handle value: the one kept, or a new one
    // that `make` returns (a std::unique_ptr<Wrapper>), kept from now on.
    template <class Wrapper, class Make>
    Wrapper* TemporaryFor(TempKind kind, std::uint32_t value, Make&& make) {
        if (CObject* found = FindTemporary(kind, value)) return static_cast<Wrapper*>(found);
        return static_cast<Wrapper*>(AddTemporary(kind, value, make()));
    }
    std::size_t TemporaryCount() const { return m_temporaries.size(); }

    // The record CWnd::GetCurrentMessage fills and answers.
    MSG& CurrentMessageRecord() { return m_currentMessage; }

    // Drawing objects ---------------------------------------------------------------

    // An 8x8 checkerboard pattern brush, made on first use and kept until the
    // platform instance goes.
    CBrush* HalftoneBrush();

    // Frees every wrapper and drawing object while the drawing engine still
    // exists; the platform instance calls it as it goes.
    void Release();

private:
    void SweepDeadTemporaries();

    using Key = std::pair<TempKind, std::uint32_t>;
    std::map<Key, std::unique_ptr<CObject>> m_temporaries;
    std::size_t m_sweepAt;
    MSG m_currentMessage;
    std::unique_ptr<CBitmap> m_halftonePattern;
    std::unique_ptr<CBrush> m_halftone;
};

}  // namespace framework

#pragma GCC visibility pop
