// framework::State: temporary wrappers, message frames, the halftone brush.
#include "platform/framework/state.h"

#include <algorithm>

#include "platform/framework/bitmap.h"
#include "platform/framework/brush.h"
#include "platform/framework/platform.h"

namespace framework {
namespace {

// The lowest wrapper count at which an insertion triggers a sweep.
constexpr std::size_t kFirstSweep = 32;

// Whether the handle a temporary wraps still names something.
bool HandleLives(TempKind kind, std::uint32_t value) {
    switch (kind) {
        case TempKind::Window:
            return IsWindow(HWND::FromValue(value));
        case TempKind::DC:
            // GetBkMode returns 0 on failure, so any other mode shows that the DC still exists.
            return GetBkMode(HDC::FromValue(value)) != 0;
        default:
            return GetObjectType(HGDIOBJ::FromValue(value)) != 0;
    }
}

// Rows of an 8x8 monochrome pattern, padded to 16 bits, alternate pixels set.
constexpr BYTE kCheckerboard[16] = {0x55, 0x00, 0xAA, 0x00, 0x55, 0x00, 0xAA, 0x00,
                                    0x55, 0x00, 0xAA, 0x00, 0x55, 0x00, 0xAA, 0x00};

}  // namespace

State::State() : m_sweepAt(kFirstSweep) {}

State::~State() = default;

State& State::Current() { return Platform::Current().State(); }

CObject* State::FindTemporary(TempKind kind, std::uint32_t value) const {
    auto found = m_temporaries.find({kind, value});
    return found == m_temporaries.end() ? nullptr : found->second.get();
}

CObject* State::AddTemporary(TempKind kind, std::uint32_t value, std::unique_ptr<CObject> wrapper) {
    // Sweeping before the insertion spares the new wrapper the liveness test. Pointers to wrappers
    // whose handles have died become invalid here.
    if (m_temporaries.size() >= m_sweepAt) SweepDeadTemporaries();
    // Taken before the move empties the unique_ptr. A wrapper already stored under the same key is
    // freed by the assignment below.
    CObject* kept = wrapper.get();
    m_temporaries[{kind, value}] = std::move(wrapper);
    return kept;
}

void State::DropTemporary(TempKind kind, std::uint32_t value) { m_temporaries.erase({kind, value}); }

void State::SweepDeadTemporaries() {
    std::erase_if(m_temporaries, [](const auto& entry) { return !HandleLives(entry.first.first, entry.first.second); });
    // Doubling the survivors keeps sweeps rare as the map grows: 50 left puts the next sweep at
    // 100 entries, while 10 left gives 32, not 20.
    m_sweepAt = std::max(kFirstSweep, 2 * m_temporaries.size());
}

CBrush* State::HalftoneBrush() {
    // The brush doubles as the made-already flag, so later calls return the same pointer, which
    // State owns.
    if (!m_halftone) {
        m_halftonePattern = std::make_unique<CBitmap>();
        m_halftonePattern->CreateBitmap(8, 8, 1, 1, kCheckerboard);
        m_halftone = std::make_unique<CBrush>();
        m_halftone->CreatePatternBrush(m_halftonePattern.get());
    }
    return m_halftone.get();
}

void State::Release() {
    m_temporaries.clear();
    // The brush goes before the bitmap that it was made from.
    m_halftone.reset();
    m_halftonePattern.reset();
}

}  // namespace framework
