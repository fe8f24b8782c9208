// The memory the list box's rows live in: blocks of their own, carved into
// slots whose sizes are rounded up to a grain. A freed slot goes on a list of
// its size and serves the next row of that size, so that adding a row costs
// a few instructions instead of a call to the allocator, and a list filled
// row by row makes one allocation per block, not one per row. The blocks go
// back when the memory is released or destroyed. Slots larger than the lists
// keep come from operator new.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace controls::listbox {

class RowMemory {
public:
    RowMemory() = default;
    ~RowMemory();
    RowMemory(const RowMemory&) = delete;
    RowMemory& operator=(const RowMemory&) = delete;
    RowMemory(RowMemory&& other) noexcept;
    RowMemory& operator=(RowMemory&& other) noexcept;

    // `bytes` (at least one) at an address aligned for any row node; throws
    // std::bad_alloc.
    void* Take(std::size_t bytes);
    // A slot from Take, with the size it was taken with.
    void Give(void* slot, std::size_t bytes);
    // Every block back, for a caller that has given back or forgotten every
    // slot of the lists' sizes.
    void Release();

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestListed = 512;
    static constexpr std::size_t kFirstBlock = 1024;
    static constexpr std::size_t kLargestBlock = 64 * 1024;

    static std::size_t ListOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
    void* Carve(std::size_t bytes);

    struct FreeSlot {
        FreeSlot* next;
    };
    std::array<FreeSlot*, kLargestListed / kGrain> m_free{};
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::size_t m_nextBlock = kFirstBlock;
    std::byte* m_carved = nullptr;  // The current block's first byte not yet handed out.
    std::byte* m_end = nullptr;
};

}  // namespace controls::listbox
