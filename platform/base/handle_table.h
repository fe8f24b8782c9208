// A table that owns objects and names them with generation-checked handles.
// A handle's value is (generation << 16) | slot; a removed slot's generation
// moves on, so a stale handle resolves to null instead of to a newcomer. The
// slot numbers end at 0xFFFF: a full table refuses the object with a null
// handle, in every build, instead of handing out a value that is taken.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#pragma GCC visibility push(default)

template <class H, class Object>
class HandleTable {
public:
    static constexpr std::uint32_t kLastSlot = 0xFFFF;

    // Slots below firstSlot are never used, which keeps small values (such as
    // the system-colour brush values 1..31) free of meaning for the caller.
    explicit HandleTable(std::uint32_t firstSlot = 1) : m_firstSlot(firstSlot) {
        assert(firstSlot > 0 && firstSlot <= kLastSlot);
    }

    // Takes the object and names it; a full table frees it and answers null.
    H Add(std::unique_ptr<Object> object) {
        assert(object);
        std::uint32_t index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(m_slots.size());
            if (index + m_firstSlot > kLastSlot) return H();
            m_slots.emplace_back();
        }
        m_slots[index].object = std::move(object);
        ++m_count;
        return H::FromValue((std::uint32_t{m_slots[index].generation} << 16) | (index + m_firstSlot));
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
        slot->generation = static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
        m_free.push_back((handle.Value() & 0xFFFF) - m_firstSlot);
        --m_count;
        return object;
    }

    std::size_t Count() const { return m_count; }

    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].object) {
                visit(H::FromValue((std::uint32_t{m_slots[i].generation} << 16) |
                                   (static_cast<std::uint32_t>(i) + m_firstSlot)),
                      *m_slots[i].object);
            }
        }
    }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint16_t generation = 1;
    };

    const Slot* SlotOf(H handle) const {
        const std::uint32_t value = handle.Value();
        // A slot number below the first wraps round to an index past the end.
        const std::uint32_t index = (value & 0xFFFF) - m_firstSlot;
        if (index >= m_slots.size()) return nullptr;
        const Slot& slot = m_slots[index];
        if (!slot.object || slot.generation != (value >> 16)) return nullptr;
        return &slot;
    }

    std::uint32_t m_firstSlot;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::size_t m_count = 0;
};

#pragma GCC visibility pop
