// The task allocator: one for the process, counting the blocks it handed out
// and has not had back, so that leaked item id lists show.
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/shell/shell.h"

namespace {

class TaskAllocator final : public IMalloc {
public:
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override { return m_references > 1 ? --m_references : 1; }

    void* Alloc(std::size_t size) override {
        void* block = std::malloc(size == 0 ? 1 : size);
        if (block) m_live.insert(block);
        return block;
    }

    void* Realloc(void* block, std::size_t size) override {
        if (!block) return Alloc(size);
        if (!m_live.contains(block)) {
            ReportBadBlock(block);
            return nullptr;
        }
        void* moved = std::realloc(block, size == 0 ? 1 : size);
        if (!moved) return nullptr;
        m_live.erase(block);
        m_live.insert(moved);
        return moved;
    }

    void Free(void* block) override {
        if (!block) return;
        if (m_live.erase(block)) {
            std::free(block);
        } else {
            ReportBadBlock(block);
        }
    }

    std::size_t Live() const { return m_live.size(); }
    std::size_t BadBlocks() const { return m_badBlocks; }

    int m_outages = 0;

private:
    // A block freed twice, or never handed out, is a fault of the caller: a
    // build with assertions stops there, naming it; any other build leaves
    // the block alone and counts it.
    void ReportBadBlock([[maybe_unused]] void* block) {
        ++m_badBlocks;
#ifndef NDEBUG
        std::fprintf(stderr, "task allocator: %p is not a live block of its own (freed twice, or foreign)\n", block);
        std::abort();
#endif
    }

    ULONG m_references = 1;  // The shell's own.
    std::unordered_set<void*> m_live;
    std::size_t m_badBlocks = 0;
};

TaskAllocator& Allocator() {
    static TaskAllocator allocator;
    return allocator;
}

}  // namespace

HRESULT SHGetMalloc(LPMALLOC* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (Allocator().m_outages > 0) return E_FAIL;
    Allocator().AddRef();
    *out = &Allocator();
    return S_OK;
}

namespace shell {
std::size_t LiveTaskBlocks() { return Allocator().Live(); }
std::size_t BadTaskBlocks() { return Allocator().BadBlocks(); }
TaskAllocatorOutage::TaskAllocatorOutage() { ++Allocator().m_outages; }
TaskAllocatorOutage::~TaskAllocatorOutage() { --Allocator().m_outages; }
}  // namespace shell
