// A table that owns objects and names them with generation-checked handles.
// A handle's value is (generation << kSlotBits) | slot, 32 bits in all; a
// removed slot's generation moves on, so a stale handle resolves to null
// instead of to a newcomer. Freed slots are taken again least recently freed
// first, and only once a pool of them has gathered (while the table has room
// to grow), so one slot comes round again only after many others did: a
// stale handle could name a newcomer only after its slot has gone through
// every generation, hundreds of millions of removals later. The slot numbers
// end at kLastSlot: a full table refuses the object with a null handle, in
// every build, instead of handing out a value that is taken.
#pragma once

#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#pragma GCC visibility push(default)

template <class H, class Object>
class HandleTable {
public:
    static constexpr int kSlotBits = 14;
    static constexpr std::uint32_t kLastSlot = (1u << kSlotBits) - 1;
    // Generations run from 1 to this; the all-ones one is never used, so no
    // handle is 0xFFFFFFFF or 0xFFFFFFFE (values the window calls give
    // meanings of their own).
    static constexpr std::uint32_t kLastGeneration = (1u << (32 - kSlotBits)) - 2;
    // Freed slots gather up to this many before one is taken again.
    static constexpr std::size_t kFreePool = 1024;

    // Slots below firstSlot are never used, which keeps small values (such as
    // the system-colour brush values 1..31) free of meaning for the caller.
    explicit HandleTable(std::uint32_t firstSlot = 1) : m_firstSlot(firstSlot) {
        assert(firstSlot > 0 && firstSlot <= kLastSlot);
    }

    // Takes the object and names it; a full table frees it and answers null.
    H Add(std::unique_ptr<Object> object) {
        assert(object);
        const bool canGrow = m_slots.size() + m_firstSlot <= kLastSlot;
        std::uint32_t index;
        if (!m_free.empty() && (m_free.size() >= kFreePool || !canGrow)) {
            index = m_free.front();
            m_free.pop_front();
        } else if (canGrow) {
            index = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            return H();
        }
        m_slots[index].object = std::move(object);
        ++m_count;
        return HandleOf(index);
    }

    // The object a handle names, or null for a null, stale or unknown handle.
    Object* Resolve(H handle) const {
        const Slot* slot = SlotOf(handle);
        return slot ? slot->object.get() : nullptr;
    }

    // Hands the object back and retires the handle; null when it names nothing.
    std::unique_ptr<Object> Remove(H handle) {
        Slot* slot = const_cast<Slot*>(SlotOf(handle));
        if (!slot) return nullptr;
        std::unique_ptr<Object> object = std::move(slot->object);
        slot->generation = slot->generation == kLastGeneration ? 1 : slot->generation + 1;
        m_free.push_back((handle.Value() & kLastSlot) - m_firstSlot);
        --m_count;
        return object;
    }

    std::size_t Count() const { return m_count; }

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].object) visit(HandleOf(static_cast<std::uint32_t>(i)), *m_slots[i].object);
        }
    }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };

    H HandleOf(std::uint32_t index) const {
        return H::FromValue((m_slots[index].generation << kSlotBits) | (index + m_firstSlot));
    }

    const Slot* SlotOf(H handle) const {
        const std::uint32_t value = handle.Value();
        // A slot number below the first wraps round to an index past the end.
        const std::uint32_t index = (value & kLastSlot) - m_firstSlot;
        if (index >= m_slots.size()) return nullptr;
        const Slot& slot = m_slots[index];
        if (!slot.object || slot.generation != (value >> kSlotBits)) return nullptr;
        return &slot;
    }

    std::uint32_t m_firstSlot;
    std::vector<Slot> m_slots;
    std::deque<std::uint32_t> m_free;  // Least recently freed first.
    std::size_t m_count = 0;
};

#pragma GCC visibility pop
