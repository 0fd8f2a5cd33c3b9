#include "platform/archive/PointerIndexMap.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

bool IsLarge(std::size_t bytes) { return bytes >= kHugePageBytes; }
} // namespace

PointerIndexMap::Slot* PointerIndexMap::Allocate(std::size_t capacity)
{
    // Capacities are powers of two, so a large table is a whole number of huge pages: it is mapped with
    // a huge page to spare and trimmed to an aligned run of them.
    const std::size_t bytes = capacity * sizeof(Slot);
    if (!IsLarge(bytes)) {
        void* block = std::calloc(capacity, sizeof(Slot));
        if (!block)
            throw std::bad_alloc();
        return static_cast<Slot*>(block);
    }
    void* mapped = mmap(nullptr, bytes + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<char*>(mapped);
    const std::size_t head = (kHugePageBytes - reinterpret_cast<std::uintptr_t>(start) % kHugePageBytes) % kHugePageBytes;
    if (head)
        munmap(start, head);
    munmap(start + head + bytes, kHugePageBytes - head);
    // Hints only: huge pages, and all of them made at once rather than one fault per page on first use.
    madvise(start + head, bytes, MADV_HUGEPAGE);
    madvise(start + head, bytes, MADV_POPULATE_WRITE);
    return reinterpret_cast<Slot*>(start + head);
}

void PointerIndexMap::Release(Slot* slots, std::size_t capacity)
{
    if (!slots)
        return;
    const std::size_t bytes = capacity * sizeof(Slot);
    if (IsLarge(bytes))
        munmap(slots, bytes);
    else
        std::free(slots);
}

void PointerIndexMap::Reserve(std::size_t count)
{
    // The same bound as Insert's: at most half the slots in use.
    const std::size_t capacity = std::bit_ceil(std::max(count * 2, kFirstCapacity));
    if (capacity > Capacity())
        Rehash(capacity);
}

void PointerIndexMap::Rehash(std::size_t capacity)
{
    Slot* old = m_slots;
    const std::size_t oldCapacity = Capacity();
    m_slots = Allocate(capacity);
    m_mask = capacity - 1;
    m_shift = 64 - unsigned(std::countr_zero(capacity));
    m_count = 0;
    for (std::size_t i = 0; i < oldCapacity; ++i)
        if (old[i].key)
            Insert(old[i].key, old[i].index);
    Release(old, oldCapacity);
}
