// The rows' own memory. Under AddressSanitizer a slot is poisoned while it
// is free and the part of a block not yet carved stays poisoned, so a read
// of a deleted row or past a row's text is still caught.
#include "platform/controls/listbox_row_memory.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>
#include <utility>

namespace controls::listbox {

RowMemory::RowMemory(RowMemory&& other) noexcept
    : m_free(std::exchange(other.m_free, {})),
      m_blocks(std::exchange(other.m_blocks, {})),
      m_nextBlock(std::exchange(other.m_nextBlock, kFirstBlock)),
      m_carved(std::exchange(other.m_carved, nullptr)),
      m_end(std::exchange(other.m_end, nullptr)) {}

RowMemory& RowMemory::operator=(RowMemory&& other) noexcept {
    if (this != &other) {
        Release();
        m_free = std::exchange(other.m_free, {});
        m_blocks = std::exchange(other.m_blocks, {});
        m_nextBlock = std::exchange(other.m_nextBlock, kFirstBlock);
        m_carved = std::exchange(other.m_carved, nullptr);
        m_end = std::exchange(other.m_end, nullptr);
    }
    return *this;
}

RowMemory::~RowMemory() { Release(); }

void* RowMemory::Take(std::size_t bytes) {
    if (bytes > kLargestListed) return ::operator new(bytes);
    FreeSlot*& list = m_free[ListOf(bytes)];
    FreeSlot* slot = list;
    if (!slot) return Carve(bytes);
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
    list = slot->next;
    return slot;
}

void RowMemory::Give(void* slot, std::size_t bytes) {
    if (bytes > kLargestListed) return ::operator delete(slot);
    FreeSlot*& list = m_free[ListOf(bytes)];
    list = new (slot) FreeSlot{list};
    ASAN_POISON_MEMORY_REGION(slot, (ListOf(bytes) + 1) * kGrain);
}

void* RowMemory::Carve(std::size_t bytes) {
    const std::size_t size = (ListOf(bytes) + 1) * kGrain;
    if (static_cast<std::size_t>(m_end - m_carved) < size) {
        // What is left of the current block is too small for this slot and
        // stays unused; blocks grow so that a short list keeps a small one.
        std::unique_ptr<std::byte[]> block(new std::byte[m_nextBlock]);
        m_blocks.push_back(std::move(block));
        m_carved = m_blocks.back().get();
        m_end = m_carved + m_nextBlock;
        ASAN_POISON_MEMORY_REGION(m_carved, m_nextBlock);
        m_nextBlock = std::min(m_nextBlock * 2, kLargestBlock);
    }
    std::byte* slot = m_carved;
    m_carved += size;
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
    return slot;
}

void RowMemory::Release() {
    std::size_t blockSize = kFirstBlock;
    for (const std::unique_ptr<std::byte[]>& block : m_blocks) {
        ASAN_UNPOISON_MEMORY_REGION(block.get(), blockSize);
        blockSize = std::min(blockSize * 2, kLargestBlock);
    }
    m_blocks.clear();
    m_free = {};
    m_nextBlock = kFirstBlock;
    m_carved = nullptr;
    m_end = nullptr;
}

}  // namespace controls::listbox
